#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovrane {

class EventElement;
class EventScene;
class ReportInstance;
class TalkDetailsPanel;

/// Runs the small scripts of calls and on-site elements: actions separated by ";".
class OnEndParser {
public:
    enum class Kind {
        Hangup,
        SetLocation,
        BombEffect,
        GuardFailed,
        FireSupport,
        Element,     ///< `element.property=value`
        SwitchLine,  ///< `line->anything=true`
        Unknown,
        Achievement,
        OpinionEffect,
        OnIgnore,
        Speed,
        Ambience,
        SearchArea,
        SearchWork,
        TypeIgnored,  ///< `type=...`, which only the log hears of
        Ignored,
    };

    /// An action that fails is logged and the others still run. Without a panel, actions that need one use
    /// that of the incident's window.
    static void parse(std::string_view onFinishStr, TalkDetailsPanel* panel, ReportInstance& ri);
    static void executeSceneActions(std::string_view onFinishStr, EventScene& eventScene);
    /// Sets `element.property=value` on the scene's element; an action that begins with "." is meant for
    /// `caller`. Throws when the scene lacks the element.
    static void executeSceneAction(const std::string& prop, EventScene& eventScene, EventElement* caller);

    /// The actions of a list, in lower case and without blanks.
    static std::vector<std::string> split(std::string_view actions);
    static Kind kindOf(std::string_view action);
    /// Runs one action as `split` gives it. Throws when it fails.
    static void checkAction(const std::string& prop, ReportInstance& ri, TalkDetailsPanel* panel);
};

}  // namespace Tovrane
