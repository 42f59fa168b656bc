#pragma once

#include <QImage>
#include <QPoint>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "support/game_test.hpp"

namespace Tovrane {
class GameWindow;
}

namespace Tovrane::Testing {

constexpr QSize kLandscape{1280, 720};
constexpr QSize kPortrait{750, 1334};

enum class Pointer { Mouse, Finger };

/// The game's real window, offscreen, with animations on the game's stepped clock. Any warning from Qt or QML
/// fails the test. Make it a member of a `GameTest` fixture, or a local of the test, before the scene is
/// built.
///
/// Items are found by `objectName` among the visible ones; "a/b" is the item "b" inside the item "a". Naming
/// one that is not there throws. Every gesture ends by letting the screen settle.
class TestWindow {
public:
    explicit TestWindow(QSize size = kLandscape);
    ~TestWindow();

    /// Shows one QML type ("GameUi/DutyScreen") that takes a `controller`, without the rest of its scene.
    void show(const QString& type, QObject* controller);
    /// Shows QML items over the whole canvas. They see the game's modules and the property `controller`.
    void showQml(const QString& items, QObject* controller = nullptr);
    void resize(QSize size);

    /// Runs frames of the game together with the animations.
    void step(int frames = 1);
    void runFor(float seconds);
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Long enough for any move to end.
    void settle();

    bool isShown(const QString& name) const;
    QQuickItem& item(const QString& name) const;
    std::string text(const QString& name) const;
    /// Whether a visible text contains this.
    bool showsText(const QString& part) const;
    /// In window pixels. The item is first scrolled into view, if a list holds it.
    QPoint centreOf(const QString& name);

    /// What the gestures below are made with.
    Pointer pointer = Pointer::Mouse;

    void click(const QString& name) { click(centreOf(name)); }
    void click(QPoint position);
    void doubleClick(const QString& name) { doubleClick(centreOf(name)); }
    void doubleClick(QPoint position);
    void drag(const QString& from, const QString& to);
    void drag(QPoint from, QPoint to);
    void press(QPoint position);
    /// Travels there in small steps, pressed or not.
    void moveTo(QPoint position);
    void release();
    /// Two fingers about a point, from one distance to another, in pixels.
    void pinch(QPoint centre, int fromDistance, int toDistance);
    void wheel(QPoint position, int notches);
    void pressKey(Qt::Key key);
    void type(const QString& text);

    QImage grab();
    /// Pixels to a canvas unit, as the stage scales them.
    double canvasScale() const;
    /// Saves build/screens/NAME-landscape.png or NAME-portrait.png, as the window now stands, and the further
    /// sizes and languages that DOSPELIN_SCREENS asks for (see CONTRIBUTING.md). Fails if a button or
    /// pressable area there is smaller than a finger.
    void savePicture(const std::string& name);
    /// Saves both, and turns the window back.
    void savePictures(const std::string& name);

    GameWindow& window() { return *window_; }

private:
    QQuickItem* find(const QString& name) const;
    void saveInEveryLanguage(const std::string& name);
    void saveFile(const std::string& name);

    QtMessageHandler formerHandler_;
    std::unique_ptr<GameWindow> window_;
    TemporaryFolder snippets_;
    int snippetCount_ = 0;
    QPoint position_;
    bool pressed_ = false;
    /// Frames then move only the animations, not the game's clock.
    bool gameStands_ = false;
};

}  // namespace Tovrane::Testing
