/*
 * Runs the console commands that switch test settings, set the duty time and language, and report
 * the device's measures. Values live in the static `Preferences`, in the `PreferencesEdit`
 * instance or in both, and some handlers also write them to the preference store at once. The
 * small helpers turn values into the reply texts.
 */
#include <cmath>

#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/text.hpp"
#include "shell/console/console_command.hpp"

namespace Tovrane::Console {
namespace {

constexpr float kConventionDutyTime = 240;  // game seconds
constexpr float kLargestPhone = 6;          // inches

PreferencesEdit& settings() {
    return *PreferencesEdit::instance;
}

std::string truth(bool value) {
    return value ? "True" : "False";
}

// Seven significant digits hide the noise of a float and drop trailing zeros: 240 gives "240" and
// 0.1 gives "0.1".
std::string decimal(float value) {
    return fmt::format("{:.7g}", value);
}

// Changes the caller's flag and returns the text of the new state, so building the reply is what
// does the switching.
std::string toggled(bool& value) {
    value = !value;
    return truth(value);
}

float diagonalInInches(const DeviceInfo& device) {
    const Engine::Vec2 size = Engine::input().screenSize;
    // Pixels over dots per inch: 1920 by 1080 at 400 dpi is about 2203 / 400, or 5.5 inches. An
    // unknown dpi of 0 gives 0 inches instead of a division by zero, and `tellIsTablet` then
    // answers False.
    const float inches = device.dpi > 0 ? std::hypot(size.x, size.y) / device.dpi : 0;
    Log::info("Getting device inches: {}", inches);
    return inches;
}

}  // namespace

void toggleInstantCalls(const Line& line) {
    line.reply("Instant Call is " + toggled(Preferences::instantReports));
}

void toggleAlwaysFight(const Line& line) {
    line.reply("AlwaysFight is " + toggled(Preferences::alwaysFight));
    // Must follow the reply, which has just flipped the static flag that is copied here.
    settings().alwaysFight = Preferences::alwaysFight;
}

void toggleSelfTalk(const Line& line) {
    line.reply("Preferences.selfTalk is now " + toggled(Preferences::selfTalk));
}

void toggleQuickQuotes(const Line& line) {
    line.reply("PreferencesEdit.quickQuotes is now " + toggled(settings().quickQuotes));
}

void savePreferences(const Line& line) {
    line.reply("Saving prefs...");
    settings().savePreferences();
    line.reply("preferences saved!");
}

void setDutyTime(const Line& line) {
    // Without a blank, `find` returns `npos`, for which `substr` would throw. Capped at the
    // length, it yields an empty text instead.
    const std::size_t blank = std::min(line.text.find(' '), line.text.size());
    const auto seconds = Text::parseFloat(line.text.substr(blank));
    if (!seconds || *seconds <= 0) throw Refusal("setdutytime needs a number of seconds!");
    settings().dutyTimeDef = *seconds;
    line.reply("dutyTimeDef is now " + decimal(*seconds));
}

void tellConventionMode(const Line& line) {
    line.reply(fmt::format("Convention Mode is now {}", settings().isConventionMode ? "ON" : "OFF"));
}

void toggleConventionMode(const Line& line) {
    const bool on = !settings().isConventionMode;
    // Set before `tellConventionMode`, which reads the flag to word its reply.
    settings().isConventionMode = on;
    tellConventionMode(line);
    // Switching off brings back the default, not an earlier custom time: after 300 is set by hand,
    // on gives 240 and off gives `DEFAULT_DUTY_TIME`. The tutorial is switched on with the mode
    // but not off with it.
    settings().dutyTimeDef = on ? kConventionDutyTime : PreferencesEdit::DEFAULT_DUTY_TIME;
    if (on) Preferences::showTutorial = true;

    Engine::prefs().setSwitch("showTutorial", Preferences::showTutorial);
    Engine::prefs().setFloat("dutyTimeDef", settings().dutyTimeDef);
    Engine::prefs().setSwitch("isConventionMode", on);
}

void changeLanguage(const Line& line) {
    const std::string asked = line.argument();
    // Only the listed codes are lower-cased for the comparison, so the argument has to be in lower
    // case to match. The end test must come before `*code` is read.
    const auto* const code = std::ranges::find(WendraxManager::kLanguages, asked, Text::toLower);
    if (code == WendraxManager::kLanguages.end() || !Files::exists(WendraxManager::languageFile(*code))) {
        throw Refusal(asked + " language is not exists!");
    }
    // Stores the code as the list spells it, not as it was typed.
    settings().language = *code;
    Engine::prefs().setString("language", settings().language);
    WendraxManager::setCurrentLocSet(settings().language);
    line.reply("Language: " + WendraxManager::CurrentLocSet());
}

void tellIsTablet(const Line& line) {
    line.reply("Is tablet " + truth(diagonalInInches(line.console.device) > kLargestPhone));
}

void tellInches(const Line& line) {
    line.reply("Device inches " + decimal(diagonalInInches(line.console.device)));
}

void tellModel(const Line& line) {
    line.reply("Device model " + line.console.device.model);
}

void tellScreenWidth(const Line& line) {
    line.reply("Device screen width " + decimal(Engine::input().screenSize.x));
}

void tellScreenHeight(const Line& line) {
    line.reply("Device screen height " + decimal(Engine::input().screenSize.y));
}

void tellResolutionWidth(const Line& line) {
    line.reply(fmt::format("Device res width {}", line.console.device.resolutionWidth));
}

void tellResolutionHeight(const Line& line) {
    line.reply(fmt::format("Device res height {}", line.console.device.resolutionHeight));
}

void tellDpi(const Line& line) {
    line.reply("Device dpi " + decimal(line.console.device.dpi));
}

}  // namespace Tovrane::Console
