/*
 * Checks the elements of an incident's scene: how property strings set them, what tooltips and
 * reports say, and how timers, casualties and fires change with time. Elements refer to each other
 * by id, so a timer or blocker shows in a tooltip only once it is in the scene. Where time
 * matters, the tests call the scene's iterate themselves and so choose the exact seconds.
 */
#include "support/on_site_test.hpp"

namespace Tovrane::Testing {
namespace {

using Outcome = EventCriminal::CRIMINAL_TYPE;
using EventElementTest = OnSiteTest;

TEST_F(EventElementTest, PropertiesIgnoreBlanksAndTheCaseOfKeys) {
    // Blanks go even from inside keys and values, so "H P" is hp, and 1, a tab and 0.5 read as
    // 10.5. Empty items are skipped, and toSearch stands without a value.
    const auto suspect =
        addSuspect("a", " H P += 1\t0.5 ;;\nBill=40; sex=W; hat=2; toSearch; icon=Car; weapon=e_knife;");

    EXPECT_EQ(suspect->getHealthPoints(), 10.5f) << "+= sets, it does not add";
    EXPECT_EQ(suspect->resolveType, Outcome::BILL);
    EXPECT_EQ(suspect->bill, 40);
    EXPECT_EQ(suspect->appearance->sex, "W");
    EXPECT_EQ(suspect->appearance->hatNo, 2);
    EXPECT_EQ(suspect->getSprite(), "Icons/OnSitePictures/Car");
    EXPECT_EQ(suspect->weapon->ofTypeId, "e_knife");

    // A chance of 0 leaves the earlier fine in place; the 1.1 further down is beyond certainty, so
    // prison does not depend on luck.
    suspect->setParameters("prisonchance=0;isActive=FALSE");
    EXPECT_EQ(suspect->resolveType, Outcome::BILL);
    EXPECT_FALSE(suspect->isActive);
    suspect->setParameters("prisonchance=1.1");
    EXPECT_EQ(suspect->resolveType, Outcome::PRISON);
}

TEST_F(EventElementTest, OnlyCasualtiesHaveALineOfTheirOwnInTheReport) {
    const auto casualty = addCasualty("light", "");
    casualty->addReportEntry();
    EXPECT_THAT(incident->afterActionReport, testing::HasSubstr(casualty->appearance->name));

    expectError("DEFAULT ENTRY!");
    addFire("fire", "")->addReportEntry();
    EXPECT_THAT(incident->afterActionReport, testing::HasSubstr("DEFAULT ENTRY!?"));
}

TEST_F(EventElementTest, ABadPropertyIsLoggedAndChangesNothing) {
    const auto suspect = addSuspect("a", "");
    const std::string picture = suspect->iconName;
    const std::string photo = suspect->appearance->photo;
    // Logged for the unknown weapon itself, besides the message that names the item.
    expectError("e_bazooka");
    for (const std::string item :
         {"work=5", "hp=lots", "hp=1,5", "bill=4.5", "isactive=no", "weapon=e_bazooka", "icon=../../secret",
          "photo=/etc/passwd", "photo=Photos/../../x"}) {
        expectError("Unable to set property: " + item + " on Tovrane::EventCriminal");
        // Reset each time, so that a 3 proves that the item after the bad one was still applied.
        suspect->appearance->hatNo = 0;
        suspect->setParameters(item + ";hat=3");
        EXPECT_EQ(suspect->appearance->hatNo, 3) << "the item after " << item;
    }
    expectError("unknown property: colour=red");
    suspect->setParameters("colour=red");

    EXPECT_EQ(suspect->getHealthPoints(), 100);
    EXPECT_EQ(suspect->resolveType, Outcome::NONE);
    EXPECT_TRUE(suspect->isActive);
    EXPECT_FALSE(suspect->weapon);
    EXPECT_EQ(suspect->iconName, picture);
    EXPECT_EQ(suspect->appearance->photo, photo);
}

TEST_F(EventElementTest, TheTooltipNamesTimerBlockerAndProgress) {
    const auto trapped = addCasualty("trapped", "timer=gas");
    trapped->text = "Driver";
    trapped->blockedByID = "door";
    EXPECT_EQ(trapped->getTooltipDesc(), "Driver\n") << "neither is in the scene yet";

    // Seconds are cut, not rounded: 30.9 shows as 30, and 12.7 below as 12.
    addTimer("gas", "time=30.9")->text = "Explodes in {1} s";
    const auto door = addTechnicalJob("door", "");
    door->text = "Door";
    EXPECT_EQ(trapped->getTooltipDesc(), "Driver\nExplodes in 30 s\nBlocked by: Door (Obstacle)\n");

    // An inactive blocker no longer counts, so its line goes.
    door->setActive(false);
    trapped->startResolveBy(crewOf(addCrew("medical", 1), 0));
    trapped->timeToResolve = 12.7f;
    EXPECT_EQ(trapped->getTooltipDesc(), "Driver\nExplodes in 30 s\nWork left: 12 s\n");
    trapped->timeToResolve = 0;
    EXPECT_EQ(trapped->getTooltipDesc(), "Driver\nExplodes in 30 s\nDealt with");
}

TEST_F(EventElementTest, ATimerRunsItsActionsOnceAndNotWhilePaused) {
    const auto fire = addFire("fire", "isactive=false");
    const auto timer = addTimer("fuse", "time=10");
    timer->actionOnEnd = "fire.isactive=true; opinioneffect+=-3";
    const float opinion = incident->finalOpinion;

    // Ten seconds use up the timer without setting it off, and a frame of 0 seconds, as in a
    // pause, does not either. The next 0.1 sets it off, and the one after must not take off
    // another 3.
    scene->iterate(10);
    scene->iterate(0);
    EXPECT_FALSE(fire->isActive);
    scene->iterate(0.1f);
    scene->iterate(0.1f);
    EXPECT_TRUE(fire->isActive);
    EXPECT_EQ(incident->finalOpinion, opinion - 3);
}

TEST_F(EventElementTest, AnUntreatedCasualtyBleedsToDeathAndKeepsItsPlace) {
    addFire("first", "");
    addCasualty("victim", "hpchange=-0.5");
    addFire("last", "");
    const float opinion = incident->finalOpinion;

    // 100 - 199 x 0.5 leaves 0.5, still alive; one more second brings 0 and death.
    scene->iterate(199);
    EXPECT_EQ(scene->getElement("victim")->getCode(), "INJURED.HEAVY");
    scene->iterate(1);
    // The body takes the casualty's index, between the two fires, rather than going to the end.
    EXPECT_EQ(scene->getElements().at(1)->id, "victim");
    EXPECT_EQ(scene->getElements().at(1)->getCode(), "DEAD");
    EXPECT_EQ(incident->finalOpinion, opinion - 10);
    EXPECT_EQ(incident->getBaseIgnoreOpinion(), -10);
}

TEST_F(EventElementTest, AFireStopsGrowingAndBurnsOnlyTheUnprotectedWhoFightIt) {
    const auto fire = addFire("fire", "workchange=40");
    const auto wreck = addTechnicalJob("wreck", "");
    const auto crew = addCrew("fire", 3);
    crewOf(crew, 0).equipment1 = EquipmentInstance::make("e_firesuit");
    fire->startResolveBy(crewOf(crew, 0));
    fire->startResolveBy(crewOf(crew, 1));
    wreck->startResolveBy(crewOf(crew, 2));
    // Enough health to last through all forty passes, so that the loss can be measured.
    crewOf(crew, 1).fighter->healthPoints = 1000;

    // 1240 seconds in all. The first of the crew wears the suit and the third works on the wreck,
    // so only the second is burnt, and the fire's work stops at 1000.
    for (int check = 0; check < 40; ++check) scene->iterate(31);

    EXPECT_EQ(fire->work, 1000);
    EXPECT_EQ(crewOf(crew, 0).getHealthPoints(), 100);
    EXPECT_LT(crewOf(crew, 1).getHealthPoints(), 1000);
    EXPECT_EQ(crewOf(crew, 2).getHealthPoints(), 100);
}

}  // namespace
}  // namespace Tovrane::Testing
