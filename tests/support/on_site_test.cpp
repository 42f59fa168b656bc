/*
 * Sets up a running duty with one bare incident, whose scene a test then fills with suspects,
 * casualties, jobs and timers. SetUp stores the incident and its scene, which the add methods and
 * bringOnSite rely on. Crews start away from the incident and join it through bringOnSite.
 */
#include "support/on_site_test.hpp"

#include <map>

namespace Tovrane::Testing {
namespace {

constexpr float kAmpleTime = 5000;  // game seconds

template <class Kind>
std::shared_ptr<Kind> add(std::shared_ptr<Kind> element, const std::string& id,
                          const std::string& properties) {
    // Properties are applied before the element joins the scene, so addElement receives it fully
    // configured.
    element->setParameters(properties);
    element->scene->addElement(id, element);
    return element;
}

}  // namespace

void OnSiteTest::SetUp() {
    addBuildings();
    startEmptyDuty();
    // Has to follow startEmptyDuty, which sets timeLeft to the default duty length.
    duty().timeLeft = kAmpleTime;
    incident = addEmptyIncident(GridTown::crossing(8, 4));
    scene = incident->eventScene;
}

std::shared_ptr<ReportInstance> OnSiteTest::addEmptyIncident(Vec2 place) {
    ReportType type;
    type.name = "Disturbance";
    type.timeToReact = kAmpleTime;
    type.opinionEffect = 5;
    return addIncident(type, place);
}

std::shared_ptr<EventCriminal> OnSiteTest::addSuspect(const std::string& id, const std::string& properties) {
    const auto suspect = std::make_shared<EventCriminal>(scene.get());
    // Runs before add applies the properties, so it cannot overwrite a look that they set.
    suspect->appearance->randomizeRest();
    return add(suspect, id, properties);
}

std::shared_ptr<Injuried> OnSiteTest::addCasualty(const std::string& id, const std::string& properties) {
    return add(std::make_shared<Injuried>(scene.get(), PersonDetails::getRandomPerson()), id, properties);
}

std::shared_ptr<FireJob> OnSiteTest::addFire(const std::string& id, const std::string& properties) {
    return add(std::make_shared<FireJob>(scene.get(), false), id, properties);
}

std::shared_ptr<FireJob> OnSiteTest::addTechnicalJob(const std::string& id, const std::string& properties) {
    // The same class as a fire; the flag is the only difference from addFire.
    return add(std::make_shared<FireJob>(scene.get(), true), id, properties);
}

std::shared_ptr<EventTimer> OnSiteTest::addTimer(const std::string& id, const std::string& properties) {
    return add(std::make_shared<EventTimer>(scene.get()), id, properties);
}

Ref<PoliceBase> OnSiteTest::addCrew(const std::string& service, int members) {
    static const std::map<std::string, std::string> kVehicles{
        {"police", "ve_polcar"}, {"medical", "ve_medvan"}, {"fire", "ve_firetruck"}};
    // An unknown service makes at() throw. The unit starts six blocks west of the incident that
    // SetUp placed at (8, 4).
    auto unit = addUnit(kVehicles.at(service), GridTown::crossing(2, 4), members);
    // Levels the members of a randomly generated squad, so that rank, experience and equipment are
    // equal until a test changes them.
    for (const auto& member : unit->squad->members) {
        member->appearance->rank = 0;
        member->experience = 0;
        member->equipment1 = member->equipment2 = nullptr;
    }
    return unit;
}

TeamMember& OnSiteTest::crewOf(const Ref<PoliceBase>& unit, std::size_t seat) {
    return *unit->squad->members.at(seat);
}

void OnSiteTest::bringOnSite(const Ref<PoliceBase>& unit) {
    // Placed on the marker first, so that no drive is left and one second is enough for the wait
    // below. Only the member in seat 0 is waited for, so the unit needs at least one.
    unit->setPosition(incident->marker()->position());
    unit->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return scene->isOnSite(crewOf(unit, 0)); }, 1));
}

}  // namespace Tovrane::Testing
