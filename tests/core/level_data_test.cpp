/*
 * Tests that a game survives the way to disk and back: the XML form of LevelData, the links
 * rebuilt on reading, the file that each way of play writes to, and what remains on disk when a
 * save fails or the process dies midway. Several tests start from one document with every kind of
 * record and either reload it whole or damage one spot. The last test leaves the disk aside and
 * checks salaries, upkeep and bills.
 */
#include <csignal>
#include <limits>

#include <sys/wait.h>
#include <unistd.h>

#include "campaign/level_data_generator.hpp"
#include "campaign/player_profile_manager.hpp"
#include "core/model/save_paths.hpp"
#include "core/model/xml_record.hpp"
#include "core/services/pop_up_manager.hpp"
#include "engine/text.hpp"
#include "support/city_game_test.hpp"
#include "support/small_disk.hpp"

namespace Tovrane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class LevelDataTest : public Testing::CityGameTest {
protected:
    // Goes through the disk, so the real load path is tested. The text stays in the file
    // afterwards, which lets a test check that a failed load did not touch it.
    std::shared_ptr<LevelData> loadText(const std::string& text) const {
        Files::write(file, text);
        return LevelData::load(file);
    }

    // Has to stay above the next member: members are initialised in order of declaration, and file
    // is built from data.
    const std::filesystem::path data = Engine::paths().persistent;
    // The same path that SaveXML uses for gridtown outside career mode, so tests can compare both.
    const std::filesystem::path file = data / "FreeGames/gridtown.xml";
    const std::string everyRecord = Files::read(Testing::sourceFolder() / "tests/core/data/every_record.xml");
};

TEST_F(LevelDataTest, DocumentWithEveryRecordIsWrittenBackAsItWasRead) {
    // An exact text comparison, so a change to what toXml writes, even to order or spacing, has to
    // be made in every_record.xml too.
    EXPECT_EQ(loadText(everyRecord)->toXml(), everyRecord);
}

TEST_F(LevelDataTest, ReadingRebuildsTheLinks) {
    const auto loaded = loadText(everyRecord);

    const auto& squad = loaded->squads.at(0);
    const auto& officer = squad->members.at(0);
    // Links are compared as pointers: they must lead to the loaded objects themselves and not to
    // equal copies.
    EXPECT_EQ(officer->assignedTo, squad.get());
    EXPECT_EQ(squad->vehicles.at(0)->assignedTo, squad.get());
    EXPECT_EQ(squad->service(), "police");
    EXPECT_EQ(squad->getVoiceId(), "voice3");
    EXPECT_EQ(officer->equipment2->assignedToPoliceman, officer.get());
    EXPECT_EQ(officer->fighter->getWeapon(), officer->equipment1.get());

    // Members outside any squad still need a fighter that points back at them, but must have no
    // squad.
    for (const auto& member : {loaded->unassignedPoliceman.at(0), loaded->recruitablePoliceman.at(0)}) {
        EXPECT_EQ(member->fighter->fighter, member.get());
        EXPECT_EQ(member->assignedTo, nullptr);
    }
    EXPECT_EQ(loaded->unassignedPoliceman[0]->type, "medical");
    // Loaded things share the type objects of the catalogue, so comparing pointers is enough.
    EXPECT_EQ(loaded->unassignedEquipent.at(0)->ofType, content().getEquipmentTypeById("e_rifle"));
    EXPECT_EQ(loaded->unassignedVehicle.at(0)->ofType, content().getVehicleTypeById("ve_medvan"));
    EXPECT_EQ(loaded->infrastructure.at(0)->ofType, content().getInfastructureTypeById("i_hospital"));
    EXPECT_EQ(loaded->buyableInfrastructure.at(0)->price, 150000);
}

TEST_F(LevelDataTest, ReadingSkipsTheUnknownAndKeepsDefaultsForTheMissing) {
    // The text opens with a UTF-8 byte order mark and holds an unknown attribute and an unknown
    // element. The cash of 1 inside that element must not be taken for the game's own, and the
    // blanks around 7 are ignored.
    const auto loaded =
        loadText("\xEF\xBB\xBF<LevelData x='1'><later><cash>1</cash></later><cash> 7 </cash></LevelData>");

    EXPECT_EQ(loaded->cash, 7);
    EXPECT_EQ(loaded->baseIncome, 5000);
    EXPECT_FALSE(loaded->endConditions);
}

TEST_F(LevelDataTest, NewGameLeavesOutWhatIsNotSet) {
    const std::string text = game().toXml();

    // An empty list still leaves an empty element, whereas an optional part that is not set leaves
    // none.
    EXPECT_THAT(text, HasSubstr("<squads />"));
    for (const char* element : {"<endConditions", "<scenarioEventid", "<chapter", "<dutiesOneCityMode"}) {
        EXPECT_THAT(text, Not(HasSubstr(element)));
    }
}

