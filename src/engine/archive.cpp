/*
 * Indexes a zip file when it is opened and unpacks single entries on demand. The constructor
 * checks the file and fills entries_ with positions, sizes and kinds. Later text and clip both go
 * through read, which looks the name up there and unpacks from the zip_ that stays open.
 */
#include "engine/archive.hpp"

#include <fstream>
#include <vector>

#include <zip.h>
#include <zlib.h>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace Tovrane::Engine {

namespace {

/// Archives are downloaded, so the size that an entry claims is not trusted beyond this.
constexpr std::uint64_t kLargestEntry = 64 << 20;
constexpr std::size_t kBlockSize = 64 << 10;

std::uint32_t crcOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> block(kBlockSize);
    uLong crc = 0;
    // The last block is usually short: the stream then counts as failed, yet gcount still tells
    // how many bytes came, so the loop goes by gcount.
    while (in.read(block.data(), kBlockSize).gcount() > 0) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(in.gcount()));
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace

Archive::Archive(const std::filesystem::path& file, std::optional<std::uint32_t> expectedCrc)
    : zip_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!zip_) throw Files::Error(fmt::format("Cannot open the archive {}", file.string()));
    if (expectedCrc && crcOf(file) != *expectedCrc) {
        throw Files::Error(fmt::format("The CRC32 of the archive {} is not {}", file.string(), *expectedCrc));
    }
    zip_stat_t entry;
    // zip_stat_index fails at the first index past the end, which ends the loop.
    for (std::uint64_t index = 0; zip_stat_index(zip_.get(), index, 0, &entry) == 0; ++index) {
        const std::filesystem::path name = entry.name;
        // The key drops folder and ending, so "voices/intro.ogg" is found as "intro" and marked as
        // a clip. When two entries share a stem, emplace keeps the first.
        entries_.emplace(name.stem(), Entry{index, entry.size, name.extension() == ".ogg"});
    }
}

std::optional<std::string> Archive::text(std::string_view name) const {
    return read(name, false);
}

AudioClipPtr Archive::clip(std::string_view name) const {
    auto bytes = read(name, true);
    return bytes ? audio().decode(std::string(name), std::move(*bytes)) : nullptr;
}

std::optional<std::string> Archive::read(std::string_view name, bool asClip) const {
    const auto found = entries_.find(name);
    if (found == entries_.end() || found->second.isClip != asClip) return std::nullopt;
    const Entry& entry = found->second;

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> in(zip_fopen_index(zip_.get(), entry.index, 0),
                                                               zip_fclose);
    // Tested before the buffer is allocated, so a huge claimed size costs no memory.
    if (in && entry.size <= kLargestEntry) {
        std::string bytes(entry.size, '\0');
        char beyond = 0;  // the entry's own checksum is tested by the read that meets its end
        // An entry shorter than its claimed size fails the first read, a longer one the second.
        if (zip_fread(in.get(), bytes.data(), entry.size) == static_cast<zip_int64_t>(entry.size) &&
            zip_fread(in.get(), &beyond, 1) == 0) {
            return bytes;
        }
    }
    Log::error("The archive entry '{}' is damaged", name);
    return std::nullopt;
}

}  // namespace Tovrane::Engine
