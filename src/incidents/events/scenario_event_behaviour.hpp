#pragma once

#include "core/foundation/singleton.hpp"
#include "engine/audio.hpp"
#include "engine/signal.hpp"

#include <string>
#include <vector>

namespace Tovrane {

class ReportBase;

/// What the map shows around the marker of a scenario event's incident.
struct MapEffect {
    enum class Kind { March, Riot, Blaze, Festival };

    Kind kind;
    /// The effect goes with it.
    Ref<ReportBase> marker;
};

/// The stage of the scenario events: their sounds, their effects on the map, and the host of their routines.
class ScenarioEventBehaviour : public Singleton<ScenarioEventBehaviour> {
public:
    void playBackgroundMusic(const std::string& musicPath, bool inLoop) {
        audioSource.play(musicPath, inLoop);
    }
    void resetMusic() { audioSource.stop(); }
    /// A quake, an explosion, a line of the tutorial. Cuts off the one before.
    void playSound(const std::string& soundPath) { soundSource.play(soundPath); }

    /// The duty is over, and with it whatever an event had going.
    void clear() {
        stopAllRoutines();
        resetMusic();
        effects.clear();
        snowing = false;
    }

    /// The background music.
    Engine::AudioSource audioSource{Engine::AudioGroup::Music};
    Engine::AudioSource soundSource;
    std::vector<MapEffect> effects;
    bool snowing = false;
    /// A bomb has gone off at that world position.
    Engine::Signal<Vec2> exploded;
};

}  // namespace Tovrane
