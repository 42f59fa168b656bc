/*
 * Copies the state of the management screen into properties and list models for QML, and hands the
 * player's operations back to it. A change on the screen or a new language merely sets stale_. The
 * next update() with the screen shown refills the lists from the cards and the stock, then
 * compares the plain values and signals if one differs. Most operations pass through operate(),
 * which drops them while the screen is covered; those of the placement window go round it.
 */
#include "gameui/management/management_gui.hpp"

#include <algorithm>

#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/wendrax_manager.hpp"
#include "gameui/management/managment_manager.hpp"
#include "gameui/management/tag_look.hpp"
#include "widgets/assign.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

using Kind = Slot::Kind;

ManagmentManager& screen() {
    return *ManagmentManager::instance;
}

/// A control's operation: it runs only while nothing covers the screen, and no exception reaches QML.
void operate(const std::function<void()>& operation) {
    Log::guarded([&] {
        if (screen().takesInput()) operation();
    });
}

/// Undefined in QML when the place is empty.
QVariant lookOf(const std::shared_ptr<GameLogicObject>& thing) {
    return thing ? tagLook({thing}) : QVariant();
}

// Builds one seat with its member and two item places. An empty seat still gets its three slots,
// so that something can be dropped there, while its looks are undefined.
QVariantMap seatRow(const std::shared_ptr<SquadPanel>& card, std::size_t row) {
    const auto slot = [&](Kind kind) { return QVariant::fromValue(Slot{kind, card, row}); };
    const auto member = card->memberIn(row);
    return {{"member", lookOf(member)},
            {"slot", slot(Kind::Member)},
            {"items", QVariantList{lookOf(member ? member->equipment1 : nullptr),
                                   lookOf(member ? member->equipment2 : nullptr)}},
            {"itemSlots", QVariantList{slot(Kind::Equipment1), slot(Kind::Equipment2)}}};
}

KeyedListModel::Row cardRow(const std::shared_ptr<SquadPanel>& card) {
    const PoliceSquad& squad = *card->policeSquad;
    // A squad without a vehicle has no limit to exceed. With a vehicle for four, the fifth member
    // makes it overfull.
    const bool overfull = !squad.vehicles.empty() &&
                          std::ssize(squad.members) > static_cast<qsizetype>(squad.getMaxPolicemen());
    QVariantList seats;
    for (std::size_t row = 0; row < card->rows().size(); ++row) seats.append(seatRow(card, row));
    // The card's address stays the same across refills, so renaming or renumbering a squad does
    // not change its key.
    return {{"key", QString::number(reinterpret_cast<quintptr>(card.get()))},
            {"title", toQt(card->title())},
            {"number", squad.squadNo},
            {"warning", card->markedRed() ? localized(card->warning()) : QString()},
            {"markedRed", card->markedRed()},
            {"slot", QVariant::fromValue(Slot{Kind::Vehicle, card})},
            {"vehicle", lookOf(squad.vehicles.empty() ? nullptr : squad.vehicles.front())},
            {"seats", seats},
            {"overfull", overfull}};
}

// The text is empty for what cannot be sold, which leaves the row without an action.
QString ownedAction(const DragableTag& tag) {
    if (!tag.gameLogicObject->canSell()) return {};
    return localized(tag.as<TeamMember>() ? "Management.Button.Dismiss" : "Management.Button.Sell");
}

KeyedListModel::Row stockRow(const Stock::Row& row, bool isOffer, qsizetype position) {
    const DragableTag& tag = row.tag;
    // The key of a person or building is a memory address, which differs from run to run, so the
    // row is named by its position instead.
    const bool isUnique = tag.as<TeamMember>() || tag.as<InfrastructureInst>();
    const int price = isOffer ? tag.gameLogicObject->price : 0;
    // A count appears for owned things from two up: three of a type give "X3", a single one gives
    // no text. A count of zero marks the row as gone.
    return {{"key", toQt(tag.rowKey())},
            {"name", isUnique ? QString::number(position) : toQt(tag.rowKey())},
            {"look", tagLook(tag)},
            {"title", rowTitle(tag)},
            {"note", rowDetail(tag)},
            {"count", !isOffer && row.count > 1 ? QString("X%1").arg(row.count) : QString()},
            {"action", isOffer ? QString("%1 $").arg(price) : ownedAction(tag)},
            {"price", price},
            {"gone", row.count == 0}};
}

