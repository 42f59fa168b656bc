/*
 * Puts suspects and crews on an incident's scene and checks how dealing with a suspect can go:
 * deterrence, giving up, being shot, fines, and prisoners for whom there is no seat. The tests add
 * a suspect from a property string, override a few fields, then call the suspect directly or run
 * frames until a state is reached. Many effects land in the scene, the incident or the level's
 * statistics, so those are read too.
 */
#include "core/model/level_data.hpp"
#include "support/on_site_test.hpp"

namespace Tovrane::Testing {
namespace {

using State = EventCriminal::CRIMINAL_STATES;
using SuspectTest = OnSiteTest;

TEST_F(SuspectTest, OfficersDeterByWholeMultiplesOfTheSuspects) {
    const auto suspect = addSuspect("0", "");
    bringOnSite(addCrew("police", 2));
    bringOnSite(addCrew("police", 1));
    bringOnSite(addCrew("medical", 1));

    suspect->fightRisk = 0.8f;
    EXPECT_EQ(suspect->PolToCrimRatioModif(), 0);
    suspect->fightRisk = 0.7f;
    // Three officers count, the medic does not. Against 1, 2, 3 and 4 suspects, 3 / n cut to a
    // whole number is 3, 1, 1 and 0, worth 0.1 each. Another suspect joins after each check.
    for (const float deterrence : {0.3f, 0.1f, 0.1f, 0.f}) {
        EXPECT_FLOAT_EQ(suspect->PolToCrimRatioModif(), deterrence) << scene->elements.size() << " suspects";
        addSuspect(std::to_string(scene->elements.size()), "");
    }
}

TEST_F(SuspectTest, WhoGivesUp) {
    struct Case {
        const char* properties;
        bool tased;
        bool givesUp;
    };
    const auto taser = EquipmentInstance::make("e_taser");
    // A fight risk of 0.4 holds at full health but not at 79 points or once tased; 0.5 holds even
    // when tased, and 1 holds at 10 points.
    for (const auto& [properties, tased, givesUp] : {Case{"fightrisk=0.2", false, true},
                                                     {"fightrisk=0.4", false, false},
                                                     {"fightrisk=0.4;hp=79", false, true},
                                                     {"fightrisk=1;hp=10", false, false},
                                                     {"fightrisk=0.4", true, true},
                                                     {"fightrisk=0.5", true, false}}) {
        const auto suspect = addSuspect("suspect", properties);
        suspect->notifyIsShotAtBy(nullptr);
        // Far above the 30 x 3.1 = 93 seconds that the loop passes, so the countdown does not run
        // out during it.
        suspect->fighter->timeToShoot = 1000;
        if (tased) suspect->takeDamage(nullptr, taser.get());
        for (int decision = 0; decision < 30; ++decision) suspect->iterate(3.1f);

        EXPECT_EQ(suspect->state, givesUp ? State::RESOLVING : State::FIGHTING) << properties;
        EXPECT_EQ(suspect->resolveType == EventCriminal::CRIMINAL_TYPE::PRISON, givesUp) << properties;
        // The next case uses the same id.
        scene->removeElement(*suspect);
    }
}

TEST_F(SuspectTest, AShotSuspectBecomesACasualtyOrABody) {
    const auto shotgun = EquipmentInstance::make("e_shotgun");
    const auto wounded = addSuspect("wounded", "");
    wounded->takeDamage(nullptr, shotgun.get());
    addSuspect("killed", "hp=55")->takeDamage(nullptr, shotgun.get());

    // The hit suspect is replaced by another element under the same id, so it is looked up again;
    // the old pointer serves to show that the appearance carried over.
    const auto casualty = std::dynamic_pointer_cast<Injuried>(scene->getElement("wounded"));
    ASSERT_TRUE(casualty);
    EXPECT_EQ(casualty->appearance, wounded->appearance);
    EXPECT_EQ(casualty->getHealthPoints(), 100);
    EXPECT_LT(casualty->hpChange, 0);
    EXPECT_EQ(scene->getElement("killed")->getCode(), "DEAD");
    EXPECT_EQ(LevelData::require().statistics.death, 1);
}

TEST_F(SuspectTest, ASuspectDoesNotShootAtASquadThatHasDrivenOff) {
    const auto suspect = addSuspect("suspect", "");
    const auto patrol = addCrew("police", 1);
    bringOnSite(patrol);
    ASSERT_TRUE(runUntil([&] { return !suspect->target.expired(); }));
    // Removed only after the suspect has picked a target, so that the fight starts with one that
    // is no longer on site.
    scene->removeSquad(patrol->squad);

    suspect->setState(State::FIGHTING);
    suspect->fightRisk = 1;
    suspect->fighter->marksmanship = 3;
    runFor(10);

    EXPECT_EQ(crewOf(patrol, 0).getHealthPoints(), 100);
    EXPECT_FALSE(patrol->squad->isFighting());
    EXPECT_TRUE(scene->criminalsEscaped);
}

TEST_F(SuspectTest, WorkThatLandsOnExactlyZeroStillGivesTheTicket) {
    const auto suspect = addSuspect("suspect", "bill=25");
    suspect->actionOnEnd = "opinioneffect=9";
    const auto patrol = addCrew("police", 1);
    bringOnSite(patrol);
    ASSERT_TRUE(runUntil([&] { return !suspect->resolvers.empty(); }));

    // Exactly one frame's work, so that step() leaves 0 and not a value below it. A finish that
    // waited for less than 0 would miss this frame.
    suspect->timeToResolve = crewOf(patrol, 0).getBehavior()->getEfficiencyFor(*suspect) *
                             GameManager::instance->getGameTimeDelta();
    step();

    ASSERT_EQ(suspect->timeToResolve, 0);
    EXPECT_EQ(LevelData::require().statistics.ticketsGivenTotalValue, 25);
    EXPECT_EQ(incident->finalOpinion, 9);
}

TEST_F(SuspectTest, APrisonerWithoutASeatAtASearchMarkerWaitsAtTheSearchedIncident) {
    incident->ofType->type = "marker";
    const auto searched = addEmptyIncident(GridTown::crossing(8, 10));
    searched->ofType->type = "search";
    searched->ofType->name = incident->ofType->name;
    addSuspect("suspect", "prisonchance=2")->timeToResolve = 1;
    // Filled to the last place, so the prisoner cannot ride along; a second crew with a free place
    // has to fetch the suspect later, from the other scene.
    const auto full = addCrew("police", 1);
    while (full->hasFreePlace()) full->criminalsInCar.push_back(std::make_shared<EventCriminal>(scene.get()));

    bringOnSite(full);
    ASSERT_TRUE(runUntil([&] { return searched->eventScene->elements.contains("suspect"); }));

    addCrew("police", 1)->GoToReport(*searched->marker());
    ASSERT_TRUE(runUntil([&] { return searched->wayResolved == ResolveType::RESOLVED; }, 300));
    EXPECT_TRUE(searched->eventScene->elements.empty());
}

}  // namespace
}  // namespace Tovrane::Testing
