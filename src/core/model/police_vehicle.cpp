/*
 * Ties each vehicle to its type and its squad: prices and seats come from the type, while the
 * speed shown is the squad's, driver included. A vehicle without a squad shows only the type's
 * description.
 */
#include "core/model/police_vehicle.hpp"

#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"

#include <fmt/format.h>

#include <utility>

namespace Tovrane {

void PoliceVehicleType::buyThisType() {
    LevelData::require().buyVehicle(shared_from_this());
}

std::string PoliceVehicleType::getTooltip() const {
    return Text::toUpper(description);
}

PoliceVehicleInstance::PoliceVehicleInstance(std::shared_ptr<PoliceVehicleType> type)
    : ofType(std::move(type)) {
    ofTypeId = ofType->id;
}

std::string PoliceVehicleInstance::getTooltip() const {
    if (assignedTo == nullptr) return ofType->getTooltip();

    const int places = ofType->type == "medical" ? ofType->placesInjuried : ofType->criminalsSeats;
    return fmt::format(
        "{}\n\n{}\n{}\n{}\n{}\n\n{}", ofType->name,
        WendraxManager::Get("management.vehiclelabel.speed", static_cast<int>(assignedTo->getMaxSpeed())),
        WendraxManager::Get("management.vehiclelabel.crew", ofType->teammembersSeats),
        WendraxManager::Get("management.vehiclelabel.places", places),
        WendraxManager::Get("management.vehiclelabel.maintenance", getMaintenance()), ofType->getTooltip());
}

// assignedTo is cleared before the squad lets go, because unassignVehicle may destroy this very
// object; nothing here may touch a member afterwards.
void PoliceVehicleInstance::unassignThis() {
    if (PoliceSquad* squad = std::exchange(assignedTo, nullptr)) squad->unassignVehicle(*this);
}

// Integer division drops the remainder: a price of 2550 costs 25, one below 100 nothing.
int PoliceVehicleInstance::getMaintenance() const {
    constexpr int kDutiesPerPrice = 100;
    return ofType->price / kDutiesPerPrice;
}

void PoliceVehicleInstance::describe(XmlRecord& xml) {
    xml.field("ofTypeId", ofTypeId);
}

}  // namespace Tovrane
