#pragma once

#include <filesystem>

#include "core/duty/screens/management_screen.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/signal.hpp"
#include "gameui/management/drag_handeler.hpp"
#include "gameui/management/market.hpp"
#include "gameui/management/menu_audio.hpp"
#include "gameui/management/squad_panel.hpp"
#include "gameui/management/stock.hpp"

namespace Tovrane {

/// The screen between duties, and the game scene's start-up loader. It holds the screen's state and
/// operations; `ManagementGUI` shows them.
class ManagmentManager : public Singleton<ManagmentManager>, public ManagementScreen {
public:
    // Loading: managment_manager_loading.cpp

    /// Loads the map, the city game and its calls behind the overlay, and fills the screen.
    Routine loadAll();
    /// Throws `DamagedSaveError`.
    static void loadSaveFrom(const std::filesystem::path& file);

    // The screen and its squads: managment_manager.cpp

    void fillScreen() override;
    void clearScreen() override;
    bool validateTeams() override;
    void fadeMusicIn() override { music.fadein(); }
    void fadeMusicOut() override { music.fadeout(); }

    /// There is a city game on the screen, and neither a duty nor the placement window has taken its place.
    bool isShown() const;
    /// It is shown, and nothing lies over it.
    bool takesInput() const;
    std::string title() const;

    const std::vector<std::shared_ptr<SquadPanel>>& cards() const { return cards_; }
    std::shared_ptr<SquadPanel> addEmptySquadLabel();
    /// The squad's vehicles and members go to the stock, and the other squads are numbered anew.
    void removeSquad(std::shared_ptr<SquadPanel> card);
    /// The city game's squads take the order of the cards, which is the order in which they deploy.
    void setSquadsIndex();
    /// Shows the last duty's summary again, without moving the campaign on.
    void baseSummary();

    // Placing a bought building: managment_manager_placement.cpp

    void beginPlacement(const std::shared_ptr<InfrastructureInst>& building) override;
    bool hasInfrastructureToBuy() const override { return infrastructureToBuy_ != nullptr; }
    void putInfrastructureAt(Vec2 point) override;
    /// At a road node drawn at random.
    void putInfrastructureAnywhere();
    /// Returns to the screen. A building that has not been placed is given up, and its price is not refunded.
    void doNotBuyThis();
    /// Shows the city's buildings on the map, with a hint on what the player may do there.
    void viewInfo();
    bool isPlacementShown() const { return placementShown_; }
    /// The hint over the map; empty for none.
    const std::string& placementHint() const { return placementHint_; }

    Stock stock;
    Market market{*this};
    DragHandeler drag{*this};
    MenuAudio music;

    /// A card, a list or the drag has changed.
    Engine::Signal<> changed;

private:
    void start() override;
    static void loadCityGame();
    static void hideLoader(bool keepTip);
    void showPlacement(bool shown);

    std::vector<std::shared_ptr<SquadPanel>> cards_;
    std::shared_ptr<InfrastructureInst> infrastructureToBuy_;
    std::string placementHint_;
    std::string cityName_;
    bool filled_ = false;
    bool placementShown_ = false;
};

}  // namespace Tovrane
