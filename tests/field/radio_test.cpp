/*
 * Checks how the radio shares its sound between background chatter and spoken lines. A spoken line
 * mutes the chatter while it lasts, and a line that cannot be played leaves the chatter alone. The
 * tests work on the single radio instance and watch its two audio sources.
 */
#include "field/unit_fixture.hpp"
#include "field/units/radio_controller_new.hpp"

namespace Tovrane::Testing {
namespace {

class Radio : public UnitTest {
protected:
    // Declared first, because the two references below are initialised from it.
    RadioControllerNew& radio = *RadioControllerNew::instance;
    const Engine::AudioSource& chatter = radio.chatterSource();
    const Engine::AudioSource& voice = radio.voiceSource();
};

TEST_F(Radio, AVoiceSilencesTheChatterUntilItsNextClip) {
    ASSERT_TRUE(chatter.isPlaying());
    EXPECT_FALSE(chatter.isMuted());

    radio.playSound("rvoice_go_", "voice2");
    // The newer line takes the voice source over at once instead of waiting for the first to end.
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
    // Chatter already playing runs to its end; the two steps after it would show any new clip
    // being started.
    EXPECT_TRUE(runUntil([&] { return !chatter.isPlaying(); }));
    step(2);
    EXPECT_FALSE(chatter.isPlaying());
}

TEST_F(Radio, ALineWithoutARecordingIsReported) {
    expectError("No sound! rvoice_hello_");
    radio.playSound("rvoice_hello_", "voice1");
    EXPECT_FALSE(chatter.isMuted());
}

TEST_F(Radio, EveryTryForALineIsLogged) {
    radio.playSound("rvoice_choose_", "voice2");
    EXPECT_TRUE(wasLogged("playing sound Audio/Radio/voice2/rvoice_choose_"));
}

TEST_F(Radio, OneTakeIsLookedForUnderEverLongerNames) {
    radio.playSoundOne("voice2/rvoice_choose_");
    ASSERT_TRUE(voice.clip());
    EXPECT_THAT(voice.clip()->name, testing::HasSubstr("voice2/rvoice_choose_1"));
    EXPECT_TRUE(chatter.isMuted());

    // No recording exists here, so the search goes on by adding another 1 to the name, up to the
    // logged "111".
    radio.playSoundOne("voice2/rvoice_hello_");
    EXPECT_TRUE(wasLogged("playing sound voice2/rvoice_hello_111"));
}

TEST_F(Radio, ASquadCallOutNeedsAWholeNumber) {
    radio.teamno = "three";
    radio.playTeam("Explosion");
    // Text that is not a number queues nothing at all.
    EXPECT_TRUE(radio.teamSounds.empty());

    radio.teamno = "3";
    radio.playTeam("Explosion");
    ASSERT_EQ(radio.teamSounds.size(), 3U);
    // The queue holds three clips, with the one for squad 3 in the middle, and playing starts with
    // the team call.
    ASSERT_TRUE(radio.teamSounds[1]);
    EXPECT_THAT(radio.teamSounds[1]->name, testing::HasSubstr("Audio/Explosion3"));
    ASSERT_TRUE(voice.clip());
    EXPECT_THAT(voice.clip()->name, testing::HasSubstr("rvoice_team"));
    EXPECT_TRUE(chatter.isMuted());
}

}  // namespace
}  // namespace Tovrane::Testing
