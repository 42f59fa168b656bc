/*
 * Checks the translated texts, the choice of language, the stored preferences and the screen
 * orientation. The tests work on static state that createServices fills, and relaunch() plays the
 * part of the next run of the program. Options such as the device's locale have to be set before
 * relaunch() to take effect.
 */
#include "core/services/game_orientation.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/preference_store.hpp"
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

using SettingsTest = Testing::GameTest;
using Texts = WendraxManager;

TEST_F(SettingsTest, TextsAreLookedUpMergedAndReplaced) {
    EXPECT_EQ(Texts::Get("lang.en-US"), "UNSET KEY: lang.en-US");
    createServices();
    // Once texts are loaded an unknown key gives an empty string, but an empty key still gives the
    // marker.
    EXPECT_EQ(Texts::Get("no.such.key"), "");
    EXPECT_EQ(Texts::Get(""), "UNSET KEY: ");
    EXPECT_EQ(Texts::returnLangName("xx-XX"), "xx-XX");

    // The number 12 is read as the text "12".
    Files::write(home.path() / "extra.txt", R"({"lang.en-US": "Changed", "extra": 12})");
    Texts::addDictionary(home.path() / "extra.txt");
    // Choosing the language already in use leaves the merged texts alone, whereas LoadLocSet below
    // replaces them all, so "extra" is gone afterwards.
    Texts::setCurrentLocSet("en-US");
    EXPECT_EQ(Texts::Get("lang.en-US") + Texts::Get("extra"), "Changed12");

    Texts::LoadLocSet("en-US");
    EXPECT_EQ(Texts::Get("lang.en-US") + Texts::Get("extra"), "English");
    EXPECT_EQ(Texts::GetLocString("lang.en-US"), "English");
}

TEST_F(SettingsTest, ALanguageThatCannotBeReadKeepsTheOldTexts) {
    createServices();
    expectError("xx-XX.txt");
    Texts::setCurrentLocSet("xx-XX");
    // The code changes even though its file could not be read; only the texts stay as they were.
    EXPECT_EQ(Texts::CurrentLocSet(), "xx-XX");
    expectError("is not a language code");
    Texts::setCurrentLocSet("../Languages/en-US");
    Files::write(home.path() / "list.txt", "[]");
    EXPECT_THROW(Texts::getDictionary(home.path() / "list.txt"), Files::Error);
    EXPECT_EQ(Texts::Get("lang.en-US"), "English");
}

TEST_F(SettingsTest, TheFirstLanguageIsTheDevices) {
    // Mostly the language part decides, so de_AT gets German. Chinese also depends on the region:
    // zh_TW falls back to English.
    const std::map<std::string, std::string> codes{{"de_AT", "de-DE"}, {"uk_UA", "ru-RU"}, {"ja_JP", "jp-JP"},
                                                   {"zh_CN", "zh-CN"}, {"zh_TW", "en-US"}, {"C", "en-US"}};
    for (const auto& [locale, code] : codes) {
        options.deviceLocale = locale;
        relaunch();
        EXPECT_EQ(PreferencesEdit::getLangCode(), code) << locale;
    }
}

TEST_F(SettingsTest, ADeviceWhoseLanguageIsNotShippedGetsEnglish) {
    options.deviceLocale = "de_DE";
    // The assets folder holds only English, so the German that the locale asks for cannot be
    // found.
    options.paths.assets = home.path() / "english-only";
    Files::write(options.paths.assets / "Languages" / "en-US.txt", R"({"greeting": "Hello"})");
    relaunch();
    Engine::scene().create<PreferencesEdit>();
    EXPECT_EQ(Texts::CurrentLocSet(), "en-US");
    EXPECT_EQ(Texts::Get("greeting"), "Hello");
}

TEST_F(SettingsTest, SavedSettingsComeBackInTheNextRun) {
    createServices();
    EXPECT_EQ(Preferences::cityID, "150921582");
    PreferencesEdit& edit = *PreferencesEdit::instance;
    edit.validateTeams = false;
    edit.isLastDutyInCareerMode = true;
    edit.dutyTimeDef = 240;
    edit.cityID = "stored";
    edit.savePreferences();
    EXPECT_EQ(Preferences::cityID, "150921582") << "the city in play is never replaced";
    EXPECT_EQ(Engine::prefs().getInt("prefsReset", 0), 1);
    // Written straight to the store, past the edit object, to show that the next run reads it from
    // there.
    Engine::prefs().setSwitch("isConventionMode", true);

    relaunch();
    createServices();
    EXPECT_FALSE(Preferences::validateTeams);
    // The value saved as isLastDutyInCareerMode returns as the mode of the new run.
    EXPECT_TRUE(Preferences::isCareerMode);
    EXPECT_EQ(PreferencesEdit::instance->dutyTimeDef, 240);
    EXPECT_EQ(Preferences::cityID, "stored");
    EXPECT_TRUE(PreferencesEdit::instance->isConventionMode);
}

TEST_F(SettingsTest, TheOrientationFollowsTheWindowsShape) {
    std::string events;
    // Declared after events and so destroyed before it, as the handlers write to that string.
    const Engine::Trackable listener;
    ScreenOrientationComponent::onScreenOrientationChange.connect(
        listener, [&](auto) { events += GameOrientation::isLandscape() ? "landscape " : "portrait "; });
    ScreenOrientationComponent::onScreenDimensionsChange.connect(listener, [&] { events += "size "; });

    // A square counts as portrait, and one pixel more in width makes it landscape. The first size
    // brings no orientation event, as the state was landscape already.
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1080, 1080}, Vec2{1081, 1080}}) {
        ScreenOrientationComponent::screenResized(size);
    }
    ScreenOrientationComponent::orientationCamera_Click();
    // On a resize the orientation event comes before the size event: "size", "portrait size",
    // "landscape size". The click adds the last "portrait" without a size.
    EXPECT_EQ(events, "size portrait size landscape size portrait ");
}

}  // namespace
}  // namespace Tovrane
