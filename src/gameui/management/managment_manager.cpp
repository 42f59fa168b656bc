/*
 * Keeps the cards and the stock of the management screen in step with the squads and unassigned
 * things of the city game. fillScreen() builds them anew from LevelData, so a game must be loaded
 * before it runs. Later operations change the game and the screen together and then raise changed,
 * on which ManagementGUI refills its lists.
 */
#include "gameui/management/managment_manager.hpp"

#include "campaign/duty_summary.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"

namespace Tovrane {

void ManagmentManager::start() {
    music.start();
    startRoutine(loadAll());
}

void ManagmentManager::fillScreen() {
    // Without this a second fill would add the same squads and items again.
    clearScreen();
    const LevelData& game = LevelData::require();
    for (const auto& squad : game.squads) cards_.push_back(std::make_shared<SquadPanel>(squad));
    // Each item comes into the stock as one put in by hand does: its row goes on top and its panel opens.
    // The cards have handed in what the injured carried.
    for (const auto& item : game.unassignedEquipent) stock.setInResources({item});
    for (const auto& vehicle : game.unassignedVehicle) stock.setInResources({vehicle});
    cityName_ = GameContent::getLocalizedName(Preferences::cityID).value_or("");
    filled_ = true;
    changed.raise();
}

void ManagmentManager::clearScreen() {
    drag.cancelDrag();
    cards_.clear();
    stock.clear();
    filled_ = false;
    changed.raise();
}

bool ManagmentManager::validateTeams() {
    if (!Preferences::validateTeams) return true;
    bool allValid = true;
    // The operator &= does not stop at the first faulty card, so each card gets its marks.
    for (const auto& card : cards_) allValid &= card->markFaults();
    changed.raise();
    return allValid;
}

bool ManagmentManager::isShown() const {
    return filled_ && !placementShown_ &&
           GameManager::instance->shownScreen == GameManager::Screen::Management;
}

bool ManagmentManager::takesInput() const {
    return isShown() && !PopUpManager::instance->popUp && !DutySummary::instance->isShown();
}

std::string ManagmentManager::title() const {
    const Statistics& totals = LevelData::require().globalStatistics;
    const auto duties = [](int count) { return WendraxManager::Get("statistics.general.dutiesDone", count); };
    if (LevelData::isCareer && LevelData::careerMode == CareerModes::SINGLECITY) {
        return Text::toUpper(fmt::format("{}   {} {}   {}", cityName_,
                                         WendraxManager::Get("newChapter.textLabel"), totals.chapter,
                                         duties(totals.dutiesOneCityMode)));
    }
    return Text::toUpper(
        WendraxManager::Get("Management.Title.CityName", cityName_ + "   " + duties(totals.dutiesDone)));
}

std::shared_ptr<SquadPanel> ManagmentManager::addEmptySquadLabel() {
    auto card = cards_.emplace_back(std::make_shared<SquadPanel>(LevelData::require().createPoliceSquad()));
    changed.raise();
    return card;
}

// By value, since the card may be an entry that is erased.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ManagmentManager::removeSquad(std::shared_ptr<SquadPanel> card) {
    // A null card or one already removed ends here, before anything is touched.
    if (std::erase(cards_, card) == 0) return;
    // The drag ends before the squad is taken apart, while the lists it may put the thing back
    // into still exist.
    drag.cancelDrag();
    // Copies: each leaves the squad's list.
    for (const auto& vehicle : std::vector(card->policeSquad->vehicles)) {
        vehicle->unassignThis();
        stock.add({vehicle});
    }
    for (const auto& member : std::vector(card->policeSquad->members)) {
        member->unassignThis();
        stock.add({member});
    }
    std::erase(LevelData::require().squads, card->policeSquad);

    int number = 0;
    // Numbers follow the card order from 1: when 2 of 1, 2, 3 is removed, 3 becomes 2.
    for (const auto& other : cards_) other->policeSquad->squadNo = ++number;
    changed.raise();
}

void ManagmentManager::setSquadsIndex() {
    auto& squads = LevelData::require().squads;
    // The squads are overwritten in place, so this relies on both lists holding the same squads.
    // Cards A, C, B turn squads A, B, C into A, C, B. The double bound keeps the index inside the
    // shorter list.
    for (std::size_t index = 0; index < squads.size() && index < cards_.size(); ++index)
        squads[index] = cards_[index]->policeSquad;
}

void ManagmentManager::baseSummary() {
    DutySummary::instance->showSummary();
    // Set after showSummary(), so the flag ends up false whatever that call does to it.
    DutySummary::instance->canCheckConditions = false;
}

}  // namespace Tovrane
