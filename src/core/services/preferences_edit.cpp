/*
 * Moves settings between the preference store, the game-wide Preferences and the editable copy
 * held by a scene, and picks the language. Loading refreshes Preferences first and then copies
 * from it. Saving writes the copy to the store and loads everything again, which is how an edit
 * reaches the live switches. The table of copied switches drives both directions, so a switch
 * added there is loaded and saved alike.
 */
#include "core/services/preferences_edit.hpp"

#include <algorithm>
#include <array>

#include "core/services/wendrax_manager.hpp"
#include "engine/files.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"

namespace Tovrane {
namespace {

constexpr const char* kEnglish = "en-US";

/// A game-wide switch and its editable copy.
struct CopiedSwitch {
    const char* key;
    // A reference, so that each load sees the switch's present value. It is const because edits go
    // through the store and not through this table.
    const bool& live;
    // The copy may have another name than the key: "isCareerMode" is edited as
    // isLastDutyInCareerMode.
    bool PreferencesEdit::*copy;
};

const std::array<CopiedSwitch, 12> kCopiedSwitches{{
    {"showDebugger", Preferences::showDebugger, &PreferencesEdit::showDebugger},
    {"showTutorial", Preferences::showTutorial, &PreferencesEdit::showTutorial},
    {"drawRoads", Preferences::drawRoads, &PreferencesEdit::drawRoads},
    {"showTexts", Preferences::showTexts, &PreferencesEdit::showTexts},
    {"instantReports", Preferences::instantReports, &PreferencesEdit::instantReports},
    {"alwaysFight", Preferences::alwaysFight, &PreferencesEdit::alwaysFight},
    {"validateTeams", Preferences::validateTeams, &PreferencesEdit::validateTeams},
    {"autoOneAnswer", Preferences::autoOneAnswer, &PreferencesEdit::autoOneAnswer},
    {"lockOrientation", Preferences::lockOrientation, &PreferencesEdit::lockOrientation},
    {"moveByEdge", Preferences::moveByEdge, &PreferencesEdit::moveByEdge},
    {"isCareerMode", Preferences::isCareerMode, &PreferencesEdit::isLastDutyInCareerMode},
    {"selfTalk", Preferences::selfTalk, &PreferencesEdit::selfTalk},
}};

// Pairs a device's language with a code that WendraxManager::languageFile understands. The codes
// are the game's own, as "jp-JP" shows, and several languages may share one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kDeviceLanguages{{
    {"be", "ru-RU"},
    {"ru", "ru-RU"},
    {"uk", "ru-RU"},
    {"zh", "zh-CN"},
    {"fr", "fr-FR"},
    {"de", "de-DE"},
    {"ja", "jp-JP"},
    {"ko", "ko-KO"},
    {"pl", "pl-PL"},
    {"pt", "pt-BR"},
    {"es", "es-ES"},
}};

// "zh_TW" and "zh-Hant" count as traditional. "zh-Hans-HK" does not, because the script mark
// outweighs the region.
bool isTraditionalChinese(std::string_view locale) {
    return locale.starts_with("zh") && !Text::contains(locale, "Hans") &&
           std::ranges::any_of(std::array{"Hant", "TW", "HK", "MO"},
                               [&](const char* mark) { return Text::contains(locale, mark); });
}

/// The device's language if the game has it: without a file, every text would read as an unset key.
std::string firstLanguage() {
    const std::string code = PreferencesEdit::getLangCode();
    return Files::exists(WendraxManager::languageFile(code)) ? code : kEnglish;
}

}  // namespace

