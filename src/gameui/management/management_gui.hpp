#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/foundation/singleton.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

/// Shows `ManagmentManager` to QML. Tags and slots travel through QML unopened, inside the rows of the lists,
/// and come back as the arguments of the operations; a card is named by any of its slots.
class ManagementGUI : public QObject, public Singleton<ManagementGUI> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game scene creates it")
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY stateChanged)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY stateChanged)
    Q_PROPERTY(int cash MEMBER cash_ NOTIFY stateChanged)
    Q_PROPERTY(bool offersCallsSwitch MEMBER offersCallsSwitch_ NOTIFY stateChanged)
    Q_PROPERTY(bool answersCalls MEMBER answersCalls_ NOTIFY stateChanged)
    Q_PROPERTY(bool placementShown MEMBER placementShown_ NOTIFY stateChanged)
    Q_PROPERTY(bool buildingWaits MEMBER buildingWaits_ NOTIFY stateChanged)
    Q_PROPERTY(QString placementHint MEMBER placementHint_ NOTIFY stateChanged)
    Q_PROPERTY(int panel MEMBER panel_ NOTIFY listsChanged)
    Q_PROPERTY(QStringList hiddenServices MEMBER hiddenServices_ NOTIFY listsChanged)
    Q_PROPERTY(int hiddenSquads MEMBER hiddenSquads_ NOTIFY listsChanged)
    Q_PROPERTY(QVariantList economy MEMBER economy_ NOTIFY listsChanged)
    /// The look of the dragged tag; undefined while there is none.
    Q_PROPERTY(QVariant dragged MEMBER dragged_ NOTIFY draggedChanged)
    Q_PROPERTY(QVariant stockSlot READ stockSlot CONSTANT)
    Q_PROPERTY(QVariant marketSlot READ marketSlot CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* squads READ squads CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* owned READ owned CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* offered READ offered CONSTANT)
    /// The open panel's lists show no row, not counting one that is gone.
    Q_PROPERTY(bool ownsNothing MEMBER ownsNothing_ NOTIFY listsChanged)
    Q_PROPERTY(bool offersNothing MEMBER offersNothing_ NOTIFY listsChanged)

public:
    static QVariant stockSlot();
    static QVariant marketSlot();
    KeyedListModel* squads() { return &squads_; }
    /// These two are the lists of the open panel.
    KeyedListModel* owned() { return &owned_; }
    KeyedListModel* offered() { return &offered_; }

    Q_INVOKABLE void expandPanel(int panel);
    /// Shows or hides the squads, vehicles and staff of one service.
    Q_INVOKABLE void filter(const QString& service, bool show);

    Q_INVOKABLE bool beginDrag(const QVariant& tag);
    /// A free vehicle, item or member, not an offer or someone on a card.
    Q_INVOKABLE bool isInStock(const QVariant& tag) const;
    Q_INVOKABLE bool invites(const QVariant& slot) const;
    /// Anything but a slot stands for empty space.
    Q_INVOKABLE void drop(const QVariant& slot);
    Q_INVOKABLE void cancelDrag();

    Q_INVOKABLE void buy(const QVariant& tag);
    Q_INVOKABLE void sell(const QVariant& tag);

    Q_INVOKABLE void addSquad();
    Q_INVOKABLE void removeSquad(const QVariant& slot);
    Q_INVOKABLE void renameSquad(const QVariant& slot, const QString& name);

    Q_INVOKABLE void viewMap();
    Q_INVOKABLE void placeBuildingAnywhere();
    Q_INVOKABLE void leavePlacement();

    Q_INVOKABLE void answerCalls(bool answer);
    Q_INVOKABLE void baseSummary();
    Q_INVOKABLE void deploy();
    Q_INVOKABLE void quit();

Q_SIGNALS:
    void stateChanged();
    void listsChanged();
    void draggedChanged();

private:
    void InitializeSingleton() override;
    void update() override;
    void readState();
    void fillLists();
    void fillStock();

    KeyedListModel squads_{"title", "number", "warning", "markedRed", "slot", "vehicle", "seats", "overfull"};
    /// A row that is "gone" held only the thing in hand; it stays, folded away, for the drag that began on
    /// it.
    KeyedListModel owned_{"name", "look", "title", "note", "count", "action", "price", "gone"};
    KeyedListModel offered_{"name", "look", "title", "note", "count", "action", "price", "gone"};
    QVariantList economy_;
    QVariant dragged_;
    QStringList hiddenServices_;
    QString title_;
    QString placementHint_;
    int hiddenSquads_ = 0;
    int panel_ = 0;
    int cash_ = 0;
    bool shown_ = false;
    bool offersCallsSwitch_ = false;
    bool answersCalls_ = false;
    bool placementShown_ = false;
    bool buildingWaits_ = false;
    bool ownsNothing_ = true;
    bool offersNothing_ = true;
    bool tookInput_ = false;
    /// The lists are refilled between frames, never under the control that has just been pressed.
    bool stale_ = true;
};

}  // namespace Tovrane
