#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/feeds/feed.hpp"

// One program per kind of input: the build names the feed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<Tovrane::Fuzz::Feed> feed = Tovrane::Fuzz::makeFeed(DOSPELIN_FEED);
    feed->feed(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
