#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace Tovrane {

class GameWindow;

/// Runs the game's frames from Qt's event loop, at the rate that the game asks for, until it asks to quit.
class FrameDriver {
public:
    explicit FrameDriver(GameWindow& window);

private:
    void runFrame();

    GameWindow& window_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
};

}  // namespace Tovrane
