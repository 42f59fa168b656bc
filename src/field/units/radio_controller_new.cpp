/*
 * Plays the duty's radio sound through two sources, one for looping through random chatter and one
 * for voices. Voice methods look up a clip and pass it to speak, which mutes the chatter; update
 * brings it back once both sources have stopped. The controller begins muted, so chatter waits for
 * a call to play.
 */
#include "field/units/radio_controller_new.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/services/preferences_edit.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"

namespace Tovrane {

namespace {
constexpr const char* kRadioFolder = "Audio/Radio/";
constexpr const char* kChatterFolder = "Audio/Radio/chatter";
constexpr const char* kDefaultVoice = "voice1";
constexpr const char* kTeamClip = "Audio/Radio/rvoice_team";
constexpr const char* kReportingClip = "Audio/Radio/rvoice_reporting";
constexpr int kTakes = 3;
constexpr int kTries = 6;
/// Takes named "id1", "id11", "id111": the longest name that is looked for.
constexpr int kLongestTakeName = 3;
}  // namespace

void RadioControllerNew::start() {
    for (const std::string& path : Engine::resources().startingWith(kChatterFolder)) {
        if (auto clip = Engine::loadClip(path)) chatter_.push_back(std::move(clip));
    }
    // The setting is measured against kSilence: 0 gives full loudness, half of kSilence gives 0.5
    // and kSilence itself gives 0. The clamp below holds any value outside that span to the range
    // 0 to 1.
    const float loudness = 1.f - PreferencesEdit::instance->musicVolume / Engine::AudioPort::kSilence;
    background_.setVolume(std::clamp(loudness, 0.f, 1.f));
}

void RadioControllerNew::update() {
    if (muted_ || background_.isPlaying() || rvoice_.isPlaying()) return;
    // Undoes the muting done by speak. Reaching this line means both sources are idle, so a new
    // chatter clip can start at once.
    background_.setMuted(false);
    playRandomChatter();
}

void RadioControllerNew::play() {
    muted_ = false;
    background_.setMuted(false);
    if (!background_.isPlaying()) playRandomChatter();
}

void RadioControllerNew::mute() {
    muted_ = true;
    background_.setMuted(true);
}

void RadioControllerNew::playRandomChatter() {
    if (chatter_.empty()) return;
    const int last = static_cast<int>(chatter_.size()) - 1;
    int pick = Engine::looksRandom().between(0, last);
    // Draws again just once, which makes a repeat rarer but still possible. Looping until the pick
    // differs would never end with a single clip, where index 0 is the only choice.
    if (pick == lastChatter_) pick = Engine::looksRandom().between(0, last);
    lastChatter_ = pick;
    background_.play(chatter_[static_cast<std::size_t>(pick)]);
}

void RadioControllerNew::playSound(const std::string& id, const std::string& voiceFolder) {
    if (muted_) return;
    const std::string folder = (voiceFolder.empty() ? kDefaultVoice : voiceFolder) + "/";
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // With no voice folder and the id "rvoice_choose_", a draw of 2 gives
        // "voice1/rvoice_choose_2" under the radio folder. A number without a file uses up one
        // try, and the next draw may repeat it.
        const std::string take = folder + id + std::to_string(Engine::looksRandom().between(1, kTakes));
        Log::info("playing sound Audio/Radio/{}", take);
        const std::string path = kRadioFolder + take;
        if (Engine::resources().exists(path)) {
            speak(Engine::loadClip(path));
            return;
        }
    }
    Log::error("No sound! {}", id);
}

void RadioControllerNew::playSoundOne(const std::string& id) {
    std::string name = id + "1";
    for (int attempt = 0; attempt < kLongestTakeName; ++attempt, name += "1") {
        Log::info("playing sound {}", name);
        const std::string path = kRadioFolder + name;
        if (Engine::resources().exists(path)) {
            speak(Engine::loadClip(path));
            return;
        }
    }
}

void RadioControllerNew::playTeam(const std::string& id) {
    const std::optional<int> number = Text::parseInt(teamno);
    // Text that is not a number leaves teamSounds as it was and plays nothing. For 7, the number's
    // clip is "Audio/" followed by the id and 7, outside the radio folder unless the id names it.
    if (!number) return;
    teamSounds = {Engine::loadClip(kTeamClip), Engine::loadClip(fmt::format("Audio/{}{}", id, *number)),
                  Engine::loadClip(kReportingClip)};
    speak(teamSounds.front());
}

void RadioControllerNew::speak(Engine::AudioClipPtr clip) {
    background_.setMuted(true);
    rvoice_.play(std::move(clip));
}

}  // namespace Tovrane
