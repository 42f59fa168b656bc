#include "campaign/campaign.hpp"

#include <algorithm>

#include "campaign/campaign_tables.hpp"
#include "campaign/level_data_generator.hpp"
#include "core/model/xml_record.hpp"
#include "incidents/calls/scenario_conversations.hpp"

namespace Tovrane {
namespace {

void append(std::vector<std::string>& list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

std::shared_ptr<LevelData> makeChapter(const CampaignTables::Chapter& chapter) {
    auto ld = LevelDataGenerator::generateCity(chapter.city);
    if (!chapter.calls.empty()) ld->scenarioConversations->conversationsSpec = chapter.calls;
    if (chapter.duties > 0) ld->endCityAfterDuties = chapter.duties;
    ld->endConditions->reputationBorder = chapter.reputationBorder;
    ld->endConditions->efficiency = chapter.efficiency;

    append(ld->buyableEquipent, chapter.shopEquipment);
    append(ld->buyableVehicle, chapter.shopVehicles);
    for (const auto& id : chapter.stockEquipment)
        ld->unassignedEquipent.push_back(EquipmentInstance::make(id));
    return ld;
}

}  // namespace

void Campaign::LoadChapters() {
    chapters_.clear();
    for (const auto& chapter : CampaignTables::chapters()) chapters_.push_back(makeChapter(chapter));
}

std::shared_ptr<LevelData> Campaign::getChapterByNumber(int number) const {
    return chapters_.at(static_cast<std::size_t>(number - 1));
}

int Campaign::indexOf(const std::string& cityId) const {
    const auto found = std::ranges::find(levelList, cityId, &Scenario::cityId);
    return found == levelList.end() ? -1 : static_cast<int>(found - levelList.begin());
}

void Campaign::describe(XmlRecord& xml) {
    xml.list("levelList", "Scenario", levelList);
}

}  // namespace Tovrane
