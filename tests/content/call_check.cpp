/*
 * Checks one emergency call's data for mistakes and returns them as a set of sentences. CallCheck
 * loads the call, goes through its lines and elements, then judges the call as a whole and finally
 * walks its branches. While it works, a log listener turns the errors logged by the game's own
 * code into faults too. The order matters: the passes over lines and elements collect the actions
 * and report entries that the check of the whole call relies on. subject_ names what is being
 * looked at and is put in front of each fault.
 */
#include "content/call_check.hpp"

#include <algorithm>
#include <map>

#include <fmt/ranges.h>

#include "content/call_walk.hpp"
#include "core/model/game_content.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/event_timer.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/on_end_parser.hpp"
#include "incidents/calls/resources_loader.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane::Testing {

namespace {

using Kind = OnEndParser::Kind;

// These are compared with the whole action, key and value together.
const std::set<std::string> kAchievementsOfCalls{"achiv=lifesaving", "achiv=smile"};
// The keys are in lower case because checkProperty lowers them before looking here; the values
// must match exactly, so "Sex=M" passes and "sex=m" does not.
const std::set<std::string> kLooks{"sex=M", "sex=W", "type=White", "type=AfAm", "type=Old", "type=Children"};
/// What the scenario events look for in their calls.
const std::multimap<std::string, std::string> kEventElements{
    {"wa_b3", "bomb"}, {"wa_b3", "bombt"}, {"det1fireworks", "megafire"}};
// Used in both directions: checkAction refuses these kinds in any other call, and checkWholeCall
// demands them in the calls named here.
const std::map<std::string, Kind> kEventActions{{"det6support", Kind::FireSupport},
                                                {"bos6nguard", Kind::GuardFailed}};

bool isReminder(const ConversationElement& line) {
    return line.id == LineId::kReminder || line.id == LineId::kSecondReminder;
}

class CallCheck {
public:
    CallCheck(std::string id, CallCheckOptions options)
        : id_(std::move(id)),
          options_(std::move(options)),
          listener_([this](Log::Level level, std::string_view line) {
              // A scene element left out is only noted by the game, but is a fault of the call.
              if (level == Log::Level::Error || line.starts_with("error adding element"))
                  fault(Text::replaceAll(line, "\n", " "));
          }) {}

    std::set<std::string> run() {
        call_ = library_.loadConversationByID(id_);
        // If loading logged errors, they explain the missing call; the general sentence is given
        // only when nothing was logged.
        if (!call_) return faults_.empty() ? std::set<std::string>{"there is no such call"} : faults_;

        checkFixedLines();
        for (auto& [id, line] : call_->lce) checkLine(line);
        for (const auto& element : scene().getElements()) checkElement(*element);
        checkWholeCall();
        checkBranches();
        return faults_;
    }

private:
    ReportInstance& incident() const { return *call_->reportInstance; }
    EventScene& scene() const { return *incident().eventScene; }
    bool isSearch() const { return std::ranges::count(GameContent::getSearchConvIds(), id_) > 0; }

    // Since faults_ is a set, the same fault found twice under one subject is reported once.
    void fault(const std::string& what) { faults_.insert(subject_.empty() ? what : subject_ + ": " + what); }
    void require(bool isSound, const std::string& otherwise) {
        if (!isSound) fault(otherwise);
    }

    void checkFixedLines() {
        for (const char* id : {LineId::kEnd, LineId::kReminder, LineId::kSecondReminder}) {
            subject_ = fmt::format("line {}", id);
            const ConversationElement* line = call_->lce.find(id);
            // A line can be in the list merely because another line names it as an answer; wasRead
            // tells whether it was really written.
            if (!line || !line->wasRead) {
                fault("every call needs it");
            } else if (isReminder(*line)) {
                require(!line->isOperator, "the caller says it");
                require(line->answers.empty() && line->actionOnEnd.empty() && line->addToAAR.empty(),
                        "a reminder leads nowhere and does nothing");
            } else {
                require(line->isOperator, "the operator says it");
            }
        }
    }

    void checkLine(ConversationElement& line) {
        subject_ = "line " + line.id;
        if (line.id == LineId::kBack) return;
        // Nothing else about such a line is worth checking, so this is its only fault.
        if (!line.wasRead) return fault("it is named but not written");

        for (const ConversationElement* answer : line.answers) {
            // Speakers must alternate, and "back" may only follow a line of the caller. An answer
            // that was never written passes here, as it gets its own fault when its turn comes.
            const bool isInTurn = answer->id == LineId::kBack
                                      ? !line.isOperator
                                      : !answer->wasRead || answer->isOperator != line.isOperator;
            require(isInTurn, fmt::format("'{}' follows it out of turn", answer->id));
        }
        require(!Text::trim(line.getConvText()).empty(), "it has no text");
        // Blanks that are known have been filled in by getConvText, so a remaining "[[" belongs to
        // one that is not.
        require(!Text::contains(line.getConvText(), "[["), "it has an unknown [[blank]]");
        // TalkButton may shorten what it shows; any difference from the full button text means
        // that it did.
        require(!line.isOperator || TalkButton(line).text == line.getButtonText(),
                "its button would be cut: give it a {label}");
        checkScript(line);
        // Clips are looked for only when the options say that the content is built.
        if (options_.isBuilt) {
            require(line.voice != nullptr, "it has no clip");
            if (!line.bgsound.empty()) requireClip(line.bgsound);
        }
    }

