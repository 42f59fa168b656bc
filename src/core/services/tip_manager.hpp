#pragma once

#include <string>

#include "core/foundation/singleton.hpp"
#include "engine/launch_reset.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

/// The loading overlay and the tip window. The view reads the public state and calls the operations.
class TipManager : public Singleton<TipManager> {
public:
    static constexpr int numberOfTips = 31;

    bool loader = false;  ///< the loader panel is shown
    std::string loaderText;
    bool abortButton = false;
    bool tip = false;             ///< the tip window is shown, with tip `lastTipId`
    bool buttonsVisible = false;  ///< its previous, next and close buttons

    /// 0 while none has been shown in this run.
    static inline int lastTipId = 0;

    /// The tutorial begins, or moves on, when the tip window closes.
    Engine::Signal<> tipClosed;
    /// The abort button was pressed.
    Engine::Signal<> abortRequested;

    void displayLoaderWithTip(const std::string& message, bool showTip, bool changeTip);

    /// Shows that tip; 0 picks one.
    void displayTip(int id);
    void nextTip();
    void prevTip();
    void changeTipState() { changeTipStateOn(!tip); }
    void changeTipStateOn(bool state);
    void setButtonsVisible(bool state) { buttonsVisible = state; }

    static std::string tipTitle();
    static std::string tipDesc();
    /// A resource path.
    static std::string tipImage();

    /// Loads the game scene behind the overlay.
    Routine levelLoadCoroutine();

private:
    static inline const Engine::LaunchReset launchReset_{lastTipId};
};

}  // namespace Tovrane
