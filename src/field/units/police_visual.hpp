#pragma once

#include "core/duty/wiring_interfaces.hpp"
#include "core/foundation/base_component.hpp"
#include "engine/ref.hpp"

#include <optional>
#include <string>

namespace Tovrane {

class GameEvents;
class PoliceBase;
class RoadScript;

/// What the map shows of a unit. Plain state: the screens read it and draw it.
class PoliceVisual : public BaseComponent<PoliceBase>, public IEventSubscriber {
public:
    /// Blue on the way to an incident, red (and twice as fast) in a fight.
    enum class Syrene { None, Blue, Red };

    using BaseComponent::BaseComponent;

    /// Listens to the selection of units.
    void SubscribeToEvents(GameEvents& events) override;
    void UnSubscribeFromEvents(GameEvents& events) override;
    /// A second selection in quick succession makes the camera follow the unit.
    void OnPoliceSelect(const PoliceBase* police);
    /// The speech bubble stays for `sec` real seconds, whatever the game speed.
    void SetText(std::string text, float sec);

    void showStatus(bool active) { statusShown = active; }
    void setSyreneRed() { syrene = Syrene::Red; }
    void setSyreneBlue() { syrene = Syrene::Blue; }
    void setSyreneNone() { syrene = Syrene::None; }
    void setSeatsTaken(int no) { seatsTaken = no; }
    /// A route line to show while the unit is selected. One held before goes back to its pool.
    void setPathObject(Ref<RoadScript> line);

    /// The picture of the behaviour state.
    std::string statusIcon() const;

    bool isSelected = false;
    /// The picture of the vehicle.
    std::string icon;
    bool statusShown = true;
    Syrene syrene = Syrene::None;
    /// The row of seat markers; the first `seatsTaken` are full.
    int seats = 0;
    int seatsTaken = 0;
    /// The last radio line, and whether its bubble is up.
    std::string textFeed;
    bool textFeedShown = false;
    /// Real seconds.
    float textFeedTTL = 0.f;
    /// Shown only while the unit is selected; none by default.
    Ref<RoadScript> pathObject;

private:
    void update() override;
    void Select();
    void Deselect();
    void showPathObject();

    std::optional<double> lastTapTime_;
};

}  // namespace Tovrane
