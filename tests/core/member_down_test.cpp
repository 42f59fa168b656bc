/*
 * Checks what happens when an officer loses too much health at an incident: he leaves his squad,
 * joins the unassigned staff and appears at the scene as a casualty. Both tests first send a car
 * to a party one crossing away and wait until the squad is on site, because the casualty is looked
 * up in that incident's scene.
 */
#include "field/scene/injuried.hpp"
#include "support/duty_test.hpp"

namespace Tovrane {
namespace {

using MemberDownTest = Testing::DutyTest;

TEST_F(MemberDownTest, OfficerWhoGoesDownBecomesACasualtyOnce) {
    startEmptyDuty();
    const auto car = addUnit("ve_polcar", Testing::GridTown::crossing(4, 4));
    const auto party = addIncident("rep_loud_party", Testing::GridTown::crossing(5, 4));
    car->GoToReport(*party->marker());
    ASSERT_TRUE(runUntil([&] { return !party->eventScene->squadsOnSite.empty(); }));
    const auto officer = car->squad->members[0];

    officer->fighter->changeHPBy(-60);
    // Hits someone who is already down. It still costs health, 100 - 60 - 1 = 39, but must not
    // record or place him again.
    officer->fighter->changeHPBy(-1);

    EXPECT_EQ(car->squad->members.size(), 1);
    EXPECT_THAT(game().unassignedPoliceman, testing::ElementsAre(officer));
    EXPECT_EQ(game().unassignedEquipent.size(), 1);
    EXPECT_EQ(game().statistics.teamMemberEvents.at(0).type, TeamMemberEventType::HEAVILY_INJURED);
    EXPECT_THAT(party->getReport(), testing::HasSubstr(officer->getName()));

    const auto casualty =
        std::dynamic_pointer_cast<Injuried>(party->eventScene->getElement(officer->getName()));
    ASSERT_TRUE(casualty);
    EXPECT_TRUE(casualty->isHeavy());
    EXPECT_EQ(casualty->getHealthPoints(), 39);
    EXPECT_EQ(casualty->whatWasIt, officer);
}

TEST_F(MemberDownTest, NamesakesWhoGoDownAtOneIncidentAreBothCasualties) {
    startEmptyDuty();
    const auto car = addUnit("ve_polcar", Testing::GridTown::crossing(4, 4));
    const auto party = addIncident("rep_loud_party", Testing::GridTown::crossing(5, 4));
    car->GoToReport(*party->marker());
    ASSERT_TRUE(runUntil([&] { return !party->eventScene->squadsOnSite.empty(); }));
    // A copy of the list, since the squad's own one shrinks as each officer goes down and must not
    // be looped over meanwhile.
    const auto officers = car->squad->members;
    ASSERT_EQ(officers.size(), 2);
    // Scene elements can be looked up by name, so with equal names the second casualty must
    // neither replace the first nor be dropped.
    officers[1]->appearance->name = officers[0]->getName();

    for (const auto& officer : officers) officer->fighter->changeHPBy(-60);

    std::vector<std::shared_ptr<Fightable>> casualties;
    for (const auto& element : party->eventScene->getElements()) {
        if (const auto casualty = std::dynamic_pointer_cast<Injuried>(element)) {
            // Collects the person behind each casualty, because the names can no longer tell the
            // two apart.
            casualties.push_back(casualty->whatWasIt);
        }
    }
    EXPECT_THAT(casualties, testing::UnorderedElementsAre(officers[0], officers[1]));
}

}  // namespace
}  // namespace Tovrane
