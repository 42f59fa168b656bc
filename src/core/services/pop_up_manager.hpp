#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/extensions.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/launch_reset.hpp"

namespace Tovrane {

/// The scene's one modal message box. Messages come in already looked up. The view reads the public state
/// and reports presses.
class PopUpManager : public Singleton<PopUpManager> {
public:
    enum class Button { Confirm, Cancel, Info, Download, TryAgain, Exit, A, B, C };
    static constexpr std::size_t kButtonCount = 9;

    struct ButtonState {
        bool shown = false;
        std::string caption;  ///< only the three choices have their own
        Action action;
    };

    struct Header {
        std::string title;
        std::string picture;  ///< a resource path
    };

    struct ListEntry {
        std::string label;
        std::string detail;
        Action choose;
    };

    /// The thing being sold or dismissed.
    struct Slot {
        std::string label;
        std::vector<std::string> pictures;  ///< resource paths, bottom layer first
    };

    bool popUp = false;       ///< the dimmed background, which the overlay and the tip window use too
    bool alertPanel = false;  ///< the box itself
    std::string popUpText;
    std::optional<Header> header;
    bool citiesListView = false;
    std::vector<ListEntry> citiesContainer;
    std::optional<Slot> slot;
    Button focused = Button::Confirm;
    bool showSaleWindow = false;
    bool isLocked = false;  ///< holds back the OK boxes until the box is hidden

    /// Set while the sign-in to the game service has failed, which also holds back the OK boxes.
    static inline bool signInFailed = false;

    /// OK. Unless `active`, Cancel is hidden and the box locks.
    void displayPopUp(const std::string& message, Action onOk = {}, bool active = true);
    /// OK and Cancel.
    void displayPopUp(const std::string& message, Action onOk, Action onCancel);
    /// Try again (`onOk`) and exit (`onCancel`), with download when `onNext` is given.
    void displayPopUp(const std::string& message, Action onNext, Action onOk, Action onCancel, bool active);
    /// The same, with info when `onInfo` is given.
    void displayPopUp(const std::string& message, Action onInfo, Action onNext, Action onOk, Action onCancel,
                      bool active);
    /// Labelled choices; the third is left out when it has neither caption nor action.
    void displayPopUp(const std::string& message, const std::string& a, Action onA, const std::string& b,
                      Action onB, const std::string& c, Action onC);
    void displayPopUpWithHeader(const std::string& headerText, const std::string& headerImage,
                                const std::string& message, const std::string& a, Action onA,
                                const std::string& b, Action onB, const std::string& c, Action onC);
    /// An empty list with Cancel; the caller then fills `citiesContainer`.
    void displayPopUpWithList(const std::string& message, Action onCancel);

    /// Shows the box and leaves its buttons as they are.
    void showMessage(const std::string& message, bool withBackground);
    void showSlot(Slot item) { slot = std::move(item); }
    void cleanCitiesContainer() { citiesContainer.clear(); }
    void hidePopUp();

    /// Shows the button with that action.
    void addListenerToButton(Button button, Action action);
    const ButtonState& button(Button which) const { return buttons_[static_cast<std::size_t>(which)]; }

    /// Every button but info and download closes the box before its action runs. A hidden one does nothing.
    void press(Button which);
    void chooseEntry(std::size_t index);

    /// The key's text with "{1}" and "{2}" replaced.
    static std::string replaceValues(std::string_view key, std::string_view value1,
                                     std::string_view value2 = {});

private:
    ButtonState& state(Button which) { return buttons_[static_cast<std::size_t>(which)]; }
    void hideButtons(std::initializer_list<Button> buttons);
    void offerIfGiven(Button button, Action action);

    std::array<ButtonState, kButtonCount> buttons_;

    static inline const Engine::LaunchReset launchReset_{signInFailed};
};

}  // namespace Tovrane
