#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/scene_object.hpp"
#include "engine/signal.hpp"
#include "incidents/calls/transcript.hpp"

namespace Tovrane {

class Conversation;
class ConversationElement;
class IncidentWindow;
class ReportInstance;

/// An answer that the player can give.
struct TalkButton {
    explicit TalkButton(ConversationElement& line);

    ConversationElement* element;
    /// The line's button text, cut when it is very long.
    std::string text;
};

/// Plays an answered call: types and speaks its lines, offers the answers, reminds a silent player, locates
/// the caller and hangs up. It is a child of the incident's window, so a call waits while that is hidden.
class TalkDetailsPanel : public Engine::SceneObject {
public:
    /// Makes the panel in the window and starts the call.
    static Ref<TalkDetailsPanel> open(const std::shared_ptr<Conversation>& conversation,
                                      Ref<IncidentWindow> window);

    TalkDetailsPanel(std::shared_ptr<Conversation> conversation, Ref<IncidentWindow> window);

    Conversation& conversation() const { return *conversation_; }
    const ConversationElement* currentElement() const { return currentElement_; }
    const Transcript& transcript() const { return transcript_; }
    const std::vector<TalkButton>& options() const { return options_; }
    /// Whether this caller's voice is muffled.
    bool mumble() const;

    /// Gives the answer with that line id. Does nothing when it is not on offer.
    void optionChosen(const std::string& lineId);
    /// A tap on the transcript: hurries the line that is being said.
    void skipDialog();
    /// The Ignore button.
    void ignoreConversation();
    /// Draws the player's eye back to the call.
    void remind() const { reminded.raise(); }

    /// Whether the voice or the ambience can be heard.
    bool isAudible() const;

    /// The window is being hidden: a call that still rolls falls silent until it is opened again.
    void putOnHold();

    void actionHangup();
    void actionSetLocation();
    /// Cross-fades to another ambience, which begins at the volume `startvol`.
    void setBackgroundSound(const std::string& filename, float startvol);

    /// The transcript or the answers are different.
    Engine::Signal<> changed;
    Engine::Signal<> reminded;

private:
    /// The line that is being typed.
    struct Typing {
        float secondsPerCharacter = 0;
        /// Counted in characters, and on past the line's end for the pause that follows it.
        float progress = 0;
        bool skipping = false;
        /// False for a reminder, which leads nowhere.
        bool registered = true;
    };

    void update() override;
    void startConversation();
    void resume();

    void print(ConversationElement& line);
    void printCaller(ConversationElement& line);
    void printOperator(ConversationElement& line);
    void printQuote(const ConversationElement& line, Transcript::Speaker speaker, bool registered);
    void stepTyping();
    void printFinish(bool registered);
    void getNext();
    void sayEnd();

    void stepReplyTime();
    void stepAmbience();
    void showLocating() const;
    void checkCloseButtons() const;

    std::shared_ptr<Conversation> conversation_;
    std::shared_ptr<ReportInstance> incident_;
    Ref<IncidentWindow> window_;
    ConversationElement* currentElement_ = nullptr;
    Transcript transcript_;
    std::vector<TalkButton> options_;
    std::optional<Typing> typing_;
    bool endSaid_ = false;
    bool located_ = false;
    bool onHold_ = false;

    /// Real seconds since the answers appeared or the caller last spoke up.
    float noAnswerFor_ = 0;
    std::size_t remindersGiven_ = 0;

    Engine::AudioSource voice_{Engine::AudioGroup::Dialogue};
    /// Two, used in turn, for cross-fading.
    std::array<Engine::AudioSource, 2> ambience_;
    std::size_t currentAmbience_ = 0;
    /// Hertz above which the caller is not heard; 0 for a clear line.
    float muffling_ = 0;
};

}  // namespace Tovrane
