#pragma once

#include <string>

#include "core/foundation/singleton.hpp"
#include "core/services/preferences.hpp"
#include "core/services/scale_helper.hpp"

namespace Tovrane {

/// Loads the settings and the language when its scene starts. Holds the settings that only a scene needs,
/// and the copy of the game-wide switches that the console edits and saves.
class PreferencesEdit : public Singleton<PreferencesEdit> {
public:
    static constexpr float DEFAULT_DUTY_TIME = 480;  ///< game seconds

    bool showDebugger = false;
    bool showTutorial = false;
    bool drawRoads = false;
    bool showTexts = false;
    bool instantReports = false;
    bool alwaysFight = false;
    bool validateTeams = false;
    bool autoOneAnswer = false;
    bool lockOrientation = false;
    bool moveByEdge = false;
    bool selfTalk = false;
    bool isLastDutyInCareerMode = false;
    std::string testConversation;
    std::string cityID;
    static inline std::string lastCityID;

    float musicVolume = 1;  ///< decibels; -80 is silence
    float soundVolume = 1;  ///< decibels; -80 is silence
    bool muffleDialogs = false;
    bool quickQuotes = false;  ///< call texts appear at once
    bool muteOperator = false;
    float dutyTimeDef = DEFAULT_DUTY_TIME;
    std::string gameVersion;
    std::string language;
    bool modScenario = false;  ///< keep the profile's campaign list as it is stored
    int timeToSearch = 6;      ///< seconds per sector
    ScaleHelper::SCALE scaleMode = ScaleHelper::SCALE::MEDIUM;
    bool isRateUsEnabled = true;
    bool isPromoNotification = true;
    bool isPushPostNotification = true;
    bool isConventionMode = false;  ///< short duties and the tutorial every time, for a show floor
    bool forceCareerMode = false;

    void loadPreferences();
    void savePreferences();

    /// The language for a player who has not chosen one, from the device's.
    static std::string getLangCode();

    /// The two notification switches, which survive a wipe of the settings.
    void getNonResetable();
    void setNonResetable() const;

private:
    void InitializeSingleton() override { loadPreferences(); }

    static inline const Engine::LaunchReset launchReset_{lastCityID};
};

}  // namespace Tovrane
