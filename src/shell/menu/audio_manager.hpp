#pragma once

#include "core/foundation/singleton.hpp"
#include "engine/audio.hpp"

#include <array>
#include <functional>
#include <initializer_list>

namespace Tovrane {

/// Applies the stored levels and plays the menu's music. Create it after the settings and the credits.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr std::size_t kEffectSources = 5;

    static void applyStoredLevels();
    /// Gives the sources a volume that grows slowly up to `level` 0.9, where it is 0.1, and then steeply to
    /// 1 at `level` 1.
    static void setVolume(float level,
                          std::initializer_list<std::reference_wrapper<Engine::AudioSource>> sources);

    /// Sources of the menu's effects, ready for whichever screen plays one.
    std::array<Engine::AudioSource, kEffectSources> audioSourceTab;

private:
    void InitializeSingleton() override;

    Engine::AudioSource menuAudio_{Engine::AudioGroup::Music};
};

}  // namespace Tovrane
