#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/nice_dictionary.hpp"
#include "engine/routine.hpp"
#include "incidents/calls/conversation_spec.hpp"

namespace Tovrane {

class Conversation;

/// The call side of a city game: which calls a duty brings, when the next one comes, and the reading of
/// calls.
class ScenarioConversations {
public:
    /// A `timeToNextCall` that outlasts any duty.
    static constexpr float kNoMoreCalls = 1000;

    // The schedule: scenario_conversations.cpp

    void describe(XmlRecord& xml);

    /// At the start of the game scene: imports a tester's calls, then builds the list.
    Routine loadConversationsNew();
    /// Builds `conversations` for the coming duty, reading one call a frame.
    Routine loadConversationsList();

    /// Sets the time to a duty's first call.
    void prepare();
    /// One frame of the countdown; at its end the next call rings or is put through.
    void checkConversation();
    /// A random interval between calls, in game seconds.
    static float getTimeToNextCall();
    /// The next call; none when its turn passes without one.
    std::shared_ptr<Conversation> getConversation();

    /// Writes the items to the error log, each followed by a blank: for tracing a list of calls.
    static void listAll(const std::vector<std::string>& list);

    /// Draws from the pools of repeatable and once-only calls.
    std::optional<std::string> getNewGenerableCallID();
    /// Draws a call that is neither in today's list nor used up; none when many draws find no such call.
    std::optional<std::string> getUngeneratedID();

    // Reading calls: scenario_conversations_loading.cpp

    /// A new playable call with its incident and scene, which the pointer also keeps alive. None, after a
    /// line in the log, when it cannot be found or built.
    std::shared_ptr<Conversation> loadConversationByID(const std::string& id,
                                                       const std::vector<std::string>& deactivatedIDs = {});
    /// Reads a call's file into the cache, from a folder or from the packs. False when it is damaged.
    bool tryToLoadConv(const std::string& id, const std::string& path);
    static std::string getConversationPath(const std::string& id, const std::string& dest);
    /// Whether a folder or a loaded pack holds the call.
    static bool isInstalled(const std::string& id);

    /// The calls of this duty, in order. A slot may be empty.
    std::vector<std::shared_ptr<Conversation>> conversations;
    std::vector<ConversationSpec> conversationsSpec;
    /// Only carried along in saves.
    std::vector<std::string> generableConversations;
    /// The once-only calls still to come, in a city that has a list of its own.
    std::vector<std::string> generableOnce;
    /// Game seconds.
    float timeToNextCall = 5;
    int lastCallIDx = -1;
    std::string lastGenerated;
    /// The once-only calls that have been answered.
    std::vector<std::string> generatedOnceCalls;
    /// The once-only calls come from the catalogue instead of `generableOnce`.
    bool useHardcodedCalls = false;

private:
    struct CachedCall;

    const std::vector<std::string>& getGenerableConversations();
    std::vector<std::string>& getGenerableOnceToGo();
    std::string drawRepeatable();

    NiceDictionary<std::shared_ptr<const CachedCall>> cache_;
    std::optional<std::vector<std::string>> repeatablePool_;
    std::optional<std::vector<std::string>> catalogueOncePool_;
};

}  // namespace Tovrane
