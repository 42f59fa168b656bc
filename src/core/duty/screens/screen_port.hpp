#pragma once

namespace Tovrane {

/// Base of an interface through which the rules reach one screen. A controller takes the interface's place
/// by being constructed and gives it up when it is destroyed; the newest one wins. Without a controller the
/// rules talk to a plain `Interface`, whose operations do nothing, so they never have to test for a screen.
template <class Interface>
class ScreenPort {
public:
    ScreenPort(const ScreenPort&) = delete;
    ScreenPort& operator=(const ScreenPort&) = delete;

    static Interface& current() {
        if (current_ == nullptr) return absent();
        return static_cast<Interface&>(*current_);
    }

protected:
    ScreenPort() { current_ = this; }
    ~ScreenPort() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static Interface& absent() {
        static Interface screen;
        current_ = nullptr;  // its construction registered it
        return screen;
    }

    static inline ScreenPort* current_ = nullptr;
};

}  // namespace Tovrane
