#pragma once

#include <QQuickView>

#include "shell/window/stage_controller.hpp"

namespace Tovrane {

/// The game's one window: it shows the scene's views under the overlay, and reports its size, the keys and
/// the pointer to the engine. It needs a runtime for as long as it lives, and must exist before the scene.
class GameWindow : public QQuickView {
public:
    explicit GameWindow(QSize size);
    ~GameWindow() override;

    /// Runs one frame of the game and shows its result.
    void advance(float seconds);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    StageController stage_;
};

}  // namespace Tovrane