    void checkElement(const EventElement& element) {
        subject_ = "element " + element.id;
        // Whitespace goes first, so "toSearch; sex = M;" becomes "toSearch", "sex=M" and an empty
        // item, which is skipped below.
        for (const std::string& item : Text::split(Text::removeWhitespace(element.elementProperties), ';')) {
            // This one is a bare word. It has to be caught here, because checkProperty faults
            // anything without "=".
            if (item == "toSearch") {
                require(isSearch(), "'toSearch' does nothing outside a search call");
                hidesSomething_ = true;
            } else if (!item.empty()) {
                checkProperty(item, element);
            }
        }
        const std::string& blocker = element.blockedByID;
        // An element may not block itself, and a blocker that is named must exist.
        require(blocker.empty() || (blocker != element.id && scene().getElement(blocker)),
                fmt::format("its blocker '{}' is no other element", blocker));
        const auto* timer = dynamic_cast<const EventTimer*>(&element);
        require(!timer || timer->timeLeft > 0, "a timer needs a time");
        checkScript(element);
    }

    /// What the element takes without complaint, though it does not do what its writer means.
    void checkProperty(const std::string& item, const EventElement& element) {
        const std::string key = Text::toLower(item.substr(0, item.find('=')));
        // Without "=", find gives npos, and npos + 1 wraps to 0, so key and value both hold the
        // whole item and nothing throws.
        const std::string value = item.substr(item.find('=') + 1);
        const auto requireThat = [&](bool isSound, const char* otherwise) {
            require(isSound, fmt::format("'{}' {}", item, otherwise));
        };
        requireThat(Text::contains(item, "="), "does nothing");
        // An item such as "x+=2" is cut at the "=", which leaves the plus sign at the end of the
        // key.
        requireThat(!key.ends_with('+'), "sets the value and does not add to it");
        if (key == "sex" || key == "type")
            requireThat(kLooks.contains(key + "=" + value), "is no known look");
        if (key == "icon") {
            requireThat(Engine::resources().exists("Icons/OnSitePictures/" + value), "names no picture");
        }
        if (key == "timer") {
            // The cast gives null both for an unknown id and for an element that is no timer, so
            // one test covers the two.
            requireThat(std::dynamic_pointer_cast<EventTimer>(scene().getElement(value)) != nullptr,
                        "names no timer");
        }
        if (key == "prisonchance")
            requireThat(dynamic_cast<const EventCriminal*>(&element), "is for suspects");
    }

    // Lines and elements share this check. Besides finding faults it fills entriesUsed_ and
    // actions_, which checkWholeCall reads later.
    void checkScript(const ComplexEditorElement& owner) {
        if (!owner.addToAAR.empty()) {
            require(incident().AARspecials.contains(owner.addToAAR),
                    fmt::format("there is no after-action entry '{}'", owner.addToAAR));
            entriesUsed_.insert(owner.addToAAR);
        }
        for (const std::string& action : OnEndParser::split(owner.actionOnEnd)) {
            actions_.insert(action);
            // An action that throws becomes a fault of its own, and the actions after it are still
            // checked.
            try {
                checkAction(action);
            } catch (const std::exception& failure) {
                fault(fmt::format("'{}' fails: {}", action, failure.what()));
            }
        }
    }

    void checkAction(const std::string& action) {
        switch (const Kind kind = OnEndParser::kindOf(action)) {
        case Kind::Hangup:
        case Kind::SetLocation:
        case Kind::BombEffect: return;
        case Kind::Unknown:
        case Kind::TypeIgnored:
        case Kind::Ignored: return fault(fmt::format("'{}' does nothing", action));
        case Kind::GuardFailed:
        case Kind::FireSupport:
            return require(kEventActions.contains(id_) && kEventActions.at(id_) == kind,
                           fmt::format("'{}' belongs to another call", action));
        case Kind::SwitchLine:
            // The part before "->" must be the id of a line in this call, and the action must end
            // by setting true or false.
            return require(call_->lce.contains(action.substr(0, action.find("->"))) &&
                               (action.ends_with("=true") || action.ends_with("=false")),
                           fmt::format("'{}' switches no line", action));
        case Kind::Achievement:
            return require(kAchievementsOfCalls.contains(action),
                           fmt::format("'{}' unlocks nothing", action));
        case Kind::Ambience:
            return options_.isBuilt ? requireClip(action.substr(action.find('=') + 1)) : void();
        case Kind::Element:
            if (const auto element = scene().getElement(action.substr(0, action.find('.')))) {
                // For "bomb.isactive=true" the element is "bomb" and the property "isactive=true".
                checkProperty(action.substr(action.find('.') + 1), *element);
            }
            // The property check finds only what the parser would accept silently, so the action
            // is also tried below; that covers an unknown element too.
            [[fallthrough]];
        default:
            // Loaded when the first action needs it and then reused. Trying actions on call_
            // itself could change the starting state that checkWholeCall looks at.
            if (!guineaPig_) guineaPig_ = library_.loadConversationByID(id_);
            OnEndParser::checkAction(action, *guineaPig_->reportInstance, nullptr);
        }
    }

