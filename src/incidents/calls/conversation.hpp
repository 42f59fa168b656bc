#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/foundation/nice_dictionary.hpp"
#include "engine/audio.hpp"
#include "field/scene/editor_element.hpp"

namespace pugi {
class xml_node;
}

namespace Tovrane {

class Conversation;
class ReportInstance;

/// The ids of lines that mean the same in every call.
namespace LineId {
inline constexpr const char* kFirst = "1";
/// What the operator says when no answer is left.
inline constexpr const char* kEnd = "end";
/// An answer that stands for the answers of the line two steps back.
inline constexpr const char* kBack = "back";
inline constexpr const char* kReminder = "reminder";
inline constexpr const char* kSecondReminder = "reminder2";
}  // namespace LineId

/// One line of a call.
class ConversationElement : public ComplexEditorElement {
public:
    ConversationElement(Conversation& parent, const std::string& lineId);

    /// "" and "-1" name no line.
    void addAnswerByAttribute(const std::string& lineId);

    /// The text without its button label and with its blanks filled. Plates and ages are drawn anew.
    std::string getConvText() const;
    /// The label in square brackets, or else the whole text.
    std::string getButtonText() const;
    static std::string getRandomPlates();

    void addAARs() const;

    Conversation* conversation;
    bool isOperator = true;
    /// False for a line that another names but the call does not hold.
    bool wasRead = false;
    /// The lines that may follow.
    std::vector<ConversationElement*> answers;
    Engine::AudioClipPtr voice;
    /// Said by the operator or switched off: it is offered and drawn no more.
    bool wasClicked = false;
    /// The line that was current when this one was shown.
    ConversationElement* cameHereFrom = nullptr;
    /// Its weight when the caller's reply is drawn.
    float chanceToPlay = 0.33f;
    /// The ambience that begins with this line, if any.
    std::string bgsound;
};

/// One call: a graph of lines, and the timer that finds the caller. Its incident owns it.
class Conversation : public BaseEditorElement {
public:
    /// `loadedFromPath` of a call from a content pack.
    static constexpr const char* kFromPack = "dlc";

    explicit Conversation(std::string callId = {});
    /// As read from a file; `quotesNo` is how many lines the file gives it room for.
    Conversation(std::string callId, int quotesNo);
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    std::shared_ptr<ReportInstance> incident() const;

    /// Creates a line that is missing, so that lines can be named before they are read.
    ConversationElement& getElementByID(const std::string& lineId);

    /// The text of an element of the call's XML in the player's language, or else in English.
    static std::string getTextForElem(const pugi::xml_node& elem, const std::string& callid);
    /// Reads the lines. Throws when there is no first line or a weight is not a number.
    void loadFrom(const pugi::xml_node& conversationXML);

    /// What the player may say after `line`.
    static std::vector<ConversationElement*> optionsAfter(const ConversationElement& line);
    /// The caller's reply to `line`, drawn by weight; null when none is left.
    static ConversationElement* drawReplyTo(const ConversationElement& line);

    /// One frame of the search for the caller's location.
    void iterate();
    /// From 0 to 1.
    float getLocalizingProgres() const;

    /// The transcript, with the caller's lines in colour tags.
    std::string wholeText;
    ReportInstance* reportInstance = nullptr;
    ConversationElement* start = nullptr;
    NiceDictionary<ConversationElement> lce;
    /// The call's folder, ending in "/", or `kFromPack`.
    std::string loadedFromPath;
    /// Game seconds until the caller is found without the player's help.
    float timeToLocalize;
    float timeLeftToLocalize;
    /// True from creation until the call is hung up or ignored.
    bool rolling = true;
    /// An action has assigned the incident's worth at least once.
    bool opinionSettedUp = false;

private:
    void setElementFrom(const pugi::xml_node& dialogOptXML);
};

}  // namespace Tovrane
