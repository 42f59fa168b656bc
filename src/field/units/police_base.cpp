/*
 * Carries out what a squad's unit does on the map: speaking on the radio, obeying orders, loading
 * people and handing them over, and finding its place. Orders go to whatever state the behaviour
 * component currently holds, so the same call can have a different effect in another state. People
 * taken at a scene stay in the two cargo lists until dropCargo empties them, and the seat markers
 * are updated with each change. The squad must be set before most of these methods run, since they
 * read it without a check.
 */
#include "field/units/police_base.hpp"

#include "campaign/achievement_manager.hpp"
#include "core/duty/game_events.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/duty_screen.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/level_data.hpp"
#include "core/services/game_orientation.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/injuried.hpp"
#include "field/units/radio_controller_new.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

#include <fmt/core.h>

namespace Tovrane {

namespace {
constexpr int kChooseSeconds = 2;

template <class Person>
int countOf(const std::vector<Person>& people) {
    return static_cast<int>(people.size());
}
}  // namespace

void PoliceBase::selectThis() {
    tellOnRadio("choose", kChooseSeconds);
    if (behaviour.targetReport && GameOrientation::isLandscape()) {
        GameManager::instance->showReportPanel(behaviour.targetReport->reportInstance);
    }
}

void PoliceBase::tellOnRadio(const std::string& textid, int time, bool playradio, const std::string& value,
                             bool registerOnNews) {
    const std::string text = WendraxManager::Get("teamsvoices." + textid, value);
    // Keeps the id, not the translated text, so isTelling recognises a line whatever value was put
    // into it. SetText starts the timer even when the preference hides the bubble, so isTelling
    // works then as well.
    lastRadioLine_ = textid;
    visual.SetText(text, static_cast<float>(time));
    if (playradio) RadioControllerNew::instance->playSound("rvoice_" + textid + "_", squad->getVoiceId());
    if (registerOnNews) dutyScreen().addNewText(this, text);
}

void PoliceBase::showRadioText(const std::string& textid, const std::string& value) {
    tellOnRadio(textid, kRadioSeconds, false, value);
}

bool PoliceBase::isTelling(const std::string& textid) const {
    return lastRadioLine_ == textid && visual.textFeedTTL > 0.f;
}

void PoliceBase::GoToReport(ReportBase& report) {
    tutorial().notifyAction(squad->service() == "police" ? TUTORIALACTION::UNITSENT
                                                         : TUTORIALACTION::SENTWRONG);
    behaviour.getState().goToReport(report);
    // Raising the event with an empty unit matches no PoliceVisual, so every subscribed one
    // deselects itself. The order has already been given by then and does not depend on the
    // selection.
    if (Preferences::deselectPoliceAfterRequest) GameManager::instance->gameEvents.RaiseOnPoliceSelect({});
}

void PoliceBase::GoToPoint(Vec2 point) {
    tutorial().notifyAction(TUTORIALACTION::SEND);
    behaviour.getState().goToPlace(point);
}

void PoliceBase::ReactToVision(ReportBase& report) {
    behaviour.getState().ReactToVision(report);
}

bool PoliceBase::hasFreePlace() const {
    return countOf(criminalsInCar) < squad->getMaxCriminals();
}

bool PoliceBase::hasFreeMedicalPlace() const {
    return countOf(injuriedInCar) < squad->getMaxInjuried();
}

void PoliceBase::takeCriminal(std::shared_ptr<EventCriminal> suspect) {
    // The report entry needs the suspect's scene and name, so it has to come before the move
    // below, which leaves the pointer empty.
    suspect->scene->reportInstance->addReportEntry(
        WendraxManager::Get("afterActionReport.taken_to_custody", suspect->appearance->name));
    criminalsInCar.push_back(std::move(suspect));
    visual.setSeatsTaken(countOf(criminalsInCar));
}

void PoliceBase::takeInjuried(std::shared_ptr<Injuried> patient) {
    // Held, since resolving the incident may let go of both.
    const std::shared_ptr<ReportInstance> incident = patient->scene->reportInstance->shared_from_this();
    const std::shared_ptr<EventScene> scene = patient->scene->shared_from_this();

    incident->addReportEntry(WendraxManager::Get("afterActionReport.taken_to_hospital", patient->getName()));
    // Taking the patient out first means the count below covers just those still waiting. The name
    // and scene were read earlier because the next line moves the pointer away.
    scene->removeElement(*patient);
    injuriedInCar.push_back(std::move(patient));
    visual.setSeatsTaken(countOf(injuriedInCar));

    // The unit stays if its on-site state will not let it go, or if another patient waits and a
    // seat is free. With two seats, one patient aboard and one waiting, 1 > 0 and 1 < 2 hold, so
    // it stays; with one seat, 1 < 1 fails and it leaves with the other still there.
    if (!behaviour.stateOnsite.canLeaveReport() ||
        (scene->countType<Injuried>() > 0 && hasFreeMedicalPlace())) {
        return;
    }
    // Whichever of these takes the squad off the scene also starts its trip to hospital.
    scene->checkResolved(*squad->members.front());
    leaveReportOrder();
    tellOnRadio("medtransport");
    // By now the unit is on its way, or has nowhere to go; either state only notes the call.
    behaviour.getState().goToBase();
}

void PoliceBase::dropCargo() {
    dropCriminals();
    dropInjuried();
}

void PoliceBase::dropCriminals() {
    // dropCargo calls both drop methods whatever is aboard, so this check keeps a unit without
    // prisoners from announcing a delivery or being made ready for a call.
    if (criminalsInCar.empty()) return;
    GameManager::instance->levelData->statistics.criminalsCatched += countOf(criminalsInCar);
    criminalsInCar.clear();
    showRadioText("inprison");
    visual.setSeatsTaken(0);
    behaviour.GetReadyForNextCall();
}

void PoliceBase::dropInjuried() {
    if (injuriedInCar.empty()) return;
    // Counted before the list is cleared, since both the duty statistics and the achievement need
    // the number. The achievement call receives the patients of this delivery, not the running
    // total.
    const int patients = countOf(injuriedInCar);
    GameManager::instance->levelData->statistics.injuriedInHospital += patients;
    AchievementManager::setAchievementStat("stat_injuriedInHospital", patients, "achiv_meds");
    injuriedInCar.clear();
    showRadioText("inhospital");
    visual.setSeatsTaken(0);
    behaviour.GetReadyForNextCall();
}

std::string PoliceBase::vehicleSeatsStatus() const {
    const bool police = squad->service() == "police";
    const int taken = police ? countOf(criminalsInCar) : countOf(injuriedInCar);
    const int seats = police ? squad->getMaxCriminals() : squad->getMaxInjuried();
    // One person in two seats gives "1 / 2", and an empty vehicle with two seats still gives "0 /
    // 2". The text is empty only when both numbers are 0.
    return taken == 0 && seats == 0 ? std::string() : fmt::format("{} / {}", taken, seats);
}

bool PoliceBase::isFirePlane() const {
    return squad->vehicleType().id == kFirePlaneId;
}

bool PoliceBase::hasBase() const {
    return squad->service() != "army" && !isFirePlane();
}

void PoliceBase::leaveReportOrder() {
    if (behaviour.targetReport) behaviour.targetReport->reportInstance->eventScene->removeSquad(squad);
}

void PoliceBase::reportFinished() {
    if (!hasBase() && behaviour.isOnSite()) {
        // No trip home will take it out of that state, and it is on no site any more.
        behaviour.GetReadyForNextCall();
    }
    // Fetches the state afresh, because GetReadyForNextCall above may have replaced it.
    if (behaviour.getState().canBackToBase()) behaviour.getState().goToBase();
}

void PoliceBase::setDefaultLocation() {
    const Vec2 home = squad->assignedToPlace;
    // The zero vector stands for "no home chosen", so coordinates of exactly 0, 0 cannot serve as
    // a home.
    if (home == Vec2{}) {
        GameManager::instance->assignToRandomStation(*this);
        attachToRoad();
    } else {
        setLocation(home.y, home.x);
    }
}

void PoliceBase::setLocation(double lat, double lon) {
    setPosition(GameManager::instance->latLonToVect(lat, lon));
    attachToRoad();
}

void PoliceBase::attachToRoad() {
    // The cast gives null both when no follower has been added and when it is of another kind, so
    // such units are left as they are.
    if (auto* driver = dynamic_cast<GroundFollower*>(follower_.get())) driver->setAttached();
}

}  // namespace Tovrane
