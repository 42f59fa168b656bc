/*
 * Writes small call files to the test's own folders, loads them by id and checks the conversation,
 * incident and scene built from them. Most tests use load(), which writes a file and reads it back
 * in one step; those about folders, packs and languages place further files before they ask for
 * the id. A load that fails gives a null pointer. The last tests feed a raw export to
 * ConversationImport::loadLocal and read what it leaves on disk.
 */
#include "core/content/asset_dlc_manager.hpp"
#include "core/model/person_details.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "incidents/calls/call_test.hpp"
#include "incidents/calls/conversation_import.hpp"
#include "incidents/calls/resources_loader.hpp"
#include "support/built_archives.hpp"
#include "support/zip_file.hpp"

namespace Tovrane::Testing {
namespace {

using testing::ElementsAre;

using testing::MatchesRegex;
using CallLoading = CallTest;

std::vector<std::string> idsOf(const std::vector<ConversationElement*>& lines) {
    std::vector<std::string> ids;
    ids.reserve(lines.size());
    for (const auto* line : lines) ids.push_back(line->id);
    return ids;
}

TEST_F(CallLoading, BuildsTheLinesTheIncidentAndTheScene) {
    expectError("unknown type in XML: ghost");
    const auto call = load(R"(
        <dialog>
          <l id="1" operator="OPERATOR" default="a" option2="-1" option3="b" elementProperties="option = c"/>
          <l id="a" texten="Help" elementProperties="chance=0.5; bgsound=fire"/>
        </dialog>
        <scene elementProperties="poi=park; setInCentre; searchArea=3; searchWork=90">
          <injured id="Dad" texten="Walter" elementProperties="hp=70; hpchange=-0.2" blockedBy="wire"/>
          <tech id="wire" elementProperties="work=40"/> <deco/> <passerby/> <ghost id="g"/>
        </scene>
        <aar><e id="x" texten="Well done"/></aar>)",
                           "opinionEffect=7");

