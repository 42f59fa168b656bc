/*
 * Saves a city game as one XML document and loads it again. describe() lists the stored fields for
 * both directions; load() then calls restoreRelations(), because owner pointers and catalogue
 * types have to be set anew before the game can be used. SaveXML() chooses the file from the way
 * of play and hands the writing to Save().
 */
#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "core/model/save_failure.hpp"
#include "core/model/save_paths.hpp"
#include "core/model/xml_record.hpp"
#include "core/services/preferences.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "incidents/calls/scenario_conversations.hpp"

#include <fmt/format.h>

namespace Tovrane {
namespace {

constexpr const char* kRoot = "LevelData";

// `careerMode` counts only when `isCareer` is set; a free game ignores it.
std::filesystem::path savePathOf(const std::string& cityId) {
    if (!LevelData::isCareer) return SavePaths::freeGame(cityId);
    if (LevelData::careerMode == CareerModes::UNIQUE) return SavePaths::story(cityId);
    if (LevelData::careerMode == CareerModes::DAILYROUTINE) return SavePaths::dailyRoutine(cityId);

    // In SINGLECITY the first save creates the checkpoint. Once that file exists, later saves go
    // to the last-save file, so the checkpoint is not overwritten.
    const auto checkpoint = SavePaths::oneCityCheckpoint(cityId);
    return Files::exists(checkpoint) ? SavePaths::oneCityLastSave(cityId) : checkpoint;
}

void relink(EquipmentInstance& item) {
    item.ofType = GameContent::instance->getEquipmentTypeById(item.ofTypeId);
}

void relink(PoliceVehicleInstance& vehicle) {
    vehicle.ofType = GameContent::instance->getVehicleTypeById(vehicle.ofTypeId);
}

void relink(InfrastructureInst& building) {
    building.ofType = GameContent::instance->getInfastructureTypeById(building.ofTypeId);
}

void relink(TeamMember& member) {
    // A plain pointer back to the owner. It stays valid because members are held by shared_ptr and
    // do not move when a list grows.
    member.fighter->fighter = &member;
    for (const auto& item : member.carried()) {
        // The type is looked up first, so the item already has it when the member takes it up.
        relink(*item);
        member.assignEquipmentToMember(*item);
    }
}

// Sets the squad as owner of its members and vehicles and gives each its catalogue type. Free
// members and vehicles are relinked without this step, so their `assignedTo` is not touched.
void relink(PoliceSquad& squad) {
    for (const auto& member : squad.members) {
        member->assignedTo = &squad;
        relink(*member);
    }
    for (const auto& vehicle : squad.vehicles) {
        vehicle->assignedTo = &squad;
        relink(*vehicle);
    }
    // Only a squad without a stored voice gets one, chosen by its first member; an empty squad has
    // no member to ask and stays without.
    if (squad.getVoiceId().empty() && !squad.members.empty()) squad.chooseVoice(*squad.members.front());
}

// The relink() overloads must stand above this template, where its call looks them up. No entry
// may be null.
template <class Record>
void relinkAll(const std::vector<std::shared_ptr<Record>>& records) {
    for (const auto& record : records) relink(*record);
}

}  // namespace

void ReportPop::describe(XmlRecord& xml) {
    xml.attribute("id", id);
    xml.attribute("pop", pop);
}

// The names are the saved format, odd spellings included: renaming one here would cut off the
// value stored in existing saves.
void LevelData::describe(XmlRecord& xml) {
    xml.attribute("cityId", cityId);
    xml.list("squads", "PoliceSquad", squads);
    xml.list("unassignedPoliceman", "TeamMember", unassignedPoliceman);
    xml.list("unassignedEquipent", "EquipmentInstance", unassignedEquipent);
    xml.list("unassignedVehicle", "PoliceVehicleInstance", unassignedVehicle);
    xml.list("infrastructure", "InfrastructureInst", infrastructure);
    xml.field("cash", cash);
    xml.list("recruitablePoliceman", "TeamMember", recruitablePoliceman);
    xml.list("buyableEquipent", buyableEquipent);
    xml.list("buyableVehicle", buyableVehicle);
    xml.list("buyableInfrastructure", "InfrastructureType", buyableInfrastructure);
    xml.child("reportTypes");  // part of the format, but always empty
    xml.field("statistics", statistics);
    xml.field("globalStatistics", globalStatistics);
    xml.field("scenarioConversations", scenarioConversations);
    xml.fieldIfSet("scenarioEventid", scenarioEventid);
    xml.list("eventsLog", "EventLog", eventsLog);
    xml.field("answerCalls", answerCalls);
    xml.field("baseIncome", baseIncome);
    xml.field("endCityAfterDuties", endCityAfterDuties);
    xml.field("endConditions", endConditions);
    xml.list("generatedFaces", generatedFaces);
    xml.field("callTimesMin", callTimesMin);
    xml.field("callTimesMax", callTimesMax);
    xml.field("reportTimesMin", reportTimesMin);
    xml.field("reportTimesMax", reportTimesMax);
    xml.list("reportPopularities", "ReportPop", reportPopularities);
    xml.field("succeedDutyInRow", succeedDutyInRow);
    xml.field("difficulty", difficulty);
    xml.field("showRateUs", showRateUs);
}

std::string LevelData::toXml() {
    return XmlRecord::write(kRoot, [this](XmlRecord& xml) { describe(xml); });
}

std::shared_ptr<LevelData> LevelData::load(const std::filesystem::path& path) {
    // Filled as a separate object, so a failed load leaves the running game as it was.
    auto game = std::make_shared<LevelData>();
    try {
        XmlRecord::readFile(path, kRoot, [&](XmlRecord& xml) { game->describe(xml); });
        // Inside the try as well, so an id that the catalogues lack also ends as a
        // DamagedSaveError naming the file.
        game->restoreRelations();
    } catch (const std::exception& error) {
        throw DamagedSaveError(
            fmt::format("The saved game {} cannot be read: {}", path.string(), error.what()));
    }
    return game;
}

void LevelData::restoreRelations() {
    relinkAll(squads);
    relinkAll(unassignedPoliceman);
    relinkAll(recruitablePoliceman);
    relinkAll(unassignedEquipent);
    relinkAll(unassignedVehicle);
    relinkAll(infrastructure);

    // The shops would otherwise fail only later, and a building type is stored without its price.
    const GameContent& content = *GameContent::instance;
    // The result is dropped on purpose; the lookup is made for the exception that an unknown id
    // throws.
    for (const auto& id : buyableEquipent) content.getEquipmentTypeById(id);
    for (const auto& id : buyableVehicle) content.getVehicleTypeById(id);
    // Replaces the whole stored type by the catalogue's, found by its id, which brings the price
    // back.
    for (auto& type : buyableInfrastructure) type = content.getInfastructureTypeById(type->ofTypeId);
}

bool LevelData::Save(const std::filesystem::path& path) {
    try {
        // The document is complete before write() is called, so a failure while building it cannot
        // touch the old file, and it is reported like a failed write.
        Files::write(path, toXml());
    } catch (const std::exception& error) {
        reportSaveFailure(error);
        return false;
    }
    Log::info("Save made at {}", path.string());
    return true;
}

bool LevelData::SaveXML() {
    std::filesystem::path path;
    try {
        // Goes by the city in Preferences, not by this object's `cityId`. Finding the path can
        // throw too, hence a catch of its own.
        path = savePathOf(Preferences::cityID);
    } catch (const std::exception& error) {
        reportSaveFailure(error);
        return false;
    }
    if (!Save(path)) return false;

    // Reached only after a successful save, so a failed one does not change which city and mode
    // count as last played. Both the values in memory and the stored preferences are updated.
    Preferences::lastCityID = Preferences::cityID;
    Preferences::isCareerMode = isCareer;
    Engine::prefs().setString("lastCityID", Preferences::lastCityID);
    Engine::prefs().setSwitch("isCareerMode", isCareer);
    return true;
}

}  // namespace Tovrane
