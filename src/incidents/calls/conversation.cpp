/*
 * Holds a call as a graph of lines and answers what can be said next. loadFrom reads the XML into
 * the dictionary lce, where lines refer to their answers by pointer. optionsAfter and drawReplyTo
 * then follow those pointers for the player and the caller, and both leave out lines whose
 * wasClicked is set. Apart from the talk, iterate counts down to the moment when the caller is
 * located.
 */
#include "incidents/calls/conversation.hpp"

#include <algorithm>

#include <pugixml.hpp>

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "incidents/calls/resources_loader.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {

namespace {

// Game seconds.
constexpr float kShortestLocating = 20;
constexpr float kLongestLocating = 30;

constexpr const char* kStandardGreeting = "calls/c_emergency";

using Lines = std::vector<ConversationElement*>;

// Handles one item of a line's properties, already without whitespace. An item that matches no key
// changes nothing.
void applyProperty(ConversationElement& line, const std::string& item) {
    // Cuts the key's length from the front of the item, so the key has to stand first:
    // "chance=0.5" loses seven characters and leaves "0.5". The min covers an item shorter than
    // its key, such as a bare "bgsound", which gives an empty value where substr would otherwise
    // throw.
    const auto valueAfter = [&](std::string_view key) {
        return item.substr(std::min(key.size(), item.size()));
    };
    if (Text::contains(item, "chance=")) {
        const auto chance = Text::parseFloat(valueAfter("chance="));
        if (!chance) throw std::invalid_argument(fmt::format("line {}: '{}' holds no number", line.id, item));
        line.chanceToPlay = *chance;
    } else if (Text::contains(item, "option=")) {
        // Adds to the answers from the three answer attributes, so a line can have more than
        // three.
        line.addAnswerByAttribute(valueAfter("option="));
    } else if (Text::contains(item, "bgsound")) {
        line.bgsound = valueAfter("bgsound=");
    }
}

void collectOptions(const ConversationElement& line, Lines& options,
                    std::vector<const ConversationElement*>& expanded) {
    // A line that is said twice can lie two steps behind itself.
    if (std::ranges::count(expanded, &line) > 0) return;
    expanded.push_back(&line);
    // Suppose the caller says A, the operator B and the caller C, and C has the answer "back". C
    // came from B and B from A, so the answers of A are offered again, without B if it was
    // clicked. The back entry itself is not put into the options.
    for (ConversationElement* answer : line.answers) {
        if (answer->wasClicked) continue;
        if (answer->id == LineId::kBack) {
            Log::info("conversation BACK element!");
            const ConversationElement* earlier =
                line.cameHereFrom ? line.cameHereFrom->cameHereFrom : nullptr;
            if (earlier) collectOptions(*earlier, options, expanded);
        } else if (std::ranges::count(options, answer) == 0) {
            options.push_back(answer);
        }
    }
}

}  // namespace

// The second timer copies the first. This works because the header declares timeToLocalize before
// timeLeftToLocalize, and members are initialised in that order.
Conversation::Conversation(std::string callId)
    : timeToLocalize(Engine::random().range(kShortestLocating, kLongestLocating)),
      timeLeftToLocalize(timeToLocalize) {
    id = std::move(callId);
}

Conversation::Conversation(std::string callId, int quotesNo) : Conversation(std::move(callId)) {
    Log::info("new conversation: {} nodes: {}", id, quotesNo);
}

std::shared_ptr<ReportInstance> Conversation::incident() const {
    // shared_from_this needs an incident that a shared_ptr already owns, as in buildCall.
    // Otherwise it throws.
    return reportInstance ? reportInstance->shared_from_this() : nullptr;
}

ConversationElement& Conversation::getElementByID(const std::string& lineId) {
    // Other lines keep the address of this entry and the entry keeps the address of this
    // conversation, so neither may move while the call lives.
    if (!lce.contains(lineId)) lce.Add(lineId, ConversationElement(*this, lineId));
    return lce[lineId];
}

