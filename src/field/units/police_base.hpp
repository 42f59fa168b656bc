#pragma once

#include "core/duty/base_living_thing.hpp"
#include "field/units/behaviour/police_behaviour_component.hpp"
#include "field/units/movement/base_follower.hpp"
#include "field/units/police_input.hpp"
#include "field/units/police_senses.hpp"
#include "field/units/police_visual.hpp"
#include "field/units/visual_utils.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Tovrane {

class EventCriminal;
class GameEvents;
class Injuried;
class PoliceSquad;

/// One squad on the map during a duty, of any service. Its creator gives it a squad and a follower.
class PoliceBase : public BaseLivingThing {
public:
    static constexpr const char* kTemplate = "PoliceBase";
    static constexpr const char* kFirePlaneId = "ve_fireplane";
    /// Real seconds that an ordinary radio line stays in the speech bubble.
    static constexpr int kRadioSeconds = 3;

    template <class Kind>
    Kind& addFollower() {
        auto follower = std::make_unique<Kind>(*this);
        Kind& added = *follower;
        follower_ = std::move(follower);
        return added;
    }
    BaseFollower* Follower() override { return follower_.get(); }
    /// Called when the unit becomes the selected one.
    void selectThis();
    /// Shows the text of "teamsvoices." + `textid`, with `value` in place of "{1}".
    void tellOnRadio(const std::string& textid, int time = kRadioSeconds, bool playradio = true,
                     const std::string& value = {}, bool registerOnNews = false);
    /// A line without a voice.
    void showRadioText(const std::string& textid, const std::string& value = {});
    /// Whether that line is the last one spoken and its time is not up.
    bool isTelling(const std::string& textid) const;

    /// The player's orders.
    void GoToReport(ReportBase& report);
    void GoToPoint(Vec2 point);
    /// An incident has come into sight; the current state decides what that means.
    void ReactToVision(ReportBase& report);

    bool hasFreePlace() const;
    bool hasFreeMedicalPlace() const;
    /// The suspect stays in the scene; removing it is the caller's part.
    void takeCriminal(std::shared_ptr<EventCriminal> suspect);
    /// Takes the patient out of the scene, and leaves for hospital unless the unit is still needed.
    void takeInjuried(std::shared_ptr<Injuried> patient);
    bool hasCargo() const { return !criminalsInCar.empty() || !injuriedInCar.empty(); }
    /// Hands the prisoners and then the patients over to a building.
    void dropCargo();
    /// "1 / 2"; empty for a vehicle that carries nobody.
    std::string vehicleSeatsStatus() const;

    bool isFirePlane() const;
    /// False for the army and the fire plane, which have no building in the city to return to.
    bool hasBase() const;

    void leaveReportOrder();
    /// Called by the scene that the squad has just left.
    void reportFinished();

    /// Puts the unit at its squad's home place, or at a random station while it has none.
    void setDefaultLocation();
    void setLocation(double lat, double lon);
    void setVisual(VISUAL_TYPES visualType) {
        VisualUtils::setVisual(pinTag, visualType, OBJECT_TYPES::POLICE);
    }

    std::shared_ptr<PoliceSquad> squad;
    PoliceBehaviourComponent behaviour{*this};
    PoliceVisual visual{*this};
    PoliceInput input{*this};
    MarkerPin pinTag;
    /// In the order taken on board.
    std::vector<std::shared_ptr<EventCriminal>> criminalsInCar;
    std::vector<std::shared_ptr<Injuried>> injuriedInCar;
    /// False for support units that the player can neither select nor command.
    bool interactable = true;
    bool inSearchArea = false;

private:
    void dropCriminals();
    void dropInjuried();
    void attachToRoad();

    PoliceCollider collider_{*this};
    PoliceVision vision_{*this};
    std::unique_ptr<BaseFollower> follower_;
    std::string lastRadioLine_;
};

}  // namespace Tovrane
