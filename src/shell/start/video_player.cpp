/*
 * Shows the splash film and then moves on through `finish`, which the QML view, the time limit and
 * the case of no film all share.
 */
#include "shell/start/video_player.hpp"

#include "core/services/preferences_edit.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "shell/start/video_support.hpp"
#include "widgets/qt_text.hpp"
#include "widgets/scene_view.hpp"

namespace Tovrane {

void buildStartScene() {
    Engine::scene().create<PreferencesEdit>();
    Engine::scene().create<VideoPlayer>(canPlayVideo());
}

void VideoPlayer::start() {
    const auto file = Engine::resources().file("SplashScreen");
    if (!canPlay_ || !file) {
        Log::info("The splash film cannot be played here");
        return finish();
    }
    Log::info("Playing the splash film");
    // Set before the view exists: `film` is CONSTANT, so QML is never told of a later change.
    film_ = QUrl::fromLocalFile(toQt(file->string()));
    Engine::scene().create<SceneView>(SceneView::urlOf("Shell/SplashFilm"), this);
    // Bounds the wait to `kPatience`, 5 seconds, should QML never call `finish`.
    startRoutine(finishAtTheLatest());
}

Routine VideoPlayer::finishAtTheLatest() {
    co_await Engine::seconds(kPatience);
    finish();
}

void VideoPlayer::finish() {
    Engine::scene().load("LauncherScene");
}

}  // namespace Tovrane
