/*
 * Drives the publisher screen: loads its settings, fills the banners, counts down to the skip
 * button and opens web pages. `InitializeSingleton` decides between the start screen, the exit
 * screen and passing straight on. Leaving goes through `CloseLauncher`, which either quits or
 * starts the background fetch and loads the menu. The view follows the state through `changed`.
 */
#include "shell/launcher/launcher.hpp"

#include "core/services/preferences_edit.hpp"
#include "engine/analytics.hpp"
#include "engine/opener.hpp"
#include "engine/runtime.hpp"
#include "shell/launcher/launcher_downloader.hpp"
#include "widgets/qt_text.hpp"
#include "widgets/scene_view.hpp"

namespace Tovrane {
namespace {

constexpr float kSpinnerDegreesPerSecond = 50;
// Alpha per second: a full fade takes half a second.
constexpr float kFadePerSecond = 2;

/// Addresses come from a server: no other kind is handed to the system.
bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

void openAndRecord(const std::string& url, std::string_view action) {
    // An address of another kind is neither opened nor recorded.
    if (!isWebAddress(url)) return;
    Engine::Opener::open(url);
    Engine::analytics().logEvent("LAUNCHER", action, url);
}

/// Empty without a store.
std::string storePage(const std::string& appId) {
    const std::string store = Engine::prefs().getString("storeAddr");
    return store.empty() || appId.empty() ? "" : store + "/app/" + appId;
}

// An empty store page stays empty, so that `hasSiblingGame` is false instead of the suffix passing
// for an address.
std::string siblingGamePage() {
    const std::string page = storePage(Engine::prefs().getString("brastowStoreId"));
    return page.empty() ? page : page + "/Brastow/";
}

std::string addressOf(const StoreAppsIds& app) {
    return app.link.empty() ? storePage(app.id) : app.link;
}

/// The fetched picture, else the built-in one, else none.
std::string pictureOf(const StoreAppsIds& app) {
    const auto fetched = LauncherSettings::directory() / app.pictureFileName();
    bool reads = false;
    if (Files::exists(fetched)) {
        // A file that cannot be read or is not a picture leaves `reads` false, and the built-in
        // picture gets its turn.
        Log::guarded([&] { reads = Engine::pictures().sizeOf(Files::read(fetched)).has_value(); });
    }
    if (reads) return fetched;
    const std::string builtIn = "Launcher/" + app.id;
    return Engine::resources().exists(builtIn) ? builtIn : "";
}

}  // namespace

void buildLauncherScene() {
    if (Launcher::instance) return;
    if (!PreferencesEdit::instance) Engine::scene().create<PreferencesEdit>();
    auto& launcher = Engine::scene().create<Launcher>();
    // A bypassed launcher is already on its way to the menu, so it gets no view.
    if (!launcher.isBypassed()) {
        Engine::scene().create<SceneView>(SceneView::urlOf("Shell/PublisherScreen"), &launcher);
    }
}

bool Launcher::NeverShowAgain() {
    return Engine::prefs().getInt(NEVER_SHOW_AGAIN_KEY) == 1;
}

void Launcher::InitializeSingleton() {
    // Has to be set before `isBypassed`, which reads it: the exit screen is shown even when the
    // player chose never to see the launcher again.
    exitScreen_ = Engine::scene().name() != kScene;
    if (isBypassed()) return CloseLauncher();

    settings_ = LauncherSettings::load();
    InitAppBanners();
    skipShown_ = exitScreen_;
    // Only the start screen counts down. On the exit screen the skip button is there at once.
    if (!exitScreen_) startRoutine(LoadingAnim(settings_.timeToLoad));
}

void Launcher::InitAppBanners() {
    KeyedListModel::Rows rows;
    for (const StoreAppsIds& app : settings_.storeAppsIds) {
        // Rows keep the order of `storeAppsIds`, since `openBanner` uses the row's index to find
        // the app.
        rows.push_back({{"key", static_cast<int>(rows.size())},
                        {"appId", toQt(app.id)},
                        {"picture", toQt(pictureOf(app))},
                        {"opens", isWebAddress(addressOf(app))}});
    }
    banners_.setRows(rows);
}

Routine Launcher::LoadingAnim(float timeToLoad) {
    spinnerAlpha_ = 1;
    // The spinner turns until the time is used up, then fades: with `timeToLoad` 3, skipping
    // becomes possible after about 3.5 seconds. With 0 the fade starts on the first frame.
    while (spinnerAlpha_ > 0) {
        co_await Engine::nextFrame();
        const float elapsed = Engine::clock().deltaTime;
        timeToLoad -= elapsed;
        if (timeToLoad > 0) {
            spinnerAngle_ += kSpinnerDegreesPerSecond * elapsed;
        } else {
            // Clamped, so that the alpha ends at exactly 0, which the test for the skip button
            // relies on.
            spinnerAlpha_ = std::max(0.f, spinnerAlpha_ - kFadePerSecond * elapsed);
        }
        skipShown_ = spinnerAlpha_ == 0;
        Q_EMIT changed();
    }
}

void Launcher::skipLauncher() {
    // A second press finds the flag set and does nothing, so the exit is recorded and carried out
    // once.
    if (std::exchange(isOnExit_, true)) return;
    Engine::analytics().logEvent("LAUNCHER", "SKIPLAUNCHER");
    CloseLauncher();
}

void Launcher::CloseLauncher() const {
    if (exitScreen_) return Engine::runtime().quit();
    // Created before the menu loads; it keeps itself across scenes and goes on fetching there.
    Engine::scene().create<LauncherDownloader>();
    Engine::scene().load("Menu");
}

void Launcher::toggleAction(bool value) {
    // Written before `changed` is sent, because the property reads the store again.
    Engine::prefs().setSwitch(NEVER_SHOW_AGAIN_KEY, value);
    if (value) Engine::analytics().logEvent("LAUNCHER", "NEVERSHOW");
    Q_EMIT changed();
}

QString Launcher::title() const {
    return localized("launcher.title").replace("{0}", toQt(settings_.publisherName));
}

bool Launcher::hasWebsite() const {
    return isWebAddress(settings_.publisherWebsite);
}

bool Launcher::hasSiblingGame() const {
    return isWebAddress(siblingGamePage());
}

void Launcher::openPublisherWebsite() const {
    openAndRecord(settings_.publisherWebsite, "OPEN_PUBLISHER_WEBSITE");
}

void Launcher::openBanner(int index) const {
    // The index comes from the view, so it is checked before the list is accessed.
    if (index < 0 || index >= banners_.count()) return;
    openAndRecord(addressOf(settings_.storeAppsIds[static_cast<std::size_t>(index)]), "SHOWAPP");
}

void Launcher::openSiblingGame() const {
    openAndRecord(siblingGamePage(), "SHOWAPP");
}

}  // namespace Tovrane
