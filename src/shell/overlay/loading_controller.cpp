/*
 * Copies the state of the current TipManager into the properties that QML shows, and passes the
 * player's touches back to it. refresh() compares each value as it copies and emits one signal if
 * anything differs. The touches change only the manager, so their effect shows after the next
 * refresh.
 */
#include "shell/overlay/loading_controller.hpp"

#include "core/services/pop_up_manager.hpp"
#include "core/services/tip_manager.hpp"
#include "widgets/assign.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {

void LoadingController::refresh() {
    const TipManager* tips = TipManager::instance;
    // Without a manager the three flags turn false, which hides both the loader and the tip. Later
    // uses of tips rely on this, as a true flag implies a manager.
    bool differs = assign(loading_, tips && tips->loader);
    differs |= assign(abortable_, tips && tips->abortButton);
    differs |= assign(tipShown_, tips && tips->tip);
    // A hidden loader keeps its last text.
    if (loading_) differs |= assign(message_, toQt(tips->loaderText));
    if (tipShown_) {
        differs |= assign(tipButtonsShown_, tips->buttonsVisible);
        differs |=
            assign(tipHeading_,
                   toQt(PopUpManager::replaceValues("tipoftD.heading", std::to_string(TipManager::lastTipId),
                                                    std::to_string(TipManager::numberOfTips))));
        differs |= assign(tipTitle_, toQt(TipManager::tipTitle()));
        differs |= assign(tipText_, toQt(TipManager::tipDesc()));
        differs |= assign(tipPicture_, toQt(TipManager::tipImage()));
    }
    if (differs) Q_EMIT changed();
}

void LoadingController::abort() {
    if (TipManager::instance) TipManager::instance->abortRequested.raise();
}

void LoadingController::nextTip() {
    if (TipManager::instance) TipManager::instance->nextTip();
}

void LoadingController::previousTip() {
    if (TipManager::instance) TipManager::instance->prevTip();
}

void LoadingController::closeTip() {
    if (TipManager::instance) TipManager::instance->changeTipStateOn(false);
}

}  // namespace Tovrane
