#include "field/unit_fixture.hpp"
#include "field/units/radio_controller_new.hpp"

namespace Tovrane::Testing {
namespace {

class Radio : public UnitTest {
protected:
    RadioControllerNew& radio = *RadioControllerNew::instance;
    const Engine::AudioSource& chatter = radio.chatterSource();
    const Engine::AudioSource& voice = radio.voiceSource();
};

TEST_F(Radio, AVoiceSilencesTheChatterUntilItsNextClip) {
    ASSERT_TRUE(chatter.isPlaying());
    EXPECT_FALSE(chatter.isMuted());

    radio.playSound("rvoice_go_", "voice2");
    radio.playSound("rvoice_roger_", "");
    EXPECT_THAT(voice.clip()->name, testing::HasSubstr("voice1/rvoice_roger_"));
    EXPECT_TRUE(chatter.isMuted());

    ASSERT_TRUE(runUntil([&] { return !chatter.isMuted(); }));
    EXPECT_TRUE(chatter.isPlaying());
    EXPECT_FALSE(voice.isPlaying());
}

TEST_F(Radio, MutedItDropsVoicesAndStartsNoChatter) {
    radio.mute();
    radio.playSound("rvoice_go_", "voice1");
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_TRUE(runUntil([&] { return !chatter.isPlaying(); }));
    step(2);
    EXPECT_FALSE(chatter.isPlaying());
}

TEST_F(Radio, ALineWithoutARecordingIsReported) {
    expectError("No sound! rvoice_hello_");
    radio.playSound("rvoice_hello_", "voice1");
    EXPECT_FALSE(chatter.isMuted());
}

}  // namespace
}  // namespace Tovrane::Testing
