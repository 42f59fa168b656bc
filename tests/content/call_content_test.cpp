/*
 * Checks the written calls for faults and, on request, prints sample playthroughs of them. The
 * fixture starts a game on the built archives or on a folder of compiled drafts, picks the calls
 * to look at and finds out which pack holds each. The tables of the campaign, the events and the
 * catalogue supply what a call does not say itself: which lines are switched off and which pack it
 * belongs in. Another test feeds two deliberately faulty calls to checkCall and compares its
 * answers. GameContent has to exist before the catalogue can be asked, so launchGame comes first.
 */
#include <cstdlib>
#include <iostream>
#include <map>

#include <fmt/ranges.h>

#include "campaign/campaign_tables.hpp"
#include "content/call_check.hpp"
#include "content/call_walk.hpp"
#include "core/content/asset_dlc_manager.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/game_content.hpp"
#include "engine/text.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/event_call_variants.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/report_instance.hpp"
#include "support/built_archives.hpp"
#include "support/call_folders.hpp"
#include "support/game_test.hpp"

namespace Tovrane::Testing {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// An unset variable reads as an empty one, so callers need only test for empty.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// By call id, the sets of lines that the campaign and the events switch off.
std::map<std::string, std::set<LineIds>> forcedVariants() {
    std::map<std::string, std::set<LineIds>> variants;
    const auto add = [&](const auto& use) {
        // The entry is made even when nothing is switched off, because the test of the named calls
        // goes through the keys of this map and would otherwise miss such a call.
        auto& sets = variants[use.callID];
        if (!use.deactivatedIds.empty()) sets.insert(use.deactivatedIds);
    };
    for (const auto& city : CampaignTables::cities()) {
        std::ranges::for_each(city.daily.calls, add);
        std::ranges::for_each(city.story.calls, add);
    }
    for (const auto& chapter : CampaignTables::chapters()) std::ranges::for_each(chapter.calls, add);
    for (const auto* variant : EventCallVariants::kAll) add(*variant);
    return variants;
}

/// The calls that the catalogue may draw, each with the pack that it expects it in, or "".
std::map<std::string, std::string> cataloguedCalls() {
    using Pack = GameContent::Pack;
    std::map<std::string, std::string> packOf;
    const auto add = [&](const std::string& name, std::optional<Pack> loaded) {
        const auto holds = [loaded](Pack pack, const std::string&) { return pack == loaded; };
        // The game is made to believe that one pack is loaded, or none, since an empty optional
        // equals no Pack. The real predicate is static and must be put back, or later code would
        // go on asking this one.
        const auto real = std::exchange(GameContent::packHolds, holds);
        for (const auto& id : *GameContent::instance->getAllGenerableConversations())
            packOf.emplace(id, name);
        for (const auto& id : *GameContent::instance->getAllGenerableOnceConversations())
            packOf.emplace(id, name);
        GameContent::packHolds = real;
    };
    // The round without a pack goes first because emplace keeps the first name a call gets. A call
    // listed here stays under "" even if it turns up again in the Ostmere round.
    add("", std::nullopt);
    add("ostmere", Pack::Ostmere);
    add("trennhal", Pack::Trennhal);
    return packOf;
}

/// Looks at the built calls, or at the drafts that tools/check-call has compiled.
class CallContent : public GameTest {
protected:
    CallContent() {
        // The folder must be set before the launch, so that the game starts on the drafts.
        if (!drafts.empty()) options.paths.assets = drafts;
        launchGame();
        if (drafts.empty()) openBuiltArchives();
    }

    void launchGame() {
        relaunch();
        createServices();
        Engine::scene().create<GameContent>();
        Engine::scene().create<GameManager>().levelData = std::make_shared<LevelData>();
    }

    static std::set<std::string> callsToCheck() {
        std::set<std::string> ids;
        // Calls named by hand win over the folder listing. Should splitting leave an empty piece,
        // the erase below drops it, so that an unset variable falls through to the folders.
        for (const std::string& id : Text::split(environment("DOSPELIN_CALLS"), ' ')) ids.insert(id);
        ids.erase("");
        if (!ids.empty()) return ids;
        for (const auto& entry : fs::directory_iterator(sourceFolder() / "content/calls")) {
            if (entry.is_directory()) ids.insert(entry.path().filename());
        }
        return ids;
    }

    // For a draft the answer is the text of the pack file at the call's path, for a built call the
    // name of the pack that holds it. In both cases "" means no pack, the same form that
    // cataloguedCalls uses, so the two compare directly.
    std::string packHolding(const std::string& id) const {
        if (!drafts.empty())
            return Files::read(ScenarioConversations::getConversationPath(id, "Calls") + "pack");
        for (const auto* pack :
             {&AssetDLCManager::instance->ostmereDLC, &AssetDLCManager::instance->trennhalDLC}) {
            if (pack->holds(id)) return pack->name;
        }
        return "";
    }

