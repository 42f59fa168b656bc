/*
 * Rebuilds the rows of every marker list from the state of the rules, once for each refresh that
 * MapView's frame routine makes. Each function above refreshMarkers reads one kind of object and
 * returns plain rows, and setRows hands them to the model that QML reads. Rows carry a key made
 * from their object, by which the gesture calls find incidents, buildings and units again. Nothing
 * is kept here between frames except what the models and snowing_ hold.
 */
#include "citymap/client/localization_follow_component.hpp"
#include "citymap/map_base.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/infrastructure.hpp"
#include "core/model/police_squad.hpp"
#include "core/model/police_vehicle.hpp"
#include "field/units/movement/base_follower.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "gameui/map/map_keys.hpp"
#include "gameui/map/map_view.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/report_type.hpp"
#include "incidents/search/search_area.hpp"
#include "widgets/assign.hpp"
#include "widgets/qt_text.hpp"

#include <algorithm>
#include <array>

namespace Tovrane {
namespace {

using Rows = KeyedListModel::Rows;

QPointF placeOf(const Engine::SceneObject& object) {
    return {object.position().x, object.position().y};
}

/// The services that a picture such as "Icons/Reports/polmed" stands for; none for any other picture.
QStringList servicesOf(std::string_view icon) {
    constexpr std::pair<std::string_view, const char*> kSyllables[]{
        {"pol", "police"}, {"med", "medical"}, {"fire", "fire"}};
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    icon.remove_prefix(icon.rfind('/') + 1);
    QStringList services;
    // Each syllable is tried once, in the table's order. "polmed" loses "pol", then "med", and
    // gives police and medical. "medpol" loses only "med", because "pol" had its turn before.
    for (const auto& [syllable, service] : kSyllables) {
        if (!icon.starts_with(syllable)) continue;
        icon.remove_prefix(syllable.size());
        services.append(service);
    }
    // Whatever is left over shows that the name isn't made of syllables alone: "police" leaves
    // "ice" and so gives no service, though "pol" matched.
    return icon.empty() ? services : QStringList();
}

Rows buildingRows(const GameManager& game) {
    Rows rows;
    for (const auto& building : game.infastructureList) {
        if (!building) continue;
        // The show-all switch hides only the pin: the building stays where a unit can be sent.
        rows.append({{"key", mapKey(*building)},
                     {"place", placeOf(*building)},
                     {"name", toQt(building->infrastructure->getName())},
                     {"icon", toQt(building->icon)},
                     {"service", toQt(building->infrastructure->ofType->homeFor)},
                     {"pinShown", building->pinShown}});
    }
    return rows;
}

Rows sectorRows(const GameManager& game) {
    Rows rows;
    for (const auto& report : game.reportList) {
        if (!report) continue;
        for (const auto& cell : report->searchCells) {
            // An active cell shows while its report's search is highlighted, and also without that
            // for as long as it is animating.
            if (!cell || !cell->isActive() || !(report->searchHighlighted || cell->animating)) continue;
            rows.append({{"key", mapKey(*cell)},
                         {"place", placeOf(*cell)},
                         {"side", SearchArea::kSide},
                         {"searched", cell->animating}});
        }
    }
    return rows;
}

Rows incidentRows(const GameManager& game) {
    Rows rows;
    for (const auto& report : game.reportList) {
        // A hidden report gets no incident row, but sectorRows doesn't ask about this, so its
        // cells can still show.
        if (!report || report->hided) continue;
        const auto& incident = report->reportInstance;
        rows.append({{"key", mapKey(*report)},
                     {"place", placeOf(*report)},
                     {"name", toQt(incident->ofType->name)},
                     {"icon", toQt(report->visual.icon)},
                     {"services", servicesOf(report->visual.icon)},
                     {"front", report->pinTag.depth < 0},
                     {"opened", game.DisplayedReport == incident},
                     {"waiting", std::ranges::count(game.queuedReportsList, incident) > 0},
                     {"blinks", report->visual.blinks},
                     {"orderBlinks", report->visual.orderBlinks}});
    }
    return rows;
}

Rows effectRows() {
    // The order must follow the enum's values. A kind beyond the table makes at() throw, which
    // ends this frame's refresh before stepped is emitted.
    constexpr std::array kNames{"march", "riot", "blaze", "festival"};  // by MapEffect::Kind
    Rows rows;
    for (const MapEffect& effect : ScenarioEventBehaviour::instance->effects) {
        if (!effect.marker) continue;
        const QString kind = kNames.at(static_cast<std::size_t>(effect.kind));
        // The kind is part of the key because one marker may carry several effects, and each needs
        // a row of its own.
        const QVariantMap row{
            {"key", mapKey(*effect.marker) + kind}, {"place", placeOf(*effect.marker)}, {"kind", kind}};
        // Two effects of the same kind on one marker give equal rows, of which only the first is
        // kept, so that no key appears twice.
        if (!rows.contains(row)) rows.append(row);
    }
    return rows;
}

Rows deviceRows() {
    const auto& follower = LocalizationFollowComponent::instance;
    if (!follower || !follower->pointer) return {};
    // There is at most one device, so a fixed key will do.
    return {{{"key", "device"}, {"place", QPointF(follower->pointer->x, follower->pointer->y)}}};
}

QString sirenOf(const PoliceVisual& visual) {
    switch (visual.syrene) {
    case PoliceVisual::Syrene::Blue: return QStringLiteral("blue");
    case PoliceVisual::Syrene::Red: return QStringLiteral("red");
    case PoliceVisual::Syrene::None: break;
    }
    return {};
}

/// Units that are parked on one spot would hide one another, so they are drawn side by side.
class Parking {
public:
    /// How many were parked there before this one.
    int slotOf(PoliceBase& unit) {
        // A unit that is lifted or has a route line isn't parked: it gets slot 0 and takes no
        // place from the others.
        if (unit.pinTag.height > 0 || unit.Follower()->routeLine()) return 0;
        // Distance is measured to the unit that opened the spot, not to the nearest neighbour.
        // Units at 0, 1.4 and 2.8 along a line get slots 0, 1 and 0, as the third is too far from
        // the first and opens a spot of its own.
        const auto spot = std::ranges::find_if(
            spots_, [&](const Spot& taken) { return distance(taken.place, unit.position()) < kSameSpot; });
        // The count before this unit is its slot: the second unit on a spot gets 1, the third 2.
        if (spot != spots_.end()) return spot->units++;
        spots_.push_back({unit.position(), 1});
        return 0;
    }

private:
    static constexpr float kSameSpot = 1.5f;  // world units

