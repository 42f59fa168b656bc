/*
 * Runs units through whole incidents in a simulated duty: driving out, working on site, chasing,
 * searching sectors and carrying people away. A test typically places a unit and an incident,
 * gives an order, then advances the game until the unit reaches a named state or a set time has
 * passed. Expectations then compare the unit, the incident's marker and scene, and the duty, which
 * must agree on who is assigned, on site or gone. Distances, speeds and frame lengths are picked
 * so that one rule decides each result.
 */
#include "core/model/fighter.hpp"
#include "field/unit_fixture.hpp"
#include "field/units/police_senses.hpp"
#include "incidents/search/search_area.hpp"

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;
using testing::ElementsAre;
using testing::IsEmpty;

class UnitOrders : public UnitTest {
protected:
    /// Hidden in one of 3 × 3 sectors about crossing (16, 16); the visible marker carries them.
    static std::shared_ptr<ReportInstance> addSearch(ReportType type) {
        // The type is a by-value copy, so turning it into a search leaves the caller's type
        // unchanged. The hidden incident is returned; tests reach the visible one through its
        // searchPartner.
        type.type = ReportKind::kSearch;
        type.searchArea = 3;
        const auto hidden = std::make_shared<ReportInstance>(std::make_shared<ReportType>(std::move(type)));
        hidden->setPlace(crossing(16, 16));
        duty().addReport(hidden);
        return hidden;
    }

    // Starts the unit 3 away from the marker so that the drive is short. The check is an EXPECT
    // because gtest's fatal ASSERT macros cannot be used in a function that returns a value.
    Ref<PoliceBase> putOnSite(const std::string& vehicle, ReportInstance& incident) {
        auto unit = addUnit(vehicle, incident.marker()->position() + Vec2{3, 0});
        unit->GoToReport(*incident.marker());
        EXPECT_TRUE(reaches(unit, "ONSITE"));
        return unit;
    }

    static ReportType runner(float speed) {
        ReportType type = endlessJob();
        type.onRunAlready = 1;
        type.maxSpeed = speed;
        return type;
    }
};

TEST_F(UnitOrders, AUnitDrivesToItsIncidentAndJoinsTheScene) {
    const auto car = addUnit("ve_polcar", crossing(4, 4));
    const auto incident = addIncident(endlessJob(), crossing(8, 6));
    // Selects the car, so the checks below can show that giving the order drops the selection
    // again.
    car->input.Tapped();

    car->GoToReport(*incident->marker());
    EXPECT_EQ(stateOf(car), "ONWAY");
    EXPECT_EQ(car->visual.syrene, PoliceVisual::Syrene::Blue);
    EXPECT_THAT(incident->marker()->assignedTeams, ElementsAre(car));
    EXPECT_FALSE(duty().SelectedPoliceTeam);
    EXPECT_FALSE(car->visual.isSelected);

    // The car is selected again and whatever is on display is hidden, so the window found open at
    // the end comes from the arrival.
    car->input.Tapped();
    duty().hideDisplayed();
    ASSERT_TRUE(reaches(car, "ONSITE"));
    EXPECT_EQ(car->position(), incident->marker()->position());
    EXPECT_THAT(incident->eventScene->squadsOnSite, ElementsAre(car->squad));
    // On arrival the unit moves from the marker's assigned teams to the scene's squads; it is not
    // in both.
    EXPECT_THAT(incident->marker()->assignedTeams, IsEmpty());
    EXPECT_FALSE(car->Follower()->routeLine());
    EXPECT_EQ(duty().DisplayedReport, incident) << "the selected unit's arrival opens the window";
}

TEST_F(UnitOrders, OnlyTheNewestOrderDrivesAndAnAbortCancelsAPendingSearch) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    const auto incident = addIncident(endlessJob(), crossing(8, 4));
    truck->GoToReport(*incident->marker());
    // The second order takes the truck off the incident at once, before it has driven anywhere.
    truck->GoToPoint(crossing(4, 6));
    EXPECT_THAT(incident->marker()->assignedTeams, IsEmpty());
    ASSERT_TRUE(reaches(truck, "PATROL"));
    EXPECT_LT(distance(truck->position(), crossing(4, 6)), 0.2f);

    const auto fresh = addUnit("ve_firetruck", crossing(20, 20));
    const Vec2 start = fresh->position();
    fresh->GoToPoint(crossing(24, 20));
    // Returning to patrol straight after the order must drop the route still being searched for. A
    // fire truck does not roam on patrol, so any movement in the next 3 seconds would come from
    // that route.
    fresh->behaviour.statePatrol.setActive();
    runGame(3);
    EXPECT_EQ(fresh->position(), start);
}

