/*
 * Passes the stored sound and music levels to the engine, starts the looping menu music, and mutes
 * it while the credits hold the music. A helper maps a level onto a two-part volume curve.
 */
#include "shell/menu/audio_manager.hpp"

#include "campaign/credits_manager.hpp"
#include "core/services/preferences_edit.hpp"

namespace Tovrane {

void AudioManager::applyStoredLevels() {
    Engine::audio().setSoundVolume(PreferencesEdit::instance->soundVolume);
    Engine::audio().setMusicVolume(PreferencesEdit::instance->musicVolume);
}

void AudioManager::setVolume(float level,
                             std::initializer_list<std::reference_wrapper<Engine::AudioSource>> sources) {
    constexpr double kKnee = 0.9;
    constexpr float kBelowKnee = 1.f / 9;
    constexpr float kAboveKnee = 9;  // so that 1 gives 1
    // Level 0.45 gives 0.05 and level 0.95 gives 8.55 - 8 = 0.55. Both branches meet at 0.1.
    const float volume =
        static_cast<double>(level) <= kKnee ? level * kBelowKnee : kAboveKnee * level - (kAboveKnee - 1);
    for (Engine::AudioSource& source : sources) source.setVolume(volume);
}

void AudioManager::InitializeSingleton() {
    applyStoredLevels();
    menuAudio_.play("Audio/Music/Menu", true);
    CreditsManager::instance->musicTaken.connect(*this, [this](bool taken) { menuAudio_.setMuted(taken); });
}

}  // namespace Tovrane
