#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/duty/screens/reinforcements.hpp"
#include "core/foundation/singleton.hpp"
#include "gameui/duty/row_keys.hpp"
#include "gameui/duty/tab_scroll_controller.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

class PoliceVehicleType;

/// One list with two tabs: the player's units, and the reinforcements that can be called in for this duty.
class UnitsTab : public QObject, public Singleton<UnitsTab>, public Reinforcements {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The duty screen makes it")
    Q_PROPERTY(Tovrane::KeyedListModel* units READ units CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* offers READ offers CONSTANT)
    Q_PROPERTY(Tovrane::TabScrollController* tabController READ tabController CONSTANT)
    Q_PROPERTY(int activeTab READ activeTab NOTIFY activeTabChanged)
    Q_PROPERTY(int cash READ cash NOTIFY offerChanged)
    /// The vehicle type that waits for its tap on the map; empty for none.
    Q_PROPERTY(QString linkedReinforcementID READ linkedReinforcementID NOTIFY offerChanged)

public:
    enum Tab { Units, Offers };
    Q_ENUM(Tab)

    /// A tab's header. That of the tab which is shown opens and closes the list.
    Q_INVOKABLE void changeTabState(int tab);
    /// A unit's row.
    Q_INVOKABLE void clicked(int key);
    /// An offer's row. Nothing is paid until the player says where it should go.
    Q_INVOKABLE void selectReinforcement(const QString& vehicleID);

    void refresh();
    /// The offers are otherwise rebuilt only when the cash changes.
    void refreshOffers();

    // units_tab_reinforcements.cpp
    /// The types that can be offered, once for the life of the scene.
    void generateReinforcements();
    void addReinforcementPanels() override;
    void clearReinforcements() override;
    bool checkReinforceHandler() const override { return chosen_ != nullptr; }
    void resetSelectedReinforce() override;
    bool canSendReinforcement(const ReportInstance* targetRep) override;
    Routine startSpawnReinforcement(Vec2 target, FirstOrder order) override;

    KeyedListModel* units() { return &units_; }
    KeyedListModel* offers() { return &offers_; }
    TabScrollController* tabController() { return &tabController_; }
    int activeTab() const { return activeTab_; }
    int cash() const { return shownCash_; }
    QString linkedReinforcementID() const;

Q_SIGNALS:
    void activeTabChanged();
    void offerChanged();

private:
    using VehicleType = std::shared_ptr<PoliceVehicleType>;

    void showTab(Tab tab);
    Routine spawnReinforcement(VehicleType type, Vec2 target, FirstOrder order);
    void choose(VehicleType type);

    KeyedListModel units_{"no",     "vehicle",    "service",  "picture",   "members", "places",
                          "status", "statusIcon", "inDanger", "inService", "chosen",  "hint"};
    KeyedListModel offers_{"no",     "vehicle", "service",    "picture", "members",
                           "places", "cost",    "affordable", "hint"};
    RowKeys<PoliceBase> keys_;
    TabScrollController tabController_;
    Tab activeTab_ = Units;

    void start() override;

    std::vector<VehicleType> reinforcementList_;
    std::vector<VehicleType> activeReinforcements_;
    VehicleType chosen_;
    int shownCash_ = 0;
    /// Counts the duties that are over, so that a reinforcement can tell that its own is.
    int dutiesEnded_ = 0;
};

}  // namespace Tovrane
