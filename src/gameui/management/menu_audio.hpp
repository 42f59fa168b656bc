#pragma once

#include "engine/audio.hpp"

namespace Tovrane {

/// The music between duties.
class MenuAudio {
public:
    /// Starts a clip drawn at random, in a loop.
    void fadein();
    void fadeout() { managementAudioSource.stop(); }

    Engine::AudioSource managementAudioSource{Engine::AudioGroup::Music};
};

}  // namespace Tovrane