    // Two lines are written out, yet four nodes count: 1 and a have their own element, while b and
    // c exist because an option names them. The -1 of option2 adds no node.
    EXPECT_TRUE(wasLogged("new conversation: test nodes: 4"));
    EXPECT_TRUE(call->start->isOperator);
    // The order is default, option2, option3, then the option from elementProperties; -1 is
    // dropped.
    EXPECT_THAT(idsOf(call->start->answers), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(call->lce["a"].isOperator);
    EXPECT_EQ(call->lce["a"].chanceToPlay, 0.5f);
    EXPECT_EQ(call->lce["a"].bgsound, "fire");
    EXPECT_EQ(call->lce["b"].text, "EMPTY ID: b");

    const ReportInstance& incident = *call->incident();
    EXPECT_EQ(incident.ofType->name, "A TITLE");
    EXPECT_EQ(incident.timeLeftToReact, 180);
    EXPECT_EQ(incident.finalOpinion, 7);
    EXPECT_TRUE(incident.inCentre);
    EXPECT_EQ(std::tie(incident.ofType->poi, incident.ofType->searchArea, incident.ofType->searchWork),
              std::tuple("park", 3, 90));
    EXPECT_EQ(incident.AARspecials["x"].text, "Well done");

    const EventScene& scene = *incident.eventScene;
    // The file spells the id Dad and the lookup uses dad, so case must not matter. Casting to a
    // reference throws std::bad_cast if the element has another type, which fails the test.
    const auto& dad = dynamic_cast<Injuried&>(*scene.getElement("dad"));
    EXPECT_EQ(dad.appearance->name, "Walter");
    EXPECT_EQ(dad.getHealthPoints(), 70);
    EXPECT_EQ(dad.getBlockingElement(), scene.getElement("wire"));
    // Elements without an id are numbered unknown1, unknown2 and start out resolved. The unknown
    // type ghost is logged as an error but still becomes an EventCriminal, and an unresolved one.
    EXPECT_TRUE(dynamic_cast<FireJob&>(*scene.getElement("unknown1")).isResolved());
    EXPECT_TRUE(dynamic_cast<EventCriminal&>(*scene.getElement("unknown2")).isResolved());
    EXPECT_FALSE(dynamic_cast<EventCriminal&>(*scene.getElement("g")).isResolved());
}

TEST_F(CallLoading, AnElementThatCannotBeMadeIsLeftOutAndTheCallIsStillBuilt) {
    // Read outside a city game, as a checking tool does: a suspect needs the game's difficulty.
    writeCall("test", R"(<dialog><l id="1" operator="operator" texten="Yes?"/></dialog>
                         <scene><suspect id="thief"/><injured id="victim"/></scene>)");
    // The reference is taken while the duty still has its level data; held then keeps that data
    // alive during the load.
    ScenarioConversations& calls = schedule();
    const auto held = std::move(duty().levelData);
    const auto call = calls.loadConversationByID("test");
    duty().levelData = held;
    EXPECT_TRUE(wasLogged("error adding element thief"));

    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->incident()->eventScene->getElement("thief"), nullptr);
    EXPECT_NE(call->incident()->eventScene->getElement("victim"), nullptr);
}

TEST_F(CallLoading, EachLoadIsANewCallThatLivesAsLongAsItIsHeld) {
    writeCall("test", kShortestCall);
    // The second argument lists lines to mark as already clicked; absent matches no line and is
    // passed over. The second load stays unclicked, so the two calls share no lines.
    auto first = schedule().loadConversationByID("test", {"1", "absent"});
    const auto second = schedule().loadConversationByID("test");
    EXPECT_TRUE(first->start->wasClicked);
    EXPECT_FALSE(second->start->wasClicked);

    const std::weak_ptr incident = first->incident();
    EXPECT_FALSE(incident.expired());
    first.reset();
    EXPECT_TRUE(incident.expired());
}

TEST_F(CallLoading, ACallThatCannotBePlayedGivesNone) {
    int number = 0;
    // In turn: a tag left open, no dialog, no scene, no element for id 1, where a call starts, and
    // a chance with a decimal comma. The fourth body names 1 as an answer, but that is not enough
    // to make a start.
    for (const char* body : {"<dialog>", "<scene/>", R"(<dialog><l id="1"/></dialog>)",
                             R"(<dialog><l id="2" default="1"/></dialog><scene/>)",
                             R"(<dialog><l id="1" elementProperties="chance=0,5"/></dialog><scene/>)"}) {
        const std::string id = fmt::format("bad{}", ++number);
        expectError("ERROR LOADING CONVERSATION " + id);
        EXPECT_EQ(load(body, "", id), nullptr) << body;
    }
    EXPECT_EQ(schedule().loadConversationByID("absent"), nullptr);
}

TEST_F(CallLoading, NamesCannotLeaveTheirFolder) {
    const auto call = load(kShortestCall);
    // Where the id "../x" would lead: Calls/../x/../x.xml
    std::filesystem::create_directories(ConversationImport::streamingAssets() / "x");
    // The file really exists at that place, so a null result means the id was refused and not that
    // nothing was found.
    Files::write(ConversationImport::streamingAssets() / "x.xml", callXml("../x", kShortestCall));
    EXPECT_EQ(schedule().loadConversationByID("../x"), nullptr);

    writeClip("test", "inside", 1);
    EXPECT_NE(ResourcesLoader::getAudioClip("inside", call->loadedFromPath), nullptr);
    EXPECT_EQ(ResourcesLoader::getAudioClip("../sounds/inside", call->loadedFromPath), nullptr);
}

TEST_F(CallLoading, EveryCallOfAFileCanBeBuilt) {
    const std::string folder = ScenarioConversations::getConversationPath("one", "Calls");
    Files::write(folder + "one.xml",
                 fmt::format(R"(<d><l><c id="one">{0}</c><c id="Two">{0}</c></l></d>)", kShortestCall));
    // The file of one also holds Two, which has no file of its own. It is found under its
    // lower-case id after this load, and its path is the shared folder.
    ASSERT_NE(schedule().loadConversationByID("one"), nullptr);
    EXPECT_EQ(schedule().loadConversationByID("two")->loadedFromPath, folder);
}

TEST_F(CallLoading, AFolderComesBeforeTheArchiveAndThePacks) {
    openBuiltArchives();
    writeZip(home.path() / "pack",
             {{"both.xml", callXml("both", "<damaged")},
              {"packed.xml", callXml("packed", kShortestCall)},
              {"cpacked_1.ogg", Engine::resources().text("Audio/Radio/chatter/chatter1")}});
    AssetDLCManager::instance->trennhalDLC.assetBundle =
        std::make_unique<Engine::Archive>(home.path() / "pack");

    // The pack's copy of both breaks off inside a tag, so a result that is not null must come from
    // the folder.
    EXPECT_NE(load(kShortestCall, "", "both"), nullptr);
    const auto packed = schedule().loadConversationByID("packed");
    EXPECT_EQ(packed->loadedFromPath, "dlc");
    // A line's voice is named c, the call's id, an underscore and the line's id, here c + packed +
    // _ + 1.
    EXPECT_EQ(packed->start->voice->name, "cpacked_1");
    expectError("ERROR LOADING CONVERSATION absent");
    EXPECT_EQ(schedule().loadConversationByID("absent"), nullptr);

    const std::string folder = ScenarioConversations::getConversationPath("89", "Calls");
    EXPECT_LT(ResourcesLoader::getAudioClip("c89_1", folder)->length, 5);
    // The archive's clip is shorter than 5 seconds. Once a clip of 9 seconds lies in the folder,
    // the same request must return that one, so the earlier result may not be reused.
    writeClip("89", "c89_1", 9);
    EXPECT_EQ(ResourcesLoader::getAudioClip("c89_1", folder)->length, 9);
    PreferencesEdit::instance->soundVolume = PreferencesEdit::instance->musicVolume = -80;
    EXPECT_EQ(ResourcesLoader::getAudioClip("c89_1", folder), nullptr);
}

TEST_F(CallLoading, OtherLanguagesUseTheirTextsAndFallBackOnEnglish) {
    const std::string body =
        R"(<dialog><l id="1" texten="Hello"/><l id="2" texten="Help"/></dialog><scene/>)";
    Files::write(ScenarioConversations::getConversationPath("test", "Calls") + "lang/de-DE.txt",
                 R"({"call.test.dialog.1": "Hallo", "call.test.title": "Größe", "call.test.desc": "Text"})");
    WendraxManager::_locSet = "de-DE";
    const auto german = load(body);
    EXPECT_EQ(german->start->text, "Hallo");
    EXPECT_EQ(german->lce["2"].text, "Help");
    EXPECT_THAT(german->incident()->ofType->name, testing::StartsWith("GRÖ"));
    EXPECT_EQ(german->incident()->ofType->description, "TEXT");

    WendraxManager::_locSet = "en-US";
    EXPECT_EQ(load(body)->start->text, "Hello");
}

TEST_F(CallLoading, TextsAreFilledInAndButtonsShowTheLabel) {
    const auto call = load(kShortestCall);
    call->reportInstance->address = "5 Elm St";
    ConversationElement& line = *call->start;
    line.text = "{Go to [[ADDRESS]]}[[ADDRESS]]|[[PLATES]]|[[PLATES]]|[[AGE]]";
    const auto parts = Text::split(line.getConvText(), '|');
    // The label in braces is left out of the spoken text. Both plates must be equal, hence
    // parts[1] as the third matcher: a value drawn for a placeholder stays the same when it
    // appears again.
    EXPECT_THAT(parts, ElementsAre("5 Elm St", MatchesRegex("[A-HJ-Z]{3}[1-9][0-9]{2,4}"), parts[1],
                                   MatchesRegex("[6-9][0-9]")));
    EXPECT_EQ(line.getButtonText(), "[Go to 5 Elm St]");

    const auto labelOf = [&](const std::string& text) {
        line.text = text;
        return TalkButton(line).text;
    };
    const std::string seventy(70, 'a');
    // 70 + 1 + 29 makes 100 characters, which still fits and is shown whole.
    EXPECT_EQ(labelOf(seventy + " " + std::string(29, 'b')), line.text);
    // One character more, 101, is cut at the last blank, so no word is broken.
    EXPECT_EQ(labelOf(seventy + " " + std::string(30, 'b')), seventy + " [...]");
    // Again 101 characters, but the one blank follows the first letter. A cut there would leave a
    // single letter, so the long word is broken, after 69 characters in all.
    EXPECT_EQ(labelOf("a " + std::string(99, 'a')), "a " + std::string(67, 'a') + " [...]");
}

TEST_F(CallLoading, RepliesAreDrawnByWeightAmongThoseLeft) {
    const auto call = load(R"(<dialog>
        <l id="1" default="a" option2="b" option3="off"/> <l id="a" elementProperties="chance=3"/>
        <l id="b" elementProperties="chance=1"/> <l id="off" elementProperties="chance=50"/></dialog><scene/>)");
    call->lce["off"].wasClicked = true;
    std::map<std::string, int> draws;
    for (int i = 0; i < 1000; ++i) ++draws[Conversation::drawReplyTo(*call->start)->id];
    // The weights left are 3 and 1, so a should get 3/4 of 1000 draws. The standard deviation is
    // about 14, which makes 50 a wide margin; if off still took part, a would get about 56.
    EXPECT_NEAR(draws["a"], 750, 50);
    EXPECT_EQ(draws["a"] + draws["b"], 1000);

    call->lce["a"].chanceToPlay = call->lce["b"].chanceToPlay = 0;
    EXPECT_EQ(Conversation::drawReplyTo(*call->start), nullptr);
}

TEST_F(CallLoading, BackOffersTheEarlierAnswersAndExpandsEachLineOnce) {
    const auto call =
        load(R"(<dialog><l id="1" default="ask" option2="x" option3="back" elementProperties="option=z"/>
        <l id="reply" default="y" option2="back" option3="x" elementProperties="option=w"/></dialog><scene/>)");
    auto& first = call->lce["1"];
    auto& ask = call->lce["ask"];
    auto& reply = call->lce["reply"];
    EXPECT_THAT(idsOf(Conversation::optionsAfter(first)), ElementsAre("ask", "x", "z"));

    // These links form a circle: reply came from ask, ask from 1, 1 from y and y from reply.
    // Following back must therefore stop at a line already expanded.
    ask.wasClicked = true;
    ask.cameHereFrom = &first;
    reply.cameHereFrom = &ask;
    call->lce["y"].cameHereFrom = &reply;
    first.cameHereFrom = &call->lce["y"];
    // y comes from reply itself; back then brings in what 1 offered, without the clicked ask,
    // giving x and z; the x of reply is a repeat and is dropped, and w closes the list.
    EXPECT_THAT(idsOf(Conversation::optionsAfter(reply)), ElementsAre("y", "x", "z", "w"));
}

std::string rawExport(const std::string& id) {
    return fmt::format(R"(<data>
<conversation id="{}" XMLelement="conversation" texten="Two  blanks" comment=""/>
<dialog id="ignored"/>
<option id="1" operator="operator" textauto="#VALUE!" texten="Yes?"/>
<_dialog />
<scene elementProperties="poi=park"/>
<_scene />
<_conversation />
</data>)",
                       id);
}

