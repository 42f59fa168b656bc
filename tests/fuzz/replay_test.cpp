#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files.hpp"
#include "fuzz/feeds/feed.hpp"
#include "support/game_test.hpp"

namespace Tovrane::Fuzz {
namespace {

namespace fs = std::filesystem;

/// The seeds and every input that once made a feed fail, in the order of their names. A fault ends the
/// program here as it did under the fuzzer.
class Replay : public testing::TestWithParam<std::string_view> {};

std::vector<fs::path> inputsOf(std::string_view feed) {
    std::vector<fs::path> inputs;
    for (const char* folder : {"corpus", "regressions"}) {
        const fs::path path = Testing::sourceFolder() / "tests/fuzz" / folder / feed;
        if (!fs::is_directory(path)) continue;
        for (const auto& entry : fs::directory_iterator(path)) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    std::ranges::sort(inputs);
    return inputs;
}

TEST_P(Replay, EveryKeptInputIsHandled) {
    const auto inputs = inputsOf(GetParam());
    ASSERT_FALSE(inputs.empty()) << "A feed needs at least one seed";
    const auto feed = makeFeed(GetParam());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        feed->feed(Files::read(input));
    }
}

INSTANTIATE_TEST_SUITE_P(Feeds, Replay, testing::ValuesIn(feedNames()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Tovrane::Fuzz
