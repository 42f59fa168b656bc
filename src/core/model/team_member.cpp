/*
 * Creates the personnel, keeps their skills, rank, pay and equipment, and moves them between
 * squad, free personnel and save file. Each kind of member draws its starting skills on
 * construction, and loading then overwrites the drawn values with the saved ones. Members, squads
 * and equipment refer to each other partly by raw pointer, so the methods that part them clear
 * those links in a fixed order and hold a shared_ptr to the member where an owner may let go.
 */
#include "core/model/team_member.hpp"

#include "campaign/achievement_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "field/scene/member_behavior.hpp"

#include <algorithm>
#include <utility>

namespace Tovrane {
namespace {

constexpr int kHiringFee = 2000;
constexpr float kExperiencePerRank = 1000.f;
constexpr int kTopRecruitRank = 3;
constexpr float kEquipmentBuff = 0.5f;
constexpr float kNightVisionAim = 0.25f;

// The difficulty is matched exactly, so a value between the known steps pays the plain factor of
// 1.
float salaryFactor(float difficulty) {
    if (difficulty == LevelData::kExpertDifficulty) return 2.f;
    return difficulty == 3.f ? 1.5f : 1.f;
}

}  // namespace

TeamMember::TeamMember(std::string service)
    : appearance(std::make_shared<PersonDetails>()),
      fighter(std::make_shared<Fighter>(this)),
      type(std::move(service)),
      behavior_(std::make_unique<MemberBehavior>()) {
    price = kHiringFee;
    // The behaviour and the fighter point back with raw pointers. No shared_ptr owns the object
    // yet at this point, so shared_from_this() would throw here.
    behavior_->member = this;
}

TeamMember::~TeamMember() {
    // Equipment and fighter are shared and may outlive the member, so their raw back links are
    // cleared. A link that by now names somebody else is left alone.
    for (const auto& item : carried()) {
        if (item->assignedToPoliceman == this) item->assignedToPoliceman = nullptr;
    }
    if (fighter->fighter == this) fighter->fighter = nullptr;
}

float TeamMember::drawSkill() {
    return Engine::random().range(0.5f, 1.f);
}

void TeamMember::drawRankAndLook(int hatNo) {
    appearance->rank = Engine::random().between(0, kTopRecruitRank);
    // Experience starts at the threshold of the drawn rank, 2000 points for rank 2. With less, the
    // next `addExperience` would work out a lower rank and demote the recruit.
    experience = static_cast<float>(appearance->rank) * kExperiencePerRank;
    appearance->randomTeammemberFace();
    appearance->hatNo = hatNo;
}

Policeman::Policeman() : TeamMember("police") {
    fighter->marksmanship = drawSkill();
    drivingSkill = drawSkill();
    drawRankAndLook(PersonDetails::kPoliceHat);
    getBehavior()->setParametersPol();
}

Medic::Medic() : TeamMember("medical") {
    drivingSkill = drawSkill();
    firstaid = drawSkill();
    drawRankAndLook(PersonDetails::kMedicalHat);
    getBehavior()->setParametersMed();
}

Fireman::Fireman() : TeamMember("fire") {
    drivingSkill = drawSkill();
    skill = drawSkill();
    drawRankAndLook(PersonDetails::kFireHat);
    getBehavior()->setParametersFire();
}

void TeamMember::buyThisType() {
    LevelData& game = LevelData::require();
    // Holds the member while it changes lists, since the erased entry could otherwise be the last
    // owner.
    const auto self = shared_from_this();
    game.returnMemberToResources(self);
    std::erase(game.recruitablePoliceman, self);
}

int TeamMember::getSalary() const {
    const LevelData* game = LevelData::current();
    // Runs from 0 to 1 and is added to the difficulty factor, not multiplied by it. With a base of
    // 200, a top-ranked member costs 400 at factor 1 and 500 at factor 1.5. Without a running game
    // the difficulty counts as 0, which gives factor 1.
    const float seniority = static_cast<float>(appearance->rank) / PersonDetails::kTopRank;
    return static_cast<int>((salaryFactor(game != nullptr ? game->difficulty : 0.f) + seniority) *
                            static_cast<float>(salary));
}

std::vector<std::shared_ptr<EquipmentInstance>> TeamMember::carried() const {
    std::vector items{equipment1, equipment2};
    // Empty slots are dropped, so callers need no null check, but an index here does not tell the
    // slot.
    std::erase(items, nullptr);
    return items;
}

bool TeamMember::hasEquipment(std::string_view id) const {
    return (equipment1 && equipment1->ofTypeId == id) || (equipment2 && equipment2->ofTypeId == id);
}

bool TeamMember::hasFireSuit() const {
    return hasEquipment("e_firesuit");
}

bool TeamMember::hasVest() const {
    return hasEquipment("e_vest") || hasEquipment("e_riotcont");
}

// Only the best protection counts and nothing adds up, so the checks must run from strongest to
// weakest. A mask with a search vest gives 0.8, and the service matters only when none of the
// three is worn.
float TeamMember::getFireResistance() const {
    if (hasFireSuit()) return 1.f;
    if (hasEquipment("e_firemask")) return 0.8f;
    if (hasEquipment("e_searchvest")) return 0.65f;
    return type == "fire" ? 0.5f : 0.25f;
}

float TeamMember::getMarksmanship() const {
    // Capped at 1: a skill of 0.9 becomes 1, not 1.15. The stored skill stays as it is.
    if (hasEquipment("e_nightvision")) return std::min(1.f, fighter->marksmanship + kNightVisionAim);
    return fighter->marksmanship;
}

const EquipmentInstance* TeamMember::getWeapon() const {
    // The first slot wins when both hold a weapon.
    for (const EquipmentInstance* item : {equipment1.get(), equipment2.get()}) {
        if (item != nullptr && item->isWeapon()) return item;
    }
    return nullptr;
}

// Codes are matched by substring, so "INJURED.HEAVY" also counts as "INJURED". With a first aid
// skill of 0.75 and one item whose bonus matches, it gives 1.25; a second matching item adds
// another 0.5.
float TeamMember::getBuffFor(std::string_view code) const {
    float buff = 0.f;
    for (const EquipmentInstance* item : {equipment1.get(), equipment2.get()}) {
        if (item != nullptr && Text::contains(code, item->ofType->bonus)) buff += kEquipmentBuff;
    }
    if (Text::contains(code, "INJURED")) buff += firstaid;
    if (Text::contains(code, "TECH")) buff += skill;
    return buff;
}

void TeamMember::addExperience(float points) {
    experience += points;
    // The rank is worked out afresh from the total, cut down to a whole number and capped at the
    // top: 1900 points plus 200 are 2100, which lifts rank 1 to rank 2.
    const int rank =
        static_cast<int>(std::min<float>(experience / kExperiencePerRank, PersonDetails::kTopRank));
    // Stores the new rank and compares the old one, so a running game is required only when the
    // rank changes.
    if (std::exchange(appearance->rank, rank) == rank) return;

    LevelData::require().statistics.addTeamMemberEvent(shared_from_this(), TeamMemberEventType::NEW_LEVEL);
    if (rank == PersonDetails::kTopRank) AchievementManager::unlockAchievement("achiv_advanced");
}

void TeamMember::unassignThis() {
    // The link is cleared before the squad is told, so a nested call finds no squad and does
    // nothing. No member may be touched after this call, because the squad may release the object.
    if (PoliceSquad* squad = std::exchange(assignedTo, nullptr)) squad->unassignPoliceman(*this);
}

void TeamMember::moveToInjured() {
    // Keeps the member alive between leaving the squad and joining the free personnel.
    const auto self = shared_from_this();
    unassignThis();
    LevelData::require().returnMemberToResources(self);
}

void TeamMember::assignEquipmentToMember(EquipmentInstance& equip) {
    equip.assignedToPoliceman = this;
}

void TeamMember::unassingEquipmentFromPoliceman(EquipmentInstance& equip) {
    // The link is cleared first because the slot may be the last owner, and resetting it would
    // then destroy `equip`.
    equip.assignedToPoliceman = nullptr;
    if (equipment1.get() == &equip)
        equipment1.reset();
    else if (equipment2.get() == &equip)
        equipment2.reset();
}

// Called by XmlRecord before `describe` reads the same element. A missing attribute leaves `kind`
// empty, which also ends in the XmlError.
std::shared_ptr<TeamMember> TeamMember::construct(XmlRecord& xml) {
    std::string kind;
    xml.attribute("xsi:type", kind);
    if (kind == "Policeman") return std::make_shared<Policeman>();
    if (kind == "Medic") return std::make_shared<Medic>();
    if (kind == "Fireman") return std::make_shared<Fireman>();
    throw XmlError("a team member is of the unknown kind \"" + kind + "\"");
}

void TeamMember::describe(XmlRecord& xml) {
    // A local copy, because `attribute` needs a string it can write to. When reading, the result
    // is dropped, as `construct` has already used it to pick the class.
    std::string kind = kindName();
    xml.attribute("xsi:type", kind);
    xml.field("ofTypeId", ofTypeId);
    xml.field("equipment1", equipment1);
    xml.field("equipment2", equipment2);
    xml.field("experience", experience);
    xml.field("drivingSkill", drivingSkill);
    xml.field("salary", salary);
    xml.field("appearance", appearance);
    xml.field("fighter", fighter);
    xml.field("firstaid", firstaid);
    xml.field("skill", skill);
}

}  // namespace Tovrane