TEST(XmlRecordTest, FloatsTakeTheirShortestFormAndReadBack) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // As a float 0.1 is really about 0.1000000015; the writer has to pick the shortest text that
    // still reads back as the same float.
    const std::pair<float, std::string> cases[]{
        {0.1f, "0.1"}, {2e6f, "2000000"}, {3e20f, "3E+20"}, {kInfinity, "INF"}, {-kInfinity, "-INF"}};
    for (const auto& [value, text] : cases) {
        float field = value;
        // One description serves both directions: writing takes the value from the field, reading
        // puts it there. Hence the field is set to 0 in between, so that the final value can only
        // come from the text.
        const auto describe = [&](XmlRecord& xml) { xml.field("v", field); };
        const std::string document = XmlRecord::write("r", describe);
        EXPECT_THAT(document, HasSubstr("<v>" + text + "</v>"));

        field = 0;
        XmlRecord::read(document, "r", describe);
        EXPECT_EQ(field, value);
    }
}

TEST_F(LevelDataTest, DamagedSaveIsAnErrorThatNamesTheFileAndLeavesItAlone) {
    expectError("unknown_type");
    const auto edited = [&](const char* from, const char* to) {
        return Text::replaceAll(everyRecord, from, to);
    };
    // Each text is broken in one way: nothing at all, half a document, a wrong root, a number with
    // a letter in it, a number too large for 32 bits (the limit is 2147483647), an unknown kind of
    // member, and unknown type ids.
    for (const std::string& text :
         {std::string(), everyRecord.substr(0, everyRecord.size() / 2), std::string("<PlayerProfile/>"),
          edited(">-250<", ">12x<"), edited(">-250<", ">99999999999<"), edited("\"Medic\"", "\"Pilot\""),
          edited("ve_polcar", "unknown_type"), edited("e_rifle", "unknown_type"),
          edited("i_hospital", "unknown_type"), edited("ve_polbike", "unknown_type")}) {
        EXPECT_THAT([&] { loadText(text); }, ThrowsMessage<DamagedSaveError>(HasSubstr(file.string())));
        EXPECT_EQ(Files::read(file), text);
    }
}

TEST_F(LevelDataTest, EachWayOfPlayHasItsOwnFile) {
    // The order of the rows matters: the first one-city save goes to the checkpoint, and the later
    // ones go to lastduty, the second of them over an existing file.
    const std::tuple<bool, CareerModes, const char*> saves[]{
        {false, CareerModes::SINGLECITY, "FreeGames/gridtown.xml"},
        {true, CareerModes::UNIQUE, "Stories/gridtown.xml"},
        {true, CareerModes::DAILYROUTINE, "Career/gridtown.xml"},
        {true, CareerModes::SINGLECITY, "OneCity/gridtown/checkpoint.xml"},
        {true, CareerModes::SINGLECITY, "OneCity/gridtown/lastduty.xml"},
        {true, CareerModes::SINGLECITY, "OneCity/gridtown/lastduty.xml"},
    };
    for (const auto& [isCareer, mode, path] : saves) {
        LevelData::isCareer = isCareer;
        LevelData::careerMode = mode;
        // Makes the amount differ in each round, so a save that went to another path, or did not
        // replace the old file, is noticed.
        game().addCash(1);

        ASSERT_TRUE(game().SaveXML());

        EXPECT_EQ(LevelData::load(data / path)->cash, game().cash) << path;
        EXPECT_EQ(Engine::prefs().getInt("isCareerMode"), isCareer ? 1 : 0);
    }
    EXPECT_EQ(Engine::prefs().getString("lastCityID"), "gridtown");
}

TEST_F(LevelDataTest, FailedSaveTellsThePlayerAndClaimsNothing) {
    expectError("could not be saved");
    // A plain file in the folder's place keeps the save from being written. The second id leads
    // out of the save folder and has to fail in the same way.
    Files::write(data / "FreeGames", "a file where the folder should be");

    for (const char* cityId : {"gridtown", "../escaped"}) {
        Preferences::cityID = cityId;
        // Closes the alert of the round before, so that the one found below belongs to this
        // attempt.
        PopUpManager::instance->hidePopUp();

        EXPECT_FALSE(game().SaveXML());

        EXPECT_TRUE(PopUpManager::instance->alertPanel);
        EXPECT_THAT(PopUpManager::instance->popUpText, HasSubstr("could not be saved"));
        // The last city may be recorded only once its save has succeeded.
        EXPECT_NE(Engine::prefs().getString("lastCityID"), cityId);
    }
    EXPECT_FALSE(wasLogged("Save made at"));
    EXPECT_THROW(SavePaths::oneCityCheckpoint(".."), std::invalid_argument);
}