std::string Conversation::getTextForElem(const pugi::xml_node& elem, const std::string& callid) {
    if (WendraxManager::CurrentLocSet() != "en-US") {
        const std::string key =
            elem.child("dialog")
                ? fmt::format("call.{}.title", callid)
                : fmt::format("call.{}.{}.{}", callid, elem.parent().name(), elem.attribute("id").value());
        if (std::string translation = WendraxManager::Get(key); !translation.empty()) return translation;
        Log::warning("empty string for key: {}", key);
    }
    return elem.attribute("texten").value();
}

void Conversation::loadFrom(const pugi::xml_node& conversationXML) {
    for (const pugi::xml_node& line : conversationXML.child("dialog")) {
        if (line.type() == pugi::node_element) setElementFrom(line);
    }
    start = lce.find(LineId::kFirst);
    // Finding the entry is not enough, since a line that names "1" as its answer creates it too.
    // Only a line read from the XML has wasRead set.
    if (!start || !start->wasRead) throw NiceKeyNotFoundException(LineId::kFirst);
}

void Conversation::setElementFrom(const pugi::xml_node& dialogOptXML) {
    const auto attribute = [&](const char* name) { return dialogOptXML.attribute(name).value(); };
    // The entry may already exist because an earlier line named it. Its placeholder text is
    // replaced here, while pointers to it stay valid.
    ConversationElement& line = getElementByID(attribute("id"));
    line.wasRead = true;
    line.text = getTextForElem(dialogOptXML, id);
    for (const char* name : {"default", "option2", "option3"}) line.addAnswerByAttribute(attribute(name));
    line.elementProperties = Text::removeWhitespace(attribute("elementProperties"));
    for (const std::string& item : Text::split(line.elementProperties, ';')) applyProperty(line, item);
    line.isOperator = Text::contains(Text::toLower(attribute("operator")), "operator");
    line.actionOnEnd = attribute("actionOnEnd");
    line.addToAAR = attribute("addToAAR");
    line.voice = ResourcesLoader::LoadDialogOptionFrom(loadedFromPath, id, line.id);
    // Only an operator's opening line without a recording of its own gets the standard greeting.
    if (!line.voice && line.isOperator && line.id == LineId::kFirst) {
        line.voice = Engine::loadClip(kStandardGreeting);
    }
}

Lines Conversation::optionsAfter(const ConversationElement& line) {
    Lines options;
    std::vector<const ConversationElement*> expanded;
    collectOptions(line, options, expanded);
    return options;
}

// Weights are relative and need not add up to 1. With 0.33, 0.33 and 0.5 the sum is 1.16; a draw
// of 0.7 passes 0.33 and 0.66 and picks the third. The strict comparison keeps a reply of weight 0
// from being picked, and with no candidates the loop is skipped and null returned.
ConversationElement* Conversation::drawReplyTo(const ConversationElement& line) {
    Lines candidates = line.answers;
    std::erase_if(candidates, [](const ConversationElement* answer) { return answer->wasClicked; });
    float sum = 0;
    for (const ConversationElement* candidate : candidates) sum += candidate->chanceToPlay;

    const float drawn = Engine::random().range(0, sum);
    Log::info("Randomized answer : {} of {}", drawn, sum);
    float runningSum = 0;
    for (ConversationElement* candidate : candidates) {
        runningSum += candidate->chanceToPlay;
        if (runningSum > drawn) return candidate;
    }
    return nullptr;
}

void Conversation::iterate() {
    // Once the time is used up this returns at once, so the location is set by the countdown only
    // one time.
    if (timeLeftToLocalize <= 0) return;
    timeLeftToLocalize -= GameManager::instance->getGameTimeDelta();
    if (timeLeftToLocalize <= 0) reportInstance->reportWindow->talkPanel()->actionSetLocation();
}

float Conversation::getLocalizingProgres() const {
    // The last frame can push the time left below zero, and the max holds the result at 1. With 25
    // seconds in total and 10 left it is 0.6.
    return (timeToLocalize - std::max(timeLeftToLocalize, 0.f)) / timeToLocalize;
}

}  // namespace Tovrane