QVariantList economyLines(const LevelData& game) {
    const auto line = [](std::string_view key, const QString& value) {
        return QVariantMap{{"label", localized(key)}, {"value", value}};
    };
    return {line("Management.Economy.Income", QString("$ %1").arg(game.baseIncome)),
            line("Management.Economy.Salaries", QString("-$ %1").arg(game.getSalaries())),
            line("Management.Economy.Maintenance", QString("-$ %1").arg(game.getVehiclesMaintenance())),
            line("Management.Economy.Tickets", QString::number(game.statistics.ticketsGivenTotal))};
}

}  // namespace

void ManagementGUI::InitializeSingleton() {
    // The rows hold finished texts and looks, so a language change needs a refill just as a moved
    // tag does.
    screen().changed.connect(*this, [this] { stale_ = true; });
    WendraxManager::languageLoaded.connect(*this, [this] { stale_ = true; });
}

void ManagementGUI::update() {
    const bool takesInput = screen().takesInput();
    // This comes before the refill, so the lists filled below no longer leave out a thing that was
    // in hand when the screen was covered.
    if (!takesInput) screen().drag.cancelDrag();
    // However the box over the screen was closed, what it asked about is shown again.
    if (assign(tookInput_, takesInput) && takesInput) stale_ = true;
    // The flag is read and cleared only while the screen is shown, so a change made behind another
    // screen waits for its return. Clearing it before the fill also lets a change raised during
    // the fill cause another one.
    if (screen().isShown() && std::exchange(stale_, false)) fillLists();
    readState();
}

void ManagementGUI::readState() {
    // The operator |= evaluates each assign(), so every value is stored. With || the first
    // difference would leave the later values old.
    bool differs = assign(shown_, screen().isShown());
    differs |= assign(placementShown_, screen().isPlacementShown());
    differs |= assign(buildingWaits_, screen().hasInfrastructureToBuy());
    differs |= assign(placementHint_, toQt(screen().placementHint()));
    // A shown screen has been filled from a city game, so there is one to read here. While it is
    // hidden, the last title and cash stay.
    if (shown_) {
        differs |= assign(title_, toQt(screen().title()));
        differs |= assign(cash_, LevelData::require().cash);
        differs |= assign(offersCallsSwitch_, !LevelData::isCareer);
        differs |= assign(answersCalls_, LevelData::require().answerCalls);
    }
    if (differs) Q_EMIT stateChanged();
}

void ManagementGUI::fillLists() {
    const auto& tag = screen().drag.tagBeingDragged();
    if (assign(dragged_, lookOf(tag ? tag->gameLogicObject : nullptr))) Q_EMIT draggedChanged();

    KeyedListModel::Rows cards;
    for (const auto& card : screen().cards()) {
        const PoliceSquad& squad = *card->policeSquad;
        // A squad with no vehicle is listed whatever the filters say, so a newly added empty card
        // does not vanish.
        if (squad.vehicles.empty() || !hiddenServices_.contains(toQt(squad.service())))
            cards.append(cardRow(card));
    }
    squads_.setRows(cards);
    // With five cards and three rows, two squads are reported as hidden.
    hiddenSquads_ = static_cast<int>(std::ssize(screen().cards()) - cards.size());
    panel_ = static_cast<int>(screen().stock.activePanel);
    economy_ = economyLines(LevelData::require());
    fillStock();
    Q_EMIT listsChanged();
}

void ManagementGUI::fillStock() {
    const Stock& stock = screen().stock;
    // The service filters apply to these two panels; the other panels show their rows in full.
    const bool filtered =
        stock.activePanel == Stock::Panel::Vehicles || stock.activePanel == Stock::Panel::Staff;
    const auto visibleRows = [&](const std::vector<Stock::Row>& all, bool areOffers) {
        KeyedListModel::Rows rows;
        for (const Stock::Row& row : all) {
            if (filtered && hiddenServices_.contains(toQt(row.tag.service()))) continue;
            // The position is taken before the row is appended, so visible rows count from 0 and
            // filtered ones leave no gap in the numbers.
            rows.append(stockRow(row, areOffers, rows.size()));
        }
        return rows;
    };
    const auto& tag = screen().drag.tagBeingDragged();
    // A recruit that the player is being asked to hire has left its row, as if still in hand.
    const GameLogicObject* inHand = tag ? tag->gameLogicObject.get() : screen().market.asked();
    const auto isGone = [](const KeyedListModel::Row& row) { return row["gone"].toBool(); };
    const auto owned = visibleRows(stock.owned(stock.activePanel, inHand), false);
    owned_.setRows(owned);
    // This is also true for an empty list, so having no rows and having only gone rows give the
    // same answer.
    ownsNothing_ = std::ranges::all_of(owned, isGone);
    const auto offered = visibleRows(stock.offered(stock.activePanel, inHand), true);
    offered_.setRows(offered);
    offersNothing_ = std::ranges::all_of(offered, isGone);
}

