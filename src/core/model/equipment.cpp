/*
 * Builds equipment types with their texts and pictures, and the single items made from them. An
 * item holds a shared pointer to its type and reads name, sprite, damage and firing time through
 * it. What it writes to a record is the type's id alone, so after loading ofType must be set
 * before those getters are used.
 */
#include "core/model/equipment.hpp"

#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Tovrane {
namespace {

std::string pictureOf(const std::string& id) {
    std::string picture = "Icons/Equipment/" + id;
    return Engine::resources().exists(picture) ? picture : "Icons/Equipment/default";
}

}  // namespace

// The class declares id before the other members, so it is already filled when name, description
// and icon are built from it. Declaring it later would break those lookups.
EquipmentType::EquipmentType(std::string typeId, std::string service, int cost, std::string taskCode,
                             int hitDamage, float secondsPerShot)
    : id(std::move(typeId)),
      name(WendraxManager::Get("management.equipment.name." + id)),
      description(WendraxManager::Get("management.equipment.description." + id)),
      type(std::move(service)),
      icon(pictureOf(id)),
      damage(hitDamage),
      fireSpeed(secondsPerShot),
      bonus(std::move(taskCode)) {
    // The price belongs to the base class, so it cannot stand in the initializer list.
    price = cost;
}

// Only adds the item to the unassigned ones; no money is taken here. The type must be owned by a
// shared_ptr, or shared_from_this throws.
void EquipmentType::buyThisType() {
    LevelData::require().unassignedEquipent.push_back(
        std::make_shared<EquipmentInstance>(shared_from_this()));
}

std::string EquipmentType::getTooltip() const {
    std::string text = Text::toUpper(description);
    if (type.empty())
        text += "\n" + WendraxManager::Get("management.equipment.description.universalEquipment");
    else if (type == "fire")
        text += "\n" + WendraxManager::Get("management.fire.equipment.description");
    else if (type == "medical")
        text += "\n" + WendraxManager::Get("management.med.equipment.description");
    // A type for any other service gets no extra line, just the description in capitals.
    return text;
}

// The type must not be null, because its id is read at once.
EquipmentInstance::EquipmentInstance(std::shared_ptr<EquipmentType> type) : ofType(std::move(type)) {
    ofTypeId = ofType->id;
}

std::shared_ptr<EquipmentInstance> EquipmentInstance::make(const std::string& typeId) {
    return std::make_shared<EquipmentInstance>(GameContent::instance->getEquipmentTypeById(typeId));
}

std::string EquipmentInstance::getTooltip() const {
    if (assignedToPoliceman == nullptr) return ofType->getTooltip();

    std::string text = ofType->name;
    if (ofType->damage > 0 && ofType->fireSpeed > 0) {
        // Rounds to two decimals: 0.3 seconds per shot gives 333.3, then 333, then 3.33 shots per
        // second. The test above keeps a zero out of the division.
        const double shotsPerSecond = std::nearbyint(100.0 / ofType->fireSpeed) / 100.0;
        text += "\n\n" + WendraxManager::Get("Management.EquipmentLabel.Damage", ofType->damage);
        text += "\n" + WendraxManager::Get("Management.EquipmentLabel.FireSpeed",
                                           fmt::format("{}/s", shotsPerSecond));
    }
    return text + "\n\n" + ofType->getTooltip();
}

void EquipmentInstance::unassignEquipPol() {
    if (assignedToPoliceman != nullptr) assignedToPoliceman->unassingEquipmentFromPoliceman(*this);
}

void EquipmentInstance::describe(XmlRecord& xml) {
    xml.field("ofTypeId", ofTypeId);
}

}  // namespace Tovrane
