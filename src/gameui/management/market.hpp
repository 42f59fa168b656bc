#pragma once

#include "core/foundation/extensions.hpp"
#include "gameui/management/dragable_tag.hpp"

namespace Tovrane {

class ManagmentManager;

/// Buying, hiring, selling and dismissing, with the questions that go with them.
class Market {
public:
    explicit Market(ManagmentManager& screen) : screen_(screen) {}

    /// What an owned thing sells for: half of its type's price, and nothing for a person.
    static int GetPrice(const DragableTag& tag);

    /// A shop row's button: buys or hires into the stock without asking.
    void buyThis(const DragableTag& offer);
    /// Asks first. On OK the price is paid, and then `deliver` runs.
    void confirmPurchase(const DragableTag& offer, const std::string& name, Action deliver);
    void deliverToStock(const DragableTag& offer);

    /// Asks whether to sell or dismiss something that is in the stock.
    void sell(const DragableTag& tag);
    /// The same, from a stock row's own button.
    void sellThis(const DragableTag& tag);

    /// The recruit that the player is being asked to hire, while the question is up.
    const GameLogicObject* asked() const;

private:
    /// Tells the player when the cash does not cover the price.
    static bool canBuy(const DragableTag& offer);
    void ask(const DragableTag& subject, const std::string& question, Action onOk);
    /// `onSale` is logged once the sale is made.
    void offerToSell(const DragableTag& tag, std::string_view onSale);

    ManagmentManager& screen_;
    std::shared_ptr<GameLogicObject> asked_;
};

}  // namespace Tovrane
