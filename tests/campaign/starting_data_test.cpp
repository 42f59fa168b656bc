/*
 * Checks the data a city starts with, in free play and in the campaign. The fixture enters a city
 * built from a grid map. The tests then steer the generator through shared state, namely
 * Preferences::cityID, LevelData::careerMode and the level held by CityData::instance, and ask it
 * for a LevelData. That state has to be set before the call, because it decides which data is
 * built. The later tests also send the data through a save and walk through the campaign's
 * chapters.
 */
#include "campaign/level_data_generator.hpp"
#include "campaign/player_profile.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/files.hpp"
#include "engine/text.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/reports_generator.hpp"
#include "support/city_game_test.hpp"
#include "support/grid_town.hpp"

namespace Tovrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StartingDataTest : public Testing::CityGameTest {
protected:
    StartingDataTest() {
        step();
        enterCity("gridtown");
    }

    // Calls the default generator directly and so bypasses the choice that getLevelData() makes
    // between hand-made and default data. The level is written into the loaded city and stays
    // there for later calls in the same test.
    static std::shared_ptr<LevelData> freePlay(int level) {
        CityData::instance->cityHeaderData.cityLevel = level;
        return LevelDataGenerator::generateDefaultData();
    }

    static std::vector<int> intervals(const LevelData& ld) {
        return {ld.callTimesMin, ld.callTimesMax, ld.reportTimesMin, ld.reportTimesMax};
    }
};

// The expected intervals fit a fall by 4, 8, 5 and 7 per level that stops at level 7. Level 2
// gives 159 - 2 * 4 = 151 and 188 - 2 * 8 = 172, while level 9 still gives 159 - 7 * 4 = 131 and
// 35 - 7 * 5 = 0. Cash and recruits have no such stop: level 9 brings 23000 and 27.
TEST_F(StartingDataTest, FreePlayGrowsWithTheCityLevel) {
    struct Case {
        int level;
        std::size_t squads;
        std::size_t staff;
        std::vector<int> intervals;
    };
    for (const Case& city : {Case{0, 6, 0, {159, 188, 35, 67}}, Case{2, 7, 6, {151, 172, 25, 53}},
                             Case{5, 16, 9, {139, 148, 10, 32}}, Case{9, 16, 9, {131, 132, 0, 18}}}) {
        const auto ld = freePlay(city.level);

        EXPECT_EQ(ld->squads.size(), city.squads);
        EXPECT_EQ(ld->unassignedPoliceman.size(), city.staff);
        EXPECT_EQ(ld->recruitablePoliceman.size(), 3 * city.level);
        EXPECT_EQ(ld->cash, 5000 + 2000 * city.level);
        EXPECT_EQ(intervals(*ld), city.intervals);
    }
}

TEST_F(StartingDataTest, AMapBelowLevelZeroHiresNobodyAndOtherwiseFollowsTheFormula) {
    const std::string map = Testing::GridTown::xml("lowtown");
    // A replacement that finds nothing would leave the map unchanged, so the test stops here if
    // the grid map no longer carries level 3.
    ASSERT_THAT(map, testing::HasSubstr(R"(z_city_level="3")"));
    Files::write(mapFilePath("lowtown"),
                 Text::replaceAll(map, R"(z_city_level="3")", R"(z_city_level="-1")"));
    Preferences::cityID = "lowtown";
    // The new CityData takes over as the instance the generator reads, which the assertion on the
    // level confirms.
    Engine::scene().create<CityData>().LoadMapOptWrapped(mapFilePath("lowtown"));
    ASSERT_EQ(CityData::instance->getCityLevel(), -1);

    const auto ld = LevelDataGenerator::getLevelData();
    // Level -1 continues the free play lines backwards: 5000 - 2000 = 3000 for cash, 159 + 4 = 163
    // and 67 + 7 = 74 for the intervals. The recruits, three per level, would come to -3, so that
    // count has to end as an empty list.
    EXPECT_EQ(ld->squads.size(), 6);
    EXPECT_THAT(ld->unassignedPoliceman, testing::IsEmpty());
    EXPECT_THAT(ld->recruitablePoliceman, testing::IsEmpty());
    EXPECT_EQ(ld->cash, 3000);
    EXPECT_EQ(ld->baseIncome, 2000);
    EXPECT_EQ(intervals(*ld), (std::vector<int>{163, 196, 40, 74}));
}

