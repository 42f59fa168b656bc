/*
 * Works out a sound's length from its container alone, without decoding audio. The first four
 * bytes choose the format: Ogg divides the last sample position by the sample rate, WAV the size
 * of its data by the byte rate. A rate of 0, which is also what a missing field reads as, gives no
 * length.
 */
#include "engine/sound_length.hpp"

#include <algorithm>
#include <cstdint>

namespace Tovrane::Engine {

namespace {

constexpr std::uint64_t kOpusRate = 48000;

/// Little-endian. Bytes beyond the end read as 0.
std::uint64_t number(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
        // The unsigned cast keeps bytes from 0x80 up from spreading sign bits. The bytes 80 BB 00
        // 00 give 0xBB80, or 48000.
        value |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return value;
}

std::optional<float> ratio(std::uint64_t amount, std::uint64_t perSecond) {
    if (perSecond == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(amount) / static_cast<double>(perSecond));
}

/// The sample count of the last whole page.
std::uint64_t oggSamples(std::string_view bytes) {
    constexpr std::size_t kGranuleAt = 6;
    constexpr std::size_t kSegmentCountAt = 26;
    constexpr std::size_t kHeaderSize = 27;
    constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
    std::uint64_t samples = 0;
    while (bytes.starts_with("OggS")) {
        const std::size_t segments = number(bytes, kSegmentCountAt, 1);
        std::size_t size = kHeaderSize + segments;
        // The segment table holds the length of each segment: two of 255 and 10 bytes make a page
        // of 27 + 2 + 265 = 294.
        for (std::size_t i = 0; i < segments; ++i) size += number(bytes, kHeaderSize + i, 1);
        if (size > bytes.size()) break;
        // A granule of all ones means that no packet ends on this page, so the earlier count
        // stands.
        if (const auto granule = number(bytes, kGranuleAt, 8); granule != kNoGranule) samples = granule;
        bytes.remove_prefix(size);
    }
    return samples;
}

std::optional<float> oggLength(std::string_view bytes) {
    constexpr std::size_t kFirstPacketAt = 28;
    constexpr std::size_t kOpusPreSkipAt = 10;
    constexpr std::size_t kVorbisRateAt = 12;
    // The first page's header is 27 bytes and one table entry. The minimum keeps substr from
    // throwing on short input.
    const std::string_view head = bytes.substr(std::min(kFirstPacketAt, bytes.size()));
    const std::uint64_t samples = oggSamples(bytes);
    if (head.starts_with("OpusHead")) {
        // Opus counts at 48 kHz whatever the source's rate: 96312 samples less a pre-skip of 312
        // last 2 seconds. The inner minimum stops the difference at 0.
        return ratio(samples - std::min(samples, number(head, kOpusPreSkipAt, 2)), kOpusRate);
    }
    return head.starts_with("\1vorbis") ? ratio(samples, number(head, kVorbisRateAt, 4)) : std::nullopt;
}

std::optional<float> wavLength(std::string_view bytes) {
    constexpr std::size_t kFirstChunkAt = 12;
    constexpr std::size_t kChunkHeaderSize = 8;
    constexpr std::size_t kByteRateAt = 16;
    std::uint64_t bytesPerSecond = 0;
    for (std::size_t at = kFirstChunkAt; at + kChunkHeaderSize <= bytes.size();) {
        const std::string_view chunk = bytes.substr(at);
        // A size that claims more than the file holds is cut to what is there.
        const std::uint64_t size = std::min(number(chunk, 4, 4), chunk.size() - kChunkHeaderSize);
        if (chunk.starts_with("fmt ")) bytesPerSecond = number(chunk, kByteRateAt, 4);
        if (chunk.starts_with("data")) return ratio(size, bytesPerSecond);
        // Chunks are padded to an even length, so one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> soundLength(std::string_view bytes) {
    if (bytes.starts_with("OggS")) return oggLength(bytes);
    return bytes.starts_with("RIFF") ? wavLength(bytes) : std::nullopt;
}

}  // namespace Tovrane::Engine