    struct Spot {
        Vec2 place;
        int units;
    };
    std::vector<Spot> spots_;
};

Rows unitRows(const GameManager& game) {
    Rows rows;
    // Made anew for each pass, so slots follow the order of policeList, and when a parked unit
    // leaves, those listed after it on that spot move up. slotOf counts the unit it is asked
    // about, so call it just once per unit.
    Parking parking;
    for (const auto& unit : game.policeList) {
        if (!unit || !unit->isActive()) continue;
        const PoliceVisual& visual = unit->visual;
        rows.append({{"key", mapKey(*unit)},
                     {"place", placeOf(*unit)},
                     {"name", toQt(unit->squad->vehicleType().getName())},
                     {"number", unit->squad->squadNo},
                     {"icon", toQt(visual.icon)},
                     {"service", toQt(unit->squad->service())},
                     {"lift", unit->pinTag.height},
                     {"slot", parking.slotOf(*unit)},
                     {"front", unit->pinTag.depth < 0},
                     {"selected", visual.isSelected},
                     {"interactable", unit->interactable},
                     {"status", visual.statusShown ? toQt(visual.statusIcon()) : QString()},
                     {"siren", sirenOf(visual)},
                     {"seats", visual.seats},
                     {"seatsTaken", visual.seatsTaken},
                     {"speech", visual.textFeedShown ? toQt(visual.textFeed) : QString()}});
    }
    return rows;
}

}  // namespace

// Needs GameManager and MapBase to exist. While the map base is inactive, the lists of sectors,
// incidents, units and effects are emptied rather than left with their last rows; buildings and
// the device are shown regardless.
void MapView::refreshMarkers() {
    const GameManager& game = *GameManager::instance;
    const bool onDuty = MapBase::instance->isActive();
    buildings_.setRows(buildingRows(game));
    sectors_.setRows(onDuty ? sectorRows(game) : Rows());
    incidents_.setRows(onDuty ? incidentRows(game) : Rows());
    units_.setRows(onDuty ? unitRows(game) : Rows());
    effects_.setRows(onDuty ? effectRows() : Rows());
    device_.setRows(deviceRows());
    // Off duty it counts as not snowing, whatever the scenario says.
    if (assign(snowing_, onDuty && ScenarioEventBehaviour::instance->snowing)) Q_EMIT snowingChanged();
}

}  // namespace Tovrane
