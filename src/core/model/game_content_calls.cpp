/*
 * Builds the two stored pools of call ids from fixed lists, and adds the ids of a content pack
 * only where `packHolds` confirms them. Either getter creates both pools on first use through
 * groupConversations().
 */
#include "core/model/game_content.hpp"

namespace Tovrane {
namespace {

using CallIds = std::vector<std::string>;

void appendFromPack(CallIds& pool, GameContent::Pack pack, const CallIds& ids) {
    for (const auto& id : ids) {
        // Calling an empty std::function throws, so it is tested first; until it is set, all pack
        // calls are left out.
        if (GameContent::packHolds && GameContent::packHolds(pack, id)) pool.push_back(id);
    }
}

}  // namespace

void GameContent::groupConversations() {
    Log::info("checking conversations folders");
    // New lists instead of cleared ones, so a caller that still holds an earlier list keeps it
    // unchanged.
    generableConv_ = std::make_shared<CallIds>();
    generableOnceConv_ = std::make_shared<CallIds>();
}

std::shared_ptr<CallIds> GameContent::getAllGenerableOnceConversations() {
    if (!generableOnceConv_) groupConversations();
    CallIds& pool = *generableOnceConv_;
    pool.insert(pool.end(), {"89", "97", "81", "68", "53", "107", "102", "own24", "own79", "82a", "vostra",
                             "ch4", "go90", "ksold3", "drumvale"});
    appendFromPack(pool, Pack::Ostmere, {"mia3snake", "mia4water"});
    appendFromPack(pool, Pack::Trennhal, {"alb4search", "ch1search", "rapecall"});
    return generableOnceConv_;
}

std::shared_ptr<CallIds> GameContent::getAllGenerableConversations() {
    if (!generableConv_) groupConversations();
    // Of the 19 ids below, gen12, gen19, gen21 and gen22 stand twice.
    CallIds& pool = *generableConv_;
    // A call that stands twice comes twice as often.
    pool.insert(pool.end(),
                {"gen10", "gen10_3", "gen11", "gen11_2", "gen12", "gen12", "gen13", "gen13_2", "gen14",
                 "gen16", "gen18", "gen19", "gen20", "gen20_2", "gen21", "gen22", "gen19", "gen21", "gen22"});
    appendFromPack(pool, Pack::Ostmere, {"genvandals", "genbreath"});
    appendFromPack(pool, Pack::Trennhal,
                   {"gensearch", "gen11search", "gen11_2search", "gen16search", "genhomeless"});
    return generableConv_;
}

// All seven also stand in the Trennhal lists above; a search call added there belongs here too.
CallIds GameContent::getSearchConvIds() {
    return {"rapecall",    "gensearch",     "alb4search", "ch1search",
            "gen11search", "gen11_2search", "gen16search"};
}

}  // namespace Tovrane
