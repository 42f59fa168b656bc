/*
 * Turns taps on the tab headers and unit rows into state changes and rebuilds the unit rows from
 * the game's police list. Tab switches and row taps both end in refresh, which also renews the
 * offers when the cash differs from the amount last shown.
 */
#include "gameui/duty/units_tab.hpp"

#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "field/units/police_base.hpp"
#include "gameui/duty/unit_panel.hpp"

namespace Tovrane {

void UnitsTab::changeTabState(int tab) {
    if (tab == activeTab_) {
        tabController_.showHide();
    } else if (tab == Units || tab == Offers) {
        showTab(static_cast<Tab>(tab));
        tabController_.show();
    }
}

void UnitsTab::showTab(Tab tab) {
    activeTab_ = tab;
    Q_EMIT activeTabChanged();
    refresh();
}

void UnitsTab::clicked(int key) {
    // A key whose unit is gone or inactive selects nothing.
    if (const Ref<PoliceBase> unit = keys_.find(key); unit && unit->isActive()) unit->input.select();
    refresh();
}

void UnitsTab::refresh() {
    // Another box has replaced the hint and its Cancel button, so a later tap would buy unannounced.
    if (!PopUpManager::instance->alertPanel) resetSelectedReinforce();

    const GameManager& game = *GameManager::instance;
    KeyedListModel::Rows rows;
    for (const auto& unit : game.policeList) {
        if (unit->interactable) rows.push_back(UnitPanel::forUnit(keys_.keyOf(unit), *unit));
    }
    units_.setRows(rows);
    // If 500 was shown and 500 is in hand, the offers stay; at 450 they are rebuilt, since what is
    // affordable depends on it.
    if (game.levelData->cash != shownCash_) refreshOffers();
    // Counted last, as both lists may just have changed.
    tabController_.setEmpty((activeTab_ == Units ? units_ : offers_).count() == 0);
}

}  // namespace Tovrane
