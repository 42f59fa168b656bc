/*
 * Shows and changes the player's settings: switches, object scale, volumes and language. Except
 * for the volumes, a change goes to the live value and the preference store together, and init
 * then rebuilds what the view reads. Volumes are kept in decibels and converted to slider levels
 * on request. They are heard at once but stored later, when storeLevels is called.
 */
#include "shell/menu/options_window.hpp"

#include <algorithm>
#include <cmath>

#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/audio.hpp"
#include "engine/preference_store.hpp"
#include "shell/console/console_manager.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

constexpr float kLoudest = 1;  ///< decibels
/// How many decibels a tenth of the slider's travel is below the whole: loudness then feels even along it.
constexpr float kDecibelsPerDecade = 40;

// The whole slider gives 1 dB and a tenth of it 1 - 40 = -39 dB. Zero is handled apart because it
// has no finite logarithm, and results below silence are raised to it.
float toDecibels(float level) {
    if (level <= 0) return Engine::AudioPort::kSilence;
    return std::clamp(kLoudest + kDecibelsPerDecade * std::log10(level), Engine::AudioPort::kSilence,
                      kLoudest);
}

// The inverse of toDecibels: -39 dB gives 10^(-40/40) = 0.1. Silence is tested first, as the
// formula would leave the slider slightly above zero.
float toLevel(float decibels) {
    if (decibels <= Engine::AudioPort::kSilence) return 0;
    return std::pow(10.f, (decibels - kLoudest) / kDecibelsPerDecade);
}

// One switch: the key names both its row in the list and its entry in the preference store. The
// references reach the live variables, so a write takes effect without copying back.
struct Setting {
    const char* key;
    bool& value;
    /// The console saves from a copy, which must not undo the player's choice.
    bool& consoleCopy;
};

// Built anew at each call from the current PreferencesEdit, which must exist. The last two
// settings live there alone, so both of their references name the same variable.
std::array<Setting, 6> settings() {
    PreferencesEdit& edit = *PreferencesEdit::instance;
    return {{{"lockOrientation", Preferences::lockOrientation, edit.lockOrientation},
             {"moveByEdge", Preferences::moveByEdge, edit.moveByEdge},
             {"showTutorial", Preferences::showTutorial, edit.showTutorial},
             {"showTexts", Preferences::showTexts, edit.showTexts},
             {"muteOperator", edit.muteOperator, edit.muteOperator},
             {"muffleDialogs", edit.muffleDialogs, edit.muffleDialogs}}};
}

}  // namespace

// Reads everything anew and replaces the rows, so it can be called at any time, also after a
// change made elsewhere.
void OptionsWindow::init() {
    KeyedListModel::Rows rows;
    for (const Setting& setting : settings()) rows.append({{"key", setting.key}, {"value", setting.value}});
    switches_.setRows(rows);

    rows.clear();
    for (const std::string_view code : WendraxManager::kLanguages) {
        rows.append({{"key", toQt(code)},
                     {"name", toQt(WendraxManager::returnLangName(std::string(code)))},
                     {"current", code == WendraxManager::CurrentLocSet()}});
    }
    languages_.setRows(rows);
    actualLanguage_ = toQt(WendraxManager::returnLangName(WendraxManager::CurrentLocSet()));

    const PreferencesEdit& edit = *PreferencesEdit::instance;
    scaleMode_ = static_cast<int>(edit.scaleMode);
    musicDecibels_ = edit.musicVolume;
    soundDecibels_ = edit.soundVolume;
    Q_EMIT changed();
}

void OptionsWindow::setSwitch(const QString& key, bool on) {
    for (const Setting& setting : settings()) {
        // A key that matches no setting writes nothing; the rows are still rebuilt.
        if (key != setting.key) continue;
        setting.value = setting.consoleCopy = on;
        Engine::prefs().setSwitch(setting.key, on);
    }
    if (key == "lockOrientation") Log::info("Lock Screen Orientation: {}", on);
    init();
}

void OptionsWindow::setScaleMode(int scaleMode) {
    PreferencesEdit::instance->scaleMode = static_cast<ScaleHelper::SCALE>(scaleMode);
    Engine::prefs().setInt("objectsScale", scaleMode);
    init();
}

float OptionsWindow::musicLevel() const {
    return toLevel(musicDecibels_);
}

float OptionsWindow::soundLevel() const {
    return toLevel(soundDecibels_);
}

void OptionsWindow::setMusicLevel(float level) {
    // The decibels are kept in two places: here for the slider, and in PreferencesEdit, from which
    // init and the audio manager read them.
    PreferencesEdit::instance->musicVolume = musicDecibels_ = toDecibels(level);
    Engine::audio().setMusicVolume(musicDecibels_);
    levelsChanged_ = true;
    Q_EMIT changed();
}

void OptionsWindow::setSoundLevel(float level) {
    PreferencesEdit::instance->soundVolume = soundDecibels_ = toDecibels(level);
    Engine::audio().setSoundVolume(soundDecibels_);
    levelsChanged_ = true;
    Q_EMIT changed();
}

void OptionsWindow::storeLevels() {
    // Tests and clears the mark in one step, so a call without a change since the last one writes
    // nothing. The menu can thus call this at every switch of windows.
    if (!std::exchange(levelsChanged_, false)) return;
    Engine::prefs().setFloat("musicVolume", musicDecibels_);
    Engine::prefs().setFloat("soundVolume", soundDecibels_);
}

void OptionsWindow::playSample() {
    Engine::playOneShot("Audio/NewReport");
}

void OptionsWindow::showLanguageList(bool shown) {
    languageListShown_ = shown;
    Q_EMIT changed();
}

void OptionsWindow::chooseLanguage(const QString& code) {
    const std::string key = code.toStdString();
    // Set first: whoever hears of the new texts asks which language they are in.
    const std::string previous = std::exchange(WendraxManager::_locSet, key);
    try {
        // Throws if the file can't be loaded. Nothing has been stored by then, so putting the old
        // code back is enough to undo the choice.
        WendraxManager::getDictionary(WendraxManager::languageFile(key));
    } catch (const std::exception& error) {
        WendraxManager::_locSet = previous;
        Log::warning("Language {}: {}", key, error.what());
        PopUpManager::instance->displayPopUp("Can't load language file!");
        return;
    }
    PreferencesEdit::instance->language = key;
    Engine::prefs().setString("language", key);
    // Reached only on success; after a failure the list stays open for another choice.
    languageListShown_ = false;
    init();
}

void OptionsWindow::displayConfirmWindow() {
    // The data is cleared from the pop-up's first action. The second is empty, so that answer
    // changes nothing.
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.resetData"),
                                         &ConsoleManager::ClearAll, Action([] {}));
}

}  // namespace Tovrane
