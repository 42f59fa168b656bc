/*
 * Turns squads, units and vehicle types into maps of named values for QML, with the labels already
 * translated. Rows for units and for offers both begin with the vehicle's fields and then add
 * their own. They share names such as members, places and hint, but fill them from different
 * sources, so a change to one row does not carry over to the other.
 */
#include "gameui/duty/unit_panel.hpp"

#include <fmt/core.h>

#include "core/duty/game_manager.hpp"
#include "core/model/equipment.hpp"
#include "core/model/person_details.hpp"
#include "core/model/police_squad.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "field/units/police_base.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane::UnitPanel {
namespace {

std::string describeVehicle(const PoliceVehicleType& type) {
    return type.getName() + "\n" +
           WendraxManager::Get("management.vehiclelabel.speed", fmt::format("{}", type.maxSpeed));
}

std::string describeMember(const TeamMember& member) {
    // A lone second item stands alone, with no comma before it.
    std::string carried;
    for (const auto& item : {member.equipment1, member.equipment2}) {
        if (item) carried += (carried.empty() ? "" : ", ") + item->getName();
    }
    const std::string name = "-" + Text::toUpper(member.appearance->name) + " ";
    // Someone who carries nothing gets no equipment line at all, rather than a label with nothing
    // after it.
    return carried.empty()
               ? name
               : name + "\n" + WendraxManager::Get("Management.Button.Equipment") + ": " + carried;
}

std::string getSquadList(const PoliceSquad& squad) {
    std::string members;
    for (const auto& member : squad.members) {
        members += (members.empty() ? "" : "\n\n") + describeMember(*member);
    }
    // The leading blank line sets the staff apart from the vehicle's description, which forUnit
    // puts in front.
    return "\n\n" + WendraxManager::Get("Management.Button.Staff") + ":\n" + members;
}

// None of these names is used again by the two callers, so their inserts overwrite nothing.
QVariantMap forVehicle(const PoliceVehicleType& type) {
    return {
        {"vehicle", toQt(type.getName())}, {"service", toQt(type.type)}, {"picture", toQt(type.iconSprite)}};
}

}  // namespace

QString callSign(const PoliceSquad& squad) {
    // The squad's own code comes first; the translated text with the number is used only when the
    // code is empty.
    if (!squad.code.empty()) return toQt(squad.code);
    return toQt(WendraxManager::Get("duty.unit", std::to_string(squad.squadNo)));
}

QVariantMap forUnit(int key, const PoliceBase& unit) {
    const PoliceSquad& squad = *unit.squad;
    // The fighting state lasts until the unit leaves the scene; only the siren tells that the fight is over.
    const bool hasFought = unit.behaviour.behaviourState == &unit.behaviour.stateFighting;
    const bool inDanger = hasFought && unit.visual.syrene == PoliceVisual::Syrene::Red;
    // The name becomes the end of a text key below, so a renamed state needs its text under the
    // new name too.
    const std::string state = unit.behaviour.getStateName();

    QVariantMap row = forVehicle(squad.vehicleType());
    // Without a code the row shows the bare number, where callSign would put it into a translated
    // text: "3" beside "Unit 3".
    row.insert({{"key", key},
                {"no", squad.code.empty() ? QString::number(squad.squadNo) : toQt(squad.code)},
                {"members", static_cast<int>(squad.members.size())},
                {"places", toQt(unit.vehicleSeatsStatus())},
                {"status", toQt(WendraxManager::Get("unitstatus." + state))},
                {"statusIcon", toQt(unit.visual.statusIcon())},
                {"inDanger", inDanger},
                {"inService", unit.isActive()},
                {"chosen", GameManager::instance->SelectedPoliceTeam == &unit},
                {"hint", toQt(describeVehicle(squad.vehicleType()) + getSquadList(squad))}});
    return row;
}

QVariantMap forReinforcement(int no, const PoliceVehicleType& type, bool affordable) {
    const bool army = type.type == "army";
    // An upkeep of 200 reads "$200"; for the army the same number follows the translated word for
    // reputation.
    const std::string unit = army ? WendraxManager::Get("game.duty.statistics.reputation") : "$";
    std::string hint = describeVehicle(type);
    // The count is fixed in this text and is not read from the type.
    if (army) hint += "\n" + WendraxManager::Get("management.equipment.name.e_rifle") + " x4";

    QVariantMap row = forVehicle(type);
    // Nobody has been hired yet, so members gives the seats for a team. Places means seats for
    // criminals in a police vehicle, and places for the injured in every other type, the army's
    // included.
    row.insert({{"key", toQt(type.id)},
                {"no", QString::number(no)},
                {"members", type.teammembersSeats},
                {"places", type.type == "police" ? type.criminalsSeats : type.placesInjuried},
                {"cost", toQt(unit + std::to_string(type.upkeep))},
                {"affordable", affordable},
                {"hint", toQt(hint)}});
    return row;
}

}  // namespace Tovrane::UnitPanel
