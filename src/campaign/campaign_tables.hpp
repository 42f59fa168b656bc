#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/level_data.hpp"
#include "incidents/calls/conversation_spec.hpp"

/// The hand-made data of the campaigns, as read from content/tables/campaign*.xml.
namespace Tovrane::CampaignTables {

using Ids = std::vector<std::string>;

struct Headcount {
    int police = 0;
    int medical = 0;
    int fire = 0;
};

/// What differs between a city's daily routine and its story.
struct Pace {
    int duties = 0;
    int callsMin = 0;
    int callsMax = 0;
    int incidentsMin = 0;
    int incidentsMax = 0;
    std::vector<ConversationSpec> calls;
};

struct City {
    std::string id;
    int cash = 0;
    float reputationBorder = 0;
    /// The scenario event; empty for none.
    std::string event;
    bool onlyListedIncidents = false;
    bool searchesAfterTutorial = false;
    bool detectives = false;
    /// One vehicle type per squad.
    Ids squads;
    Ids stockVehicles;
    Ids stockEquipment;
    Ids shopEquipment;
    Ids shopVehicles;
    Headcount staff;
    Headcount recruits;
    Pace daily;
    Pace story;
    std::vector<ReportPop> popularities;
};

/// A city's story with changes.
struct Chapter {
    std::string city;
    float reputationBorder = 0;
    int efficiency = 0;
    /// 0 and no calls leave the city's own.
    int duties = 0;
    std::vector<ConversationSpec> calls;
    /// Added to the city's.
    Ids stockEquipment;
    Ids shopEquipment;
    Ids shopVehicles;
};

/// None for a city outside the campaign.
std::optional<City> findCity(const std::string& cityId);
std::vector<Chapter> chapters();
std::vector<City> cities();

}  // namespace Tovrane::CampaignTables
