/*
 * Implements building types and the buildings bought from them. Buying makes an instance that
 * shares its type, enters it in the city game and starts its placement. Each describe() serves
 * both reading and writing, so one list of fields fixes the format in both directions.
 */
#include "core/model/infrastructure.hpp"

#include "citymap/map/map_point.hpp"
#include "core/duty/screens/management_screen.hpp"
#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "core/services/wendrax_manager.hpp"

namespace Tovrane {
namespace {

/// English comes from the catalogue itself; a language without a text of its own for it shows that too.
std::string translated(const std::string& key, const std::string& english) {
    if (WendraxManager::CurrentLocSet() == "en-US") return english;
    std::string translation = WendraxManager::Get(key);
    return translation.empty() ? english : translation;
}

}  // namespace

InfrastructureType::InfrastructureType(std::string id, std::string typeName, std::string about, int cost,
                                       std::string service)
    : name(std::move(typeName)), description(std::move(about)), homeFor(std::move(service)) {
    // Members of the base class cannot stand in the initialiser list above, so they are set here.
    ofTypeId = std::move(id);
    price = cost;
}

void InfrastructureType::buyThisType() {
    // shared_from_this() throws unless a shared_ptr already owns this type, as it does for those
    // in the catalogue.
    const auto building = std::make_shared<InfrastructureInst>(shared_from_this());
    LevelData::require().infrastructure.push_back(building);
    managementScreen().beginPlacement(building);
}

std::string InfrastructureType::getName() const {
    return translated("management.infrastructure.name." + ofTypeId, name);
}

std::string InfrastructureType::getTooltip() const {
    return description;
}

std::string InfrastructureType::getSprite() const {
    return "Icons/Objects/" + ofTypeId;
}

// i_hospital and i_radar have no colour of their own and get a default Color.
Color InfrastructureType::getColor() const {
    if (ofTypeId == "i_station") return {0.f, 0.4f, 1.f, 1.f};
    if (ofTypeId == "i_firestation") return {1.f, 0.1f, 0.1f, 1.f};
    return {};
}

// `price` is not stored, so a type that has been read back costs 0 until
// LevelData::restoreRelations() puts the catalogue's type in its place.
void InfrastructureType::describe(XmlRecord& xml) {
    xml.field("ofTypeId", ofTypeId);
    xml.field("name", name);
    xml.field("description", description);
    xml.field("homeFor", homeFor);
    xml.field("lat", lat);
    xml.field("lon", lon);
    xml.fieldIfSet("type", type);
}

InfrastructureInst::InfrastructureInst(std::shared_ptr<InfrastructureType> type) : ofType(std::move(type)) {
    // Copied because a loaded building finds its catalogue type again by this id. `type` must not
    // be null.
    ofTypeId = ofType->ofTypeId;
}

void InfrastructureInst::describe(XmlRecord& xml) {
    xml.field("ofTypeId", ofTypeId);
    xml.field("lat", lat);
    xml.field("lon", lon);
    if (auto point = xml.child("position")) {
        point->field("x", position.x);
        point->field("y", position.y);
        point->field("z", depth_);
    }
    xml.field("ofType", ofType);
    // A reader always looks for the element, but a writer asks for it only when there is a place,
    // since asking would create an empty one.
    if (auto place = xml.reading() || mp ? xml.child("mp") : std::nullopt) {
        if (!mp) mp = std::make_shared<MapPoint>();
        place->field("lat", mp->lat);
        place->field("lon", mp->lon);
        place->field("id", mp->id);
        place->field("name", mp->name);
    }
}

}  // namespace Tovrane
