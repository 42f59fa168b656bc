/*
 * Handles leaving the game and judges how a city went. Questions go through ask, whose actions run
 * once the player answers, so a method here can return before the choice is made. The ways out to
 * the menu meet in goToMenu, which saves only when told to. In single-city mode checkIfSuccess and
 * updateShopsInSingleMode share the same helpers, so the next chapter's goods depend on the same
 * duty count and efficiency that end the city.
 */
#include "campaign/credits_manager.hpp"
#include "campaign/player_profile_manager.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/scene.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

void ask(const std::string& question, Action onOk, Action onCancel) {
    PopUpManager::instance->displayPopUp(question, std::move(onOk), std::move(onCancel));
}

bool hasServedItsDuties(const LevelData& game) {
    return game.globalStatistics.dutiesDone >= game.endCityAfterDuties;
}

// A game without end conditions passes.
bool isEfficientEnough(const LevelData& game) {
    const Statistics& totals = game.globalStatistics;
    return !game.endConditions ||
           totals.getEfficiency(totals.maxReputationToGet) >= game.endConditions->efficiency;
}

void appendMissing(std::vector<std::string>& ids, const std::vector<std::string>& more) {
    for (const std::string& id : more) {
        // Keeps the existing order and also skips repeats within more: a, b plus b, c, c gives a,
        // b, c.
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
}

/// The next load then starts from the chapter's checkpoint.
void deleteLastDutySave() {
    const auto file = PlayerProfileManager::oneCityLastSave(Preferences::cityID);
    std::error_code error;
    // With an error code given, remove does not throw, and a file that is not there is no error.
    // Other failures are only logged, and the caller carries on.
    std::filesystem::remove(file, error);
    if (error) Log::error("Cannot delete {}: {}", file.string(), error.message());
}

}  // namespace

void GameManager::QuitDuty() {
    if (gamePaused) return;
    // Taken before the clock is paused and copied into the actions below, so the game can go on at
    // its former pace. A rolling call resumes at kSlow whatever timeSpeed holds.
    const float speed = isRollingConversation() ? GameSpeed::kSlow : timeSpeed;
    SetTimeSpeedMx(GameSpeed::kPaused, isRollingConversation());
    gamePaused = true;
    const auto resume = [this, speed] { UnPauseGame(speed); };
    if (!tutorial().isRolling()) {
        ask(
            WendraxManager::Get("popup.message.quitDuty"), [this] { goToMenu(false); }, resume);
        return;
    }
    std::string question = WendraxManager::Get("tutorial.SURESKIP");
    // Keeps only the first question: "Skip it? More text" becomes "Skip it?". A text without a
    // question mark is kept whole and gets one at the end.
    if (tutorial().searchTutorialEnabled) question = question.substr(0, question.find('?')) + '?';
    ask(
        question, [this, speed] { TurnOffTutorial(speed); }, resume);
}

void GameManager::QuitManagement() {
    if (tutorial().isRolling()) {
        ask(WendraxManager::Get("tutorial.SURESKIP"), [] { tutorial().turnOffTutorial(); }, {});
    } else {
        // Management is left with a save, while QuitDuty passes false and so leaves the save made
        // by deploy as it is.
        ask(WendraxManager::Get("popup.message.quitToMenu"), [this] { goToMenu(true); }, {});
    }
}

void GameManager::goToMenu(bool save) {
    // Without a loaded game there is nothing to save and the menu opens directly. After a failed
    // save, confirming calls back with false, so saving is not tried again.
    if (save && levelData && !levelData->SaveXML()) {
        // Leaving at once would hide the failure and lose the game.
        ask(WendraxManager::Get("popup.message.quitUnsaved"), [this] { goToMenu(false); }, {});
        return;
    }
    startRoutine(loadMenu());
}

void GameManager::showUnlockedCity() {
    ScenarioManager::canShowUnlockedCity = true;
    goToMenu(false);
}

Routine GameManager::loadMenu() {
    TipManager::instance->displayLoaderWithTip(WendraxManager::Get("popup.loader.loading_menu"), true, true);
    co_await Engine::nextFrame();
    LevelData::isCareer = false;
    Engine::scene().load("Menu");
}

bool GameManager::checkIfFailure() {
    // A reputation of exactly 0 is not a failure. On failure, true comes back as soon as the
    // question is shown, before the player picks retry or menu.
    if (levelData->statistics.reputation >= 0) return false;
    const auto retry = [this] { startRoutine(TipManager::instance->levelLoadCoroutine()); };
    ask(WendraxManager::Get("popup.message.failedCity"), retry, [this] { goToMenu(false); });
    return true;
}

void GameManager::checkIfSuccess(const std::function<void()>& onEnd) {
    const LevelData& game = *levelData;
    switch (LevelData::careerMode) {
    case CareerModes::UNIQUE:
        if (hasServedItsDuties(game)) onEnd();
        break;
    case CareerModes::DAILYROUTINE:
        // No duty count is needed in this mode, and missing end conditions count as success.
        if (!game.endConditions || game.endConditions->checkReputation()) onEnd();
        break;
    case CareerModes::SINGLECITY:
        if (!hasServedItsDuties(game)) break;
        // Judged only after enough duties. Both answers to the failure question delete the last
        // duty save, so cancelling does not keep the failed city.
        if (isEfficientEnough(game)) {
            onEnd();
        } else {
            ask(
                WendraxManager::Get("popup.message.failedCity"), [this] { LoadCheckpoint(); },
                [this] { LoadToMenu(); });
        }
        break;
    }
}

void GameManager::LoadCheckpoint() {
    deleteLastDutySave();
    CreditsManager::instance->LoadChapterAnimation(levelData->globalStatistics.chapter, true);
}

void GameManager::LoadToMenu() {
    deleteLastDutySave();
    // Leaves without saving, since a save here would store the failed game again.
    goToMenu(false);
}

void GameManager::updateShopsInSingleMode() {
    LevelData& game = *levelData;
    if (!LevelData::isCareer || LevelData::careerMode != CareerModes::SINGLECITY) return;
    if (game.statistics.reputation < 0 || !hasServedItsDuties(game) || !isEfficientEnough(game)) return;
    const Campaign& campaign = PlayerProfileManager::profile().campaign;
    // The last chapter has no successor: with 5 chapters, chapter 4 looks up chapter 5, and
    // chapter 5 stops here.
    if (game.globalStatistics.chapter >= campaign.GetChaptersCount()) return;
    const auto next = campaign.getChapterByNumber(game.globalStatistics.chapter + 1);
    // Goods are merged into the lists already held, so calling this again adds nothing new.
    appendMissing(game.buyableEquipent, next->buyableEquipent);
    appendMissing(game.buyableVehicle, next->buyableVehicle);
}

}  // namespace Tovrane
