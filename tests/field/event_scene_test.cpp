/*
 * Checks how a scene stores its elements, decides that it is finished and treats the squads on it.
 * The tests fill `scene` through the fixture's add helpers, bring crews on site, let game time run
 * and then read the scene, its incident and the level's statistics. Scene and incident are shared
 * with the base fixture, and the order in which crews arrive matters to some results.
 */
#include "core/model/level_data.hpp"
#include "field/scene/event_dead.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/search/search_element.hpp"
#include "support/on_site_test.hpp"

namespace Tovrane::Testing {
namespace {

using testing::ElementsAre;

class EventSceneTest : public OnSiteTest {
protected:
    std::vector<std::string> ids() const {
        std::vector<std::string> found;
        for (const auto& element : scene->getElements()) found.push_back(element->id);
        return found;
    }
};

// Freed places are reused last in, first out. Removing a and then c empties places 0 and 2, so x
// takes 2, y takes 0, and z finds none free and goes to the end.
TEST_F(EventSceneTest, NewElementsTakeThePlacesFreedLast) {
    for (const char* id : {"a", "b", "c", "d"}) addFire(id, "");
    scene->removeElement(*scene->getElement("a"));
    scene->removeElement(*scene->getElement("c"));
    for (const char* id : {"x", "y", "z"}) addFire(id, "");
    EXPECT_THAT(ids(), ElementsAre("y", "b", "x", "d", "z"));

    // A second element under a used id is reported as an error. Removing this namesake must go by
    // the object, not the id, or the fire listed as "b" would vanish instead.
    expectError("b");
    const auto namesake = addSuspect("b", "");
    scene->removeElement(*namesake);
    EXPECT_EQ(scene->getElement("b")->getCode(), "FIRE");
}

TEST_F(EventSceneTest, OnlyOpenWorkAndARunningCallHoldASceneOpen) {
    addTimer("timer", "time=100");
    addFire("later", "isactive=false");
    addTechnicalJob("scenery", "work=0");
    EXPECT_TRUE(scene->isResolved());

    // A rolling call keeps the scene unresolved even with a patrol on site and no open work.
    incident->conversation = std::make_shared<Conversation>();
    incident->conversation->rolling = true;
    const auto patrol = addCrew("police", 1);
    bringOnSite(patrol);
    runFor(5);
    EXPECT_FALSE(scene->resolved);

    incident->conversation->rolling = false;
    runFor(2);
    EXPECT_EQ(incident->wayResolved, ResolveType::RESOLVED);
    EXPECT_EQ(LevelData::require().statistics.reportsDoneTotal, 1);
}

TEST_F(EventSceneTest, EveryArrivalBuysReactionTime) {
    addFire("fire", "");
    const float before = incident->timeLeftToReact;
    scene->addSquad(addCrew("fire", 1)->squad);
    scene->addSquad(addCrew("fire", 1)->squad);
    EXPECT_EQ(incident->timeLeftToReact, before + 480);

    const auto searched = addEmptyIncident(GridTown::crossing(8, 10));
    const float searchedBefore = searched->timeLeftToReact;
    incident->ofType->type = "marker";
    // With a search in the scene the next arrival adds the search's own 70, so the total is 480 +
    // 70 = 550, and the incident searched for gains the same 70.
    scene->addElement(EventScene::kSearchId,
                      std::make_shared<SearchElement>(70, searched->marker(), scene.get()));
    scene->addSquad(addCrew("fire", 1)->squad);
    EXPECT_EQ(incident->timeLeftToReact, before + 550);
    EXPECT_EQ(searched->timeLeftToReact, searchedBefore + 70);
}

TEST_F(EventSceneTest, AFinishedSearchSendsItsSquadsOnAndCountsForNothing) {
    const auto searched = addEmptyIncident(GridTown::crossing(8, 10));
    incident->ofType->type = "marker";
    scene->addElement(EventScene::kSearchId,
                      std::make_shared<SearchElement>(10, searched->marker(), scene.get()));
    const auto first = addCrew("police", 1);
    const auto second = addCrew("fire", 1);
    bringOnSite(first);
    bringOnSite(second);

    // A finished search shows by its marker going away. It is not counted as a report done, and
    // both squads are handed to the incident searched for.
    ASSERT_TRUE(runUntil([&] { return !incident->marker(); }));

    EXPECT_EQ(LevelData::require().statistics.reportsDoneTotal, 0);
    EXPECT_THAT(searched->marker()->assignedTeams, testing::UnorderedElementsAre(first, second));
    EXPECT_TRUE(runUntil([&] { return searched->wayResolved == ResolveType::RESOLVED; }, 300));
}

TEST_F(EventSceneTest, ABombSparesTheFirstSquadAndThoseWithADefusalKit) {
    addTechnicalJob("bomb", "work=1000");
    const std::array units{addCrew("police", 2), addCrew("police", 2), addCrew("police", 2)};
    // One kit, carried by the second member, covers the whole second squad. Members are listed by
    // arrival, so the first four flags belong to the first two squads and stay false.
    crewOf(units[1], 1).equipment2 = EquipmentInstance::make("e_defuse");
    for (const auto& unit : units) bringOnSite(unit);
    const auto members = scene->getMembers();

    scene->executeBombEffect();

    std::vector<bool> hurt;
    hurt.reserve(members.size());
    for (const auto& member : members) hurt.push_back(member->getHealthPoints() <= 90);
    EXPECT_THAT(hurt, ElementsAre(false, false, false, false, true, true));
}

TEST_F(EventSceneTest, ABombKillsOnlyOnceAndRevivesNobody) {
    addTimer("fuse", "time=1")->actionOnEnd = "bombeffect";
    addCasualty("victim", "hp=5");

    scene->iterate(2);
    // Kept to compare identity: further blasts must leave this very body in place, neither
    // replacing it nor counting a second death.
    const auto body = scene->getElement("victim");
    ASSERT_EQ(body->getCode(), "DEAD");
    for (int blast = 0; blast < 5; ++blast) scene->executeBombEffect();

    EXPECT_EQ(scene->getElement("victim"), body);
    EXPECT_EQ(LevelData::require().statistics.death, 1);
}

TEST_F(EventSceneTest, ADutyThatEndsOverASquadLeavesItsMembersNoLinkToTheScene) {
    addTechnicalJob("wreck", "work=500");
    const auto crew = addCrew("fire", 1);
    bringOnSite(crew);
    runGame(2);
    // Shared ownership keeps the member alive whatever settle() releases, so the behaviour can
    // still be read afterwards.
    const auto member = crewOf(crew, 0).shared_from_this();
    ASSERT_TRUE(member->getBehavior()->workTarget);
    settle();
    EXPECT_FALSE(member->getBehavior()->workTarget);
    EXPECT_EQ(member->getBehavior()->scene, nullptr);
}

TEST_F(EventSceneTest, ASceneFinishedByAPatientsDepartureIsClosedByTheNextSquad) {
    addTechnicalJob("wreck", "work=500");
    addCasualty("driver", "hpchange=-0.1")->actionOnEnd = "wreck.isactive=false";
    const auto ambulance = addCrew("medical", 1);
    bringOnSite(ambulance);
    ASSERT_TRUE(runUntil([&] { return ambulance->hasCargo(); }, 100));
    // Taking the driver away switches the wreck off, which leaves no open work, yet the incident
    // is closed when the fire crew arrives.
    ASSERT_TRUE(scene->isResolved());
    addCrew("fire", 1)->GoToReport(*incident->marker());
    EXPECT_TRUE(runUntil([&] { return incident->wayResolved == ResolveType::RESOLVED; }, 200));
}

TEST_F(EventSceneTest, AFightDrawsInEverySquadAndTheReadySuspects) {
    const auto starter = addSuspect("starter", "");
    const auto hothead = addSuspect("hothead", "");
    const auto bystander = addSuspect("bystander", "");
    const auto medics = addCrew("medical", 1);
    const auto latecomer = addCrew("fire", 1);
    bringOnSite(medics);
    // The risk is raised for two suspects only; the bystander keeps the default and must stay out
    // of the fight.
    hothead->fightRisk = starter->fightRisk = 1;
    starter->fighter->marksmanship = hothead->fighter->marksmanship = 0;

    starter->setState(EventCriminal::CRIMINAL_STATES::FIGHTING);
    scene->notifyFightStartsBy(*starter);
    bringOnSite(latecomer);

    EXPECT_THAT(scene->getFightingCriminals(), ElementsAre(starter, hothead));
    for (const auto& unit : {medics, latecomer}) {
        EXPECT_TRUE(unit->squad->isFighting());
        EXPECT_EQ(unit->behaviour.getStateName(), "FIGHT");
    }
}

}  // namespace
}  // namespace Tovrane::Testing