TEST_F(StartingDataTest, FreePlayOwnsTheMapsBuildingsAndSellsTheBaseVehicles) {
    // Removed before the data is generated, so the list of buildings must do without a hospital
    // instead of inventing one.
    CityData::instance->POIs.erase("hospital");
    const auto ld = freePlay(3);

    std::vector<std::string> buildings;
    for (const auto& building : ld->infrastructure) buildings.push_back(building->ofTypeId);
    EXPECT_THAT(buildings, ElementsAre("i_station", "i_station", "i_firestation"));
    // The building takes its position from the map's own place, not just its type.
    EXPECT_EQ(ld->infrastructure[2]->lat, CityData::instance->places("fire_station")[0].lat);
    EXPECT_THAT(ld->buyableVehicle, testing::AllOf(Contains("ve_polcar"), Not(Contains("ve_swatvan")),
                                                   Not(Contains("ve_armyvan"))));
    EXPECT_EQ(ld->squads[0]->members.size(), 1) << "a motorcycle has one seat";
}

TEST_F(StartingDataTest, SomeCitiesStartWithNamedOfficers) {
    for (const auto& [cityId, vehicle, crew] :
         {std::tuple{"31888577", "ve_bicycle", 1}, {"154158458", "ve_speedcar", 2}}) {
        // Only the preference changes here. The grid town stays loaded, so the city's id alone
        // selects the named crew.
        Preferences::cityID = cityId;
        const auto squad = freePlay(1)->squads.at(0);

        EXPECT_EQ(squad->vehicleType().id, vehicle);
        EXPECT_EQ(squad->members.size(), crew);
        for (const auto& member : squad->members) {
            EXPECT_EQ(member->appearance->rank, 6);
            // The photo is a resource path, so a misspelt name in the data shows up here.
            EXPECT_TRUE(Engine::resources().exists(member->appearance->photo));
        }
    }
}

TEST_F(StartingDataTest, HandMadeDataIsOnlyForTheCampaignAndFollowsTheWayOfPlay) {
    Preferences::cityID = "150921582";
    // Empty end conditions mark data that was not made by hand. The city has such data, but
    // outside career mode it is not used.
    EXPECT_FALSE(LevelDataGenerator::getLevelData()->endConditions);

    PreferencesEdit::instance->forceCareerMode = true;
    const auto story = LevelDataGenerator::getLevelData();
    EXPECT_EQ(story->scenarioConversations->conversationsSpec.size(), 9);
    EXPECT_THAT(story->scenarioConversations->conversationsSpec[3].deactivatedIds,
                ElementsAre("child", "empty", "emptymed"));
    EXPECT_EQ(story->endCityAfterDuties, 2);
    EXPECT_THAT(intervals(*story), ElementsAre(88, 93, 30, 60));

    // The same city now yields another set: 4 conversations instead of 9, and 0 in place of 2 for
    // the duties after which it ends.
    LevelData::careerMode = CareerModes::DAILYROUTINE;
    const auto daily = LevelDataGenerator::getLevelData();
    EXPECT_EQ(daily->scenarioConversations->conversationsSpec.size(), 4);
    EXPECT_EQ(daily->endCityAfterDuties, 0);
    EXPECT_EQ(daily->endConditions->reputationBorder, 100);
    EXPECT_THAT(intervals(*daily), ElementsAre(45, 90, 30, 60));

    // Career mode is still forced at this point, so the missing end conditions come from the city,
    // which has no hand-made data.
    Preferences::cityID = "gridtown";
    EXPECT_FALSE(LevelDataGenerator::getLevelData()->endConditions);
}