void PreferencesEdit::loadPreferences() {
    Preferences::setDefaultPreferences();
    // Needs the refresh above, since the table's references point into Preferences.
    for (const CopiedSwitch& entry : kCopiedSwitches) this->*entry.copy = entry.live;
    testConversation = Preferences::testConversation;
    cityID = Preferences::cityID;
    lastCityID = Preferences::lastCityID;

    const Engine::PreferenceStore& store = Engine::prefs();
    musicVolume = store.getFloat("musicVolume", 1);
    soundVolume = store.getFloat("soundVolume", 1);
    MapServerSettings::serviceAddrDef = store.getString("serviceAddr", MapServerSettings::kBuiltInAddress);
    MapServerSettings::serviceAddrBack = store.getString("serviceAddr2", MapServerSettings::kBuiltInAddress);
    MapServerSettings::serviceAddr = MapServerSettings::serviceAddrDef;
    MapServerSettings::serviceVer = store.getString("serviceVer", MapServerSettings::kVersion);
    muffleDialogs = store.getSwitch("muffleDialogs");
    dutyTimeDef = store.getFloat("dutyTimeDef", DEFAULT_DUTY_TIME);
    quickQuotes = store.getSwitch("quickQuotes");
    muteOperator = store.getSwitch("muteOperator");
    gameVersion = store.getString("gameVersion", "6.08.19and");

    // firstLanguage matters only while no language is stored. The texts are switched right after,
    // so they follow the language on every load.
    language = store.getString("language", firstLanguage());
    WendraxManager::setCurrentLocSet(language);

    Engine::clock().targetFrameRate = store.getInt("targetFrameRate", 30);
    // The bounds are the first and last values of SCALE, which keeps the cast within the enum: a
    // stored 7 becomes 2, BIG.
    scaleMode = static_cast<ScaleHelper::SCALE>(std::clamp(store.getInt("objectsScale", 1), 0, 2));
    isRateUsEnabled = store.getSwitch("isRateUsEnabled", true);
    modScenario = store.getSwitch("modScenario");
    // The console stores this switch with the shorter duty it brings; were it not read back, the next
    // run would report it off while its duties stayed short.
    isConventionMode = store.getSwitch("isConventionMode");
    timeToSearch = store.getInt("timeToSearch", 6);
    getNonResetable();
}

void PreferencesEdit::savePreferences() {
    Engine::PreferenceStore& store = Engine::prefs();
    for (const CopiedSwitch& entry : kCopiedSwitches) store.setSwitch(entry.key, this->*entry.copy);
    store.setString("testConversation", testConversation);
    store.setString("cityID", cityID);
    store.setString("lastCityID", lastCityID);
    store.setString("serviceAddr", MapServerSettings::serviceAddr);
    store.setString("serviceVer", MapServerSettings::serviceVer);
    store.setFloat("dutyTimeDef", dutyTimeDef);
    store.setSwitch("quickQuotes", quickQuotes);
    store.setSwitch("muteOperator", muteOperator);
    store.setString("language", language);
    store.setInt("objectsScale", static_cast<int>(scaleMode));
    store.setSwitch("isRateUsEnabled", isRateUsEnabled);
    // Marks that the whole set has been written at least once.
    store.setInt("prefsReset", 1);
    setNonResetable();
    // Passes the saved values on to Preferences. It also rereads the fields that are not written
    // above, such as musicVolume and timeToSearch, so an unsaved change to one of those is lost
    // here.
    loadPreferences();
}

std::string PreferencesEdit::getLangCode() {
    const std::string_view locale = Engine::runtime().options.deviceLocale;
    // Cuts the locale at its first separator: "pt_PT" gives "pt" and so "pt-BR". Without a
    // separator the whole string is taken, and an empty locale matches no row.
    const std::string_view spoken = locale.substr(0, locale.find_first_of("_-."));
    for (const auto& [deviceLanguage, code] : kDeviceLanguages) {
        // The game's Chinese is "zh-CN" alone, so a traditional locale passes over its row and
        // ends at English.
        if (deviceLanguage == spoken && !isTraditionalChinese(locale)) return std::string(code);
    }
    return kEnglish;
}

// Reads the same two keys that setNonResetable writes, so these fields can carry both values
// across a wipe made between the two calls.
void PreferencesEdit::getNonResetable() {
    isPromoNotification = Engine::prefs().getSwitch("isPromoNotification", true);
    isPushPostNotification = Engine::prefs().getSwitch("isPushPostNotification", true);
}

void PreferencesEdit::setNonResetable() const {
    Engine::prefs().setSwitch("isPromoNotification", isPromoNotification);
    Engine::prefs().setSwitch("isPushPostNotification", isPushPostNotification);
}

}  // namespace Tovrane
