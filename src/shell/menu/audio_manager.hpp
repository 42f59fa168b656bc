#pragma once

#include "core/foundation/singleton.hpp"
#include "engine/audio.hpp"

namespace Tovrane {

/// Applies the stored levels and plays the menu's music. Create it after the settings and the credits.
class AudioManager : public Singleton<AudioManager> {
public:
    static void applyStoredLevels();

private:
    void InitializeSingleton() override;

    Engine::AudioSource menuAudio_{Engine::AudioGroup::Music};
};

}  // namespace Tovrane
