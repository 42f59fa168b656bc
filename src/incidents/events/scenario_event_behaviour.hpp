#pragma once

#include "core/foundation/singleton.hpp"
#include "engine/audio.hpp"

#include <string>

namespace Tovrane {

/// The stage of the scenario events: their sounds, and the host of their routines.
class ScenarioEventBehaviour : public Singleton<ScenarioEventBehaviour> {
public:
    void playBackgroundMusic(const std::string& musicPath, bool inLoop);
    void resetMusic();
    /// A quake, an explosion, a line of the tutorial. Cuts off the one before.
    void playSound(const std::string& soundPath);

    /// The background music.
    Engine::AudioSource audioSource{Engine::AudioGroup::Music};
    Engine::AudioSource soundSource;
};

}  // namespace Tovrane
