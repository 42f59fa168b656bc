#include "field/units/radio_controller_new.hpp"

#include <algorithm>

#include "core/services/preferences_edit.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"

namespace Tovrane {

namespace {
constexpr const char* kRadioFolder = "Audio/Radio/";
constexpr const char* kChatterFolder = "Audio/Radio/chatter";
constexpr const char* kDefaultVoice = "voice1";
constexpr int kTakes = 3;
constexpr int kTries = 6;
}  // namespace

void RadioControllerNew::start() {
    for (const std::string& path : Engine::resources().startingWith(kChatterFolder)) {
        if (auto clip = Engine::loadClip(path)) chatter_.push_back(std::move(clip));
    }
    const float loudness = 1.f - PreferencesEdit::instance->musicVolume / Engine::AudioPort::kSilence;
    background_.setVolume(std::clamp(loudness, 0.f, 1.f));
}

void RadioControllerNew::update() {
    if (muted_ || background_.isPlaying() || rvoice_.isPlaying()) return;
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
    if (pick == lastChatter_) pick = Engine::looksRandom().between(0, last);
    lastChatter_ = pick;
    background_.play(chatter_[static_cast<std::size_t>(pick)]);
}

void RadioControllerNew::playSound(const std::string& id, const std::string& voiceFolder) {
    if (muted_) return;
    const std::string folder = kRadioFolder + (voiceFolder.empty() ? kDefaultVoice : voiceFolder) + "/";
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string path = folder + id + std::to_string(Engine::looksRandom().between(1, kTakes));
        if (Engine::resources().exists(path)) {
            Log::debug("playing sound {}", path);
            background_.setMuted(true);
            rvoice_.play(path);
            return;
        }
    }
    Log::error("No sound! {}", id);
}

}  // namespace Tovrane