TEST_F(UnitOrders, PatrolsRoamAroundTheirPlaceAndTakeWhatTheySee) {
    const auto car = addUnit("ve_polcar", crossing(8, 8));
    const auto truck = addUnit("ve_firetruck", crossing(24, 24));
    const Vec2 parked = truck->position();
    float farthest = 0;
    // The distance is sampled each second and the largest kept, because a roaming car may be close
    // to its starting place when the minute ends.
    for (int second = 0; second < 60; ++second) {
        runGame(1);
        farthest = std::max(farthest, distance(car->position(), crossing(8, 8)));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(3), testing::Lt(20)));
    EXPECT_EQ(truck->position(), parked);

    ReportType plain = endlessJob();
    plain.visibility = 1;
    plain.timeToReact = 100;
    // Both incidents lie 4 from their unit and are otherwise alike, so the different reactions
    // come from the kind of unit.
    const auto nearCar = addIncident(plain, car->position() + Vec2{4, 0});
    const auto nearTruck = addIncident(plain, parked + Vec2{4, 0});
    step();
    EXPECT_EQ(car->behaviour.targetReport, nearCar->marker());
    EXPECT_EQ(stateOf(truck), "PATROL") << "only the police act on their own";
    EXPECT_THAT(truck->visual.textFeed, testing::HasSubstr("OBSTACLE"));
    runGame(2.5f);
    // Each look adds 15 seconds: looks at 0, 1 and 2 seconds give 45, and 2.5 have run off, so
    // 142.5 are left.
    EXPECT_NEAR(nearTruck->timeLeftToReact, 100 + 3 * 15 - 2.5, 0.1) << "a look at once, then one a second";
}

// One timer serves every contact in sight. The building was made first, so in each frame its contact counts
// the timer down before the incident's does, and the incident's brings it to 0.
TEST_F(UnitOrders, EveryContactInSightCountsDownTheSharedTimerOfTheLooks) {
    constexpr float kQuarter = 0.25f;
    const auto truck = addUnit("ve_firetruck", crossing(20, 12));
    addBuilding("fire", truck->position() + Vec2{0, 3});
    ReportType plain = endlessJob();
    plain.visibility = 1;
    plain.timeToReact = 100;
    const auto incident = addIncident(plain, truck->position() + Vec2{4, 0});
    // Two contacts each take a quarter second off per frame, so a timer of one second lasts two
    // frames. Looks fall on frames 1, 3 and 5 and add 45, while 1.25 seconds pass: 143.75 are
    // left.
    step(5, kQuarter);
    EXPECT_NEAR(incident->timeLeftToReact, 100 + 3 * 15 - 5 * kQuarter, 0.3)
        << "a look on entering, then one each half second";
}

// The unit stands beyond the marker's sight and sees only the sector east of it, without being inside.
TEST_F(UnitOrders, ASearchsSectorInSightIsALookAtTheSearch) {
    ReportType missing = endlessJob();
    missing.timeToReact = 100;
    ReportInstance& incident = *addSearch(missing)->searchPartner.lock();
    const Ref<ReportBase> search = incident.marker();
    incident.ofType->visibility = 1;
    // The visible incident's time is read just before the unit appears, so the gain can be
    // measured against it.
    const float before = incident.timeLeftToReact;
    // The sectors span three sides about the marker, so their edge is 1.5 sides away. Standing 5
    // beyond it keeps the unit outside every sector but close enough to see the nearest.
    const auto truck = addUnit("ve_firetruck", search->position() + Vec2{SearchArea::kSide * 1.5f + 5, 0});
    // Guards the setup: if the marker itself were in sight, the look could come from it and the
    // test would prove nothing about sectors.
    ASSERT_GT(distance(truck->position(), search->position()), PoliceVision::kRadius + 1);

    step();
    EXPECT_THAT(truck->visual.textFeed, testing::HasSubstr("OBSTACLE"));
    EXPECT_FALSE(truck->inSearchArea);
    EXPECT_NEAR(incident.timeLeftToReact, before + 15, 0.1);
}

