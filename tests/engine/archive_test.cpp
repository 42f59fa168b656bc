/*
 * Checks reading archives by entry name and kind, refusing damaged ones, and measuring sounds that
 * are cut short.
 */
#include "engine/archive.hpp"

#include "engine/sound_length.hpp"
#include "engine/text.hpp"
#include "support/game_test.hpp"
#include "support/zip_file.hpp"

namespace Tovrane::Testing {
namespace {

using Archives = GameTest;

TEST_F(Archives, GiveTextsAndClipsByNameAndNoticeDamage) {
    const auto file = home.path() / "pack";
    writeZip(file, {{"call.xml", "<sound/>"},
                    {"other.xml", "<other/>"},
                    {"voice.ogg", Engine::resources().text("calls/c_emergency")}});
    // Both texts have eight characters, so offsets and sizes still fit and only the entry's
    // checksum is wrong. The entry must be stored uncompressed for the replacement to find it.
    Files::write(file, Text::replaceAll(Files::read(file), "<other/>", "<broke/>"));

    const Engine::Archive archive(file);
    EXPECT_EQ(archive.text("call"), "<sound/>");
    EXPECT_NE(archive.clip("voice"), nullptr);
    EXPECT_EQ(archive.clip("call"), nullptr);
    EXPECT_EQ(archive.text("voice"), std::nullopt);
    EXPECT_FALSE(archive.contains("absent"));
    expectError("'other' is damaged");
    EXPECT_EQ(archive.text("other"), std::nullopt);

    Files::write(file, "no archive");
    EXPECT_THROW(Engine::Archive{file}, Files::Error);
}

TEST_F(Archives, TheBuiltOneHasTheChecksumThatTheBuildNoted) {
    const std::string noted = Engine::resources().text("BundleChecksums");
    // In "calls:42" the search finds the name, then the colon after it, and stoul reads 42.
    const auto crc =
        static_cast<std::uint32_t>(std::stoul(noted.substr(noted.find(':', noted.find("calls")) + 1)));
    const auto file = Engine::paths().assets / "Bundles/calls";
    EXPECT_NO_THROW(Engine::Archive(file, crc));
    EXPECT_THROW(Engine::Archive(file, crc + 1), Files::Error);
}

TEST_F(Archives, ASoundCutOffAnywhereIsNeverLongerThanTheWhole) {
    const std::string loop = Engine::Archive(Engine::paths().assets / "Bundles/calls").clip("c89_0")->bytes;
    EXPECT_NEAR(*Engine::soundLength(loop), 12, 0.001);
    // Cuts at every byte up to 200, where the headers are, then at every 997th. No length at all
    // also passes.
    for (std::size_t size = 0; size < loop.size(); size += size < 200 ? 1 : 997) {
        EXPECT_LT(Engine::soundLength(std::string_view(loop).substr(0, size)).value_or(0), 12);
    }
    // The data chunk claims 4,294,967,295 bytes but none follow.
    EXPECT_EQ(Engine::soundLength("RIFF....WAVEdata\xff\xff\xff\xff"), std::nullopt);
}

}  // namespace
}  // namespace Tovrane::Testing
