#pragma once

#include "core/foundation/nice_dictionary.hpp"
#include "core/foundation/singleton.hpp"
#include "core/model/equipment.hpp"
#include "core/model/infrastructure.hpp"
#include "core/model/police_vehicle.hpp"
#include "engine/launch_reset.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Tovrane {

/// The catalogues of buildings, equipment and vehicles, and the pools of generated calls.
class GameContent : public Singleton<GameContent> {
public:
    enum class Pack { Ostmere, Trennhal };

    /// Whether a pack's archive is loaded and holds an asset. The content-pack manager sets it.
    static inline std::function<bool(Pack, const std::string& asset)> packHolds;

    /// These three throw the keyed map's error for an unknown id.
    std::shared_ptr<PoliceVehicleType> getVehicleTypeById(const std::string& ofTypeId) const;
    std::shared_ptr<EquipmentType> getEquipmentTypeById(const std::string& ofTypeId) const;
    std::shared_ptr<InfrastructureType> getInfastructureTypeById(const std::string& ofTypeId) const;

    /// What the shops offer: the city game's own lists and the items of the content packs.
    std::vector<std::string> getUnlockedVehicles() const;
    std::vector<std::string> getUnlockedEquipment() const;

    /// Each call appends the whole set again to one stored list, which callers keep and remove ids from.
    std::shared_ptr<std::vector<std::string>> getAllGenerableOnceConversations();
    std::shared_ptr<std::vector<std::string>> getAllGenerableConversations();
    /// Starts both stored lists anew.
    void groupConversations();
    /// The calls that open a sector search.
    static std::vector<std::string> getSearchConvIds();

    /// A stored city's name in the current language, else in English, else as the locals write it.
    /// Logs and gives none when the map is missing or damaged.
    static std::optional<std::string> getLocalizedName(const std::string& cityID);
    /// The value of the first tag of a map file's city that has the key `attribute`; none without one.
    /// Throws when the file cannot be read up to the end of its city.
    static std::optional<std::string> getValueFromXML(const std::filesystem::path& xmlPath,
                                                      const std::string& attribute);

    /// The three catalogues: buildings, equipment, then the vehicle table.
    void loadAllTypes();

    /// Adds the rows of a vehicle table. Throws XmlError at the first bad row; those before it stay.
    void loadVehicles(std::string_view table);

    NiceDictionary<std::shared_ptr<EquipmentType>> allTypeEquipent;
    NiceDictionary<std::shared_ptr<PoliceVehicleType>> allTypeVehicle;
    NiceDictionary<std::shared_ptr<InfrastructureType>> allTypeInfrastructure;

protected:
    void InitializeSingleton() override;

private:
    void loadInfrastructure();
    void loadEquipment();

    std::shared_ptr<std::vector<std::string>> generableConv_;
    std::shared_ptr<std::vector<std::string>> generableOnceConv_;

    static inline const Engine::LaunchReset launchReset_{packHolds};
};

}  // namespace Tovrane
