/*
 * Plays whole incidents from the order to the unit until its crew is free or its passengers are
 * delivered. Each test sets up elements and crews, sends units with GoToReport and waits with
 * runUntil for one stage after another, since a later stage depends on the earlier one. Outcomes
 * are read from the incident's report text, the units' radio messages and states, and the
 * statistics. An incident can be over while a prisoner or patient is still on the road, so
 * delivery is awaited separately.
 */
#include "core/model/level_data.hpp"
#include "field/scene/event_dead.hpp"
#include "support/on_site_test.hpp"

namespace Tovrane::Testing {
namespace {

using testing::Not;

/// Whole incidents, from the order to the unit until it is free again.
class OnSiteStory : public OnSiteTest {
protected:
    bool isOver() const { return incident->wayResolved == ResolveType::RESOLVED; }
    bool reports(const char* part) const {
        return incident->afterActionReport.find(part) != std::string::npos;
    }
    static Statistics& statistics() { return LevelData::require().statistics; }
};

TEST_F(OnSiteStory, AFineIsPaidAndThePatrolMovesOn) {
    addSuspect("driver", "bill=40")->text = "The driver";
    const auto patrol = addCrew("police", 2);
    const auto cash = LevelData::require().cash;
    // The experience is summed over both officers, because either may do the work; together they
    // gain 100.
    const float experience = crewOf(patrol, 0).experience + crewOf(patrol, 1).experience;

    patrol->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return isOver(); }, 300));

    EXPECT_EQ(incident->afterActionReport, "The driver was fined $40.\nThe incident was resolved.\n");
    EXPECT_EQ(LevelData::require().cash, cash + 40);
    EXPECT_EQ(statistics().reportsDoneTotal, 1);
    EXPECT_EQ(crewOf(patrol, 0).experience + crewOf(patrol, 1).experience, experience + 100);
    EXPECT_EQ(patrol->behaviour.getStateName(), "PATROL");
    EXPECT_FALSE(incident->marker());
}

TEST_F(OnSiteStory, AFightEndsInAnArrestAndADriveToTheStation) {
    const auto suspect = addSuspect("thug", "fightrisk=0.4");
    suspect->fighter->marksmanship = 0;
    // A risk of 0.4 leaves the fight to chance, so the preference forces it. It is switched off
    // after the surrender to let the arrest go on without another forced fight.
    PreferencesEdit::instance->alwaysFight = true;
    const auto patrol = addCrew("police", 2);
    for (const auto& officer : patrol->squad->members)
        officer->equipment1 = EquipmentInstance::make("e_taser");

    patrol->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return scene->fightOnGoing; }, 300));
    EXPECT_EQ(patrol->behaviour.getStateName(), "FIGHT");
    EXPECT_TRUE(patrol->isTelling("underfire"));

    ASSERT_TRUE(runUntil([&] { return reports("surrendered"); }));
    PreferencesEdit::instance->alwaysFight = false;
    EXPECT_EQ(suspect->getHealthPoints(), 100) << "a taser does no harm";

    ASSERT_TRUE(runUntil([&] { return isOver(); }, 300));
    EXPECT_TRUE(reports("was arrested"));
    EXPECT_EQ(patrol->vehicleSeatsStatus().front(), '1');
    // The arrest closes the incident with the prisoner in a seat, but he is counted as caught only
    // when the car has delivered him.
    EXPECT_EQ(statistics().criminalsCatched, 0);
    ASSERT_TRUE(runUntil([&] { return statistics().criminalsCatched == 1; }, 300));
    EXPECT_FALSE(patrol->hasCargo());
}

TEST_F(OnSiteStory, APrisonerWithoutASeatWaitsForASecondCar) {
    const auto first = addCrew("police", 2);
    const int seats = first->squad->getMaxCriminals();
    // The bound is inclusive, so there is one suspect more than there are seats: with 2 seats the
    // loop adds looter0 to looter2, and one has to remain on site in chains.
    for (int i = 0; i <= seats; ++i) addSuspect("looter" + std::to_string(i), "prisonchance=2");

    first->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return scene->countType<EventCriminalInChains>() == 1; }, 600));
    EXPECT_TRUE(first->isTelling("poltransreq"));
    // A generous wait shows that the incident stays open for the prisoner without a seat and does
    // not close by itself.
    runFor(30);
    ASSERT_FALSE(isOver());

    addCrew("police", 1)->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return statistics().criminalsCatched == seats + 1; }, 600));
    EXPECT_TRUE(isOver());
}

TEST_F(OnSiteStory, FirstAidIsGivenAndTheHeavyCasualtyIsDrivenToHospital) {
    const auto light = addCasualty("bruised", "");
    const auto heavy = addCasualty("bleeding", "hpchange=-0.2");
    const auto ambulance = addCrew("medical", 2);

    ambulance->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return !heavy->resolvers.empty(); }, 300));
    // Read at the moment treatment begins. The casualty has been losing health until now, and the
    // same value must be found at the end.
    const float health = heavy->getHealthPoints();
    EXPECT_LT(health, 100);

    ASSERT_TRUE(runUntil([&] { return isOver(); }, 300));
    EXPECT_EQ(heavy->getHealthPoints(), health) << "treatment stops the bleeding";
    EXPECT_EQ(light->getHealthPoints(), 100);
    EXPECT_EQ(statistics().firstAidGiven, 2);
    // The heavy casualty rides in the ambulance when the incident closes and reaches the hospital
    // count only later. The light one is treated on the spot and stays behind.
    EXPECT_THAT(ambulance->injuriedInCar, testing::ElementsAre(heavy));
    ASSERT_TRUE(runUntil([&] { return statistics().injuriedInHospital == 1; }, 300));
}

