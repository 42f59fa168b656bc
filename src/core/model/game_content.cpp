/*
 * Fills the three type catalogues that other code looks up by id. Buildings and equipment come
 * from the constant tables below, while vehicles are parsed from the text resource
 * `vehicleTypes2`. The lookups hand out shared pointers to the catalogue's own objects, so
 * everyone who asks for one id shares one type. The two shop queries also need a loaded city game,
 * because they start from the lists in LevelData, and they throw without one.
 */
#include "core/model/game_content.hpp"

#include <algorithm>
#include <array>

#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/resources.hpp"

namespace Tovrane {
namespace {

// loadInfrastructure() unpacks a row by position, so the order of these fields must match the
// names bound there.
struct BuildingRow {
    const char* id;
    const char* name;
    const char* description;
    int price;
    const char* homeFor;
};

// Unpacked by position in loadEquipment(). `price` and `damage` are both int, so swapping them
// here without changing the binding would still compile.
struct EquipmentRow {
    const char* id;
    const char* service;
    int price;
    const char* bonus;
    int damage;
    float secondsPerShot;
};

// clang-format off
constexpr auto kBuildings = std::to_array<BuildingRow>({
    {"i_station",     "Police Department", "", 500000, "police"},
    {"i_hospital",    "Hospital",          "", 700000, "medical"},
    {"i_firestation", "Fire Station",      "", 500000, "fire"},
    {"i_radar",       "SpeedCamera",       "", 150000, ""},
});

constexpr auto kEquipment = std::to_array<EquipmentRow>({
    {"e_tonfa",       "police",   200, "CRIMINAL", 10, 1},
    {"e_pistol",      "police",  1000, "none",     20, 1},
    {"e_rifle",       "police",  3000, "none",     20, 0.5f},
    {"e_vest",        "",        1500, "none",      0, 1},
    {"e_firstmedkit", "",        3000, "INJURED",   0, 1},
    {"e_techtools",   "",        3000, "TECH",      0, 1},
    {"e_knife",       "",           0, "none",     10, 1},
    {"e_baseball",    "",           0, "none",     15, 2},
    {"e_fist",        "",           0, "none",      5, 1},
    {"e_terminal",    "police",  3000, "CRIMINAL",  0, 1},
    {"e_defuse",      "police",  5000, "BOMB",      0, 1},
    {"e_taser",       "police",  3000, "none",      5, 0.05f},
    {"e_shotgun",     "police",  2000, "none",     60, 3},
    {"e_defib",       "",        5000, "INJURED",   0, 1},
    {"e_dog",         "police",  3000, "LOOK",     30, 3},
    {"e_firesuit",    "fire",    2500, "FIRE",      0, 1},
    {"e_exting",      "",        1000, "FIRE",      0, 1},
    {"e_firemask",    "fire",    2000, "none",      0, 1},
    {"e_chestcomp",   "medical", 3000, "INJURED",   0, 1},
    {"e_peppers",     "police",   500, "none",      7, 0.2f},
    {"e_riotcont",    "police",  2500, "none",      5, 0.25f},
    {"e_searchvest",  "",        3500, "SEARCH",    0, 1},
    {"e_drone",       "",        1500, "SEARCH",    0, 1},
    {"e_termo",       "",        2500, "SEARCH",    0, 1},
    {"e_nightvision", "police",  1000, "",          0, 1},
    {"e_searchdog",   "",        2000, "SEARCH",    0, 1},
});
// clang-format on

constexpr std::array kPackEquipment{"e_defuse",   "e_taser",      "e_shotgun",  "e_defib",     "e_dog",
                                    "e_firesuit", "e_exting",     "e_firemask", "e_chestcomp", "e_peppers",
                                    "e_riotcont", "e_searchvest", "e_drone",    "e_termo"};

/// A missing text is empty, but a vehicle has no default for a number.
template <class Number>
void readNumber(XmlRecord& row, const char* name, Number& value) {
    // Checked before reading, so that the error can name the absent attribute.
    if (!row.hasAttribute(name)) throw XmlError(fmt::format("a vehicle type lacks its \"{}\"", name));
    row.attribute(name, value);
}

// Builds one type from the attributes of a row. Texts may be absent, but the first absent number
// ends the whole load with an XmlError.
std::shared_ptr<PoliceVehicleType> readVehicle(XmlRecord& row) {
    auto vehicle = std::make_shared<PoliceVehicleType>();
    std::string patrols;
    row.attribute("id", vehicle->id);
    row.attribute("type", vehicle->type);
    readNumber(row, "armour", vehicle->armour);
    readNumber(row, "placesCriminals", vehicle->criminalsSeats);
    readNumber(row, "placesPolice", vehicle->teammembersSeats);
    readNumber(row, "placesInjuried", vehicle->placesInjuried);
    row.attribute("icon", vehicle->icon);
    readNumber(row, "maxInTeam", vehicle->maxInTeam);
    readNumber(row, "speed", vehicle->maxSpeed);
    readNumber(row, "acceleration", vehicle->acceleration);
    readNumber(row, "speedmodif", vehicle->speedModif);
    row.attribute("terrain", vehicle->terrain);
    readNumber(row, "visibility", vehicle->visibility);
    row.attribute("patrols", patrols);
    readNumber(row, "price", vehicle->price);
    row.attribute("bonus", vehicle->bonus);
    row.attribute("dlc", vehicle->dlc);
    readNumber(row, "upkeep", vehicle->upkeep);

    // The id has to be read by now, since it completes both text keys: id `abc` asks for
    // `management.vehicle.name.abc`. The texts are fetched once, so the type keeps what was
    // current when the table was loaded.
    vehicle->name = WendraxManager::Get("management.vehicle.name." + vehicle->id);
    vehicle->description = WendraxManager::Get("management.vehicle.description." + vehicle->id);
    vehicle->iconSprite = "Icons/Teams/" + vehicle->icon;
    // Only the exact text `YES` counts; `yes` or a missing attribute gives false.
    vehicle->patrols = patrols == "YES";
    return vehicle;
}

}  // namespace

void GameContent::InitializeSingleton() {
    loadAllTypes();
}

// The constant tables go first, so a vehicle table that throws leaves buildings and equipment
// already filled.
void GameContent::loadAllTypes() {
    loadInfrastructure();
    loadEquipment();
    loadVehicles(Engine::resources().text("vehicleTypes2"));
}

void GameContent::loadInfrastructure() {
    for (const auto& [id, typeName, description, price, homeFor] : kBuildings) {
        allTypeInfrastructure.Add(
            id, std::make_shared<InfrastructureType>(id, typeName, description, price, homeFor));
    }
}

void GameContent::loadEquipment() {
    for (const auto& [id, service, price, bonus, damage, secondsPerShot] : kEquipment) {
        allTypeEquipent.Add(
            id, std::make_shared<EquipmentType>(id, service, price, bonus, damage, secondsPerShot));
    }
}

void GameContent::loadVehicles(std::string_view table) {
    XmlRecord::read(table, nullptr, [this](XmlRecord& root) {
        const auto rows = root.child("vehicleTypes");
        // A missing element is an error, but an empty one passes and adds nothing.
        if (!rows) throw XmlError("the vehicle table has no <vehicleTypes>");
        for (auto& row : rows->children(nullptr)) {
            const auto vehicle = readVehicle(row);
            allTypeVehicle.Add(vehicle->id, vehicle);
        }
    });
    // Counts the whole catalogue, so after a further table the figure includes the vehicles loaded
    // earlier.
    Log::info("Loading vehicle types COMPLETE! types no: {}", allTypeVehicle.size());
}

std::shared_ptr<PoliceVehicleType> GameContent::getVehicleTypeById(const std::string& ofTypeId) const {
    return allTypeVehicle[ofTypeId];
}

std::shared_ptr<EquipmentType> GameContent::getEquipmentTypeById(const std::string& ofTypeId) const {
    return allTypeEquipent[ofTypeId];
}

std::shared_ptr<InfrastructureType> GameContent::getInfastructureTypeById(const std::string& ofTypeId) const {
    return allTypeInfrastructure[ofTypeId];
}

// Walks the catalogue instead of the shop list. The result therefore follows the catalogue's
// order, names a type once even if `buyableVehicle` repeats it, and leaves out ids that the
// catalogue does not know.
std::vector<std::string> GameContent::getUnlockedVehicles() const {
    const auto& onSale = LevelData::require().buyableVehicle;
    std::vector<std::string> ids;
    for (const auto& [id, vehicle] : allTypeVehicle) {
        // A type with a non-empty `dlc` is offered whatever the city's list says; one without it
        // must be named in that list.
        if (!vehicle->dlc.empty() || std::ranges::count(onSale, id) > 0) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> GameContent::getUnlockedEquipment() const {
    // A copy, so that the pack items never get into the city game's own list, which is saved.
    auto ids = LevelData::require().buyableEquipent;
    // Appended without a look at what is there already: a city list of 3 ids gives 17, and an id
    // that stands in both lists comes twice.
    ids.insert(ids.end(), kPackEquipment.begin(), kPackEquipment.end());
    return ids;
}

}  // namespace Tovrane
