/*
 * Builds what responders find on site from the counts and chances in a ReportType. makeScene
 * creates the scene, stores it in the report and passes it to three helpers, which add suspects,
 * casualties and work in turn. Each element is given a pointer to its scene and is added under an
 * id such as "injured0", by which other code can look it up.
 */
#include "core/model/level_data.hpp"
#include "engine/random.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "incidents/report_instance.hpp"

#include <algorithm>
#include <array>

namespace Tovrane {
namespace {

struct Armament {
    float above;
    const char* weapon;
};

// Ordered from the highest threshold down, because arm takes the first one exceeded. In another
// order a low threshold would hide the stronger weapons behind it.
constexpr std::array kArmaments{
    Armament{0.9f, "e_shotgun"}, Armament{0.75f, "e_rifle"},   Armament{0.5f, "e_pistol"},
    Armament{0.3f, "e_knife"},   Armament{0.2f, "e_baseball"}, Armament{0.1f, "e_fist"},
};

void arm(EventCriminal& suspect, const ReportType& type) {
    constexpr float kLeastPerDifficulty = 0.3f;
    // Difficulty raises the bottom of the draw: 1 gives 0.3 to 1, and 2 gives 0.6 to 1.
    const float least = LevelData::require().difficulty * kLeastPerDifficulty;
    // A type value of 0.8 and a draw of 0.7 give 0.56, which is above 0.5 and so means a pistol.
    // At 0.1 or below no weapon is set.
    const float armed = type.crimanlsArmed * Engine::random().range(least, 1);
    const auto* const armament =
        std::ranges::find_if(kArmaments, [&](const Armament& each) { return armed > each.above; });
    if (armament != kArmaments.end()) suspect.setWeapon(armament->weapon);
}

void sentence(EventCriminal& suspect, const ReportType& type) {
    // Prison takes precedence over a fine. With neither, the suspect keeps its default
    // resolveType.
    if (type.prisonChance > 0.5f) {
        suspect.resolveType = EventCriminal::CRIMINAL_TYPE::PRISON;
    } else if (type.bill > 0) {
        suspect.resolveType = EventCriminal::CRIMINAL_TYPE::BILL;
        suspect.bill =
            type.bill + static_cast<int>(static_cast<float>(type.billRange) * Engine::random().value());
    }
}

void addSuspects(EventScene& scene, const ReportType& type) {
    // Needed because the lower bound below is at least 1, which would put a suspect into an
    // incident that has none.
    if (type.criminalsNumber <= 0) return;
    // At least half the maximum turns up, rounded down: 5 gives 2 to 5, and 1 gives exactly 1.
    const int count = Engine::random().between(std::max(1, type.criminalsNumber / 2), type.criminalsNumber);
    for (int i = 0; i < count; ++i) {
        const auto suspect = std::make_shared<EventCriminal>(&scene);
        suspect->appearance->randomizeRest();
        scene.addElement("criminal" + std::to_string(i), suspect);
        suspect->setFightRisk(type.fightRisk);
        sentence(*suspect, type);
        arm(*suspect, type);
    }
}

std::shared_ptr<PersonDetails> makeWoman() {
    auto woman = std::make_shared<PersonDetails>();
    // Set before randomizeRest, which fills in the remaining details.
    woman->sex = "W";
    woman->randomizeRest();
    return woman;
}

void addInjured(EventScene& scene, const ReportType& type) {
    // Hit points per game second.
    constexpr float kFastestBleeding = -0.3f;
    constexpr float kSlowestBleeding = -0.1f;
    // The light count includes the heavy ones, so the larger count is the total: 1 heavy and 3
    // light make three casualties, not four. The heavy ones come first.
    for (int i = 0; i < std::max(type.injuriedHeavy, type.injuriedLight); ++i) {
        const bool heavy = i < type.injuriedHeavy;
        const bool inLabour = heavy && type.id == "rep_birth";
        const auto casualty =
            std::make_shared<Injuried>(&scene, inLabour ? makeWoman() : PersonDetails::getRandomPerson());
        // Negative, so hit points fall. A lightly injured person keeps the default hpChange.
        if (heavy) casualty->hpChange = Engine::random().range(kFastestBleeding, kSlowestBleeding);
        scene.addElement("injured" + std::to_string(i), casualty);
    }
}

void addJobs(EventScene& scene, const ReportType& type) {
    if (type.firework > 0) {
        // The flag separates the two uses of FireJob: false for a fire, true for technical work.
        // Only the fire is given a growth rate.
        const auto fire = std::make_shared<FireJob>(&scene, false);
        fire->work = static_cast<float>(type.firework);
        fire->workChange = static_cast<float>(type.fireGrowth);
        scene.addElement("firejob", fire);
    }
    if (type.techwork > 0) {
        const auto job = std::make_shared<FireJob>(&scene, true);
        job->work = type.techwork;
        scene.addElement("techjob", job);
    }
}

}  // namespace

std::shared_ptr<EventScene> ReportInstance::makeScene() {
    eventScene = std::make_shared<EventScene>();
    // Links the scene back to its report before the helpers run. ofType must be set, since all
    // three read it.
    eventScene->reportInstance = this;
    addSuspects(*eventScene, *ofType);
    addInjured(*eventScene, *ofType);
    addJobs(*eventScene, *ofType);
    return eventScene;
}

}  // namespace Tovrane