TEST_F(OnSiteStory, APatientTreatedByThePoliceWaitsForAnAmbulance) {
    addCasualty("bleeding", "hpchange=-0.1")->timeToResolve = 2;
    const auto patrol = addCrew("police", 2);

    patrol->GoToReport(*incident->marker());
    // The patrol can treat the patient but not drive him away, so he becomes an element that waits
    // for transport and keeps the incident open.
    ASSERT_TRUE(runUntil([&] { return scene->countType<InjuriedToHospital>() == 1; }, 300));
    EXPECT_TRUE(patrol->isTelling("medical"));
    runFor(30);
    ASSERT_FALSE(isOver());

    addCrew("medical", 1)->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return statistics().injuriedInHospital == 1; }, 300));
    EXPECT_TRUE(isOver());
    // Fetching him is not counted as a second first aid.
    EXPECT_EQ(statistics().firstAidGiven, 1);
}

TEST_F(OnSiteStory, AGrowingFireTakesTwoCrews) {
    const auto first = addCrew("fire", 2);
    const auto second = addCrew("fire", 2);
    const auto fire = addFire("blaze", "work=60");
    // The fire grows by 2.5 times what one member puts out. With equal members, two remove 2
    // against 2.5 and lose ground, while four remove 4 against 2.5 and win.
    fire->workChange = 2.5f * crewOf(first, 0).getBehavior()->getEfficiencyFor(*fire);

    bringOnSite(first);
    const float workOnArrival = fire->work;
    runFor(30);
    EXPECT_GT(fire->work, workOnArrival);

    second->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return isOver(); }, 300));
    EXPECT_TRUE(reports("Fire was put out"));
    // A resolved incident must also have let its squads go.
    EXPECT_TRUE(scene->squadsOnSite.empty());
}

/// An officer on his own against a gunman who cannot miss.
class OfficerDown : public OnSiteStory {
protected:
    // Prepares the situation both tests start from: the lone officer has been shot and has dropped
    // out of his squad. The ambulance is created but not yet sent. If the wait runs out, the fatal
    // assertion keeps the test body from running.
    void SetUp() override {
        OnSiteStory::SetUp();
        gunman = addSuspect("gunman", "fightrisk=1;weapon=e_pistol");
        gunman->fighter->marksmanship = 3;
        ambulance = addCrew("medical", 2);
        patrol = addCrew("police", 1);
        // Held separately, since the squad no longer leads to him once he is down.
        officer = patrol->squad->members.front();
        officer->fighter->marksmanship = 0;
        patrol->GoToReport(*incident->marker());
        ASSERT_TRUE(runUntil([&] { return !officer->assignedTo; }, 300));
    }

    std::shared_ptr<EventCriminal> gunman;
    std::shared_ptr<TeamMember> officer;
    Ref<PoliceBase> patrol;
    Ref<PoliceBase> ambulance;
};

TEST_F(OfficerDown, TheGunmanEscapesAndAnAmbulanceSavesTheOfficer) {
    const float opinion = incident->finalOpinion;
    ASSERT_TRUE(runUntil([&] { return scene->criminalsEscaped; }));
    EXPECT_EQ(patrol->behaviour.getStateName(), "OFF");
    // The escape costs the incident 4 points of opinion and leaves the patrol without crew in the
    // state OFF.
    EXPECT_EQ(incident->finalOpinion, opinion - 4);

    ambulance->GoToReport(*incident->marker());
    ASSERT_TRUE(runUntil([&] { return statistics().injuriedInHospital == 1; }, 300));
    EXPECT_TRUE(isOver());
    // A rescued officer returns to those without a squad, not to his old car.
    EXPECT_THAT(LevelData::require().unassignedPoliceman, testing::Contains(officer));
}

TEST_F(OfficerDown, LeftAloneTheOfficerDies) {
    // The longer reaction time keeps the incident from expiring before the officer has bled to
    // death.
    incident->timeLeftToReact = 2000;
    // The wounded officer is listed in the scene under his own name, and so is the body that later
    // takes his place.
    std::dynamic_pointer_cast<Injuried>(scene->getElement(officer->getName()))->hpChange = -5;
    ASSERT_TRUE(runUntil([&] { return scene->countType<EventDead>() == 1; }));

    const auto body = std::dynamic_pointer_cast<EventDead>(scene->getElement(officer->getName()));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->whatWasIt, officer);
    EXPECT_EQ(statistics().death, 1);
    // A dead officer is recorded both as a death and as the latest team event, and he must not
    // return to the pool of the unassigned.
    EXPECT_EQ(statistics().teamMemberEvents.back().type, TeamMemberEventType::DEAD);
    EXPECT_THAT(LevelData::require().unassignedPoliceman, Not(testing::Contains(officer)));
}

}  // namespace
}  // namespace Tovrane::Testing
