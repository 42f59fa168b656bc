/*
 * Turns a tag into the texts and picture names that the screen shows. tagLook gathers what is the
 * same wherever the tag lies, and rowTitle and rowDetail give the text of a list row. An owned
 * thing and its type in a shop go through the same helpers, so both get the same figures. Nothing
 * is kept between calls.
 */
#include "gameui/management/tag_look.hpp"

#include <cmath>

#include "citymap/map/map_point.hpp"
#include "core/model/level_data.hpp"
#include "core/model/portrait.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

constexpr float kHeavyInjuryBelow = 50;   // health points
constexpr int kPersonTooltipWidth = 150;  // canvas units
constexpr int kInjuredTooltipWidth = 210;

QString figure(std::string_view key, double value) {
    return localized(key, QString::number(value));
}

QString percent(std::string_view key, float share) {
    // The cast cuts the fraction off: a share of 0.756 shows as 75.
    return figure(key, static_cast<int>(share * 100));
}

// Null for a tag that is not a vehicle of either form, which callers use as their test.
std::shared_ptr<PoliceVehicleType> vehicleType(const DragableTag& tag) {
    const auto vehicle = tag.as<PoliceVehicleInstance>();
    return vehicle ? vehicle->ofType : tag.as<PoliceVehicleType>();
}

std::shared_ptr<EquipmentType> equipmentType(const DragableTag& tag) {
    const auto item = tag.as<EquipmentInstance>();
    return item ? item->ofType : tag.as<EquipmentType>();
}

QStringList vehicleLabelDesc(const PoliceVehicleType& type) {
    // The third figure counts places for the injured in a medical vehicle and seats for criminals
    // in the others.
    return {figure("management.vehiclelabel.speed", type.maxSpeed),
            figure("management.vehiclelabel.crew", type.teammembersSeats),
            figure("management.vehiclelabel.places",
                   type.type == "medical" ? type.placesInjuried : type.criminalsSeats)};
}

QStringList equipLabelDesc(const EquipmentType& type) {
    // Without damage there are no figures to show, so the description stands alone as a single
    // entry.
    if (type.damage == 0) return {toQt(type.description)};
    // fireSpeed is the time from shot to shot, so its inverse is shown, rounded to hundredths: 3
    // gives 33.33, then 33, then 0.33/s.
    const double shotsPerSecond = std::nearbyint(100.0 / type.fireSpeed) / 100;
    return {figure("Management.EquipmentLabel.Damage", type.damage),
            localized("Management.EquipmentLabel.FireSpeed", QString::number(shotsPerSecond) + "/s")};
}

QStringList memberLabelDesc(const TeamMember& member) {
    // Driving is shown for each member; the second figure depends on the service, and a member of
    // another type has driving alone.
    QStringList lines{percent("Management.TMemberLabel.Driving", member.drivingSkill)};
    if (member.type == "police")
        lines << percent("Management.TMemberLabel.Marksmanship", member.fighter->marksmanship);
    if (member.type == "medical") lines << percent("Management.TMemberLabel.firstaid", member.firstaid);
    if (member.type == "fire") lines << percent("Management.TMemberLabel.techskill", member.skill);
    return lines;
}

QString recoveryTime(const TeamMember& member) {
    const float missing = Fighter::kFullHealth - member.fighter->healthPoints;
    // Rounded up to whole duties: 25 missing points at 10 a duty take 3.
    return figure("memberPanel_injured", std::ceil(missing / TeamMember::hpRecoveryPerDuty));
}

QString injuryBadge(const DragableTag& tag) {
    // The dereference below relies on isInjured being true for members only. Exactly 50 health
    // points still give the lighter badge.
    if (!tag.isInjured()) return {};
    return tag.as<TeamMember>()->fighter->healthPoints < kHeavyInjuryBelow
               ? "Icons/PersonIcons/PersonIcon_HeavyInjured"
               : "Icons/PersonIcons/PersonIcon_Injured";
}

/// What kind of thing it is: "Police vehicle", "MEDIC".
QString heading(const DragableTag& tag) {
    if (vehicleType(tag)) return localized("vehicleType." + tag.service());
    if (equipmentType(tag)) return localized("equipmentType." + tag.service());
    if (tag.as<TeamMember>()) return localized("Instructions.Staff." + tag.service()).toUpper();
    // A building has no heading, and tagLook trims off the line break that would otherwise lead
    // its tooltip.
    return {};
}

}  // namespace

QVariantMap tagLook(const DragableTag& tag) {
    const GameLogicObject& thing = *tag.gameLogicObject;
    const auto member = tag.as<TeamMember>();
    QStringList portrait;
    // A member is shown by portrait layers and has an empty icon; for other things it is the other
    // way round.
    if (member) {
        for (const std::string& layer : portraitLayers(*member->appearance)) portrait << toQt(layer);
    }
    return {{"tag", QVariant::fromValue(tag)},
            {"name", toQt(thing.getName())},
            {"icon", member ? QString() : toQt(thing.getSprite())},
            {"portrait", portrait},
            {"service", toQt(tag.service())},
            {"rank", member ? member->appearance->rank : 0},
            {"badge", injuryBadge(tag)},
            {"tooltip", (heading(tag) + '\n' + toQt(thing.getTooltip())).trimmed()},
            // Zero leaves the tooltip its own width.
            {"tooltipWidth", member ? personTooltipWidth(*member) : 0}};
}

int personTooltipWidth(const TeamMember& member) {
    return member.fighter->healthPoints < Fighter::kFullHealth ? kInjuredTooltipWidth : kPersonTooltipWidth;
}

QString rowTitle(const DragableTag& tag) {
    // This covers buildings that stand in the city game; a building type on offer goes by its name
    // below.
    if (tag.as<InfrastructureInst>())
        return localized("Management.InfraLabel.InfraType." + tag.gameLogicObject->ofTypeId);
    const QString name = toQt(tag.gameLogicObject->getName());
    return tag.as<TeamMember>() ? name.toUpper() : name;
}

QString rowDetail(const DragableTag& tag) {
    const auto inOneLine = [](QStringList figures) {
        // Spaces inside a figure become unbreakable, and so does the one before the dot, which
        // leaves the space after the dot as the place to wrap. A lone entry, such as a
        // description, keeps its normal spaces and can wrap anywhere.
        if (figures.size() > 1)
            figures.replaceInStrings(" ", "\u00a0");  // a line breaks only between figures
        return figures.join("\u00a0· ");
    };
    if (const auto type = vehicleType(tag)) return inOneLine(vehicleLabelDesc(*type));
    if (const auto type = equipmentType(tag)) return inOneLine(equipLabelDesc(*type));
    if (const auto member = tag.as<TeamMember>()) {
        return inOneLine(memberLabelDesc(*member)) +
               (tag.isInjured() ? '\n' + recoveryTime(*member) : QString());
    }
    // A building whose mp is null gets an empty line.
    if (const auto building = tag.as<InfrastructureInst>())
        return building->mp ? toQt(building->mp->name).toUpper() : QString();
    // A building type in the shop ends up here.
    return toQt(tag.gameLogicObject->getTooltip());
}

}  // namespace Tovrane