TEST_F(StartingDataTest, EveryCampaignCityCanDeployAndSurvivesItsSave) {
    // One file serves all the cities, each overwriting the one before. That works because a city
    // is read back before the next is saved.
    const auto file = Engine::paths().persistent / "city.xml";
    for (const auto& city : PlayerProfile::CreateScenario()) {
        SCOPED_TRACE(city->cityName);
        const auto ld = LevelDataGenerator::generateCity(city->cityId);

        for (const char* service : {"police", "medical", "fire"})
            EXPECT_GT(GameManager::getSpecificTeamCount(service, ld->squads), 0);
        // A popularity refers to a report type by id, so an id unknown to the report generator
        // would be a dead entry.
        for (const auto& [id, popularity] : ld->reportPopularities) {
            EXPECT_TRUE(GameManager::instance->reportGenerator->reportTypes.contains(id)) << id;
        }
        ASSERT_TRUE(ld->Save(file));
        // Comparing the XML of both sides covers what toXml() writes. A field that it leaves out
        // would go unnoticed here.
        EXPECT_EQ(LevelData::load(file)->toXml(), ld->toXml());
    }
}

TEST_F(StartingDataTest, EarlyCitiesHaveNoSearchesBeforeTheirTutorial) {
    // Generates the city anew on each call, so the tutorial flag is read afresh. A search counts
    // as muted only when its entry exists with popularity 0; a missing entry gives false, just as
    // a positive one does.
    const auto mutesSearches = [] {
        const auto ld = LevelDataGenerator::generateCity("campaign_miami");
        return std::ranges::any_of(ld->reportPopularities, [](const ReportPop& entry) {
            return entry.id == "rep_missingchild" && entry.pop == 0;
        });
    };
    EXPECT_TRUE(mutesSearches());
    Preferences::searchTutorialCompleted = true;
    EXPECT_FALSE(mutesSearches());
}

TEST_F(StartingDataTest, ChaptersChangeTheirBaseCities) {
    LevelData::careerMode = CareerModes::SINGLECITY;
    Campaign campaign;
    campaign.LoadChapters();
    ASSERT_EQ(campaign.GetChaptersCount(), 9);

    std::vector<int> duties;
    std::vector<std::size_t> calls;
    std::vector<std::string> events;
    // Chapters are numbered from 1, not from 0.
    for (int number = 1; number <= 9; ++number) {
        const auto chapter = campaign.getChapterByNumber(number);
        // Called before the chapter's conversations and events are read, and it belongs before any
        // such access here.
        chapter->restoreRelations();
        duties.push_back(chapter->endCityAfterDuties);
        calls.push_back(chapter->scenarioConversations->conversationsSpec.size());
        for (const auto& event : chapter->eventsLog) events.push_back(event.id);
    }
    // The lists follow the chapter order, so the seventh and ninth chapters have no conversations.
    // The events are joined into one list: six events for nine chapters mean that at least three
    // chapters have none.
    EXPECT_THAT(duties, ElementsAre(1, 3, 3, 3, 4, 3, 2, 2, 3));
    EXPECT_THAT(calls, ElementsAre(4, 12, 13, 17, 14, 3, 0, 4, 0));
    EXPECT_THAT(events, ElementsAre("event_sf", "event_wa", "event_blizzard", "event_concert",
                                    "event_bigfire", "event_riot"));

    const auto first = campaign.getChapterByNumber(1);
    EXPECT_EQ(first->endConditions->efficiency, 50);
    EXPECT_EQ(first->unassignedEquipent.size(), 2);
    EXPECT_THAT(first->buyableVehicle,
                ElementsAre("ve_polcar", "ve_medvan", "ve_firetruck", "ve_bicycle", "ve_horse"));
}

}  // namespace
}  // namespace Tovrane