TEST_F(UnitOrders, CallingAllUnitsMovesOnlyTheFreeOnes) {
    const auto free = addUnit("ve_firetruck", crossing(4, 4));
    const auto busy = addUnit("ve_polcar", crossing(4, 4));
    // Both units stand at the same crossing, so only this trip makes one of them busy.
    busy->GoToPoint(crossing(4, 20));
    const auto incident = addIncident(endlessJob(), crossing(12, 4));
    incident->ReactionCallAllUnits();
    EXPECT_THAT(incident->marker()->assignedTeams, ElementsAre(free));
}

TEST_F(UnitOrders, TheLastSquadStaysWithTheInjured) {
    ReportType accident = endlessJob();
    accident.injuriedLight = 3;
    const auto incident = addIncident(accident, crossing(8, 8));
    const auto first = putOnSite("ve_polcar", *incident);
    // The only squad on site is refused, because its leaving would abandon the injured.
    first->GoToPoint(crossing(2, 2));
    EXPECT_EQ(stateOf(first), "ONSITE");
    EXPECT_TRUE(first->isTelling("unable"));

    // With a second squad on site the same order is accepted, and the first leaves the scene.
    const auto second = putOnSite("ve_polcar", *incident);
    first->GoToPoint(crossing(2, 2));
    EXPECT_THAT(incident->eventScene->squadsOnSite, ElementsAre(second->squad));
    ASSERT_TRUE(reaches(first, "PATROL"));
    EXPECT_LT(distance(first->position(), crossing(2, 2)), 0.2f) << "the order replaces the trip home";
}

TEST_F(UnitOrders, AStuckSquadCannotLeaveButItsHelpersCan) {
    ReportType stuck = endlessJob();
    stuck.id = "rep_squadblock";
    const auto incident = addIncident(stuck, crossing(8, 8));
    // The order of arrival matters: the squad that comes first is the stuck one, and the later one
    // is free to go.
    const auto first = putOnSite("ve_polcar", *incident);
    const auto helper = putOnSite("ve_polcar", *incident);
    EXPECT_FALSE(first->behaviour.stateOnsite.canLeaveReport());
    EXPECT_TRUE(helper->behaviour.stateOnsite.canLeaveReport());
}

TEST_F(UnitOrders, TheLastSquadThatCannotWorkEndsTheDuty) {
    const auto incident = addIncident(endlessJob(), crossing(8, 8));
    const auto car = putOnSite("ve_polcar", *incident);
    // Every member is weakened, so that nobody in the squad is left to carry on the work.
    for (const auto& member : car->squad->members) member->fighter->healthPoints = 49;
    step();
    EXPECT_FALSE(duty().dutyMode);
    EXPECT_THAT(incident->eventScene->squadsOnSite, IsEmpty());
    EXPECT_EQ(incident->wayResolved, ResolveType::NOREACTION);
}

TEST_F(UnitOrders, AfterAnIncidentTheArmyStandsByAndTheFirePlaneLeavesTheMap) {
    const auto incident = addIncident(endlessJob(), crossing(8, 8));
    const auto army = putOnSite("ve_armyvan", *incident);
    const auto plane = putOnSite("ve_fireplane", *incident);
    // Ends the incident under both units at once, so their different ways of leaving can be
    // compared.
    incident->ReactionIgnore();
    EXPECT_EQ(stateOf(army), "PATROL");
    // Even an explicit order to a base leaves the army on patrol.
    army->behaviour.getState().goToBase(addBuilding("police", crossing(2, 2))->position());
    EXPECT_EQ(stateOf(army), "PATROL");
    // The reference turns false once the plane has been removed, which is how its departure is
    // noticed.
    ASSERT_TRUE(runUntil([&] { return !plane; }));
    EXPECT_THAT(duty().policeList, ElementsAre(army));
}

TEST_F(UnitOrders, PoliceStopARunnerOnTheRoadAndFromTheAir) {
    for (const char* vehicle : {"ve_polcar", "ve_polheli"}) {
        SCOPED_TRACE(vehicle);
        const auto unit = addUnit(vehicle, crossing(2, 2));
        const auto thief = addIncident(runner(60), crossing(5, 5));
        unit->GoToReport(*thief->marker());
        ASSERT_TRUE(reaches(unit, "CHASE", 1));
        ASSERT_TRUE(reaches(unit, "ONSITE"));
        const Vec2 caught = thief->marker()->position();
        // More than 5 from the start shows that the thief really ran before being stopped.
        EXPECT_GT(distance(caught, crossing(5, 5)), 5);

        // A later unit must find the thief where he was caught, so the marker may not move after
        // the arrest.
        const auto backup = addUnit("ve_firetruck", crossing(2, 12));
        backup->GoToReport(*thief->marker());
        EXPECT_TRUE(reaches(backup, "ONSITE"));
        EXPECT_EQ(thief->marker()->position(), caught);
    }
}

