#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio.hpp"
#include "engine/clock.hpp"
#include "engine/files.hpp"
#include "engine/game_service.hpp"
#include "engine/input.hpp"
#include "engine/location.hpp"
#include "engine/pictures.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/web.hpp"

namespace Tovrane::Engine {

/// The adapters to the world outside. Each default stands for a machine that lacks the thing.
struct Ports {
    std::shared_ptr<AudioPort> audio = std::make_shared<AudioPort>();
    std::shared_ptr<WebPort> web = std::make_shared<WebPort>();
    std::shared_ptr<LocationPort> location = std::make_shared<LocationPort>();
    std::shared_ptr<PicturesPort> pictures = std::make_shared<PicturesPort>();
    std::shared_ptr<GameServicePort> gameService = std::make_shared<LocalGameService>();
};

struct LaunchOptions {
    Paths paths;
    std::uint64_t seed = 1;
    std::string deviceLocale = "en_US";
    Ports ports;
};

/// One run of the app. There is one at a time; `scene()`, `prefs()`, `random()` and their like reach it.
class Runtime {
public:
    /// A stall counts for no more than this many seconds, so it never jumps the game.
    static constexpr float kLongestFrame = 0.25f;

    explicit Runtime(LaunchOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame: input, start hooks, updates, routines, contacts, end-of-frame waits, destruction, and
    /// then a requested scene load.
    void tick(float seconds);

    /// Asks whoever drives the frames to end the app.
    void quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    const LaunchOptions options;
    const Resources resources;
    PreferenceStore prefs;
    Clock clock;
    Input input;
    Random random;
    Random looksRandom;
    Scene scene;

private:
    bool quitRequested_ = false;
};

/// Throws `std::logic_error` while there is none.
Runtime& runtime();

}  // namespace Tovrane::Engine