    static void printPlaythroughs(const std::string& id) {
        for (int round = 1; round <= 3; ++round) {
            // Loaded anew each round, since a playthrough leaves lines marked as clicked and the
            // next one would find fewer of them.
            const auto call = ScenarioConversations().loadConversationByID(id);
            call->reportInstance->address = "214 Harrison Ave";
            std::cout << id << ", playthrough " << round << ":\n" << playAtRandom(*call);
        }
    }

    const std::string drafts = environment("DOSPELIN_CALL_DRAFTS");
};

TEST_F(CallContent, EveryCallIsSound) {
    // Neither map is const: looking up a call that no table names adds an empty entry, which reads
    // as nothing switched off and no pack.
    auto variants = forcedVariants();
    auto packOf = cataloguedCalls();
    const auto ids = callsToCheck();
    // Without this, an empty list would pass with nothing checked.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        if (!environment("DOSPELIN_CALLS").empty()) {
            for (const auto& off : variants[id])
                fmt::print("{}: switched off together: {}\n", id, fmt::join(off, " "));
        }
        auto faults = checkCall(id, {variants[id], drafts.empty()});
        if (ScenarioConversations::isInstalled(id) && packHolding(id) != packOf[id]) {
            faults.insert(packOf[id].empty() ? "it belongs in no pack"
                                             : "it needs 'pack: " + packOf[id] + "'");
        }
        for (const std::string& fault : faults) ADD_FAILURE() << id << ": " << fault;
        // The failures above do not stop the test, so the next call still gets its turn, but a
        // faulty one is neither played nor reported as sound.
        if (!faults.empty()) continue;
        if (!environment("DOSPELIN_READ_CALLS").empty()) printPlaythroughs(id);
        if (!drafts.empty()) std::cout << id << ": sound\n";
    }
}

TEST_F(CallContent, EveryCallThatTheGameNamesIsWritten) {
    for (const auto& [id, pack] : cataloguedCalls())
        EXPECT_TRUE(ScenarioConversations::isInstalled(id)) << id;
    for (const auto& [id, sets] : forcedVariants()) EXPECT_TRUE(ScenarioConversations::isInstalled(id)) << id;
}

TEST_F(CallContent, TheCheckNamesEachKindOfFault) {
    useOwnCallFolders(options, home.path());
    launchGame();
    writeCall("bad", R"(
        <dialog>
          <l id="1" operator="operator" texten="Yes?" default="a" option2="b"/>
          <l id="a" texten="A" default="ask" option2="ghost" actionOnEnd="wave; nobody.hp=3; opinionEffect=1.5"/>
          <l id="b" texten="B" default="again" addToAAR="lost" actionOnEnd="man.hp+=3; achiv=none"/>
          <l id="again" operator="operator" texten="Again" default="b" actionOnEnd="again->on=true"/>
          <l id="ask" operator="operator" texten="Ask" default="told"/>
          <l id="told" texten="Told" default="a"/>
          <l id="island" texten="Nobody comes here"/>
          <l id="end" operator="operator" texten="Bye" actionOnEnd="actionHangup"/>
          <l id="reminder" texten="Hello?"/>
        </dialog>
        <scene><injured id="man" elementProperties="sex=m; heavy; isActive=false" blockedBy="wall"/></scene>
        <aar><e id="spare" texten="Unused"/></aar>)");
    // The line again switches itself back on whenever it is said, and a is no operator line and is
    // never used up, so the two follow each other for ever. There is no end line to fall back on.
    writeCall("trap", R"(
        <dialog>
          <l id="1" operator="operator" texten="Yes?" default="a"/>
          <l id="a" texten="A" default="again"/>
          <l id="again" operator="operator" texten="Again" default="a" actionOnEnd="again->on=true"/>
        </dialog><scene/>)");

    // One set of two lines is switched off. Without told, the operator line ask has no reply left,
    // which gives the dead end; absent is not written at all, which is a fault of its own. isBuilt
    // keeps its default of true, so missing clips and texts count too.
    const auto faults = checkCall("bad", {{{"told", "absent"}}});
    for (const char* expected :
         {"line reminder2: every call needs it",
          "line ghost: it is named but not written",
          "line island: no playthrough",
          "line a: 'wave' does nothing",
          "line a: 'nobody.hp=3' fails",
          "line a: 'opinioneffect=1.5' fails",
          "line b: there is no after-action entry 'lost'",
          "line b: 'hp+=3' sets",
          "line b: 'achiv=none' unlocks nothing",
          "line told: 'a' follows it out of turn",
          "line ask: a dead end, with no reply left and no hang-up (without told absent)",
          "line absent: the game switches it off",
          "line a: it has no clip",
          "no clip 'cbad_0'",
          "no text 'call.bad.desc'",
          "element man: 'sex=m'",
          "element man: 'heavy' does nothing",
          "element man: its blocker 'wall'",
          "element man: nothing ever shows it",
          "entry spare: nothing adds it"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(expected)));
    }
    EXPECT_THAT(checkCall("trap", {}), Contains("line again: from here the call never ends"));
}

}  // namespace
}  // namespace Tovrane::Testing
