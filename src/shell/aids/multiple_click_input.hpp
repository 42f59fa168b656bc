#pragma once

#include <functional>

namespace Tovrane {

/// Raises an action after several quick clicks, each soon enough after the one before.
class MultipleClickInput {
public:
    /// One click, at the frame clock's time.
    void click();

    int numOfClicks = 1;
    /// Real seconds.
    float maxClickDeltaTime = 0;
    std::function<void()> action;

private:
    int count_ = 0;
    double lastClickTime_ = 0;
};

}  // namespace Tovrane
