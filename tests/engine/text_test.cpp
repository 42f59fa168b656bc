/*
 * Checks text handling by character rather than by byte, strict number parsing, and the bounds of
 * random draws.
 */
#include "engine/text.hpp"

#include <gmock/gmock.h>

#include "engine/random.hpp"

namespace Tovrane {
namespace {

TEST(Text, CountsCutsAndChangesCaseByCharacter) {
    EXPECT_EQ(Text::length("Łódź 東京"), 7u);
    // Character 3 starts at byte 5 in UTF-8, as Ł and ó take two bytes each.
    EXPECT_EQ(Text::slice("Łódź 東京", 3, 3), "ź 東");
    EXPECT_EQ(Text::slice("abc", 9), "");
    EXPECT_EQ(Text::toUpper("ул. łąkowa"), "УЛ. ŁĄKOWA");
    EXPECT_EQ(Text::toLower("A\xff"), "a\uFFFD");
    // Inserted text is not searched again, or the {1} inside it would be replaced without end.
    EXPECT_EQ(Text::replaceAll("{1}{1}", "{1}", "<{1}>"), "<{1}><{1}>");
    EXPECT_THAT(Text::split(";a;", ';'), testing::ElementsAre("", "a", ""));
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Text::parseInt(" +12 "), 12);
    EXPECT_EQ(Text::parseFloat("-0.5"), -0.5f);
    // Either parser accepting one of these fails the check; 1e99 is well formed but too large for
    // a float.
    for (const char* bad : {"", "1,5", "12x", "+-1", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(Text::parseInt(bad) || Text::parseFloat(bad)) << bad;
    }
}

TEST(Random, CoversItsBoundsInEitherOrder) {
    Engine::Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.between(1, -1));
        EXPECT_THAT(random.range(5, 2), testing::AllOf(testing::Ge(2), testing::Le(5)));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace Tovrane
