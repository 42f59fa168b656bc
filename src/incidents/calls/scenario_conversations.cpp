/*
 * Plans the calls of a duty and decides when each one arrives. `loadConversationsList` puts the
 * calls specified for today into their slots and fills the gaps with random draws; `prepare`
 * starts the countdown, and `checkConversation` runs it frame by frame. When it ends,
 * `getConversation` walks through the list by `lastCallIDx` and, once the list is used up, may
 * draw further calls. The draws share `lastGenerated` and the two pools, and drawing a once-only
 * call removes it from its pool.
 */
#include "incidents/calls/scenario_conversations.hpp"

#include <algorithm>

#include "core/duty/game_manager.hpp"
#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "core/services/preferences.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/conversation_import.hpp"

namespace Tovrane {

namespace {

/// Of a duty whose calls are not all scripted.
constexpr int kFewestSlots = 7;
/// A save that asks for more slots than this is damaged.
constexpr int kMostSlots = 1000;
// After this many draws a repeated call is accepted rather than none.
constexpr int kRepeatableDraws = 10;
// After this many draws the slot is left empty.
constexpr int kUngeneratedDraws = 50;
constexpr std::size_t kKindPrefixLength = 5;

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Compares the first five characters: "gen12_a" and "gen12_b" are of one kind, "gen12_a" and
// "gen13_a" are not. An id shorter than five characters matches nothing, not even itself.
bool areSameGenTypes(std::string_view first, std::string_view second) {
    return first.size() >= kKindPrefixLength && second.starts_with(first.substr(0, kKindPrefixLength));
}

/// The story and the single-city campaign bring no calls but their own.
bool isScriptedOnly() {
    return LevelData::isCareer && LevelData::careerMode != CareerModes::DAILYROUTINE;
}

bool awaitsSearchTutorial(const std::string& id) {
    return !Preferences::searchTutorialCompleted && contains(GameContent::getSearchConvIds(), id);
}

}  // namespace

// The strings are the names under which the fields are stored. The built list, the countdown and
// the two cached pools are not among them and are made anew.
void ScenarioConversations::describe(XmlRecord& xml) {
    xml.list("conversationsSpec", "ConversationSpec", conversationsSpec);
    xml.list("generableConversations", generableConversations);
    xml.list("generableOnce", generableOnce);
    xml.field("lastGenerated", lastGenerated);
    xml.list("generatedOnceCalls", generatedOnceCalls);
    xml.field("useHardcodedCalls", useHardcodedCalls);
}

Routine ScenarioConversations::loadConversationsNew() {
    const double began = Engine::clock().now;
    ConversationImport::loadLocal();
    co_await loadConversationsList();
    Log::info("conv loading time : {:.2f}", Engine::clock().now - began);
}

Routine ScenarioConversations::loadConversationsList() {
    conversations.clear();
    lastCallIDx = -1;
    if (!Preferences::testConversation.empty()) {
        // The test call replaces the whole list, and the pointer may be null if the call can't be
        // loaded.
        conversations.push_back(loadConversationByID(Preferences::testConversation));
        Log::info("Loaded test conversation: {}", Preferences::testConversation);
        co_return;
    }

    // One frame shows the loader's line; the calls themselves take a few milliseconds all together.
    co_await Engine::nextFrame();
    const double began = Engine::clock().now;
    const int today = LevelData::require().globalStatistics.dutiesDone;
    // Scripted duties start with no slots and grow only through their specs; others start with
    // seven empty ones.
    conversations.resize(isScriptedOnly() ? 0 : kFewestSlots);
    // A copy, as loading a call runs callbacks.
    const std::vector<ConversationSpec> specs = conversationsSpec;
    for (const ConversationSpec& spec : specs) {
        // `order` serves as an index below, so it is checked before the cast to an unsigned type.
        if (spec.dutyDay != today || spec.order < 0 || spec.order >= kMostSlots) continue;
        const auto slot = static_cast<std::size_t>(spec.order);
        // The list only grows: with seven slots, an order of 9 makes ten and leaves those between
        // empty. If two specs share an order, the later one replaces the earlier.
        conversations.resize(std::max(conversations.size(), slot + 1));
        conversations[slot] = loadConversationByID(spec.callID, spec.deactivatedIds);
        // Reading a call blocks, so one call a frame keeps the loader's screen moving.
        co_await Engine::nextFrame();
    }
    for (std::size_t slot = 0; slot < conversations.size(); ++slot) {
        if (conversations[slot]) continue;
        // A drawn call enters the list before the next draw, which is how `getUngeneratedID`
        // avoids taking it twice.
        const auto id = getUngeneratedID();
        if (!id) continue;
        conversations[slot] = loadConversationByID(*id);
        co_await Engine::nextFrame();
    }

    for (const auto& call : conversations) {
        if (call) Log::info("calls list: {}", call->id);
    }
    Log::info("Loading conversations list t: {:.2f}", Engine::clock().now - began);
}

void ScenarioConversations::prepare() {
    // The first call comes after half a normal interval, 30 seconds instead of 60, and a test call
    // at once.
    timeToNextCall = Preferences::testConversation.empty() ? getTimeToNextCall() / 2 : 0;
}

void ScenarioConversations::checkConversation() {
    GameManager& game = *GameManager::instance;
    // The countdown stands still during a conversation.
    if (game.isRollingConversation()) return;
    if (timeToNextCall > 0) {
        timeToNextCall -= game.getGameTimeDelta();
        return;
    }

    // The countdown restarts before the call is fetched, so a turn without a call costs a full
    // interval. A test call is followed by `kNoMoreCalls`, which keeps the scheduler quiet
    // afterwards.
    timeToNextCall = Preferences::testConversation.empty() ? getTimeToNextCall() : kNoMoreCalls;
    const auto call = getConversation();
    if (!call) return;
    // When the operator speaks first, the call has to be answered at the button; a call that opens
    // with the caller's line goes straight to the answered state.
    if (call->start->isOperator) {
        game.newCallButton.newCall(call);
    } else {
        game.newCallAnswered(call);
    }
}

void ScenarioConversations::listAll(const std::vector<std::string>& list) {
    std::string line;
    for (const std::string& item : list) line += item + " ";
    Log::error(line);
}

float ScenarioConversations::getTimeToNextCall() {
    const LevelData& city = LevelData::require();
    // The upper limit is exclusive: 20 and 40 give 20 to 39. Equal limits of 20 would give 19 at
    // the top, so `max` keeps it at 20.
    const int longest = std::max(city.callTimesMin, city.callTimesMax - 1);
    return static_cast<float>(Engine::random().between(city.callTimesMin, longest));
}

std::shared_ptr<Conversation> ScenarioConversations::getConversation() {
    if (lastCallIDx + 1 < std::ssize(conversations)) {
        // The index moves on even if the slot is empty or its call is held back for the tutorial,
        // so that turn is spent.
        const auto& call = conversations[static_cast<std::size_t>(++lastCallIDx)];
        return call && !awaitsSearchTutorial(call->id) ? call : nullptr;
    }
    if (isScriptedOnly()) return nullptr;
    const auto id = getNewGenerableCallID();
    return id && !awaitsSearchTutorial(*id) ? loadConversationByID(*id) : nullptr;
}

std::optional<std::string> ScenarioConversations::getUngeneratedID() {
    for (int draw = 0; draw < kUngeneratedDraws; ++draw) {
        auto id = getNewGenerableCallID();
        if (!id) break;
        const auto isIt = [&](const auto& call) { return call && call->id == *id; };
        // A once-only call refused here has already left its pool and won't be drawn from it
        // again.
        if (std::ranges::none_of(conversations, isIt) && !contains(generatedOnceCalls, *id)) return id;
        Log::warning("call {} already generated!!! Randomizing again!", *id);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioConversations::getNewGenerableCallID() {
    const int repeatable = static_cast<int>(getGenerableConversations().size());
    // `drawRepeatable` needs at least one entry to pick from, so an empty pool ends the draw here.
    if (repeatable == 0) {
        Log::error("NO GENERABLE CONVERSATIONS!");
        return std::nullopt;
    }
    std::vector<std::string>& once = getGenerableOnceToGo();
    const int onceLeft = static_cast<int>(once.size());
    if (Engine::random().between(0, repeatable + onceLeft - 1) > repeatable) {
        const auto drawn = once.begin() + Engine::random().between(0, onceLeft - 1);
        // The id is copied first, because `erase` invalidates the iterator.
        lastGenerated = *drawn;
        once.erase(drawn);
    } else {
        lastGenerated = drawRepeatable();
    }
    return lastGenerated;
}

std::string ScenarioConversations::drawRepeatable() {
    for (int draw = 1;; ++draw) {
        const std::string& id = Engine::random().pick(getGenerableConversations());
        const auto isOfItsKind = [&](const auto& call) { return call && areSameGenTypes(id, call->id); };
        const bool isFresh = id != lastGenerated && std::ranges::none_of(conversations, isOfItsKind);
        // Without the limit a small pool would loop forever: with a single call that was also the
        // last one generated, no draw is fresh and the tenth is returned.
        if (isFresh || draw == kRepeatableDraws) return id;
    }
}

const std::vector<std::string>& ScenarioConversations::getGenerableConversations() {
    if (!repeatablePool_) {
        // Filled on first use and then kept, so a call installed later doesn't join this object's
        // pool.
        repeatablePool_ = *GameContent::instance->getAllGenerableConversations();
        std::erase_if(*repeatablePool_, std::not_fn(isInstalled));
    }
    return *repeatablePool_;
}

std::vector<std::string>& ScenarioConversations::getGenerableOnceToGo() {
    // Returned by reference because a draw erases from it. Erasing from `generableOnce` changes a
    // list that `describe` stores, while the catalogue pool is rebuilt without the calls in
    // `generatedOnceCalls`.
    if (!useHardcodedCalls) return generableOnce;
    if (!catalogueOncePool_) {
        // The catalogue repeats its list each time it is asked, and a once-only call must be drawn only once.
        std::vector<std::string> pool;
        for (const std::string& id : *GameContent::instance->getAllGenerableOnceConversations()) {
            if (!contains(pool, id) && !contains(generatedOnceCalls, id) && isInstalled(id))
                pool.push_back(id);
        }
        catalogueOncePool_ = std::move(pool);
    }
    return *catalogueOncePool_;
}

}  // namespace Tovrane
