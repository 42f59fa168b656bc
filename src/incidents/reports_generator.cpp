/*
 * Loads the incident types and runs the random side of a duty. checkForNewReport counts down to
 * the next incident, and getNewRandomReport then draws a type weighted by popularity and wraps it
 * in a report. The draw takes a ticket below popularitySum and walks the table, so the sum and the
 * weights belong together. Reports are handed a pointer to the type held in the table, not a copy
 * of the row.
 */
#include "incidents/reports_generator.hpp"

#include "citymap/city_data.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/preferences.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "incidents/report_instance.hpp"

#include <pugixml.hpp>

namespace Tovrane {
namespace {

/// A newcomer to a free game meets no search before the lesson on searching.
bool awaitsSearchLesson() {
    const LevelData* game = LevelData::current();
    // Without a current game the player counts as a newcomer too, unless this is a career.
    return !Preferences::searchTutorialCompleted && !LevelData::isCareer &&
           (!game || game->globalStatistics.dutiesDone == 0);
}

}  // namespace

ReportsGenerator::ReportsGenerator() {
    LoadReportsTypes(Engine::resources().text(Preferences::reportsDB));
    // The first incident comes within a few game seconds; later ones follow the level's own
    // interval.
    timeToNextGeneration = static_cast<float>(Engine::random().between(3, 6));
    if (!awaitsSearchLesson()) return;
    for (const auto& [id, type] : reportTypes) {
        if (type->type == ReportKind::kSearch) type->popularity = 0;
    }
}

void ReportsGenerator::LoadReportsTypes(std::string_view table) {
    Log::info("Loading report types... \n ");
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(table.data(), table.size()); !parsed) {
        Log::error("The report types do not read: {}", parsed.description());
    }
    // A damaged row ends the table there; the rows before it are kept, so the game plays on with them.
    try {
        // A null pugixml node has no children, so a table without this element simply adds no
        // types.
        for (const pugi::xml_node& row : document.document_element().child("reportTypes").children()) {
            // Skips comments and stray text between the rows.
            if (row.type() != pugi::node_element) continue;
            const auto type = std::make_shared<ReportType>(row);
            reportTypes.Add(type->id, type);
        }
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
    }
    // Outside the try block, so that the sum covers the rows kept before a failure.
    updatePopularity();
    Log::info("Loading report types COMPLETE! types no: {} pop sum: {}", reportTypes.size(), popularitySum);
}

void ReportsGenerator::updatePopularity() {
    popularitySum = 0;
    for (const auto& [id, type] : reportTypes) popularitySum += type->popularity;
}

void ReportsGenerator::setPopularities() {
    const LevelData& game = LevelData::require();
    if (game.reportsNullPopulatities) {
        // With everything at zero first, only the types listed below can be drawn. Otherwise the
        // list just overrides single entries.
        for (const auto& [id, type] : reportTypes) type->popularity = 0;
    }
    // An unknown id ends the list, but must not keep the duty from starting.
    Log::guarded([&] {
        for (const ReportPop& entry : game.reportPopularities) {
            reportTypes[entry.id]->popularity = entry.pop;
            Log::info("{} popularity: {}", entry.id, entry.pop);
        }
    });
    // Runs after the guarded block, so that entries applied before a failure are counted.
    updatePopularity();
}

bool ReportsGenerator::checkForNewReport() {
    constexpr std::size_t kInstantQueueLength = 2;
    // Game seconds off the interval's bounds for each step of difficulty.
    constexpr float kShortestCut = 3;
    constexpr float kLongestCut = 5;

    const GameManager& duty = *GameManager::instance;
    // Keeps two incidents waiting and leaves the countdown untouched.
    if (Preferences::instantReports) return duty.queuedReportsList.size() < kInstantQueueLength;
    const LevelData& game = *duty.levelData;
    // Difficulty 1.5 with 4 units allows for 6 incidents, so a seventh on the map stops new ones.
    // The countdown stands still meanwhile, since the return comes before the subtraction.
    const bool swamped = game.difficulty * static_cast<float>(duty.policeList.size()) <
                         static_cast<float>(duty.reportList.size());
    if (swamped || duty.isWindingDown()) return false;

    timeToNextGeneration -= duty.getGameTimeDelta();
    if (timeToNextGeneration >= 0) return false;
    // Difficulty 1 leaves the bounds alone. At difficulty 3, bounds of 30 and 60 become 24 and 50.
    const float steps = game.difficulty - 1;
    timeToNextGeneration =
        Engine::random().range(static_cast<float>(game.reportTimesMin) - kShortestCut * steps,
                               static_cast<float>(game.reportTimesMax) - kLongestCut * steps);
    return true;
}

std::shared_ptr<ReportType> ReportsGenerator::getNewReportType() const {
    // With popularities 5, 0 and 3 and a draw of 0.75 the ticket is 6: less 5 it is 1, the second
    // type is passed over, and 1 is below 3, so the third is taken.
    int ticket = static_cast<int>(Engine::random().value() * static_cast<float>(popularitySum));
    for (const auto& [id, type] : reportTypes) {
        if (ticket < type->popularity) {
            // A type without a place ends the draw instead of passing the ticket on, which would
            // favour its neighbour in the table.
            return type->poi.empty() || !CityData::instance->places(type->poi).empty() ? type : nullptr;
        }
        ticket -= type->popularity;
    }
    return nullptr;
}

std::shared_ptr<ReportInstance> ReportsGenerator::getNewRandomReport() const {
    constexpr int kMostDraws = 100;
    // A draw may come up empty, so it is repeated. If all of them do, the caller gets null.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        if (auto type = getNewReportType()) return std::make_shared<ReportInstance>(std::move(type));
    }
    return nullptr;
}

std::shared_ptr<ReportInstance> ReportsGenerator::newReportByID(const std::string& id) const {
    if (const auto* type = reportTypes.find(id)) return std::make_shared<ReportInstance>(*type);
    Log::error("No such ID! {}", id);
    return nullptr;
}

}  // namespace Tovrane
