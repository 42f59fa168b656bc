#pragma once

#include <memory>
#include <string>

#include "engine/launch_reset.hpp"

namespace Tovrane {

class Scenario;

/// The game-wide settings in force. Whoever changes a stored one also writes its key to `Engine::prefs()`.
struct Preferences {
    static constexpr float expertDifficultyFactor = 4;
    static constexpr const char* seenOSTMKey = "seenOSTM";
    static constexpr const char* seenTRNHKey = "seenTRNH";
    static constexpr const char* reportsDB = "reportTypes7";
    static constexpr const char* conversationsDB = "reportConversation5";
    static constexpr const char* kDefaultCityId = "150921582";

    static inline bool showDebugger = false;
    static inline bool showTutorial = true;
    static inline bool drawRoads = false;
    static inline bool showTexts = false;  ///< units show their radio lines in speech bubbles
    static inline bool instantReports = false;
    static inline bool alwaysFight = false;
    static inline bool validateTeams = false;
    static inline bool autoOneAnswer = true;  ///< a lone answer is given without asking
    static inline bool lockOrientation = true;
    static inline bool moveByEdge = false;
    static inline bool selfTalk = false;      ///< for trying calls: no answers offered, no reminders
    static inline bool isCareerMode = false;  ///< the last saved game was a campaign
    static inline bool searchTowns = false;
    static inline bool searchTutorialCompleted = false;
    static inline bool showStuckInSnowPopUp = false;
    static inline bool deselectPoliceAfterRequest = true;

    static inline std::string cityID;      ///< the city being started or played
    static inline std::string lastCityID;  ///< the city of the last saved game
    static inline std::string testConversation;

    // Not stored.
    static inline bool showTotd = true;
    static inline bool showAchievements = true;
    static inline float difficulty = 0;  ///< 1 to 4 as chosen in the menu; 0 until then
    static inline std::shared_ptr<Scenario> currentScenario;

    /// Reads the stored settings. A city that is already set in memory stays.
    static void setDefaultPreferences();

private:
    static inline const Engine::LaunchReset launchReset_{showDebugger,
                                                         showTutorial,
                                                         drawRoads,
                                                         showTexts,
                                                         instantReports,
                                                         alwaysFight,
                                                         validateTeams,
                                                         autoOneAnswer,
                                                         lockOrientation,
                                                         moveByEdge,
                                                         selfTalk,
                                                         isCareerMode,
                                                         searchTowns,
                                                         searchTutorialCompleted,
                                                         showStuckInSnowPopUp,
                                                         deselectPoliceAfterRequest,
                                                         cityID,
                                                         lastCityID,
                                                         testConversation,
                                                         showTotd,
                                                         showAchievements,
                                                         difficulty,
                                                         currentScenario};
};

/// Where the map-server client turns to.
struct MapServerSettings {
    /// The service inside the game answers at this host, without a socket.
    static constexpr const char* kBuiltInAddress = "http://dospelin.internal:8080/MapServer1.1mob";
    static constexpr const char* kVersion = "1.1mob";

    static inline std::string serviceAddrDef = kBuiltInAddress;
    static inline std::string serviceAddrBack = kBuiltInAddress;
    static inline std::string serviceAddr = kBuiltInAddress;  ///< the one of the two in use
    static inline std::string serviceVer = kVersion;

private:
    static inline const Engine::LaunchReset launchReset_{serviceAddrDef, serviceAddrBack, serviceAddr,
                                                         serviceVer};
};

struct ScenarioManager {
    /// Asks the menu, when it next starts, to show the city that has just been unlocked.
    static inline bool canShowUnlockedCity = false;

private:
    static inline const Engine::LaunchReset launchReset_{canShowUnlockedCity};
};

}  // namespace Tovrane
