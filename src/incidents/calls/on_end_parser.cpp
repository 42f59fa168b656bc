/*
 * Runs the text actions that calls and scene elements carry and turns them into changes on an
 * incident. `parse` cuts a script into single actions, `checkAction` sorts each one with `kindOf`,
 * and the switch passes it to a helper here, the scene, the panel or another subsystem. Sorting
 * goes by words found inside the action, and the first match wins, so the order of the tables is
 * part of the behaviour. Helpers throw on bad values and `parse` catches per action, so one
 * failure doesn't stop the rest. Actions share the incident, so an earlier one can change what a
 * later one does.
 */
#include "incidents/calls/on_end_parser.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "campaign/achievement_manager.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "engine/text.hpp"
#include "field/scene/event_scene.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/events/scenario_event.hpp"
#include "incidents/events/scenario_event_bigfire.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {

namespace {

using Kind = OnEndParser::Kind;

// `text` has to be in lower case, because `split` lowers the script before anything is compared
// with it.
struct Keyword {
    std::string_view text;
    Kind kind;
};

// Tested in this order, table by table.
constexpr std::array<Keyword, 3> kWholeActions{{{"actionhangup", Kind::Hangup},
                                                {"actionsetlocation", Kind::SetLocation},
                                                {"bombeffect", Kind::BombEffect}}};
// These are found anywhere in an action and come before the assignments. So "door.speed=3" is an
// `Element` action for "door" and doesn't touch the incident's own speed.
constexpr std::array<Keyword, 4> kMarks{{{"nguardfailed", Kind::GuardFailed},
                                         {"det6support", Kind::FireSupport},
                                         {".", Kind::Element},
                                         {"->", Kind::SwitchLine}}};
// Reached only by actions with "=" and without any of the marks above. The name may stand anywhere
// in the action, even in its value, so a new entry has to be checked against the ones before it.
constexpr std::array<Keyword, 9> kAssignments{{{"achiv", Kind::Achievement},
                                               {"opinioneffect", Kind::OpinionEffect},
                                               {"onignore", Kind::OnIgnore},
                                               {"speed", Kind::Speed},
                                               {"dir", Kind::Ignored},
                                               {"bgsound", Kind::Ambience},
                                               {"type", Kind::TypeIgnored},
                                               {"searcharea", Kind::SearchArea},
                                               {"searchwork", Kind::SearchWork}}};

// Takes what follows the first "=": "5" from both "onignore=5" and "onignore+=5". Without a "=",
// `find` gives `npos`, adding one wraps to 0, and the whole action comes back.
std::string valueOf(const std::string& action) {
    return action.substr(action.find('=') + 1);
}

float numberOf(const std::string& action) {
    if (const auto number = Text::parseFloat(valueOf(action))) return *number;
    throw std::invalid_argument("the value is not a number");
}

int wholeNumberOf(const std::string& action) {
    if (const auto number = Text::parseInt(valueOf(action))) return *number;
    throw std::invalid_argument("the value is not a whole number");
}

bool isAddition(const std::string& action) {
    return Text::contains(action, "+=");
}

// A panel that was passed in wins over the one in the incident's window. The exception ends up in
// the log through `parse`, so a script that needs a call does nothing when none is open.
TalkDetailsPanel& requirePanel(TalkDetailsPanel* given, const ReportInstance& incident) {
    if (given) return *given;
    if (incident.reportWindow && incident.reportWindow->talkPanel())
        return *incident.reportWindow->talkPanel();
    throw std::runtime_error("it needs a call that has been answered");
}

void switchLine(const std::string& action, Conversation& call) {
    // For "12->x=true" the id is "12". The text between "->" and "=" is not looked at.
    const std::string id = action.substr(0, action.find("->"));
    const std::string value = valueOf(action);
    if (value != "true" && value != "false")
        throw std::invalid_argument("the value is neither true nor false");
    if (ConversationElement* line = call.lce.find(id)) {
        // The flag is the reverse of the value: "true" makes the line count as not yet clicked,
        // "false" as already used, which is also how `loadConversationByID` switches lines off.
        line->wasClicked = value == "false";
    } else {
        Log::error("No dialogOption id: {}", id);
    }
}

void applyOpinionEffect(const std::string& action, ReportInstance& incident) {
    const float value = numberOf(action);
    if (isAddition(action)) {
        incident.finalOpinion += value;
        incident.setBiggerFinalOpinionEVER();
        return;
    }
    incident.finalOpinion = value;
    if (!incident.conversation) return;
    // The first plain assignment in a conversation discards the earlier peak; later ones can only
    // raise it. Setting -3 first gives max(3, 0) = 3, and setting 2 afterwards gives max(2, 3) = 3
    // while `finalOpinion` itself becomes 2.
    const bool isFirst = !std::exchange(incident.conversation->opinionSettedUp, true);
    incident.finalOpinionEver = std::max(std::abs(value), isFirst ? 0 : incident.finalOpinionEver);
}

void applyOnIgnore(const std::string& action, ReportInstance& incident) {
    // With 2 stored, "onignore+=3" gives 5 and "onignore=3" gives 3.
    incident.onIgnoreOpinion = numberOf(action) + (isAddition(action) ? incident.onIgnoreOpinion : 0);
    incident.onIgnoreOpinionSet = true;
}

void applySpeed(float speed, ReportInstance& incident) {
    // The type keeps the table's unit: a marker that is made later divides it.
    incident.ofType->maxSpeed = speed;
    incident.ofType->onRunAlready = speed > 0 ? 1 : 0;
    // A marker that already exists keeps its own, divided speed, so changing the type alone would
    // not reach it.
    if (const auto marker = incident.marker()) {
        marker->follower.maxSpeed = speed / GameManager::SPEED_DIVIDOR;
        marker->startMove();
    }
}

}  // namespace

