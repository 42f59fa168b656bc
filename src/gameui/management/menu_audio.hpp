#pragma once

#include <string>
#include <vector>

#include "engine/audio.hpp"

namespace Tovrane {

/// The music between duties.
class MenuAudio {
public:
    /// Takes the northern cities' clip into the list, and starts a clip drawn at random.
    void start();
    /// Starts a clip drawn at random, from its beginning, in a loop.
    void fadein();
    void fadeout() { managementAudioSource.stop(); }

    Engine::AudioSource managementAudioSource{Engine::AudioGroup::Music};
    /// The clip that comes with the Trennhal content.
    std::string trennhalClip = "Audio/Music/ManagementTrennhal";
    std::vector<std::string> managementClips{"Audio/Music/Management1", "Audio/Music/Management2",
                                             "Audio/Music/Management3"};
};

}  // namespace Tovrane
