#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrane::Engine {

/// The shipped pictures, sounds and tables, by path without an ending ("Icons/Teams/ve_polcar").
/// Paths are only ever looked up in an index, so none can reach outside the folder.
class Resources {
public:
    explicit Resources(const std::filesystem::path& folder);

    bool exists(std::string_view path) const { return files_.contains(path); }
    std::optional<std::filesystem::path> file(std::string_view path) const;

    /// Throws `Files::Error` when there is none.
    std::string text(std::string_view path) const;

    /// The paths that begin with `prefix`, sorted.
    std::vector<std::string> startingWith(std::string_view prefix) const;

private:
    std::map<std::string, std::filesystem::path, std::less<>> files_;
};

const Resources& resources();

}  // namespace Tovrane::Engine
