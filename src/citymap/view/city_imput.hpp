#pragma once

#include "core/foundation/singleton.hpp"
#include "engine/launch_reset.hpp"
#include "engine/vec2.hpp"

#include <optional>

namespace Tovrane {

/// What presses, drags and pinches on the bare map do. The screen reports only those that no panel or marker
/// took; points are in world units.
class CityImput : public Singleton<CityImput> {
public:
    static constexpr float MAX_DOUBLE_CLICK_TIME = 0.5f;  // seconds

    /// Double clicks made while a reinforcement waits for its target.
    static inline int rightClickNum = 0;

    void Tapped(Vec2 point);
    void Released();
    void PanStart(Vec2 point);
    /// `point` is under the finger as the camera stands now.
    void Panned(Vec2 point);
    /// Above 1 the fingers have moved apart.
    void OnScaleGesture(float scaleChange);

    /// The mouse rests on a panel, or the last touch was on one.
    bool pointerOverInterface = false;
    /// A panel's control has the keyboard's focus: a text field that is being typed in, or a control that a
    /// press or, away from the duty, the Tab key has given it to. A press on the map takes the focus back.
    bool interfaceSelected = false;
    /// Clicks on the map, and the late opening of a clicked incident, wait for the way to be clear.
    bool interfaceInTheWay() const { return pointerOverInterface || interfaceSelected; }

protected:
    void InitializeSingleton() override;
    void update() override;

private:
    void renewClickWhileChoosing();

    bool isOnClick_ = false;
    std::optional<double> previousClickTime_;
    std::optional<Vec2> panStart_;  ///< the world point that stays under the finger during a drag

    static inline const Engine::LaunchReset launchReset_{rightClickNum};
};

}  // namespace Tovrane
