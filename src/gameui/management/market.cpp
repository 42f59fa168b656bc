#include "gameui/management/market.hpp"

#include "core/model/level_data.hpp"
#include "core/model/portrait.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "gameui/management/managment_manager.hpp"

namespace Tovrane {

using Origin = DragableTag::Origin;

int Market::GetPrice(const DragableTag& tag) {
    if (const auto vehicle = tag.as<PoliceVehicleInstance>()) return vehicle->ofType->price / 2;
    if (const auto item = tag.as<EquipmentInstance>()) return item->ofType->price / 2;
    return 0;
}

void Market::buyThis(const DragableTag& offer) {
    const Origin origin = offer.origin();
    if ((origin != Origin::Shop && origin != Origin::Recruits) || !canBuy(offer)) return;
    LevelData::require().addCash(-offer.gameLogicObject->price);
    deliverToStock(offer);
    screen_.changed.raise();
}

void Market::confirmPurchase(const DragableTag& offer, const std::string& name, Action deliver) {
    if (!canBuy(offer)) return;
    const int price = offer.gameLogicObject->price;
    const char* key = offer.as<TeamMember>() ? "popup.message.recruit" : "popup.message.buyResource";
    ask(offer, PopUpManager::replaceValues(key, name, std::to_string(price)),
        [price, deliver = std::move(deliver)] {
            LevelData::require().addCash(-price);
            deliver();
        });
}

void Market::deliverToStock(const DragableTag& offer) {
    offer.gameLogicObject->buyThisType();
    screen_.stock.setInResources(offer);
}

void Market::sell(const DragableTag& tag) {
    if (tag.origin() != Origin::Stock) return;
    const auto member = tag.as<TeamMember>();
    const int price = GetPrice(tag);
    const char* key = member ? "popup.message.dismissMember" : "popup.message.sellResource";
    ask(tag, PopUpManager::replaceValues(key, tag.gameLogicObject->getName(), std::to_string(price)),
        [this, tag, member, price] {
            if (member) LevelData::require().removeEquipmentsFromMember(*member);
            screen_.stock.remove(tag);
            LevelData::require().addCash(price);
        });
    PopUpManager::instance->showSaleWindow = true;
}

bool Market::canBuy(const DragableTag& offer) {
    if (LevelData::require().cash >= offer.gameLogicObject->price) return true;
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.no_money"));
    return false;
}

void Market::ask(const DragableTag& subject, const std::string& question, Action onOk) {
    const GameLogicObject& thing = *subject.gameLogicObject;
    const auto member = subject.as<TeamMember>();
    const Action confirm = [this, onOk = std::move(onOk)] {
        onOk();
        screen_.changed.raise();
    };
    PopUpManager::instance->displayPopUp(question, confirm, Action());
    PopUpManager::instance->showSlot(
        {thing.getName(), member ? portraitLayers(*member->appearance) : std::vector{thing.getSprite()}});
}

}  // namespace Tovrane
