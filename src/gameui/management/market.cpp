/*
 * Trades things between the shops, the stock and the cash of the city game. A purchase must first
 * pass canBuy; buyThis then pays at once, while confirmPurchase, sell and sellThis go through ask,
 * which shows the question and leaves the work to a closure that runs on OK. asked_ holds a
 * recruit while the hiring question is open, and both answers clear it and raise the screen's
 * changed event.
 */
#include "gameui/management/market.hpp"

#include <algorithm>

#include "core/model/level_data.hpp"
#include "core/model/portrait.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "gameui/management/managment_manager.hpp"

namespace Tovrane {

using Origin = DragableTag::Origin;

int Market::GetPrice(const DragableTag& tag) {
    // The result is a whole number, so a price of 75 gives 37.
    if (const auto vehicle = tag.as<PoliceVehicleInstance>()) return vehicle->ofType->price / 2;
    if (const auto item = tag.as<EquipmentInstance>()) return item->ofType->price / 2;
    return 0;
}

void Market::buyThis(const DragableTag& offer) {
    const Origin origin = offer.origin();
    // The origin is tested first, so a tag from elsewhere never brings up the message about
    // missing money.
    if ((origin != Origin::Shop && origin != Origin::Recruits) || !canBuy(offer)) return;
    LevelData::require().addCash(-offer.gameLogicObject->price);
    deliverToStock(offer);
    screen_.changed.raise();
}

void Market::confirmPurchase(const DragableTag& offer, const std::string& name, Action deliver) {
    if (!canBuy(offer)) return;
    // Read once and captured by value: the sum taken on OK is the sum that the question named.
    const int price = offer.gameLogicObject->price;
    const bool hires = offer.as<TeamMember>() != nullptr;
    ask(offer,
        PopUpManager::replaceValues(hires ? "popup.message.recruit" : "popup.message.buyResource", name,
                                    std::to_string(price)),
        [price, deliver = std::move(deliver)] {
            LevelData::require().addCash(-price);
            deliver();
        });
    // This has to follow ask, which clears asked_ for each new question.
    if (hires) asked_ = offer.gameLogicObject;
}

void Market::deliverToStock(const DragableTag& offer) {
    offer.gameLogicObject->buyThisType();
    screen_.stock.setInResources(offer);
}

void Market::sell(const DragableTag& tag) {
    offerToSell(tag, {});
}

void Market::sellThis(const DragableTag& tag) {
    const auto ofItsType = [&tag](const auto& items) {
        return std::ranges::count(items, tag.gameLogicObject->ofTypeId, &GameLogicObject::ofTypeId);
    };
    const LevelData& game = LevelData::require();
    const auto stacked = tag.as<PoliceVehicleInstance>() ? ofItsType(game.unassignedVehicle)
                         : tag.as<EquipmentInstance>()   ? ofItsType(game.unassignedEquipent)
                                                         : 0;
    // Zero for a member, and then the sale is made without a log line. The count includes the
    // thing being sold, so 1 means the last of its type.
    if (stacked == 0) return offerToSell(tag, {});
    offerToSell(tag, stacked == 1 ? "On sell and destroy!" : "On sell and delete one from the stack!");
}

void Market::offerToSell(const DragableTag& tag, std::string_view onSale) {
    if (tag.origin() != Origin::Stock) return;
    const auto member = tag.as<TeamMember>();
    const int price = GetPrice(tag);
    const char* key = member ? "popup.message.dismissMember" : "popup.message.sellResource";
    // The closure outlives this call and holds onSale as a view, so the text passed in must last
    // until the answer; the literals from sellThis do.
    ask(tag, PopUpManager::replaceValues(key, tag.gameLogicObject->getName(), std::to_string(price)),
        [this, tag, member, price, onSale] {
            if (member) LevelData::require().removeEquipmentsFromMember(*member);
            screen_.stock.remove(tag);
            LevelData::require().addCash(price);
            if (!onSale.empty()) Log::info(onSale);
        });
    PopUpManager::instance->showSaleWindow = true;
}

const GameLogicObject* Market::asked() const {
    // Only this screen's questions show a thing in the box, and closing the box takes it away.
    const PopUpManager& box = *PopUpManager::instance;
    return box.alertPanel && box.slot ? asked_.get() : nullptr;
}

bool Market::canBuy(const DragableTag& offer) {
    if (LevelData::require().cash >= offer.gameLogicObject->price) return true;
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.no_money"));
    return false;
}

void Market::ask(const DragableTag& subject, const std::string& question, Action onOk) {
    const GameLogicObject& thing = *subject.gameLogicObject;
    const auto member = subject.as<TeamMember>();
    // A new question must not inherit the recruit of one that was never answered.
    asked_.reset();
    // The recruit is cleared before the work starts, and the event comes last, so that its
    // listeners find the deal done.
    const Action confirm = [this, onOk = std::move(onOk)] {
        asked_.reset();
        onOk();
        screen_.changed.raise();
    };
    const Action cancel = [this] {
        asked_.reset();
        screen_.changed.raise();
    };
    PopUpManager::instance->displayPopUp(question, confirm, cancel);
    PopUpManager::instance->showSlot(
        {thing.getName(), member ? portraitLayers(*member->appearance) : std::vector{thing.getSprite()}});
}

}  // namespace Tovrane
