/*
 * Exercises officers, squads, vehicles and randomly generated people inside a city game. The tests
 * mostly set fields directly on a hand-built member or a generated squad and then read the effect
 * through getters or through the game's lists. Those lists of squads, recruits and unassigned
 * people or kit belong to the one object that game() returns, so a test that adds to them sees its
 * own earlier changes. Rules with chance in them are run many times and compared within a
 * tolerance.
 */
#include <set>

#include "campaign/level_data_generator.hpp"
#include "core/model/random_person_database.hpp"
#include "engine/game_service.hpp"
#include "support/city_game_test.hpp"

namespace Tovrane {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class PersonnelTest : public Testing::CityGameTest {
protected:
    // Builds a member who belongs to no squad. An empty name leaves that slot empty, so
    // carrying<Fireman>("") has no kit at all. Both slots are filled before the loop, because it
    // links only what carried() reports. Kind matters to the result: a bare Fireman resists fire
    // better than a Policeman does.
    template <class Kind = Policeman>
    static std::shared_ptr<TeamMember> carrying(const std::string& first, const std::string& second = {}) {
        auto member = std::make_shared<Kind>();
        if (!first.empty()) member->equipment1 = EquipmentInstance::make(first);
        if (!second.empty()) member->equipment2 = EquipmentInstance::make(second);
        for (const auto& item : member->carried()) member->assignEquipmentToMember(*item);
        return member;
    }

    static std::shared_ptr<PoliceSquad> squadOf(const std::string& vehicle, int members) {
        return LevelDataGenerator::generateRandomSquad(game(), vehicle, members);
    }
};

/// Counts what its fighter tells it and what hits it.
struct Dummy : Fightable {
    // Being hit is only counted and never reaches body, so one target can be shot at thousands of
    // times without dying. To test the damage itself, call body.takeDamage instead.
    void takeDamage(Fightable*, const EquipmentInstance*) override { ++hits; }
    void shootAt(Fightable&) override {}
    float getHealthPoints() const override { return body.healthPoints; }
    void notifyInjuried() override { ++injuries; }
    void notifyDead() override { ++deaths; }
    void notifyIsShotAtBy(Fightable*) override { ++shots; }
    bool hasVest() const override { return vest; }
    const EquipmentInstance* getWeapon() const override { return weapon.get(); }
    OnSiteElementUI* getOnSiteElement() const override { return nullptr; }
    float getMarksmanship() const override { return body.marksmanship; }