TEST_F(UnitOrders, APursuerArrivesWheneverSomebodyElseStopsTheRunner) {
    // Sweeps the moment of the stop from 0.5 to 9.8 seconds in steps of 0.3, so that it falls at
    // many different points of the pursuit.
    for (int tenths = 5; tenths < 100; tenths += 3) {
        SCOPED_TRACE(tenths);
        const auto ambulance = addUnit("ve_medvan", crossing(4, 5));
        const auto thief = addIncident(runner(150), crossing(5, 5));
        ReportBase& marker = *thief->marker();
        step(5);
        ambulance->Follower()->maxSpeed = ambulance->Follower()->acceleration = 20;
        ambulance->GoToReport(marker);
        runGame(static_cast<float>(tenths) / 10);
        // Stands in for another unit's arrest: the marker's own trip is aborted, then its
        // resolving begins. The ambulance could not stop the runner itself.
        marker.follower.Abort();
        marker.behaviour.startResolving();
        ASSERT_TRUE(reaches(ambulance, "ONSITE", 20));
        // Closes the incident before the next round adds its own.
        thief->ReactionIgnore();
    }
}

TEST_F(UnitOrders, AFirePlaneLeavesTheMapWhenItsIncidentGoes) {
    // This truck remains when the plane has gone, which is why one unit is expected in the list
    // after each round.
    addUnit("ve_firetruck", crossing(2, 2));
    // The incident goes once while the plane is still driving to it and once while it is working
    // there.
    for (const char* state : {"ONWAY", "ONSITE"}) {
        SCOPED_TRACE(state);
        const auto plane = addUnit("ve_fireplane", crossing(8, 8));
        const auto job = addIncident(endlessJob(), crossing(12, 12));
        plane->GoToReport(*job->marker());
        ASSERT_TRUE(reaches(plane, state));
        job->ReactionIgnore();
        EXPECT_TRUE(runUntil([&] { return !plane; }, 300));
        EXPECT_EQ(duty().policeList.size(), 1);
    }
}

TEST_F(UnitOrders, AnAmbulanceCannotStopARunner) {
    const auto ambulance = addUnit("ve_medheli", crossing(12, 12));
    const auto thief = addIncident(runner(100), crossing(13, 13));
    step(5);
    ambulance->GoToReport(*thief->marker());
    ASSERT_TRUE(runUntil([&] { return ambulance->isTelling("unable"); }));
    ASSERT_TRUE(reaches(ambulance, "PATROL", 300));
    // With nobody able to stop him the runner gets away, and the ambulance returns to patrol
    // without a route line.
    EXPECT_EQ(thief->wayResolved, ResolveType::LOST);
    EXPECT_FALSE(ambulance->Follower()->routeLine());
}

TEST_F(UnitOrders, AUnitClearsSectorsUntilItFindsTheIncidentAndGoesThere) {
    ReportType missing = endlessJob();
    missing.searchWork = 1000;
    const auto hidden = addSearch(missing);
    auto sectors = hidden->searchPartner.lock()->marker()->searchCells;
    // False sorts before true, so the front sector is empty and the back one holds the incident.
    std::ranges::sort(sectors, {}, &SearchArea::containsReport);
    const auto truck = addUnit("ve_firetruck", sectors.front()->position());

    // The sector is still being searched at 5.8 seconds and cleared by 6.2, so the two runs
    // bracket the moment it is done. Clearing an empty sector must leave the incident hidden.
    runGame(5.8f);
    EXPECT_TRUE(truck->inSearchArea);
    EXPECT_TRUE(sectors.front()->isActive());
    runGame(0.4f);
    EXPECT_FALSE(sectors.front()->isActive());
    EXPECT_FALSE(truck->inSearchArea);
    EXPECT_TRUE(hidden->marker()->hided);

    // The order names only the sector's place. Going on to the incident once it is found is the
    // unit's own doing.
    truck->GoToPoint(sectors.back()->position());
    ASSERT_TRUE(runUntil([&] { return !hidden->marker()->hided; }));
    ASSERT_TRUE(reaches(truck, "ONSITE"));
    EXPECT_EQ(truck->behaviour.targetReport, hidden->marker());
}

