/*
 * Keeps the state of the loading overlay and the tip window, and starts the game scene behind
 * them. The ways to show a tip all end in displayTip, which records the number in lastTipId; the
 * title, text and picture are then looked up from that number. The dimmed background belongs to
 * PopUpManager, whose instance must therefore exist.
 */
#include "core/services/tip_manager.hpp"

#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"

namespace Tovrane {

void TipManager::displayLoaderWithTip(const std::string& message, bool showTip, bool changeTip) {
    PopUpManager::instance->popUp = true;
    loader = true;
    loaderText = message;
    if (showTip) displayTip(changeTip ? 0 : lastTipId);
}

void TipManager::displayTip(int id) {
    if (!Preferences::showTotd) return;
    // "totd" holds the last tip picked here. While it is 0, tip 1 comes first; after that the
    // choice is random.
    if (id == 0) {
        id = Engine::prefs().getInt("totd") == 0 ? 1 : Engine::looksRandom().between(1, numberOfTips);
        Engine::prefs().setInt("totd", id);
    }
    lastTipId = id;
    tip = true;
}

void TipManager::nextTip() {
    // Wraps round: 31 leads to 1.
    displayTip(lastTipId == numberOfTips ? 1 : lastTipId + 1);
}

void TipManager::prevTip() {
    // Also covers 0, when no tip has been shown yet: both 0 and 1 lead to 31.
    displayTip(lastTipId <= 1 ? numberOfTips : lastTipId - 1);
}

void TipManager::changeTipStateOn(bool state) {
    if (state) {
        displayTip(lastTipId);
    } else {
        tip = false;
        tipClosed.raise();
    }
    setButtonsVisible(state);
    // With tips switched off no window opens, and a dimmed screen would have no way out.
    PopUpManager::instance->popUp = state && tip;
}

std::string TipManager::tipTitle() {
    return WendraxManager::Get(fmt::format("tipoftD.totd_{}.title", lastTipId));
}

std::string TipManager::tipDesc() {
    return WendraxManager::Get(fmt::format("tipoftD.totd_{}.desc", lastTipId));
}

std::string TipManager::tipImage() {
    const std::string own = fmt::format("Icons/TipOfTheDayIcon/totd_{}", lastTipId);
    return Engine::resources().exists(own) ? own : "Icons/TipOfTheDayIcon/totd_0";
}

Routine TipManager::levelLoadCoroutine() {
    displayLoaderWithTip(WendraxManager::Get("popup.loader.loading"), true, true);
    // Lets a frame pass so that the overlay can appear before loading begins.
    co_await Engine::nextFrame();
    Engine::scene().load("Game");
    while (Engine::scene().isLoading()) co_await Engine::nextFrame();
}

}  // namespace Tovrane