QVariant ManagementGUI::stockSlot() {
    return QVariant::fromValue(Slot{Kind::AllResources});
}

QVariant ManagementGUI::marketSlot() {
    return QVariant::fromValue(Slot{Kind::Market});
}

// The number is the value of a Stock::Panel entry, the same one that fillLists() reports back in
// panel_.
void ManagementGUI::expandPanel(int panel) {
    screen().stock.activePanel = static_cast<Stock::Panel>(panel);
    stale_ = true;
}

void ManagementGUI::filter(const QString& service, bool show) {
    // Removing first keeps one entry per service: hiding "fire" twice and showing it once makes it
    // visible again.
    hiddenServices_.removeAll(service);
    if (!show) hiddenServices_.append(service);
    stale_ = true;
}

bool ManagementGUI::beginDrag(const QVariant& tag) {
    return screen().drag.beginDrag(tag.value<DragableTag>());
}

bool ManagementGUI::isInStock(const QVariant& tag) const {
    return tag.value<DragableTag>().origin() == DragableTag::Origin::Stock;
}

bool ManagementGUI::invites(const QVariant& slot) const {
    return screen().drag.invites(slot.value<Slot>());
}

void ManagementGUI::drop(const QVariant& slot) {
    // A value that holds no slot converts to a default Slot, which is how a release over empty
    // space reaches the drag.
    operate([&] { screen().drag.drop(slot.value<Slot>()); });
}

void ManagementGUI::cancelDrag() {
    screen().drag.cancelDrag();
}

void ManagementGUI::buy(const QVariant& tag) {
    operate([&] { screen().market.buyThis(tag.value<DragableTag>()); });
}

void ManagementGUI::sell(const QVariant& tag) {
    operate([&] { screen().market.sellThis(tag.value<DragableTag>()); });
}

void ManagementGUI::addSquad() {
    operate([] { screen().addEmptySquadLabel(); });
}

void ManagementGUI::removeSquad(const QVariant& slot) {
    // A slot without a card gives null, which matches no card, so nothing is removed.
    operate([&] { screen().removeSquad(slot.value<Slot>().card); });
}

void ManagementGUI::renameSquad(const QVariant& slot, const QString& name) {
    // Spaces at the ends are cut and inner runs become one: "  Alpha   One " is stored as "Alpha
    // One".
    if (const auto card = slot.value<Slot>().card) card->renameTeam(name.simplified().toStdString());
    stale_ = true;
}

void ManagementGUI::viewMap() {
    operate([] { screen().viewInfo(); });
}

void ManagementGUI::placeBuildingAnywhere() {
    // While the placement window is open the screen does not count as shown, so operate() would
    // drop this call. The same holds for leavePlacement().
    Log::guarded([] { screen().putInfrastructureAnywhere(); });
}

void ManagementGUI::leavePlacement() {
    Log::guarded([] { screen().doNotBuyThis(); });
}

void ManagementGUI::answerCalls(bool answer) {
    // In a career the call does nothing, in step with offersCallsSwitch_, which is false there.
    if (!LevelData::isCareer) operate([&] { GameManager::instance->answerCalls(answer); });
}

void ManagementGUI::baseSummary() {
    operate([] { screen().baseSummary(); });
}

void ManagementGUI::deploy() {
    // The filters stay as they are: the squad list counts the cards that they hide.
    operate([] { GameManager::instance->startDeployment(); });
}

void ManagementGUI::quit() {
    operate([] { GameManager::instance->QuitManagement(); });
}

}  // namespace Tovrane
