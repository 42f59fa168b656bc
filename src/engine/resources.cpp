/*
 * Indexes a folder once, at construction, and answers every lookup from that sorted map; only
 * `text` opens a file.
 */
#include "engine/resources.hpp"

#include <fmt/core.h>

#include "engine/files.hpp"

namespace Tovrane::Engine {

Resources::Resources(const std::filesystem::path& folder) {
    // A folder that cannot be opened gives an empty index, not an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (!entry.is_regular_file(ignored)) continue;
        // Only the last ending goes, so "a.b.png" becomes "a.b". Files that differ in nothing else
        // share one key.
        files_[entry.path().lexically_relative(folder).replace_extension().generic_string()] = entry.path();
    }
}

std::optional<std::filesystem::path> Resources::file(std::string_view path) const {
    const auto found = files_.find(path);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

std::string Resources::text(std::string_view path) const {
    const auto found = file(path);
    if (!found) throw Files::Error(fmt::format("There is no resource '{}'", path));
    return Files::read(*found);
}

std::vector<std::string> Resources::startingWith(std::string_view prefix) const {
    std::vector<std::string> paths;
    // Sorted keys with a common prefix lie side by side, so the walk stops at the first that lacks
    // it.
    for (auto at = files_.lower_bound(prefix); at != files_.end() && at->first.starts_with(prefix); ++at) {
        paths.push_back(at->first);
    }
    return paths;
}

}  // namespace Tovrane::Engine