TEST_F(LevelDataTest, OnAFullOrReadOnlyDiskTheOldSavesStayAndTheGameGoesOn) {
    constexpr std::size_t kDiskBytes = 1 << 20;
    expectError("could not be saved");
    expectError("Preferences.json");

    // Each fault brings the text the player should see, a member function that causes it and one
    // that ends it.
    for (const auto& [reason, make, mend] : Testing::kDiskFaults) {
        SCOPED_TRACE(reason);
        Testing::SmallDisk disk(data, kDiskBytes);
        if (!disk.isMounted()) GTEST_SKIP() << "No disk can be mounted here";
        PlayerProfile& profile = PlayerProfileManager::profile();
        ASSERT_TRUE(game().SaveXML() && profile.Save());
        const std::string savedGame = Files::read(file);
        const std::string savedProfile = Files::read(PlayerProfile::file());

        (disk.*make)();
        // Game and profile now differ from what is on disk, so any write that got through would
        // show in the comparisons below.
        game().addCash(1);
        profile.experience += 1;
        PopUpManager::instance->hidePopUp();
        EXPECT_FALSE(game().SaveXML());
        EXPECT_THAT(PopUpManager::instance->popUpText,
                    AllOf(HasSubstr("could not be saved"), HasSubstr(reason)));
        EXPECT_FALSE(profile.Save());
        // Set while the disk is failing. After the repair a single step has to write it without
        // another call to setString, so a failed write must leave the change pending.
        Engine::prefs().setString("fault", reason);
        step(2);

        EXPECT_EQ(Files::read(file), savedGame);
        EXPECT_EQ(Files::read(PlayerProfile::file()), savedProfile);
        // Nothing else may lie beside the save, such as a half-written file.
        EXPECT_THAT(Files::list(file.parent_path()), testing::ElementsAre(file));
        (disk.*mend)();
        EXPECT_TRUE(game().SaveXML());
        EXPECT_EQ(LevelData::load(file)->cash, game().cash);
        step();
        EXPECT_THAT(Files::read(data / "Preferences.json"), HasSubstr(reason));
    }
}

TEST_F(LevelDataTest, ProcessKilledWhileSavingAlwaysLeavesAReadableSave) {
    const auto saved = loadText(everyRecord);
    // The fixed seed repeats the same delays on each run, though where exactly the kill lands
    // still depends on scheduling.
    Engine::Random moments(7);

    for (int round = 1; round <= 200; ++round) {
        // Carries no data. The child closes its write end after the first save, and the parent
        // takes the end of the stream as the signal.
        int firstSaveDone[2];
        ASSERT_EQ(pipe(firstSaveDone), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child saves over and over until it is killed. Only a failed save ends the loop, and
        // _exit then leaves without running the test's cleanup a second time.
        if (saver == 0) {
            saved->cash = round;
            saved->Save(file);
            close(firstSaveDone[1]);
            while (saved->Save(file)) {
            }
            _exit(1);
        }

        // The parent's own write end has to be closed first; while it is open, the read below
        // would never see the end of the stream and would hang.
        close(firstSaveDone[1]);
        char none = 0;
        EXPECT_EQ(read(firstSaveDone[0], &none, 1), 0);
        close(firstSaveDone[0]);
        // Waits up to 3000 microseconds, so that over 200 rounds the kill hits many different
        // moments of a save.
        usleep(static_cast<useconds_t>(moments.between(0, 3000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        // Each save of a round writes the same cash, so the file must hold this round's number
        // whether the interrupted save took effect or not.
        ASSERT_EQ(LevelData::load(file)->cash, round);
    }
}

TEST_F(LevelDataTest, OnlySquadsCostMoneyAndEveryTicketCounts) {
    const auto squad = LevelDataGenerator::generateRandomSquad(game(), "ve_polcar", 2);
    squad->members[0]->appearance->rank = 0;
    squad->members[1]->appearance->rank = 6;
    // This medic, the bought ve_medvan and the support squad must add nothing: salaries stay at
    // the 600 of the two officers, and maintenance at a hundredth of the police car's price.
    game().unassignedPoliceman.push_back(std::make_shared<Medic>());
    content().getVehicleTypeById("ve_medvan")->buyThisType();
    const auto support = game().generateUnassignedRandomSquad("ve_armyvan");

    EXPECT_EQ(support->members.size(), 4);
    EXPECT_EQ(game().getSalaries(), 600);
    EXPECT_EQ(game().getVehiclesMaintenance(), squad->vehicleType().price / 100);

    // A bill of 0 brings no money but counts as a ticket: two tickets, worth 150 together.
    game().addBill(0);
    game().addBill(150);
    EXPECT_EQ(game().cash, 150);
    EXPECT_EQ(game().statistics.ticketsGivenTotal, 2);
    EXPECT_EQ(game().statistics.ticketsGivenTotalValue, 150);
}

}  // namespace
}  // namespace Tovrane