    void requireClip(const std::string& name) {
        require(ResourcesLoader::getAudioClip(name, call_->loadedFromPath) != nullptr,
                fmt::format("there is no clip '{}'", name));
    }

    void checkWholeCall() {
        // From here on each fault names its own line, element or entry, so the last subject must
        // not be put in front.
        subject_.clear();
        for (const auto& [id, entry] : incident().AARspecials) {
            require(entriesUsed_.contains(id), fmt::format("entry {}: nothing adds it to the report", id));
        }
        for (const auto& element : scene().getElements()) {
            // An element hidden at the start needs an action with exactly this spelling, such as
            // "bomb.isactive=true", in some line or element.
            require(element->isActive || actions_.contains(element->id + ".isactive=true"),
                    fmt::format("element {}: nothing ever shows it", element->id));
        }
        for (const auto& [call, element] : kEventElements) {
            // A call may be listed more than once, and then needs every element named for it.
            require(call != id_ || scene().getElement(element),
                    fmt::format("its event needs the element '{}'", element));
        }
        if (const auto needed = kEventActions.find(id_); needed != kEventActions.end()) {
            require(std::ranges::count(actions_, needed->second, OnEndParser::kindOf) > 0,
                    "it lacks its event's action");
        }

        const ReportType& type = *incident().ofType;
        // Holds in both directions: a search call without an area is as wrong as an area in any
        // other call.
        require(isSearch() == (type.searchArea > 0), "the search calls, and only they, have a searchArea");
        require(!isSearch() || (type.searchWork > 0 && hidesSomething_),
                "a search call needs searchWork and an element marked toSearch");
        if (!options_.isBuilt) return;
        requireClip(ResourcesLoader::openingAmbience(id_));
        for (const char* text : {"title", "desc"}) {
            const std::string key = fmt::format("call.{}.{}", id_, text);
            require(!WendraxManager::Get(key).empty(), fmt::format("there is no text '{}'", key));
        }
    }

    void checkBranches() {
        const WalkResult free = walkEveryBranch(*call_);
        for (const std::string& what : free.faults) fault("line " + what);
        for (const auto& [id, line] : call_->lce) {
            // These lines are exempt, because the game can bring them up without a branch leading
            // there.
            const bool isOnCall = isReminder(line) || id == LineId::kEnd || id == LineId::kBack;
            require(isOnCall || free.linesSaid.contains(id),
                    fmt::format("line {}: no playthrough reaches it", id));
        }

        // Each group of lines that the game may switch off is tried on a freshly loaded call
        // without them.
        for (const LineIds& off : options_.switchedOff) {
            for (const std::string& id : off) {
                require(call_->lce.contains(id),
                        fmt::format("line {}: the game switches it off, so it must exist", id));
            }
            for (const std::string& what : walkEveryBranch(*library_.loadConversationByID(id_, off)).faults) {
                // Faults that the full call has as well were reported above; only those that the
                // missing lines cause are added, with the ids of those lines.
                require(free.faults.contains(what),
                        fmt::format("line {} (without {})", what, fmt::join(off, " ")));
            }
        }
    }

    std::string id_;
    CallCheckOptions options_;
    ScenarioConversations library_;
    std::shared_ptr<Conversation> call_;
    /// A second copy, on which the actions are tried.
    std::shared_ptr<Conversation> guineaPig_;
    /// The line or element that is being looked at.
    std::string subject_;
    std::set<std::string> faults_;
    std::set<std::string> entriesUsed_;
    // Every action found in lines and elements, whether sound or not.
    std::set<std::string> actions_;
    // Set once some element is marked toSearch; a search call needs at least one.
    bool hidesSomething_ = false;
    // Declared last, so it is built after the members its callback writes to and destroyed before
    // them.
    Log::Listener listener_;
};

}  // namespace

// Each call gets a checker of its own, so nothing carries over between checks; an empty set means
// that no fault was found.
std::set<std::string> checkCall(const std::string& id, const CallCheckOptions& options) {
    return CallCheck(id, options).run();
}

}  // namespace Tovrane::Testing
