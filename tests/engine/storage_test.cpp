/*
 * Checks how files and preferences reach the disk and come back, including a failed write,
 * unsuitable names and a damaged file; relaunch() makes the program read its preferences afresh.
 */
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

using StorageTest = Testing::GameTest;
using Engine::prefs;

TEST_F(StorageTest, AFailedWriteNamesTheStepAndKeepsTheOldFile) {
    const auto file = home.path() / "new" / "save.xml";
    Files::write(file, "old");
    // A folder under the temporary file's name makes the write fail at its first step, before the
    // old file is touched.
    std::filesystem::create_directory(home.path() / "new" / ".save.xml.tmp");

    EXPECT_THAT([&] { Files::write(file, "new"); },
                testing::ThrowsMessage<Files::Error>(testing::HasSubstr("Cannot create " + file.string())));
    EXPECT_EQ(Files::read(file), "old");
}

TEST(FileNames, NothingFromOutsideLeavesItsFolder) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length of the last name; as a plain C string it would end at
    // the zero and pass as "a".
    for (const auto name : {""sv, "."sv, ".."sv, "../x"sv, "/etc"sv, "a/../b"sv, R"(a\b)"sv, "a\0b"sv}) {
        EXPECT_FALSE(Files::isSafeId(name) || Files::isSafeName(name) || Files::isSafeRelativePath(name))
            << name;
    }
    EXPECT_TRUE(Files::isSafeId("campaign_miami-2"));
    EXPECT_FALSE(Files::isSafeId("Łódź"));
    EXPECT_TRUE(Files::isSafeName("Łódź 2.xml"));
    EXPECT_TRUE(Files::isSafeRelativePath("Icons/Teams/ve_quad"));
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossRuns) {
    prefs().setInt("count", 3);
    prefs().setFloat("volume", 2);
    prefs().setString("city", "Łódź");
    relaunch();
    EXPECT_EQ(prefs().getInt("count"), 3);
    EXPECT_EQ(prefs().getFloat("volume"), 2);
    EXPECT_EQ(prefs().getString("city"), "Łódź");
    // Stored as the float 2, the volume is not read as an integer, so the default comes back.
    EXPECT_EQ(prefs().getInt("volume", -1), -1);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
    const auto file = options.paths.persistent / "Preferences.json";
    Files::write(file, R"({"count": 3, "vol)");
    relaunch();
    EXPECT_EQ(prefs().getInt("count", 1), 1);
    prefs().setInt("count", 2);
    step();
    EXPECT_EQ(Files::read(file.string() + ".damaged"), R"({"count": 3, "vol)");
    EXPECT_THAT(Files::read(file), testing::HasSubstr(R"("count": 2)"));
}

}  // namespace
}  // namespace Tovrane
