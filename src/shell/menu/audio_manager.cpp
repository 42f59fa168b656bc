#include "shell/menu/audio_manager.hpp"

#include "campaign/credits_manager.hpp"
#include "core/services/preferences_edit.hpp"

namespace Tovrane {

void AudioManager::applyStoredLevels() {
    Engine::audio().setSoundVolume(PreferencesEdit::instance->soundVolume);
    Engine::audio().setMusicVolume(PreferencesEdit::instance->musicVolume);
}

void AudioManager::InitializeSingleton() {
    applyStoredLevels();
    menuAudio_.play("Audio/Music/Menu", true);
    CreditsManager::instance->musicTaken.connect(*this, [this](bool taken) { menuAudio_.setMuted(taken); });
}

}  // namespace Tovrane