    // The fighter is handed its own Dummy to report to, which is how the counters below move.
    // Tests therefore build a Dummy in place and do not copy it.
    Fighter body{this};
    std::shared_ptr<EquipmentInstance> weapon;
    bool vest = false;
    int shots = 0;
    int hits = 0;
    int injuries = 0;
    int deaths = 0;
};

TEST_F(PersonnelTest, VestHalvesDamageInWholePoints) {
    const auto shotgun = EquipmentInstance::make("e_shotgun");
    // Each row is weapon, vest and the health left out of 100. A bare hit costs 5. With a vest,
    // half of that is 2.5, of which only 2 is taken, leaving 98. The shotgun costs 60, or 30
    // through a vest.
    const std::tuple<const EquipmentInstance*, bool, float> hits[]{
        {nullptr, false, 95}, {nullptr, true, 98}, {shotgun.get(), false, 40}, {shotgun.get(), true, 70}};
    for (const auto& [weapon, vest, left] : hits) {
        Dummy target;
        target.vest = vest;
        target.body.takeDamage(nullptr, weapon);
        EXPECT_EQ(target.getHealthPoints(), left);
    }
}

TEST_F(PersonnelTest, OwnerHearsOfEveryChangeBelowHalfHealth) {
    Dummy person;
    // The running sums from 100 are 50, 45, 46, 0, -5 and -10. Exactly 50 is not yet below half,
    // so the three injuries are 45, 46 and 0: a rise that stays below half is reported too. The
    // last two steps, below zero, are the deaths.
    for (const float change : {-50.f, -5.f, 1.f, -46.f, -5.f, -5.f}) person.body.changeHPBy(change);

    EXPECT_EQ(person.injuries, 3);
    EXPECT_EQ(person.deaths, 2);
}

TEST_F(PersonnelTest, PerfectMarksmanHitsTwoShotsInFiveAtTheWeaponsPace) {
    Dummy shooter;
    Dummy target;
    shooter.weapon = EquipmentInstance::make("e_shotgun");
    // With the marksmanship a Dummy starts with, not one of a hundred shots may hit.
    for (int shot = 0; shot < 100; ++shot) shooter.body.shootAt(target);
    EXPECT_EQ(target.hits, 0);

    shooter.body.marksmanship = 1;
    for (int shot = 0; shot < 2000; ++shot) {
        shooter.body.shootAt(target);
        // The pause after each shot varies between 1.5 and 4.5. ASSERT ends the test at the first
        // bad value instead of reporting up to 2000 of them.
        ASSERT_NEAR(shooter.body.timeToShoot, 3, 1.5);
    }
    // The target hears of misses as well: the 100 hopeless shots and the 2000 good ones.
    EXPECT_EQ(target.shots, 2100);
    // Two in five of 2000 is 800. The tolerance of 70 is a little over three standard deviations
    // (about 22 each), so a failure by chance is rare.
    EXPECT_NEAR(target.hits, 800, 70);
}

TEST_F(PersonnelTest, VehicleArmourStopsItsShareOfHits) {
    const auto member = squadOf("ve_swatvan", 1)->members[0];
    int wounds = 0;
    for (int hit = 0; hit < 1000; ++hit) {
        // Health is restored before each hit. Otherwise the first wound would make all later hits
        // count as wounds, even those the armour stopped.
        member->fighter->healthPoints = 100;
        member->takeDamage(nullptr, nullptr);
        wounds += member->getHealthPoints() < 100 ? 1 : 0;
    }
    // An armour of 0.3, for example, would let about 700 of the 1000 hits through.
    EXPECT_NEAR(wounds, 1000 * (1 - member->assignedTo->vehicleType().armour), 50);
}

TEST_F(PersonnelTest, SalaryFollowsRankAndDifficulty) {
    const auto member = std::make_shared<Medic>();
    // The rows fit 200, plus a third of 100 per rank, plus 100 for each difficulty step above 2.
    // Rank 6 at difficulty 4 gives 200 + 200 + 200. Rank 1 at difficulty 1 gives 233.3, paid as
    // 233, with nothing taken off for the easier game.
    for (const auto& [difficulty, rank, salary] :
         {std::tuple{2.f, 3, 300}, {3.f, 3, 400}, {4.f, 6, 600}, {1.f, 1, 233}}) {
        game().difficulty = difficulty;
        member->appearance->rank = rank;
        EXPECT_EQ(member->getSalary(), salary);
    }
}

TEST_F(PersonnelTest, EquipmentAndSkillsGiveTheirBonuses) {
    const auto medic = carrying<Medic>("e_firstmedkit", "e_nightvision");
    medic->firstaid = 0.75f;
    EXPECT_EQ(medic->getBuffFor("INJURED.HEAVY"), 1.75f);
    EXPECT_EQ(medic->getBuffFor("FIRE"), 0.5f);
    medic->fighter->marksmanship = 0.9f;
    // The member's own getter reads 1 although the fighter holds 0.9, so code that wants the bonus
    // has to ask the member and not the fighter.
    EXPECT_EQ(medic->getMarksmanship(), 1);
    EXPECT_EQ(medic->getWeapon(), nullptr);

    const auto officer = carrying("e_vest", "e_taser");
    EXPECT_TRUE(officer->hasVest());
    // A weapon is found in the second slot too, while the medic above, whose kit holds no weapon,
    // yields null.
    EXPECT_EQ(officer->getWeapon(), officer->equipment2.get());

    // A fireman has 0.5 without kit, 0.8 with the mask and 1 with mask and suit. The policeman
    // below, whose vest and taser do not help against fire, stays at 0.25.
    EXPECT_EQ(carrying<Fireman>("e_firemask", "e_firesuit")->getFireResistance(), 1);
    EXPECT_EQ(carrying<Fireman>("e_searchvest", "e_firemask")->getFireResistance(), 0.8f);
    EXPECT_EQ(carrying<Fireman>("")->getFireResistance(), 0.5f);
    EXPECT_EQ(officer->getFireResistance(), 0.25f);
}

TEST_F(PersonnelTest, PromotionIsNewsOnceAndStopsAtTheTopRank) {
    const auto member = std::make_shared<Fireman>();
    member->addExperience(999);
    EXPECT_TRUE(game().statistics.teamMemberEvents.empty());

    member->addExperience(1);
    EXPECT_FALSE(Engine::gameService().progress("achiv_advanced").unlocked);
    // This brings the total to 10000 in one call, which is enough for rank 6. However many ranks
    // the two calls cross, they leave a single event.
    member->addExperience(9000);

    EXPECT_EQ(member->appearance->rank, 6);
    EXPECT_EQ(game().statistics.teamMemberEvents.size(), 1);
    EXPECT_TRUE(Engine::gameService().progress("achiv_advanced").unlocked);
}

TEST_F(PersonnelTest, InjuredMemberLeavesTheSquadAndHandsInTheEquipment) {
    const auto squad = squadOf("ve_polcar", 2);
    TeamMember& member = *squad->members[0];
    // A copy is taken first because moveToInjured clears the slot, and the test still has to
    // recognise the item in the game's list.
    const auto pistol = member.equipment1;

    member.moveToInjured();

    EXPECT_EQ(squad->members.size(), 1);
    // The reference to the member outlives the removal from the squad because the free personnel
    // now hold the same object, not a copy.
    ASSERT_EQ(game().unassignedPoliceman.at(0).get(), &member);
    EXPECT_EQ(member.assignedTo, nullptr);
    EXPECT_EQ(member.equipment1, nullptr);
    EXPECT_THAT(game().unassignedEquipent, ElementsAre(pistol));
    EXPECT_EQ(pistol->assignedToPoliceman, nullptr);
}

TEST_F(PersonnelTest, HiredRecruitJoinsTheFreePersonnel) {
    game().recruitablePoliceman.push_back(std::make_shared<Medic>());
    // The list entry is the only owner of the recruit here, and the call made through it also
    // takes it out of that list.
    game().recruitablePoliceman[0]->buyThisType();

    EXPECT_TRUE(game().recruitablePoliceman.empty());
    EXPECT_EQ(game().unassignedPoliceman.size(), 1);
}

TEST_F(PersonnelTest, TooltipsSayWhatMattersInTheirSituation) {
    const auto member = carrying("e_taser", "e_vest");
    member->appearance->name = "Zoë Hale";
    member->fighter->healthPoints = 75.5f;
    member->fighter->marksmanship = 0.5f;

    // Upper case covers letters beyond ASCII, as ë becomes Ë. Health is cut and not rounded: 75.5
    // shows as 75%.
    EXPECT_THAT(member->getTooltip(),
                StartsWith("ZOË HALE\n\nInjured. Duties until fully fit: 3\n\nHealth: 75%"));
    EXPECT_THAT(member->getTooltip(), HasSubstr("\nArrests: "));
    // On duty the tooltip shrinks to health and marksmanship, so it can be compared whole. The
    // management view has to be checked before this switch.
    GameManager::instance->dutyMode = true;
    EXPECT_EQ(member->getTooltip(), "ZOË HALE\n\nHealth: 75%\nMarksmanship: 50%");

    EXPECT_THAT(member->equipment1->getTooltip(),
                StartsWith("Stun Gun\n\nDamage: 5\nRate of fire: 20/s\n\n"));
    EXPECT_THAT(member->equipment2->getTooltip(), Not(HasSubstr("Damage:")));
    EXPECT_THAT(squadOf("ve_medtrans", 1)->vehicles[0]->getTooltip(), HasSubstr("Seats: 4"));
    EXPECT_THAT(squadOf("ve_polvan", 1)->vehicles[0]->getTooltip(), HasSubstr("Seats: 5"));
}

TEST(StatisticsTest, EfficiencyRoundsHalvesToEvenAndIsNeverNegative) {
    // 12.5 goes down to 12 and 13.5 up to 14, each to the even neighbour. Negative reputation
    // gives 0, and so does a reachable total of 0, which could not be divided by.
    for (const auto& [reputation, reachable, percent] :
         {std::tuple{12.5f, 100, 12}, {13.5f, 100, 14}, {-5.f, 100, 0}, {5.f, 0, 0}}) {
        EXPECT_EQ((Statistics{.reputation = reputation}).getEfficiency(reachable), percent);
    }
}

TEST_F(PersonnelTest, NewSquadTakesTheLowestFreeNumber) {
    for (int i = 0; i < 3; ++i) game().createPoliceSquad();
    EXPECT_EQ(PoliceSquad(game()).squadNo, 4);
    // The squads hold numbers 1 to 3 and this frees number 2. Counting the squads and adding one
    // would give 3, which is still taken.
    game().squads.erase(game().squads.begin() + 1);
    EXPECT_EQ(PoliceSquad(game()).squadNo, 2);
}

TEST_F(PersonnelTest, SquadTakesItsSpeedVoiceAndFitnessFromItsCrew) {
    const auto squad = squadOf("ve_polvan", 0);
    const float vehicleSpeed = squad->vehicleType().maxSpeed;
    EXPECT_EQ(squad->getMaxSpeed(), 0.25f * vehicleSpeed);
    EXPECT_THAT(squad->getVoiceId(), AnyOf("voice1", "voice2"));

    // The loop checks the squad before each arrival: first with no crew, then with one member at
    // 49 health, who is not fit enough. The second member, at exactly 50, makes it able to work.
    for (const auto& [sex, driving, health] : {std::tuple{"W", 0.5f, 49.f}, {"M", 0.75f, 50.f}}) {
        EXPECT_FALSE(squad->canWork());
        const auto member = std::make_shared<Policeman>();
        member->appearance->sex = sex;
        member->drivingSkill = driving;
        member->fighter->healthPoints = health;
        // The flag is true for the first member only, as the squad is still empty when the
        // argument is evaluated.
        squad->assignPoliceman(member, squad->members.empty());
    }
    EXPECT_TRUE(squad->canWork());
    EXPECT_EQ(squad->getMaxSpeed(), vehicleSpeed);
    EXPECT_EQ(squad->getVoiceId(), "voice3");
    // The squad already has its vehicle, so a second one of the same type is refused.
    EXPECT_FALSE(squad->assignVehicle(std::make_shared<PoliceVehicleInstance>(squad->vehicles[0]->ofType)));
}

TEST_F(PersonnelTest, SearchVehiclesSearchFaster) {
    EXPECT_FLOAT_EQ(squadOf("ve_searchheli", 1)->getVehBuff(false), 3.85f);
    EXPECT_FLOAT_EQ(squadOf("ve_quad", 1)->getVehBuff(true), 1.5f);
    EXPECT_FLOAT_EQ(squadOf("ve_medheli", 1)->getVehBuff(false), 1);
}

TEST_F(PersonnelTest, EveryGeneratedPersonCanBeDrawnAndNoPhotoComesTwice) {
    game().generatedFaces = {"person_01"};
    // The name given to the game as used has to be here as well, with its folder, so that drawing
    // that person again fails the insert below.
    std::set<std::string> photos{"Photos/person_01"};
    std::set<std::string> folders;

    for (int i = 0; i < 1000; ++i) {
        const auto person = PersonDetails::getRandomPerson();
        ASSERT_THAT(person->name, HasSubstr(" "));
        if (!person->photo.empty()) {
            ASSERT_TRUE(photos.insert(person->photo).second);
            ASSERT_TRUE(Engine::resources().exists(person->photo));
            continue;
        }
        folders.insert(person->faceRoot);
        ASSERT_TRUE(
            Engine::resources().exists(fmt::format("Faces/{}Head_{}", person->faceRoot, person->headNo)));
        // Only the faces in the root folder and in AfAmM may have a beard; the others have to come
        // with number 0.
        ASSERT_TRUE(person->beardNo == 0 || person->faceRoot.empty() || person->faceRoot == "AfAmM/");
        ASSERT_GE(person->colord.r, std::max({person->colord.g, person->colord.b, 0.75f}));
    }

    EXPECT_EQ(folders.size(), 8);
    // Only photos are recorded as used, composed faces are not. The next check shows that a
    // thousand draws use up the whole stock of photos, after which people can only be composed.
    EXPECT_EQ(game().generatedFaces.size(), photos.size());
    EXPECT_EQ(photos.size(), RandomPersonDatabase::instance->randomizablePeople.size());
}

TEST_F(PersonnelTest, WhatACallHasSetOfAPersonStays) {
    PersonDetails person;
    person.name = "Mrs Alder";
    person.sex = "W";
    person.type = "Old";
    // Fills in only what is still unset. The face folder then follows from the given type and sex:
    // Old and W make OldW/.
    person.randomizeRest();

    EXPECT_EQ(person.name, "Mrs Alder");
    EXPECT_EQ(person.faceRoot, "OldW/");
}

}  // namespace
}  // namespace Tovrane
