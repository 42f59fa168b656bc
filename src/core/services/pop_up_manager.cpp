/*
 * Fills in the state of a single message box and runs the action of whichever button is pressed.
 * Each way of opening a box sets up its buttons and the focus, then ends in showMessage, which
 * raises the flags the view reads. A press goes the other way: it looks up the button's stored
 * action, usually clears the box through hidePopUp, and then runs the action.
 */
#include "core/services/pop_up_manager.hpp"

#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"

namespace Tovrane {

using enum PopUpManager::Button;

// A request that meets a locked box is dropped together with its action, not queued.
void PopUpManager::displayPopUp(const std::string& message, Action onOk, bool active) {
    if (isLocked) return;
    if (!signInFailed) {
        addListenerToButton(Confirm, std::move(onOk));
        focused = Confirm;
        showMessage(message, true);
    }
    if (!active) {
        hideButtons({Cancel});
        isLocked = true;
    }
}

void PopUpManager::displayPopUp(const std::string& message, Action onOk, Action onCancel) {
    if (isLocked) return;
    // Cancel is set up first, and the call below passes `active` as true so that the one-button
    // form does not hide it again.
    addListenerToButton(Cancel, std::move(onCancel));
    displayPopUp(message, std::move(onOk), true);
}

void PopUpManager::displayPopUp(const std::string& message, Action onNext, Action onOk, Action onCancel,
                                bool active) {
    // Info is missing from this list on purpose: the overload with `onInfo` sets it just before it
    // calls this one. The lock is not looked at, so this box replaces even a locked one.
    hideButtons({Confirm, Cancel, A, B, C});
    offerIfGiven(Download, std::move(onNext));
    addListenerToButton(TryAgain, std::move(onOk));
    addListenerToButton(Exit, std::move(onCancel));
    focused = TryAgain;
    showMessage(message, true);
    if (!active) isLocked = true;
}

void PopUpManager::displayPopUp(const std::string& message, Action onInfo, Action onNext, Action onOk,
                                Action onCancel, bool active) {
    offerIfGiven(Info, std::move(onInfo));
    displayPopUp(message, std::move(onNext), std::move(onOk), std::move(onCancel), active);
}

void PopUpManager::displayPopUp(const std::string& message, const std::string& a, Action onA,
                                const std::string& b, Action onB, const std::string& c, Action onC) {
    hideButtons({Confirm, Cancel, Info, Download, TryAgain, Exit});
    // Worked out before `onC` is moved from below. A caption without an action still gives a
    // button, which merely closes the box.
    const bool hasThird = onC || !c.empty();
    state(A) = {true, a, std::move(onA)};
    state(B) = {true, b, std::move(onB)};
    state(C) = {hasThird, c, std::move(onC)};
    focused = A;
    showMessage(message, true);
}

void PopUpManager::displayPopUpWithHeader(const std::string& headerText, const std::string& headerImage,
                                          const std::string& message, const std::string& a, Action onA,
                                          const std::string& b, Action onB, const std::string& c,
                                          Action onC) {
    // Stays in force until hidePopUp resets it, as the call below leaves the header alone.
    header = Header{headerText, headerImage};
    displayPopUp(message, a, std::move(onA), b, std::move(onB), c, std::move(onC));
}

void PopUpManager::displayPopUpWithList(const std::string& message, Action onCancel) {
    cleanCitiesContainer();
    citiesListView = true;
    addListenerToButton(Cancel, std::move(onCancel));
    focused = Cancel;
    showMessage(message, true);
}

void PopUpManager::showMessage(const std::string& message, bool withBackground) {
    popUpText = message;
    alertPanel = true;
    if (withBackground) popUp = true;
}

// The text, the focus and the list entries stay behind; with citiesListView off, chooseEntry no
// longer reaches those entries.
void PopUpManager::hidePopUp() {
    alertPanel = popUp = citiesListView = showSaleWindow = isLocked = false;
    buttons_ = {};
    slot.reset();
    header.reset();
}

void PopUpManager::addListenerToButton(Button button, Action action) {
    state(button).shown = true;
    state(button).action = std::move(action);
}

void PopUpManager::press(Button which) {
    if (!alertPanel || !button(which).shown) return;
    // A copy: closing the box drops its actions, and the action may open the next box.
    const Action action = button(which).action;
    // Closing after the action would wipe out any box that the action had just opened.
    if (which != Info && which != Download) hidePopUp();
    if (action) Log::guarded(action);
}

void PopUpManager::chooseEntry(std::size_t index) {
    if (!citiesListView || index >= citiesContainer.size()) return;
    // Copied because the action may clear the list that holds it. The box stays open unless the
    // action closes it.
    if (const Action choose = citiesContainer[index].choose) Log::guarded(choose);
}

std::string PopUpManager::replaceValues(std::string_view key, std::string_view value1,
                                        std::string_view value2) {
    // "{1}" goes first, so a "{2}" inside `value1` is replaced too. "{1} of {2}" with "3" and "5"
    // gives "3 of 5".
    return Text::replaceAll(Text::replaceAll(WendraxManager::Get(key), "{1}", value1), "{2}", value2);
}

void PopUpManager::hideButtons(std::initializer_list<Button> buttons) {
    for (const Button which : buttons) state(which) = {};
}

void PopUpManager::offerIfGiven(Button button, Action action) {
    // Must be read before the move on the next line empties `action`.
    const bool given = static_cast<bool>(action);
    state(button) = {given, {}, std::move(action)};
}

}  // namespace Tovrane
