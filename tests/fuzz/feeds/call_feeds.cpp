#include <string>

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "engine/files.hpp"
#include "field/scene/event_element.hpp"
#include "field/scene/event_scene.hpp"
#include "fuzz/feeds/feeds.hpp"
#include "fuzz/feeds/world.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/on_end_parser.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_instance.hpp"
#include "support/call_folders.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Fuzz {
namespace {

constexpr const char* kCallId = "fuzz";

/// A call with an element of every kind, for the feeds of what calls run.
constexpr const char* kEveryElement = R"(<data><conversations>
<conversation id="fuzz" texten="A fire" elementProperties="opinionEffect=5">
<dialog>
<line id="1" texten="Help!" default="end" option2="where"/>
<line id="where" operator="operator" texten="Where?" default="end"/>
<line id="end" operator="operator" texten="Coming." actionOnEnd="actionSetLocation; actionHangup"/>
</dialog>
<scene>
<fire id="roof" texten="Roof" elementProperties="work=80"/>
<tech id="tanks" texten="Tanks" elementProperties="work=40; icon=gas"/>
<deco id="crowd" texten="Crowd"/>
<injured id="earl" texten="Earl" elementProperties="sex=M; hp=55"/>
<dead id="body" texten="Body"/>
<suspect id="man" texten="A man"/>
<witness id="neighbour" texten="Neighbour"/>
<passerby id="walker" texten="Walker"/>
<timer id="clock"/>
</scene>
<aar><entry id="roof" texten="The roof held."/></aar>
</conversation>
</conversations></data>)";

/// A duty in the grid town whose only calls are those that the feed writes.
class CallWorld : public World<Testing::DutyTest> {
public:
    CallWorld() {
        Testing::useOwnCallFolders(options, home.path());
        relaunch();
        openGameScene();
    }

protected:
    /// Reads the call as the duty does when its turn comes: from its folder, past any earlier reading.
    static std::shared_ptr<Conversation> load(std::string_view xml) {
        Files::write(ScenarioConversations::getConversationPath(kCallId, "Calls") + kCallId + ".xml",
                     std::string(xml));
        ScenarioConversations calls;
        return calls.loadConversationByID(kCallId);
    }
};

/// A call's file: its lines, its scene and what they run.
class CallFeed : public CallWorld {
public:
    void feed(std::string_view input) override {
        const auto call = load(input);
        if (!call) return;
        require(call->start != nullptr, "a call that was built has its first line");
        require(call->incident() != nullptr && call->incident()->eventScene != nullptr,
                "a call that was built has its incident and scene");
        for (const auto& [id, line] : call->lce) {
            line.getConvText();
            line.getButtonText();
            for (const ConversationElement* next : Conversation::optionsAfter(line)) next->getConvText();
        }
    }
};

/// The actions of a call's line or of an element's end, run on an answered call and on its scene.
class ActionsFeed : public CallWorld {
public:
    ActionsFeed() { startEmptyDuty(); }

    void feed(std::string_view input) override {
        const auto call = load(kEveryElement);
        require(call != nullptr, "the call with every element is built");
        const auto incident = call->incident();
        duty().newCallAnswered(call);
        require(incident->reportWindow && incident->reportWindow->talkPanel(),
                "an answered call has its panel");
        OnEndParser::parse(input, incident->reportWindow->talkPanel(), *incident);
        OnEndParser::executeSceneActions(input, *incident->eventScene);
        step();
        duty().destroyReportWithoutStats(incident);
        step();
    }
};

/// The properties of an on-site element, given to an element of every kind.
class PropertiesFeed : public CallWorld {
public:
    void feed(std::string_view input) override {
        const auto call = load(kEveryElement);
        require(call != nullptr, "the call with every element is built");
        for (const auto& element : call->incident()->eventScene->getElements()) {
            element->setParameters(std::string(input));
            element->getTooltipDesc();
            element->getCode();
            element->isResolved();
        }
    }
};

}  // namespace

const std::array<FeedKind, 3> kCallFeeds{
    {{"call", makeOf<CallFeed>}, {"actions", makeOf<ActionsFeed>}, {"properties", makeOf<PropertiesFeed>}}};

}  // namespace Tovrane::Fuzz
