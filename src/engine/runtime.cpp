/*
 * Owns the services of one run and publishes itself through `current`, which the free accessors
 * read. `tick` advances the clock and input before the scene.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/launch_reset.hpp"

namespace Tovrane::Engine {
namespace {

Runtime* current = nullptr;

}  // namespace

// Members are built in the order of their declaration, with `options` first because the others
// read it.
Runtime::Runtime(LaunchOptions launchOptions)
    : options(std::move(launchOptions)),
      resources(options.paths.assets / "Resources"),
      prefs(options.paths.persistent / "Preferences.json"),
      random(options.seed),
      looksRandom(~options.seed) {
    // A constructor that throws runs no destructor, so the first runtime stays current.
    if (current) throw std::logic_error("A runtime exists already");
    current = this;
}

// The scene empties while the accessors still work, and repeats until no object is left. Saving
// follows, so changes made during destruction are kept.
Runtime::~Runtime() {
    while (scene.objectCount() > 0) scene.destroyObjects(true);
    prefs.save();
    LaunchReset::restoreAll();
    current = nullptr;
}

void Runtime::tick(float seconds) {
    // A step of 3 seconds counts as 0.25 and a negative one as 0, so time never runs back.
    clock.deltaTime = std::clamp(seconds, 0.f, kLongestFrame);
    clock.now += clock.deltaTime;
    ++clock.frame;
    input.beginFrame();
    scene.step();
    prefs.save();
}

Runtime& runtime() {
    if (!current) throw std::logic_error("There is no runtime");
    return *current;
}

AudioPort& audio() {
    return *runtime().options.ports.audio;
}
WebPort& web() {
    return *runtime().options.ports.web;
}
LocationPort& location() {
    return *runtime().options.ports.location;
}
Clock& clock() {
    return runtime().clock;
}
Input& input() {
    return runtime().input;
}
Random& looksRandom() {
    return runtime().looksRandom;
}
const Paths& paths() {
    return runtime().options.paths;
}
const PicturesPort& pictures() {
    return *runtime().options.ports.pictures;
}
PreferenceStore& prefs() {
    return runtime().prefs;
}
Random& random() {
    return runtime().random;
}
const Resources& resources() {
    return runtime().resources;
}
Scene& scene() {
    return runtime().scene;
}

}  // namespace Tovrane::Engine
