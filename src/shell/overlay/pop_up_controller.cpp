/*
 * Mirrors the current PopUpManager for QML and sends the player's answers back to it. refresh()
 * copies the flags and texts, and turns the visible buttons and the list entries into rows for two
 * models. Each button row carries the number of its enum value as its key, which is the form that
 * press() takes, so QML needs no knowledge of the enum.
 */
#include "shell/overlay/pop_up_controller.hpp"

#include "core/services/pop_up_manager.hpp"
#include "widgets/assign.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

using Button = PopUpManager::Button;

// Ties a button to the name QML knows it by and, where the caption is fixed, to its text key.
struct ButtonLook {
    Button button;
    const char* name;
    const char* captionKey = nullptr;  ///< the choices bring their own captions
};

/// In reading order: the way out first, the way on last.
constexpr ButtonLook kButtons[]{
    {Button::A, "a"},
    {Button::B, "b"},
    {Button::C, "c"},
    {Button::Info, "info", "popup.button.info"},
    {Button::Download, "download", "popup.button.download"},
    {Button::Exit, "exit", "popup.button.exit"},
    {Button::Cancel, "cancel", "popup.button.cancel"},
    {Button::TryAgain, "tryAgain", "popup.button.tryAgain"},
    {Button::Confirm, "ok", "popup.button.ok"},
};

KeyedListModel::Rows buttonRows(const PopUpManager& box) {
    KeyedListModel::Rows rows;
    for (const ButtonLook& look : kButtons) {
        const PopUpManager::ButtonState& state = box.button(look.button);
        // Hidden buttons get no row, so those shown keep the order of the table without gaps.
        if (!state.shown) continue;
        rows.append({{"key", static_cast<int>(look.button)},
                     {"name", look.name},
                     {"caption", look.captionKey ? localized(look.captionKey) : toQt(state.caption)},
                     {"main", look.button == box.focused && look.button != Button::Cancel}});
    }
    return rows;
}

KeyedListModel::Rows entryRows(const PopUpManager& box) {
    KeyedListModel::Rows rows;
    for (const PopUpManager::ListEntry& entry : box.citiesContainer) {
        // The key is the number of rows so far, so entries count 0, 1, 2 in the container's order.
        rows.append({{"key", static_cast<int>(rows.size())},
                     {"label", toQt(entry.label)},
                     {"note", toQt(entry.detail)}});
    }
    return rows;
}

}  // namespace

void PopUpController::refresh() {
    const PopUpManager* box = PopUpManager::instance;
    // The dimming and the panel follow separate flags, and both turn false when there is no
    // manager.
    bool differs = assign(dimmed_, box && box->popUp);
    differs |= assign(shown_, box && box->alertPanel);
    if (shown_) {
        // A box without a header or slot gets empty ones, which clears what an earlier box left
        // behind.
        const auto header = box->header.value_or(PopUpManager::Header{});
        const auto slot = box->slot.value_or(PopUpManager::Slot{});
        QStringList slotPictures;
        for (const std::string& picture : slot.pictures) slotPictures.append(toQt(picture));

        differs |= assign(message_, toQt(box->popUpText));
        differs |= assign(title_, toQt(header.title));
        differs |= assign(headerPicture_, toQt(header.picture));
        differs |= assign(slotPictures_, slotPictures);
        differs |= assign(slotLabel_, toQt(slot.label));
        differs |= assign(listShown_, box->citiesListView);
        // The first choice button stands for the whole group.
        differs |= assign(offersChoices_, box->button(Button::A).shown);
        // The rows are handed over on each refresh while the box is shown, and do not count
        // towards the signal below.
        buttons_.setRows(buttonRows(*box));
        entries_.setRows(entryRows(*box));
    }
    if (differs) Q_EMIT changed();
}

void PopUpController::press(int button) {
    Log::guarded([&] { PopUpManager::instance->press(static_cast<Button>(button)); });
}

void PopUpController::pressCancel() {
    press(static_cast<int>(Button::Cancel));
}

void PopUpController::pressFocused() {
    // The focus is read from the manager at this moment, not from the rows, so a focused Cancel is
    // pressed too.
    Log::guarded([] { PopUpManager::instance->press(PopUpManager::instance->focused); });
}

void PopUpController::choose(int entry) {
    Log::guarded([&] { PopUpManager::instance->chooseEntry(static_cast<std::size_t>(entry)); });
}

}  // namespace Tovrane
