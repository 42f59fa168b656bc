#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio.hpp"

struct zip;

namespace Tovrane::Engine {

/// A zip file of texts and clips, which are named without their endings and read when asked for.
class Archive {
public:
    /// Throws `Files::Error` when the file is no archive, or when its CRC32 is not the expected one.
    explicit Archive(const std::filesystem::path& file, std::optional<std::uint32_t> expectedCrc = {});

    bool contains(std::string_view name) const { return entries_.contains(name); }

    /// None for a name that is missing or of the other kind, and, after an error line, for a damaged entry.
    std::optional<std::string> text(std::string_view name) const;
    AudioClipPtr clip(std::string_view name) const;

private:
    struct Entry {
        std::uint64_t index;
        std::uint64_t size;
        bool isClip;
    };

    std::optional<std::string> read(std::string_view name, bool asClip) const;

    std::unique_ptr<zip, void (*)(zip*)> zip_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Tovrane::Engine
