#pragma once

#include <bitset>
#include <cstddef>

#include "engine/vec2.hpp"

namespace Tovrane::Engine {

enum class Key {
    Escape,
    Space,
    Tab,
    Enter,
    Backquote,
    Up,
    Down,
    Left,
    Right,
    Plus,
    Minus,
    A,
    D,
    E,
    P,
    Q,
    S,
    W,
    X,
    Z,
    Count
};

/// Keyboard, pointer and screen as the frame sees them. The window reports to it at any time.
class Input {
public:
    /// Went down since the last frame.
    bool wasPressed(Key key) const { return pressed_[index(key)]; }
    bool isHeld(Key key) const { return held_[index(key)]; }

    void press(Key key) {
        pending_.set(index(key));
        held_.set(index(key));
    }
    void release(Key key) { held_.reset(index(key)); }
    void releaseAll() { held_.reset(); }

    Vec2 screenSize{1280, 720};  ///< pixels
    Vec2 pointer;                ///< pixels from the top left corner
    bool pointerInWindow = false;
    bool pointerHeld = false;  ///< a mouse button or a finger is down

private:
    friend class Runtime;
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    void beginFrame() {
        pressed_ = pending_;
        pending_.reset();
    }

    Keys pending_;
    Keys pressed_;
    Keys held_;
};

Input& input();

}  // namespace Tovrane::Engine
