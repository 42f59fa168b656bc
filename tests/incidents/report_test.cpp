/*
 * Runs incident reports on a duty that starts empty: how rows of the type table are read, drawn
 * and turned into scenes, and how units, timeouts, clicks and searches settle them. ReportTest
 * starts the duty and wraps access to its generator; many tests swap the table for a few rows
 * whose numbers make the outcome easy to work out. SearchTest adds helpers for incidents made of a
 * visible area and a hidden report. Tests place incidents and units on grid crossings, let game
 * time pass, then read the duty's lists and the game's statistics.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "citymap/city_data.hpp"
#include "citymap/view/city_imput.hpp"
#include "engine/files.hpp"
#include "engine/resources.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "incidents/events/scenario_event.hpp"
#include "incidents/reports_generator.hpp"
#include "incidents/search/search_area.hpp"
#include "incidents/search/search_element.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;

class ReportTest : public DutyTest {
protected:
    ReportTest() { startEmptyDuty(); }

    static ReportsGenerator& generator() { return *duty().reportGenerator; }
    // Clears the map before loading, so only the given rows can be drawn afterwards. Fetch a type
    // again after each call, because clearing lets go of the entries the map held.
    static void useTable(const std::string& rows) {
        generator().reportTypes.clear();
        generator().LoadReportsTypes("<data><reportTypes>" + rows + "</reportTypes></data>");
    }
    // The id must exist in the scene, since the pointer is dereferenced before the cast. An
    // element of another kind throws std::bad_cast, which fails the test instead of reading the
    // wrong type.
    template <class Kind>
    static Kind& element(const ReportInstance& report, const std::string& id) {
        return dynamic_cast<Kind&>(*report.eventScene->getElement(id));
    }
};

TEST_F(ReportTest, EveryShippedTypeHasTextsAPictureAPlaceAndWorkToDo) {
    // An exact count, so a row added to or dropped from the shipped table has to be matched here.
    EXPECT_EQ(generator().reportTypes.size(), 105);
    for (const auto& [id, type] : generator().reportTypes) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(type->name.empty() || type->description.empty());
        EXPECT_TRUE(Engine::resources().exists(type->iconSprite));
        EXPECT_TRUE(type->poi.empty() || !CityData::instance->places(type->poi).empty());
        // Compares two booleans: a type has both a running chance and a top speed, or neither. The
        // search check below ties the kind and the area size together in the same way.
        EXPECT_EQ(type->onRunAlready > 0, type->maxSpeed > 0);
        EXPECT_EQ(type->type == ReportKind::kSearch, type->searchArea > 0);
        // A scene without any work would count as resolved the moment it is made, so this catches
        // rows that give the units nothing to do.
        EXPECT_FALSE(generator().newReportByID(id)->makeScene()->isResolved());
    }
    for (const std::string& event : game().getPossibleEvents()) {
        const auto scripted = ScenarioEvent::getEventByID(event);
        for (const std::string& id : scripted->eventsTypes)
            EXPECT_TRUE(generator().reportTypes.contains(id)) << id;
    }
}

TEST_F(ReportTest, ARowReadsMissingValuesAsZeroAndWhatIsNoNumberEndsTheTableThere) {
    // Covers four ways of reading a value: 2.9 is cut to 2 and not rounded, the empty bill loads
    // without complaint, the absent opinionEffect gives 0, and criminals together with fire work
    // build the icon name from "pol" and "fire".
    useTable(R"(<r id="a" criminalsNumber="2.9" firework="50" bill="" popularity="1"/>)");
    const ReportType& type = *generator().reportTypes["a"];
    EXPECT_EQ(type.criminalsNumber, 2);
    EXPECT_EQ(type.opinionEffect, 0);
    EXPECT_EQ(type.iconSprite, "Icons/Reports/polfire");

    // The bad bill in row b stops the loading there. Row a stays, while b and the well-formed c
    // are left out, so the popularity sum is 2 and not 2 + 5, and a is the one type left to draw.
    expectError("not a number");
    useTable(R"(<r id="a" popularity="2"/><r id="b" bill="many"/><r id="c" popularity="5"/>)");
    EXPECT_TRUE(generator().reportTypes.contains("a"));
    EXPECT_FALSE(generator().reportTypes.contains("b") || generator().reportTypes.contains("c"));
    EXPECT_EQ(generator().popularitySum, 2);
    EXPECT_EQ(generator().getNewRandomReport()->ofType->id, "a");
}

TEST_F(ReportTest, AShippedTableDamagedInARowStillGivesADutyOfIncidents) {
    // The shipped folder again, but with the third row's reaction time spoilt.
    namespace fs = std::filesystem;
    const fs::path shipped = options.paths.assets;
    const fs::path own = home.path() / "assets";
    // Mirrors the folder tree with real directories and linked files, so that a single table can
    // differ without copying the assets.
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path mirrored = own / entry.path().lexically_relative(shipped);
        if (entry.is_directory()) {
            fs::create_directories(mirrored);
        } else {
            fs::create_symlink(entry.path(), mirrored);
        }
    }
    const fs::path table = own / "Resources" / "reportTypes7.xml";
    std::string text = Files::read(table);
    const std::string spoilt = R"(id="rep_carblock" popularity="8" opinionEffect="1" timeToReact=")";
    const std::size_t at = text.find(spoilt);
    // The search text must match the shipped row character for character up to the opening quote
    // of the value. The assertion stops the test here if that row is ever reworded, before
    // anything is inserted at a bogus position.
    ASSERT_NE(at, std::string::npos);
    text.insert(at + spoilt.size(), "soon");
    // The link has to go before the write. Opening a link for writing follows it, and the shipped
    // table itself would be overwritten.
    fs::remove(table);
    Files::write(table, text);

    options.paths.assets = own;
    expectError("is not a number");
    // The changed asset path takes effect with a new launch, and the error announced above is
    // expected while that launch and the scene load the table.
    relaunch();
    openGameScene();
    ASSERT_TRUE(duty().reportGenerator);
    std::vector<std::string> kept;
    for (const auto& [id, type] : generator().reportTypes) kept.push_back(id);
    // The order is part of the check: rep_speeding comes before rep_red_light, as in the table and
    // not by alphabet.
    EXPECT_THAT(kept, testing::ElementsAre("rep_speeding", "rep_red_light"));

    game().reportsNullPopulatities = false;
    startDuty();
    runGame(40);
    // Whether still on the map or already dealt with, every incident is of a row that was kept.
    std::vector<std::shared_ptr<ReportInstance>> made = game().statistics.removedReports;
    for (const Ref<ReportBase>& marker : duty().reportList) made.push_back(marker->reportInstance);
    // Guards the loop below, which would pass without checking anything if no incident had come in
    // 40 seconds.
    EXPECT_FALSE(made.empty());
    for (const auto& report : made) {
        EXPECT_THAT(report->ofType->id, testing::AnyOf("rep_speeding", "rep_red_light"));
    }
}

// Row b has no popularity and d asks for a place the test city lacks, so a and c share the draws 5
// to 10. Of 3000 draws a should get 3000 * 5 / 15 = 1000; the tolerance of 100 is nearly four
// standard deviations.
TEST_F(ReportTest, TypesAreDrawnByPopularityAmongThoseTheCityHasAPlaceFor) {
    useTable(R"(<r id="a" popularity="5"/><r id="b"/><r id="c" popularity="10"/>
                <r id="d" popularity="20" poi="lighthouse"/>)");
    std::map<std::string, int> drawn;
    for (int i = 0; i < 3000; ++i) ++drawn[generator().getNewRandomReport()->ofType->id];
    EXPECT_EQ(drawn.size(), 2);
    EXPECT_NEAR(drawn["a"], 1000, 100);

    // Once the popularities are set from the game's own entry for d, nothing that can be placed
    // has any weight left, and the generator answers with null.
    game().setReportPopularity("d", 3);
    generator().setPopularities();
    EXPECT_FALSE(generator().getNewRandomReport());
}

// The long reaction time and the 9 units of work keep incidents from ending by themselves, so the
// list can only grow. With a single unit it stops at two, even after 107 seconds.
TEST_F(ReportTest, IncidentsStopComingWhileTheUnitsAreSwampedAndBeforeAHardDutyEnds) {
    useTable(R"(<r id="a" popularity="1" timeToReact="999" techwork="9"/>)");
    addUnit("ve_medvan", crossing(2, 2));
    runGame(7);
    EXPECT_EQ(duty().queuedReportsList.size(), 1);
    runGame(100);
    EXPECT_EQ(duty().reportList.size(), 2);

    game().difficulty = 3;
    duty().timeLeft = 30;
    // Makes the next incident due after one second, with 30 seconds of duty left. Running 25 of
    // them stays inside the duty, so the unchanged count comes from the generator holding back and
    // not from the duty being over.
    generator().timeToNextGeneration = 1;
    runGame(25);
    EXPECT_EQ(duty().reportList.size(), 2);
}

TEST_F(ReportTest, APlaceIsKeptAwayFromUnitsUntilTheTriesRunOut) {
    const auto unit = addUnit("ve_medvan", crossing(16, 16));
    // Adds 500 ways without a single node. Many random picks now land on a way where nothing can
    // be placed, and the address pattern below shows that none of them ends up as the incident's
    // street.
    CityData::instance->ways.insert(CityData::instance->ways.end(), 500, Way{"Planned Road", 1, {}});
    const auto report = generator().newReportByID("rep_broken");
    for (int i = 0; i < 30; ++i) {
        report->randSafeLocation(60, 50);
        EXPECT_GE(distance(duty().latLonToVect(report->lat, report->lon), unit->position()), 60);
        EXPECT_THAT(report->address, testing::MatchesRegex("[12][0-9][0-9] (Street|Avenue) [0-9]+"));
    }
    EXPECT_FALSE(wasLogged("fuse brake"));
    // A distance of 999 cannot be met in five tries. The search then ends with a log entry and
    // does not go on for ever, whereas 50 tries for a distance of 60 sufficed in each of the 30
    // rounds above.
    report->randSafeLocation(999, 5);
    EXPECT_TRUE(wasLogged("fuse brake"));
}

TEST_F(ReportTest, PlacingGivesUpWhenEveryNearNodeIsTaken) {
    const auto host = addIncident("rep_cat", crossing(4, 4));
    const auto side = addIncident("rep_cat", crossing(9, 9));
    // The radius is so small that the host's own node is the only candidate. Both calls must still
    // return, and the second leaves the marker on the crossing although the host already stands
    // there.
    side->randomizeLocationNearSimple(*host, 0.00001f);
    side->marker()->setNearestPossiblePosition(crossing(4, 4), 1);
    EXPECT_LT(distance(side->marker()->position(), crossing(4, 4)), 0.01f);
}

TEST_F(ReportTest, TheSceneFollowsTheType) {
    game().difficulty = 4;
    useTable(R"(<r id="rep_birth" criminalsNumber="5" criminalsArmed="0.8" prisonChance="0.5" bill="100"
                billRange="50" injuriedHeavy="2" injuriedLight="3" firework="50" fireGrowth="2" techwork="30"/>)");
    // Collects the suspect counts over 40 rounds. A maximum of 5 at this difficulty gives 2 to 5
    // suspects, and each of these counts has to turn up at least once.
    std::set<int> suspectCounts;
    for (int i = 0; i < 40; ++i) {
        const auto report = generator().newReportByID("rep_birth");
        suspectCounts.insert(report->makeScene()->countType<EventCriminal>());
        const auto& suspect = element<EventCriminal>(*report, "criminal0");
        EXPECT_THAT(suspect.weapon->ofTypeId, testing::AnyOf("e_rifle", "e_shotgun"));
        // The bill decides the outcome here, in spite of the prison chance of 0.5. The amount lies
        // between 100 and 100 + 50, hence 125 with a tolerance of 25.
        EXPECT_EQ(suspect.resolveType, EventCriminal::CRIMINAL_TYPE::BILL);
        EXPECT_NEAR(suspect.bill, 125, 25);
        // Three injured, not 2 + 3. Of these, injured1 loses between 0.1 and 0.3 health, and
        // injured2 is not a heavy case.
        EXPECT_EQ(report->eventScene->countType<Injuried>(), 3);
        EXPECT_NEAR(element<Injuried>(*report, "injured1").hpChange, -0.2, 0.1);
        EXPECT_EQ(element<Injuried>(*report, "injured1").appearance->sex, "W");
        EXPECT_FALSE(element<Injuried>(*report, "injured2").isHeavy());
        EXPECT_EQ(element<FireJob>(*report, "firejob").workChange, 2);
        EXPECT_EQ(element<FireJob>(*report, "techjob").work, 30);
        EXPECT_EQ(report->getIcon(), "Icons/Reports/polmedfire");
    }
    EXPECT_THAT(suspectCounts, testing::ElementsAre(2, 3, 4, 5));
}

TEST_F(ReportTest, ATimeoutCostsByDifficultyRecallsTheUnitsAndLeavesTheQueue) {
    game().difficulty = 3;
    useTable(R"(<r id="a" opinionEffect="4" timeToReact="5" techwork="9"/>)");
    const auto report = addIncident("a", crossing(30, 30));
    const auto harmless = addIncident("a", crossing(20, 30));
    // The pair of fields replaces the usual cost of ignoring: the flag marks the value as set, and
    // the value is then booked as it stands.
    harmless->onIgnoreOpinion = 2;
    harmless->onIgnoreOpinionSet = true;
    const auto unit = addUnit("ve_firetruck", crossing(2, 2));
    unit->GoToReport(*report->marker());
    runGame(6);
    EXPECT_EQ(report->wayResolved, ResolveType::TIMEOUT);
    // At difficulty 3 the ordinary incident costs four times its effect, 4 * 4 = 16, while the
    // harmless one brings its own 2. The sum is -14, yet both count as unresolved.
    EXPECT_EQ(game().statistics.reputation, -16 + 2);
    EXPECT_EQ(game().statistics.unresolvedReports, 2);
    EXPECT_FALSE(unit->behaviour.isUnderWay());
    EXPECT_TRUE(duty().queuedReportsList.empty() && duty().incidentRows.empty());
}

TEST_F(ReportTest, SquadsStackTheirPinsAndResolvingIsBookedOnce) {
    const auto tree = addIncident("rep_tree", crossing(4, 4));
    const auto first = addUnit("ve_firetruck", crossing(4, 5));
    const auto second = addUnit("ve_firetruck", crossing(4, 7));
    tree->ReactionCallAllUnits();
    first->GoToReport(*tree->marker());
    second->GoToReport(*tree->marker());
    // The second squad starts farther away and arrives when the first already has its pin up. The
    // lowest pin stands at 4 and the next at 7.5; when the first squad leaves, the second drops to
    // 4.
    ASSERT_TRUE(runUntil([&] { return second->pinTag.height == 7.5f; }));
    first->GoToPoint(crossing(9, 9));
    EXPECT_EQ(first->pinTag.height, 0);
    EXPECT_EQ(second->pinTag.height, 4);
    ASSERT_TRUE(runUntil([&] { return !tree->marker(); }));
    // The effect is booked a single time although two squads were sent, and the statistics hold
    // the incident exactly once.
    EXPECT_EQ(game().statistics.reputation, tree->ofType->opinionEffect);
    EXPECT_EQ(game().statistics.removedReports, std::vector{tree});
}

TEST_F(ReportTest, AFugitiveIsLostAtTheFarCornerUnlessCaught) {
    useTable(
        R"(<r id="a" opinionEffect="4" timeToReact="999" criminalsNumber="1" onMove="1" maxSpeed="70"/>)");
    const auto caught = addIncident("a", crossing(10, 10));
    const auto lost = addIncident("a", crossing(20, 12));
    addUnit("ve_polcar", crossing(9, 10))->GoToReport(*caught->marker());
    // The marker is gone once the fugitive is lost, so the condition stores its position on every
    // check. The comma expression assigns and then yields false, which keeps the wait going until
    // the marker disappears.
    Vec2 lastSeen;
    ASSERT_TRUE(
        runUntil([&] { return !lost->marker() || (lastSeen = lost->marker()->position(), false); }, 300));
    EXPECT_LT(distance(lastSeen, crossing(0, 32)), 1);
    EXPECT_EQ(lost->wayResolved, ResolveType::LOST);
    // Being lost costs twice the effect, -2 * 4. The reaction time of 999 makes sure that the
    // escape, and not a timeout, ends the incident.
    EXPECT_EQ(lost->finalOpinion, -8);
    EXPECT_TRUE(runUntil([&] { return caught->wayResolved == ResolveType::RESOLVED; }, 200));
}

TEST_F(ReportTest, OneClickOpensAnIncidentAndTwoSendTheSelectedUnit) {
    const auto cat = addIncident("rep_cat", crossing(20, 20));
    const auto unit = addUnit("ve_firetruck", crossing(2, 2));
    duty().gameEvents.RaiseOnPoliceSelect(unit);
    cat->marker()->click();
    // A second click after 0.3 seconds still belongs to the first, so the pair sends the unit and
    // opens no window. A lone click opens the window within 0.6 seconds.
    runFor(0.3f);
    cat->marker()->click();
    runFor(1);
    EXPECT_TRUE(unit->behaviour.isUnderWay());
    EXPECT_FALSE(cat->isWindowShown());
    cat->marker()->click();
    runFor(0.6f);
    EXPECT_TRUE(cat->isWindowShown());
    EXPECT_TRUE(duty().queuedReportsList.empty());
}

// What is in the way when the moment is over drops the opening; it does not put it off.
TEST_F(ReportTest, AClickOpensNothingWhileThePointerIsOnAPanelOrAPanelsControlIsSelected) {
    const auto cat = addIncident("rep_cat", crossing(20, 20));
    CityImput& input = *CityImput::instance;
    // Runs the same steps for both flags through their addresses. The flag is up from 0.3 to 0.6
    // seconds after the click, which covers the moment of opening; the further 0.6 seconds show
    // that nothing is made up for later.
    for (bool* inTheWay : {&input.pointerOverInterface, &input.interfaceSelected}) {
        cat->marker()->click();
        runFor(0.3f);
        *inTheWay = true;
        runFor(0.3f);
        *inTheWay = false;
        runFor(0.6f);
        EXPECT_FALSE(cat->isWindowShown());
    }
    cat->marker()->click();
    runFor(0.6f);
    EXPECT_TRUE(cat->isWindowShown());
}

class SearchTest : public ReportTest {
protected:
    // The two halves of a search: the visible report owns the grid of sectors, and the hidden one
    // holds the scene with the person to be found.
    struct Pair {
        std::shared_ptr<ReportInstance> visible;
        std::shared_ptr<ReportInstance> hidden;
    };

    // The child is handed to addReport, but the marker that comes back belongs to the area around
    // it. The place is set beforehand, so the area can be laid around it.
    static Pair addSearch(Vec2 place) {
        const auto child = generator().newReportByID("rep_missingchild");
        child->setPlace(place);
        return {duty().addReport(child)->reportInstance, child};
    }
    // Gives the first unfinished sector with or without the hidden incident. One must be left,
    // because the result of the search is dereferenced directly.
    static SearchArea& sector(const Pair& search, bool containsReport) {
        return **std::ranges::find_if(search.visible->marker()->searchCells, [&](const auto& cell) {
            return cell->isActive() && cell->containsReport == containsReport;
        });
    }
    /// Game seconds of standing in the sector until it is done.
    float searchOf(SearchArea& cell, PoliceBase& unit, bool patrolling) {
        // Calls the search directly once per frame, so the unit need not drive there. The cap of
        // 1000 frames ends the loop for a sector that refuses to finish, which the lesson test
        // relies on.
        int frames = 0;
        for (; cell.isActive() && frames < 1000; ++frames) cell.startSearchingArea(unit, patrolling);
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_F(SearchTest, OnlyTheAreaIsListedAndOnlySectorsWithRoadsCount) {
    const Pair search = addSearch(crossing(0, 0));
    EXPECT_EQ(duty().queuedReportsList, std::vector{search.visible});
    EXPECT_EQ(duty().incidentRows.size(), 1);
    EXPECT_EQ(duty().incidentRows[0].reportIcon, "Icons/Reports/search");
    EXPECT_TRUE(search.hidden->marker()->hided);
    EXPECT_EQ(element<Injuried>(*search.hidden, "injured0").appearance->type, "Children");
    std::string grid;
    for (const auto& cell : search.visible->marker()->searchCells) grid += cell->isActive() ? 'x' : '.';
    // At the corner of the town four of the nine sectors contain roads; the others are inactive
    // from the start.
    EXPECT_EQ(grid, ".xx.xx...");
}

TEST_F(SearchTest, SectorsAreClearedOneByOneUntilTheFind) {
    const Pair search = addSearch(crossing(16, 16));
    const auto car = addUnit("ve_polcar", crossing(2, 2));
    const auto helicopter = addUnit("ve_searchheli", crossing(2, 4));
    const float timer = search.hidden->timeLeftToReact;
    EXPECT_NEAR(searchOf(sector(search, false), *car, true), 6, 0.1);
    EXPECT_NEAR(searchOf(sector(search, false), *helicopter, false), 1.56, 0.1);
    // Clearing empty sectors gives the hidden incident more time, so a thorough search is not
    // punished by the timeout.
    EXPECT_GT(search.hidden->timeLeftToReact, timer);
    EXPECT_TRUE(search.hidden->marker()->hided);

    searchOf(sector(search, true), *car, true);
    // The find swaps the halves: the area's marker goes, the hidden one appears and becomes the
    // car's target. The row in the list passes to it, and nothing is booked, because the incident
    // itself is still open.
    EXPECT_FALSE(search.hidden->marker()->hided || search.visible->marker());
    EXPECT_EQ(car->behaviour.targetReport.get(), search.hidden->marker().get());
    EXPECT_EQ(duty().findIncidentRow(*search.hidden), &duty().incidentRows.at(0));
    EXPECT_TRUE(duty().queuedReportsList.empty() && game().statistics.removedReports.empty());
    EXPECT_EQ(screen.news.size(), 1);
    EXPECT_TRUE(wasLogged("exec action: reveal"));
}

TEST_F(SearchTest, InTheLessonOnlyThePupilSearchesAndFindsInTheSecondSector) {
    lesson.state = TUTORIAL_PHASE::START_SEARCH;
    const Pair search = addSearch(crossing(16, 16));
    const auto pupil = lesson.unitToSearch = addUnit("ve_polcar", crossing(2, 2));
    SearchArea& first = sector(search, false);
    // The phase holds the sector open, so this runs into the frame cap while the pupil's work
    // builds up. After the change to CLEAR another car still cannot finish it, but the pupil needs
    // just one more frame.
    searchOf(first, *pupil, true);
    lesson.state = TUTORIAL_PHASE::CLEAR;
    searchOf(first, *addUnit("ve_polcar", crossing(2, 4)), true);
    EXPECT_TRUE(first.isActive());
    EXPECT_EQ(searchOf(first, *pupil, true), kFrame);
    EXPECT_EQ(lesson.actions.back(), TUTORIALACTION::NOTFOUND);

    lesson.state = TUTORIAL_PHASE::NOTFOUND;
    // Picks a sector that does not contain the incident. The lesson lets the pupil find the child
    // there all the same, by moving the hidden incident within half a sector's side of it.
    SearchArea& second = sector(search, false);
    searchOf(second, *pupil, true);
    EXPECT_THAT(lesson.actions, testing::Contains(TUTORIALACTION::FOUND));
    EXPECT_LT(distance(search.hidden->marker()->position(), second.position()), SearchArea::kSide / 2);
}

TEST_F(SearchTest, ASectorNotesAClickOnlyWhileTheLessonWaitsForTheSelectedPupil) {
    const Pair search = addSearch(crossing(16, 16));
    SearchArea& cell = sector(search, false);
    const auto unit = addUnit("ve_polcar", crossing(2, 2));
    struct Case {
        TUTORIAL_PHASE phase;
        bool selected, noted;
    };
    for (const auto& [phase, selected, noted] :
         {Case{TUTORIAL_PHASE::OFF, true, false}, Case{TUTORIAL_PHASE::SEND_UNIT_TO_SEARCH, false, false},
          Case{TUTORIAL_PHASE::SEND_UNIT_TO_SEARCH, true, true},
          Case{TUTORIAL_PHASE::NOTFOUND, true, true}}) {
        // Reset in every round, so that a click noted in one case cannot pass for one in the next.
        cell.clickedInTutorial = false;
        lesson.state = phase;
        duty().SelectedPoliceTeam = selected ? unit : Ref<PoliceBase>();
        duty().mapPointSelected(cell.position());
        EXPECT_EQ(cell.clickedInTutorial, noted) << static_cast<int>(phase) << selected;
    }
    // The clicks fell on the other sector, so this one must not have noted them.
    EXPECT_FALSE(sector(search, true).clickedInTutorial);
}

TEST_F(SearchTest, AskingAroundOnSiteLeadsTheSquadToTheChild) {
    const Pair search = addSearch(crossing(16, 16));
    addUnit("ve_firetruck", crossing(16, 13), 4)->GoToReport(*search.visible->marker());
    ASSERT_TRUE(runUntil([] { return duty().reportList.empty(); }, 300));
    EXPECT_EQ(search.hidden->wayResolved, ResolveType::RESOLVED);
    // The area disappears without being booked; only the hidden incident enters the statistics.
    EXPECT_EQ(game().statistics.removedReports, std::vector{search.hidden});
}

TEST_F(SearchTest, IgnoringTheAreaFailsItsOwnHiddenIncidentOnce) {
    // Added first on purpose: code that simply took the first hidden incident in the list would
    // fail this one instead of the partner. The two reports left at the end are this pair.
    const Pair other = addSearch(crossing(6, 6));
    const Pair search = addSearch(crossing(16, 16));
    search.visible->ReactionIgnore();
    EXPECT_EQ(game().statistics.removedReports, std::vector{search.hidden});
    EXPECT_EQ(game().statistics.reputation, -2 * search.hidden->ofType->opinionEffect);
    EXPECT_EQ(duty().reportList.size(), 2);
    EXPECT_EQ(duty().queuedReportsList, std::vector{other.visible});
}

TEST_F(SearchTest, ASearchWhoseIncidentHasTimedOutEndsWithNothingToShow) {
    const Pair search = addSearch(crossing(16, 16));
    search.hidden->timeLeftToReact = 0;
    step(2);
    // The area outlives the incident it was hiding, and the sector can still be searched.
    // Finishing it must clear the area away without booking the hidden incident a second time.
    searchOf(sector(search, true), *addUnit("ve_polcar", crossing(2, 2)), true);
    EXPECT_TRUE(duty().reportList.empty() && duty().incidentRows.empty());
    EXPECT_EQ(game().statistics.removedReports, std::vector{search.hidden});
}

}  // namespace
}  // namespace Tovrane::Testing
