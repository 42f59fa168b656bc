#pragma once

#include "core/duty/screens/incident_window.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "support/call_folders.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {

/// A duty that knows only the calls which the test writes.
class CallTest : public DutyTest {
protected:
    static constexpr const char* kShortestCall =
        R"(<dialog><l id="1" operator="operator" texten="Yes?"/></dialog><scene/>)";

    CallTest() {
        useOwnCallFolders(options, home.path());
        relaunch();
        openGameScene();
    }

    static ScenarioConversations& schedule() { return *game().scenarioConversations; }

    static std::shared_ptr<Conversation> load(const std::string& body, const std::string& actions = "",
                                              const std::string& id = "test") {
        writeCall(id, body, actions);
        return schedule().loadConversationByID(id);
    }

    /// A WAV file of silence, which the loader tells from an Ogg file by its content.
    static void writeClip(const std::string& callId, const std::string& name, int seconds) {
        using namespace std::string_literals;
        const auto header =
            "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\x64\0\0\0\1\0\x08\0data\xff\xff\0\0"s;
        Files::write(ScenarioConversations::getConversationPath(callId, "Calls") + "sounds/" + name + ".ogg",
                     header + std::string(static_cast<std::size_t>(100 * seconds), '\x80'));
    }
};

}  // namespace Tovrane::Testing
