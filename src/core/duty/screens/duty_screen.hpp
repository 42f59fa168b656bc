#pragma once

#include "core/duty/screens/screen_port.hpp"
#include "engine/ref.hpp"

#include <string>

namespace Tovrane {

class PoliceBase;

/// What the duty screen has to be told. All else that it shows, it reads from `GameManager`.
class DutyScreen : public ScreenPort<DutyScreen> {
public:
    virtual ~DutyScreen() = default;

    /// Puts a unit's radio line on the news ticker.
    virtual void addNewText(const Ref<PoliceBase>& /*reporter*/, const std::string& /*text*/) {}
    /// A duty starts: the clock's hand goes back and the news ticker is emptied.
    virtual void clearTopPanel() {}
    /// The controls make way for a call that fills an upright screen, and come back after it.
    virtual void hideHUD() {}
    virtual void showHUD() {}
};

inline DutyScreen& dutyScreen() {
    return DutyScreen::current();
}

}  // namespace Tovrane
