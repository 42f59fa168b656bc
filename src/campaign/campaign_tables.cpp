#include "campaign/campaign_tables.hpp"

#include <iterator>
#include <sstream>

#include "core/model/xml_record.hpp"
#include "engine/resources.hpp"

namespace Tovrane::CampaignTables {
namespace {

void forEachRow(const char* table, const XmlRecord::Description& read) {
    XmlRecord::read(Engine::resources().text(table), nullptr, [&](XmlRecord& root) {
        for (auto& row : root.children(nullptr)) read(row);
    });
}

template <class Value>
Value attributeOf(XmlRecord& row, const char* name) {
    Value value{};
    row.attribute(name, value);
    return value;
}

Ids words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Ids readIds(XmlRecord& row, const char* name) {
    std::string text;
    row.field(name, text);
    return words(text);
}

std::vector<ConversationSpec> readCalls(const XmlRecord& row) {
    std::vector<ConversationSpec> calls;
    for (auto& call : row.children("call")) {
        calls.push_back({attributeOf<std::string>(call, "id"), attributeOf<int>(call, "day"),
                         attributeOf<int>(call, "order"), words(attributeOf<std::string>(call, "without"))});
    }
    return calls;
}

Headcount readHeadcount(XmlRecord row) {
    return {attributeOf<int>(row, "police"), attributeOf<int>(row, "medical"), attributeOf<int>(row, "fire")};
}

Pace readPace(XmlRecord row) {
    return {
        .duties = attributeOf<int>(row, "duties"),
        .callsMin = attributeOf<int>(row, "callsMin"),
        .callsMax = attributeOf<int>(row, "callsMax"),
        .incidentsMin = attributeOf<int>(row, "incidentsMin"),
        .incidentsMax = attributeOf<int>(row, "incidentsMax"),
        .calls = readCalls(row),
    };
}

std::vector<ReportPop> readPopularities(const std::string& column) {
    std::vector<ReportPop> popularities;
    forEachRow("campaignPopularities", [&](XmlRecord& row) {
        if (!row.hasAttribute(column.c_str())) return;
        popularities.push_back({attributeOf<std::string>(row, "id"), attributeOf<int>(row, column.c_str())});
    });
    return popularities;
}

City readCity(XmlRecord& row) {
    return {
        .id = attributeOf<std::string>(row, "id"),
        .cash = attributeOf<int>(row, "cash"),
        .reputationBorder = attributeOf<float>(row, "reputationBorder"),
        .event = attributeOf<std::string>(row, "event"),
        .onlyListedIncidents = attributeOf<bool>(row, "onlyListedIncidents"),
        .searchesAfterTutorial = attributeOf<bool>(row, "searchesAfterTutorial"),
        .detectives = attributeOf<bool>(row, "detectives"),
        .squads = readIds(row, "squads"),
        .stockVehicles = readIds(row, "stockVehicles"),
        .stockEquipment = readIds(row, "stockEquipment"),
        .shopEquipment = readIds(row, "shopEquipment"),
        .shopVehicles = readIds(row, "shopVehicles"),
        .staff = readHeadcount(row.child("staff").value()),
        .recruits = readHeadcount(row.child("recruits").value()),
        .daily = readPace(row.child("daily").value()),
        .story = readPace(row.child("story").value()),
        .popularities = readPopularities(attributeOf<std::string>(row, "name")),
    };
}

Chapter readChapter(XmlRecord& row) {
    return {
        .city = attributeOf<std::string>(row, "city"),
        .reputationBorder = attributeOf<float>(row, "reputationBorder"),
        .efficiency = attributeOf<int>(row, "efficiency"),
        .duties = attributeOf<int>(row, "duties"),
        .calls = readCalls(row),
        .stockEquipment = readIds(row, "stockEquipment"),
        .shopEquipment = readIds(row, "shopEquipment"),
        .shopVehicles = readIds(row, "shopVehicles"),
    };
}

}  // namespace

std::optional<City> findCity(const std::string& cityId) {
    std::optional<City> city;
    forEachRow("campaignCities", [&](XmlRecord& row) {
        if (attributeOf<std::string>(row, "id") == cityId) city = readCity(row);
    });
    return city;
}

std::vector<City> cities() {
    std::vector<City> all;
    forEachRow("campaignCities", [&](XmlRecord& row) { all.push_back(readCity(row)); });
    return all;
}

std::vector<Chapter> chapters() {
    std::vector<Chapter> all;
    forEachRow("campaignChapters", [&](XmlRecord& row) { all.push_back(readChapter(row)); });
    return all;
}

}  // namespace Tovrane::CampaignTables