void OnEndParser::parse(std::string_view onFinishStr, TalkDetailsPanel* panel, ReportInstance& ri) {
    // `split` returns its own strings, so the loop doesn't depend on the script's text once the
    // first action has run.
    for (const std::string& action : split(onFinishStr)) {
        try {
            checkAction(action, ri, panel);
        } catch (const std::exception& failure) {
            Log::error("Unable to set property: {}\n{}", action, failure.what());
        }
    }
}

void OnEndParser::executeSceneAction(const std::string& prop, EventScene& eventScene, EventElement* caller) {
    if (prop.empty()) return;
    // Only the first dot separates: "door.speed=1.5" addresses "door" with "speed=1.5".
    const std::size_t dot = prop.find('.');
    const std::string id = Text::toLower(prop.substr(0, dot));
    if (id.empty()) {
        if (caller) {
            // The caller receives the action with its leading dot, whereas a named element gets
            // the part after the dot.
            caller->setParameter(prop);
        } else {
            Log::error("shouldnt happen");
        }
        return;
    }
    auto element = eventScene.getElement(id);
    // Locating a search call divides its elements between the marker and the hidden incident.
    const ReportInstance* incident = eventScene.reportInstance;
    // The scene's own element wins; the partner is asked only when there is none. Locking keeps
    // the partner alive during the lookup, and it may already be gone.
    if (const auto partner = incident ? incident->searchPartner.lock() : nullptr;
        !element && partner && partner->eventScene) {
        element = partner->eventScene->getElement(id);
    }
    if (!element) throw std::invalid_argument(fmt::format("the scene has no element '{}'", id));
    element->setParameter(prop.substr(dot + 1));
}

void OnEndParser::executeSceneActions(std::string_view onFinishStr, EventScene& eventScene) {
    // The scene must belong to an incident, as the pointer is dereferenced unchecked. Actions that
    // need a panel fall back on the incident's window.
    parse(onFinishStr, nullptr, *eventScene.reportInstance);
}

std::vector<std::string> OnEndParser::split(std::string_view actions) {
    // Values are lowered along with names, so sound names and line ids reach their users in lower
    // case. "A.b = 1; ;C->x=true" becomes "a.b=1" and "c->x=true".
    auto list = Text::split(Text::toLower(Text::removeWhitespace(actions)), ';');
    std::erase(list, "");
    return list;
}

Kind OnEndParser::kindOf(std::string_view action) {
    for (const auto& [text, kind] : kWholeActions) {
        if (action == text) return kind;
    }
    for (const auto& [text, kind] : kMarks) {
        if (Text::contains(action, text)) return kind;
    }
    // The "=" decides how an unrecognised action ends: "foo" is `Unknown` and gets a warning,
    // while "foo=1" drops through to `Ignored` without one.
    if (!Text::contains(action, "=")) return Kind::Unknown;
    for (const auto& [text, kind] : kAssignments) {
        if (Text::contains(action, text)) return kind;
    }
    return Kind::Ignored;
}

void OnEndParser::checkAction(const std::string& prop, ReportInstance& ri, TalkDetailsPanel* panel) {
    if (prop.empty()) return;
    Log::info("exec action: {}", prop);
    switch (kindOf(prop)) {
    case Kind::Hangup: return requirePanel(panel, ri).actionHangup();
    case Kind::SetLocation: return requirePanel(panel, ri).actionSetLocation();
    // This case and `Element` need an incident that has a scene.
    case Kind::BombEffect: return ri.eventScene->executeBombEffect();
    case Kind::GuardFailed: return ScenarioEvent::failedScenario(ri.shared_from_this());
    case Kind::FireSupport: return ScenarioEventBigfire::sendSupport();
    case Kind::Element: return executeSceneAction(prop, *ri.eventScene, nullptr);
    case Kind::SwitchLine: return switchLine(prop, requirePanel(panel, ri).conversation());
    case Kind::Unknown: return Log::warning("unknown action: {}", prop);
    // "achiv=first" unlocks "achiv_first".
    case Kind::Achievement: return AchievementManager::unlockAchievement("achiv_" + valueOf(prop));
    case Kind::OpinionEffect: return applyOpinionEffect(prop, ri);
    case Kind::OnIgnore: return applyOnIgnore(prop, ri);
    case Kind::Speed: return applySpeed(numberOf(prop), ri);
    // Starts silent, and the panel's cross-fade brings it up.
    case Kind::Ambience: return requirePanel(panel, ri).setBackgroundSound(valueOf(prop), 0);
    // `actionSetLocation` reads this value to choose between a marker and a search, so a script
    // has to set "searcharea" before "actionsetlocation".
    case Kind::SearchArea: ri.ofType->searchArea = wholeNumberOf(prop); return;
    case Kind::SearchWork: ri.ofType->searchWork = wholeNumberOf(prop); return;
    case Kind::TypeIgnored: return Log::info("Type parse ignored");
    case Kind::Ignored: return;
    }
}

}  // namespace Tovrane