TEST_F(CallLoading, ATestersExportBecomesFoldersAndIsEmptied) {
    const auto raw = Engine::paths().persistent / "rawConversations.xml";
    ConversationImport::loadLocal();
    EXPECT_EQ(Files::read(raw), "");

    Files::write(raw, rawExport("mine"));
    ConversationImport::loadLocal();
    EXPECT_EQ(Files::read(raw), "");
    const std::string folder = ScenarioConversations::getConversationPath("mine", "CustomCalls");
    // The double blank in the title is reduced to one, and the last entry keeps a trailing comma,
    // so the file is not strict JSON.
    EXPECT_EQ(Files::read(folder + "lang/default.txt"),
              "{\n  \"call.mine.title\": \"Two blanks\",\n  \"call.mine.dialog.1\": \"Yes?\",\n}\n");
    ASSERT_TRUE(schedule().tryToLoadConv("mine", folder));
    EXPECT_EQ(schedule().loadConversationByID("mine")->incident()->ofType->poi, "park");
}

TEST_F(CallLoading, AnExportThatIsRefusedStaysForTheNextTry) {
    const auto raw = Engine::paths().persistent / "rawConversations.xml";
    // The cases are an id that leads out of its folder, tags that do not match and a row of
    // 100,009 characters.
    for (const auto& [text, error] : {std::pair{rawExport("../out"), "'../out' cannot be a call's id"},
                                      {"<data><open></data>", "mismatch"},
                                      {"<scene " + std::string(100'000, 'x') + "/>", "a row is longer"}}) {
        expectError(error);
        Files::write(raw, text);
        ConversationImport::loadLocal();
        EXPECT_EQ(Files::read(raw), text);
    }
    EXPECT_FALSE(std::filesystem::exists(ConversationImport::streamingAssets()));
}

}  // namespace
}  // namespace Tovrane::Testing
