/*
 * Checks how a member on site chooses a task, how fast he works, and how he obeys, leaves or loses
 * it. Most tests add elements first, then use setToWork to get a crew that has already chosen, and
 * compare the result with tasksOf. The element's list of resolvers and the member's workTarget are
 * two sides of one link, and several tests check that both are cleared or renewed together.
 */
#include "field/scene/element_codes.hpp"
#include "support/on_site_test.hpp"

#include <stdexcept>

namespace Tovrane::Testing {
namespace {

using MemberState = MemberBehavior::MemberState;

class MemberBehaviorTest : public OnSiteTest {
protected:
    /// The id of what each member of the unit works on; "-" for nothing.
    static std::string tasksOf(const Ref<PoliceBase>& unit) {
        std::string tasks;
        for (const auto& member : unit->squad->members) {
            const auto& target = member->getBehavior()->workTarget;
            // Members are joined by spaces in squad order, so a pair with one idle member reads
            // like "fire -".
            tasks += (tasks.empty() ? "" : " ") + (target ? target->id : "-");
        }
        return tasks;
    }

    Ref<PoliceBase> setToWork(const char* service, int crew) {
        auto unit = addCrew(service, crew);
        bringOnSite(unit);
        // Choosing happens while the game advances, so without these steps the crew could be
        // returned before it has a task.
        step(2);
        return unit;
    }
};

TEST_F(MemberBehaviorTest, EachProfessionTurnsToWhatIsMostPressingForIt) {
    addTimer("timer", "time=1000");
    addSuspect("suspect", "");
    addCasualty("light", "");
    // The large amount of work keeps the fire burning through all the crews that follow.
    addFire("fire", "work=1000");
    EXPECT_EQ(tasksOf(setToWork("medical", 1)), "light");
    EXPECT_EQ(tasksOf(setToWork("fire", 1)), "fire");

    // Once it is taken the casualty only ties with the suspect, who comes first in the scene.
    addCasualty("heavy", "hpchange=-0.1");
    EXPECT_EQ(tasksOf(setToWork("police", 2)), "heavy suspect");
    EXPECT_EQ(tasksOf(setToWork("fire", 1)), "heavy");
}

TEST_F(MemberBehaviorTest, BlockedWorkWaitsForItsBlocker) {
    addCasualty("trapped", "")->blockedByID = "door";
    addTechnicalJob("door", "work=2");
    const auto medics = setToWork("medical", 1);
    // The medic clears the door first, since the casualty behind it cannot be treated yet. The
    // door's small amount of work lets him move on to the casualty soon after.
    EXPECT_EQ(tasksOf(medics), "door");
    EXPECT_TRUE(runUntil([&] { return tasksOf(medics) == "trapped"; }));
}

TEST_F(MemberBehaviorTest, EfficiencyCountsRankVehicleSkillAndKit) {
    const auto engine = addCrew("fire", 1);
    TeamMember& member = crewOf(engine, 0);
    const MemberBehavior& behavior = *member.getBehavior();
    auto& vehicle = engine->squad->vehicles.front()->ofType;
    // `vehicle` is a reference to the squad car's type pointer. Giving the car its own copy keeps
    // the bonus set next from reaching other vehicles of that type.
    vehicle = std::make_shared<PoliceVehicleType>(*vehicle);
    vehicle->bonus = "FIRE";
    member.appearance->rank = 3;
    member.skill = 0.75f;

    // The expected values are 2.25 + 0.5 = 2.75 for fire and 2.25 + 0.75 = 3 for technical work.
    EXPECT_FLOAT_EQ(behavior.getEfficiencyFor("FIRE"), 1.5f * 1.5f + 0.5f);
    EXPECT_FLOAT_EQ(behavior.getEfficiencyFor("TECH"), 1.5f * 1.5f + 0.75f);

    member.equipment1 = EquipmentInstance::make("e_defuse");
    // Both jobs are technical and differ only by id, so the kit's extra 5 must come from the id
    // "bomb".
    EXPECT_FLOAT_EQ(behavior.getEfficiencyFor(*addTechnicalJob("bomb", "")),
                    behavior.getEfficiencyFor(*addTechnicalJob("door", "")) + 5);
}

TEST_F(MemberBehaviorTest, AnOrderIsFollowedOrRefusedOnTheRadio) {
    addCasualty("light", "");
    const auto fire = addFire("fire", "");
    const auto suspect = addSuspect("suspect", "");
    const auto medics = setToWork("medical", 1);

    // A medic refuses a suspect and keeps his present task, while he accepts a fire although it is
    // not his first choice.
    crewOf(medics, 0).tryToResolve(*suspect);
    EXPECT_TRUE(medics->isTelling("unable"));
    EXPECT_EQ(tasksOf(medics), "light");

    crewOf(medics, 0).tryToResolve(*fire);
    EXPECT_TRUE(medics->isTelling("roger"));
    runFor(5);
    EXPECT_EQ(tasksOf(medics), "fire");
    EXPECT_LT(fire->work, 100);
}

TEST_F(MemberBehaviorTest, WhoLeavesIsListedNowhere) {
    const auto heavy = addCasualty("heavy", "hpchange=-1");
    const auto fire = addFire("fire", "");
    const auto medics = setToWork("medical", 1);
    crewOf(medics, 0).tryToResolve(*fire);
    // The order has moved the medic from the casualty to the fire. If either still listed him
    // after his squad left, the fire would keep a resolver or the casualty would stop losing
    // health.
    const float health = heavy->getHealthPoints();

    scene->removeSquad(medics->squad);
    runFor(2);

    EXPECT_TRUE(fire->resolvers.empty());
    EXPECT_LT(heavy->getHealthPoints(), health);
}

TEST_F(MemberBehaviorTest, AMemberWhoGivesUpATaskStaysOnSiteAndChoosesAgain) {
    const auto fire = addFire("fire", "work=1000");
    const auto engine = setToWork("fire", 1);
    MemberBehavior& behavior = *crewOf(engine, 0).getBehavior();
    ASSERT_EQ(tasksOf(engine), "fire");

    // Giving up a task clears the link on both sides but leaves the squad in the scene, so the
    // member waits briefly and then picks work again, here the same fire.
    behavior.leaveTask();
    EXPECT_TRUE(fire->resolvers.empty());
    EXPECT_EQ(behavior.state, MemberState::WAITING);
    EXPECT_THAT(scene->getSquads(), testing::ElementsAre(engine->squad));
    runFor(2);
    EXPECT_EQ(behavior.state, MemberState::WORKING);
}

/// A technical job, done at the first touch, whose end actions fail as a faulty call file's can.
class FailingJob : public EventElement {
public:
    using EventElement::EventElement;
    bool isResolved() const override { return done_; }
    std::string getCode() const override { return ElementCode::kTech; }
    // The first call finishes the job, and the end actions that follow then throw.
    bool resolve(MemberBehavior& /*member*/) override { return done_ = true; }
    void executeActionsOnEnd() override { throw std::runtime_error("no such action"); }

private:
    bool done_ = false;
};

TEST_F(MemberBehaviorTest, FailedEndActionsStillCountTheWorkDone) {
    scene->addElement("door", std::make_shared<FailingJob>(scene.get()));
    const auto engine = addCrew("fire", 1);
    const float experience = crewOf(engine, 0).experience;
    bringOnSite(engine);

    // The exception is caught and its text is appended to the logged message, and the experience
    // for the job is still granted.
    EXPECT_TRUE(runUntil([&] { return wasLogged("error executing actions.. no such action"); }));
    EXPECT_GT(crewOf(engine, 0).experience, experience);
}

TEST_F(MemberBehaviorTest, AMemberWithoutASceneHasNothingToChoose) {
    const auto engine = addCrew("fire", 1);
    MemberBehavior& behavior = *crewOf(engine, 0).getBehavior();
    // The crew was not brought on site, so its behaviour has no scene. One iteration must report
    // that and leave the member waiting rather than fail.
    expectError("NULL SCENE ELEMENTS!!!");
    behavior.iterate(1);
    EXPECT_EQ(behavior.state, MemberState::WAITING);
}

TEST_F(MemberBehaviorTest, AMemberDoesNotWorkOnSomebodyWhoHasBeenReplaced) {
    const auto suspect = addSuspect("suspect", "bill=40");
    const auto patrol = setToWork("police", 1);
    ASSERT_EQ(tasksOf(patrol), "suspect");

    // The loss of 60 turns the suspect into a heavy casualty listed under the same id. `suspect`
    // still points to the old object, so the member's target is compared with what the scene holds
    // now.
    suspect->fighter->changeHPBy(-60);
    runFor(2);

    EXPECT_EQ(crewOf(patrol, 0).getBehavior()->workTarget, scene->getElement("suspect"));
    EXPECT_EQ(scene->getElement("suspect")->getCode(), "INJURED.HEAVY");
}

TEST_F(MemberBehaviorTest, TheFightIsOverWhenTheOpponentHasGone) {
    const auto suspect = addSuspect("suspect", "");
    addFire("fire", "");
    const auto patrol = setToWork("police", 1);
    suspect->setState(EventCriminal::CRIMINAL_STATES::FIGHTING);
    scene->notifyFightStartsBy(*suspect);

    // The opponent disappears without losing, so the fight has to end for want of anyone to fight,
    // and the officer then turns to the fire.
    scene->removeElement(*suspect);
    runFor(5);

    EXPECT_FALSE(scene->fightOnGoing);
    EXPECT_EQ(crewOf(patrol, 0).getBehavior()->state, MemberState::WORKING);
    EXPECT_EQ(tasksOf(patrol), "fire");
}

}  // namespace
}  // namespace Tovrane::Testing