TEST_F(UnitOrders, AUnitThatGoesOffInsideASectorLeavesIt) {
    ReportType missing = endlessJob();
    missing.searchWork = 1000;
    const auto hidden = addSearch(missing);
    const Ref<SearchArea> sector = hidden->searchPartner.lock()->marker()->searchCells.front();
    const auto truck = addUnit("ve_firetruck", sector->position());
    addUnit("ve_polcar", crossing(0, 0));  // so that the duty goes on
    runGame(1);
    ASSERT_TRUE(truck->inSearchArea && sector->animating);

    truck->behaviour.goOff();
    step();
    EXPECT_FALSE(truck->inSearchArea);
    EXPECT_FALSE(sector->animating);
    // An unchanged remainder after another second shows that the absent unit no longer searches.
    const float searchLeft = sector->remainedSearchTime;
    runGame(1);
    EXPECT_EQ(sector->remainedSearchTime, searchLeft);
}

TEST_F(UnitOrders, PrisonersGoToTheNearestStationInWholeUnits) {
    ReportType theft = endlessJob();
    // No technical work and a certain prison sentence leave a single prisoner as the reason to
    // drive away.
    theft.techwork = 0;
    theft.criminalsNumber = 1;
    theft.prisonChance = 1;
    const Vec2 place = crossing(8, 8);
    addBuilding("medical", place + Vec2{0, 5});
    // The stations are 12.8 and 12.2 away, and both count as 12 in whole units. The tie goes to
    // the one listed first, though it is really farther. The hospital at 5 is nearer still but
    // takes no prisoners.
    const auto listedFirst = addBuilding("police", place + Vec2{12.8f, 0});
    addBuilding("police", place - Vec2{12.2f, 0});
    const auto incident = addIncident(theft, place);
    const auto car = putOnSite("ve_polcar", *incident);

    ASSERT_TRUE(reaches(car, "ONWAY", 300));
    EXPECT_EQ(car->vehicleSeatsStatus(), "1 / 2");
    EXPECT_EQ(car->visual.seatsTaken, 1);
    ASSERT_TRUE(reaches(car, "PATROL"));
    EXPECT_LT(distance(car->position(), listedFirst->position()), 2);
    EXPECT_EQ(game().statistics.criminalsCatched, 1);
    EXPECT_EQ(car->vehicleSeatsStatus(), "0 / 2");
    EXPECT_EQ(car->visual.seatsTaken, 0);
}

TEST_F(UnitOrders, ABuildingOnTheWayTakesNobody) {
    const auto car = addUnit("ve_polcar", crossing(4, 4));
    loadPrisoner(*car);
    // The station lies halfway along the trip, whose target is a plain point, so passing it must
    // not unload the prisoner.
    addBuilding("police", crossing(5, 4));
    car->GoToPoint(crossing(6, 4));
    ASSERT_TRUE(reaches(car, "PATROL"));
    EXPECT_TRUE(car->hasCargo());
}

TEST_F(UnitOrders, AFullAmbulanceLeavesForHospitalOnceSomebodyStaysWithTheRest) {
    const auto hospital = addBuilding("medical", crossing(12, 8));
    ReportType accident = endlessJob();
    accident.injuriedLight = 8;
    const auto incident = addIncident(accident, crossing(8, 8));
    const auto ambulance = putOnSite("ve_medvan", *incident);
    // The police car stays with the remaining injured; without it the ambulance would be the last
    // squad and could not leave.
    putOnSite("ve_polcar", *incident);

    int taken = 0;
    while (ambulance->hasFreeMedicalPlace()) {
        // Checked before each patient, so leaving with a place still free fails the test.
        ASSERT_EQ(stateOf(ambulance), "ONSITE");
        // Patients are named injured0, injured1 and so on. The counter rises after each use, so at
        // the end it equals the number loaded, which the hospital's statistics must match.
        const auto patient = incident->eventScene->getElement("injured" + std::to_string(taken++));
        ambulance->takeInjuried(std::dynamic_pointer_cast<Injuried>(patient));
    }
    EXPECT_TRUE(ambulance->isTelling("medtransport"));
    ASSERT_TRUE(reaches(ambulance, "PATROL"));
    EXPECT_LT(distance(ambulance->position(), hospital->position()), 2);
    EXPECT_EQ(game().statistics.injuriedInHospital, taken);
}

}  // namespace
}  // namespace Tovrane::Testing
