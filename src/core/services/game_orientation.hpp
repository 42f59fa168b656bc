#pragma once

#include "engine/launch_reset.hpp"
#include "engine/signal.hpp"
#include "engine/vec2.hpp"

namespace Tovrane {

struct GameOrientation {
    enum class ORIENTATION_MODE { LANDSCAPE, PORTRAIT, UNKNOWN };

    /// Written only by `ScreenOrientationComponent`.
    static inline ORIENTATION_MODE current = ORIENTATION_MODE::LANDSCAPE;

    static bool isLandscape() { return current == ORIENTATION_MODE::LANDSCAPE; }
    /// As the log and the problem report write it.
    static const char* nameOf(ORIENTATION_MODE mode) {
        using enum ORIENTATION_MODE;
        return mode == LANDSCAPE ? "LANDSCAPE" : mode == PORTRAIT ? "PORTRAIT" : "UNKNOWN";
    }

private:
    static inline const Engine::LaunchReset launchReset_{current};
};

/// Derives the orientation from the window's shape and tells whoever listens.
struct ScreenOrientationComponent {
    static inline Engine::Signal<GameOrientation::ORIENTATION_MODE> onScreenOrientationChange;
    static inline Engine::Signal<> onScreenDimensionsChange;

    /// The window has a new size in pixels. A square one counts as upright.
    static void screenResized(Vec2 size);

    /// A test aid: flips the layout although the window keeps its shape.
    static void orientationCamera_Click();

    static bool isLandscapeView();
};

}  // namespace Tovrane
