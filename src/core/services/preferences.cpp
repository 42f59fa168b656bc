/*
 * Copies the stored settings into the static fields of Preferences. An unset key takes the default
 * given here, not the field's initial value in the header: showTexts starts as false but becomes
 * true on the first load.
 */
#include "core/services/preferences.hpp"

#include "engine/preference_store.hpp"

namespace Tovrane {

void Preferences::setDefaultPreferences() {
    const Engine::PreferenceStore& store = Engine::prefs();
    showDebugger = store.getSwitch("showDebugger", false);
    showTutorial = store.getSwitch("showTutorial", true);
    drawRoads = store.getSwitch("drawRoads", false);
    showTexts = store.getSwitch("showTexts", true);
    instantReports = store.getSwitch("instantReports", false);
    alwaysFight = store.getSwitch("alwaysFight", false);
    validateTeams = store.getSwitch("validateTeams", true);
    autoOneAnswer = store.getSwitch("autoOneAnswer", true);
    lockOrientation = store.getSwitch("lockOrientation", true);
    moveByEdge = store.getSwitch("moveByEdge", true);
    selfTalk = store.getSwitch("selfTalk", false);
    isCareerMode = store.getSwitch("isCareerMode", false);
    searchTowns = store.getSwitch("searchTowns", false);
    searchTutorialCompleted = store.getSwitch("searchTutorialCompleted", false);
    showStuckInSnowPopUp = store.getSwitch("showStuckInSnowPopUp", true);
    deselectPoliceAfterRequest = store.getSwitch("deselectPoliceAfterRequest", true);
    testConversation = store.getString("testConversation");
    // The store is asked only while the field is empty, so a repeated load, such as the one that
    // ends PreferencesEdit::savePreferences, does not replace the city in play with the stored
    // one.
    if (cityID.empty()) cityID = store.getString("cityID", kDefaultCityId);
    if (lastCityID.empty()) lastCityID = store.getString("lastCityID");
}

}  // namespace Tovrane
