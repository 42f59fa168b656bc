/*
 * Runs the game window offscreen for tests and lets time pass only in counted frames, so that the
 * game and its animations move in step. Input helpers send mouse or touch events, run frames and
 * then settle, which draws the window so that layouts are up to date before the test looks at it.
 * Items are found by name among the visible ones. Pictures are saved at the current size and, if
 * asked for, in further sizes and languages, and each one is also checked for controls that are
 * too small to touch.
 */
#include "screen_support/test_window.hpp"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QStyleHints>
#include <QTest>
#include <QVariantAnimation>
#include <cstdlib>
#include <utility>

#include "core/services/game_orientation.hpp"
#include "core/services/wendrax_manager.hpp"
#include "shell/window/game_window.hpp"
#include "widgets/qt_text.hpp"
#include "widgets/scene_view.hpp"

namespace Tovrane::Testing {
namespace {

constexpr int kFramesPerSecond = 30;
// Nine frames at 30 per second are 300 ms for short animations to run out.
constexpr int kSettleFrames = 9;
constexpr int kMoveSteps = 8;
constexpr int kWheelNotch = 120;

// Makes Qt's animations follow counted frames instead of the wall clock, so a slow machine sees
// the same states as a fast one.
class SteppedAnimations : public QAnimationDriver {
public:
    void stepFrame() {
        ++frames_;
        advance();
    }
    // Worked out from the whole count, so rounding does not add up: frames 1, 2 and 3 give 33, 66
    // and 100 ms.
    qint64 elapsed() const override { return (frames_ - startFrame_) * 1000 / kFramesPerSecond; }

protected:
    void start() override {
        // Set before the base class starts, so that elapsed time begins at 0 for every run of the
        // driver.
        startFrame_ = frames_;
        QAnimationDriver::start();
    }

private:
    qint64 frames_ = 0;
    qint64 startFrame_ = 0;
};

/// Qt allows one application for each process, so all tests share it and nothing ends it.
struct OffscreenApplication {
    OffscreenApplication() {
        // The platform is chosen while the application is constructed, so these variables have to
        // be set before it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        qputenv("QSG_RENDER_LOOP", "basic");
        application = new QGuiApplication(argumentCount, arguments);
        animations = new SteppedAnimations;
        animations->install();
        // While nothing moves, Qt stops the driver and runs QML's timers by the wall clock.
        auto* endless = new QVariantAnimation(application);
        endless->setStartValue(0);
        endless->setEndValue(1);
        endless->setLoopCount(-1);
        endless->start();
        touchScreen = QTest::createTouchDevice();
    }

    // QGuiApplication keeps referring to the count and the argument array, so they are members
    // that last as long as it does. Their initialisers have run by the time the constructor's body
    // uses them.
    int argumentCount = 1;
    char name[6] = "tests";
    char* arguments[2] = {name, nullptr};
    QGuiApplication* application;
    SteppedAnimations* animations;
    QPointingDevice* touchScreen;
};

OffscreenApplication& offscreen() {
    static OffscreenApplication shared;
    return shared;
}

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::cout << message.toStdString() << '\n';
    } else if (!message.contains("XDG_RUNTIME_DIR") && !message.contains("propagateSizeHints")) {
        // Records a failure and lets the test go on, so one run can show several warnings.
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
}

/// `findChild` would miss the delegates of lists. The topmost match wins.
QQuickItem* findVisible(QQuickItem& parent, const std::function<bool(QQuickItem&)>& matches) {
    const QList<QQuickItem*> children = parent.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Skips the whole subtree, as nothing inside an invisible item is visible. Among the rest,
        // an item is tested before its own children, so an outer match wins over an inner one.
        if (!(*child)->isVisible()) continue;
        if (matches(**child)) return *child;
        if (QQuickItem* found = findVisible(**child, matches)) return found;
    }
    return nullptr;
}

void scrollIntoView(QQuickItem& item) {
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (!above->inherits("QQuickFlickable")) continue;
        const QRectF place = item.mapRectToItem(above, item.boundingRect());
        // In a view 400 high, an item from 450 to 490 gives a shift of 90, one starting at -30
        // gives -30, and one that fits gives 0. The walk goes on outwards, and each outer view
        // measures the place anew after the inner one has scrolled.
        const qreal shift = place.top() < 0 ? place.top() : std::max(0., place.bottom() - above->height());
        above->setProperty("contentY", above->property("contentY").toReal() + shift);
    }
}

/// DOSPELIN_SCREENS lists further sizes ("1920x1080") and languages ("de-DE") for the pictures, apart by
/// spaces or commas. Each picture is then also taken at every further size of its orientation, and all of
/// them in every further language.
struct FurtherPictures {
    FurtherPictures() {
        const char* listed = std::getenv("DOSPELIN_SCREENS");
        QString list = listed ? QString::fromUtf8(listed) : QString();
        for (const QString& entry : list.replace(',', ' ').split(' ', Qt::SkipEmptyParts)) {
            const QStringList sides = entry.split('x');
            bool wide = false;
            bool high = false;
            // Only two positive numbers around a single x make a size; every other entry, such as
            // de-DE, is kept as a language.
            if (sides.size() == 2) {
                const QSize size(sides[0].toInt(&wide), sides[1].toInt(&high));
                if (wide && high && !size.isEmpty()) {
                    sizes.push_back(size);
                    continue;
                }
            }
            languages.push_back(entry.toStdString());
        }
    }

    std::vector<QSize> sizes;
    std::vector<std::string> languages;
};

const FurtherPictures& furtherPictures() {
    static const FurtherPictures listed;
    return listed;
}

bool isLandscape(QSize size) {
    return size.width() >= size.height();
}

constexpr double kFinger = 44;  // canvas units
constexpr double kRounding = 0.5;

/// Buttons and pressable areas that a finger would miss.
void findSmallTargets(const QQuickItem& parent, double least, std::vector<std::string>& small) {
    for (const QQuickItem* child : parent.childItems()) {
        // A fully transparent item is left out with all its children, since opacity passes down to
        // them.
        if (!child->isVisible() || child->opacity() == 0) continue;
        if (child->isEnabled() &&
            (child->inherits("QQuickAbstractButton") || child->inherits("QQuickMouseArea"))) {
            const QRectF place = child->mapRectToScene(child->boundingRect());
            if (std::min(place.width(), place.height()) < least) {
                const QQuickItem* named = child;
                while (named && named->objectName().isEmpty()) named = named->parentItem();
                // Types defined in QML carry a generated suffix in their class name;
                // Button_QMLTYPE_12 is reported as Button.
                const QString type = QString(child->metaObject()->className()).section("_QML", 0, 0);
                small.push_back(fmt::format("{} in {}", type.toStdString(),
                                            named ? named->objectName().toStdString() : "the window"));
            }
        }
        findSmallTargets(*child, least, small);
    }
}

}  // namespace

TestWindow::TestWindow(QSize size) : formerHandler_(qInstallMessageHandler(failOnWarning)) {
    // The application has to exist before the window. The message handler is already in place, so
    // warnings from the application's start count as failures too.
    offscreen();
    window_ = std::make_unique<GameWindow>(size);
    window_->show();
    window_->requestActivate();
    QCoreApplication::processEvents();
}

TestWindow::~TestWindow() {
    // A test may end in the middle of a drag; letting go here keeps the pressed state from
    // reaching the next window.
    if (pressed_) release();
    // The window goes before the former handler returns, so warnings during its teardown still
    // fail the test.
    window_.reset();
    qInstallMessageHandler(formerHandler_);
}

void TestWindow::show(const QString& type, QObject* controller) {
    Engine::scene().create<SceneView>(SceneView::urlOf(type), controller);
    settle();
}

void TestWindow::showQml(const QString& items, QObject* controller) {
    // Each snippet gets its own file name because the QML engine caches components by URL, and a
    // reused name could bring back the earlier one.
    const std::filesystem::path file = snippets_.path() / fmt::format("Snippet{}.qml", ++snippetCount_);
    Files::write(file,
                 "import QtQuick; import QtQuick.Layouts; import Dospelin.Widgets; import Dospelin.GameUi; "
                 "import Dospelin.Shell; Item { id: root; property var controller\n" +
                     items.toStdString() + "\n}");
    Engine::scene().create<SceneView>(QUrl::fromLocalFile(toQt(file.string())), controller);
    settle();
}

void TestWindow::resize(QSize size) {
    window_->resize(size);
    settle();
}

void TestWindow::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // While pictures are taken the game gets no time, but animations and events go on, so a
        // changed size or language can still settle.
        window_->advance(gameStands_ ? 0.f : 1.f / kFramesPerSecond);
        offscreen().animations->stepFrame();
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions alone when no event loop is running, so they are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestWindow::runFor(float seconds) {
    // Rounds to whole frames: 0.5 seconds are 15 frames, 0.01 seconds none.
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool TestWindow::runUntil(const std::function<bool()>& condition, float seconds) {
    const double deadline = Engine::clock().now + seconds;
    while (!condition() && Engine::clock().now < deadline) step();
    // Asked once more, so that a condition fulfilled by the very last frame still counts.
    return condition();
}

// Layouts are worked out when a frame is drawn, which otherwise happens by the wall clock.
void TestWindow::settle() {
    // The first grab works out the layout, the frames after it let the animations this sets off
    // run, and the last grab lays out their result. That makes ten frames, a third of a second of
    // game time unless the game stands.
    step();
    grab();
    step(kSettleFrames);
    grab();
}

QQuickItem* TestWindow::find(const QString& name) const {
    QQuickItem* found = window_->contentItem();
    // A name such as "panel/button" is followed part by part, each at any depth below the match
    // before it. Only the first match of a part is pursued, and a missing part makes the whole
    // result null.
    for (const QString& part : name.split('/')) {
        if (found) found = findVisible(*found, [&](QQuickItem& item) { return item.objectName() == part; });
    }
    return found;
}

bool TestWindow::isShown(const QString& name) const {
    return find(name) != nullptr;
}

QQuickItem& TestWindow::item(const QString& name) const {
    QQuickItem* found = find(name);
    if (!found) throw std::runtime_error("No visible item is named " + name.toStdString());
    return *found;
}

std::string TestWindow::text(const QString& name) const {
    return item(name).property("text").toString().toStdString();
}

bool TestWindow::showsText(const QString& part) const {
    return findVisible(*window_->contentItem(), [&](QQuickItem& item) {
        return item.inherits("QQuickText") && item.property("text").toString().contains(part);
    });
}

QPoint TestWindow::centreOf(const QString& name) {
    QQuickItem& target = item(name);
    // Scrolling comes first because it changes the position that is mapped below.
    scrollIntoView(target);
    const QPoint centre = target.mapToScene(target.boundingRect().center()).toPoint();
    if (!QRect({}, window_->size()).contains(centre))
        throw std::runtime_error(name.toStdString() + " is outside the window");
    return centre;
}

void TestWindow::click(QPoint position) {
    press(position);
    release();
}

void TestWindow::doubleClick(QPoint position) {
    if (pointer == Pointer::Mouse) {
        QTest::mouseDClick(window_.get(), Qt::LeftButton, {}, position);
    } else {
        // No frame runs between the taps, so they follow each other closely enough to count as one
        // double tap.
        for (int tap = 0; tap < 2; ++tap) {
            QTest::touchEvent(window_.get(), offscreen().touchScreen).press(0, position);
            QTest::touchEvent(window_.get(), offscreen().touchScreen).release(0, position);
        }
    }
    settle();
}

// The target is looked up only once the drag runs, since starting one may bring it up.
void TestWindow::drag(const QString& from, const QString& to) {
    press(centreOf(from));
    const int pastThreshold = 3 * QGuiApplication::styleHints()->startDragDistance();
    // Moves towards the middle of the window so as not to leave it: with a drag distance of 10 and
    // a width of 800, a press at x 100 goes to 130 and one at 700 to 670.
    moveTo(position_ + QPoint(position_.x() < window_->width() / 2 ? pastThreshold : -pastThreshold, 0));
    settle();
    moveTo(centreOf(to));
    release();
}

void TestWindow::drag(QPoint from, QPoint to) {
    press(from);
    moveTo(to);
    release();
}

void TestWindow::press(QPoint position) {
    // Kept for the later calls: moveTo starts from this position, release lets go at it, and the
    // destructor checks whether a press is still open.
    position_ = position;
    pressed_ = true;
    if (pointer == Pointer::Mouse) {
        QTest::mouseMove(window_.get(), position);
        QTest::mousePress(window_.get(), Qt::LeftButton, {}, position);
    } else {
        QTest::touchEvent(window_.get(), offscreen().touchScreen).press(0, position);
    }
    step();
}

void TestWindow::moveTo(QPoint position) {
    const QPoint start = position_;
    for (int done = 1; done <= kMoveSteps; ++done) {
        // Counted from the fixed start, so the eighth step lands exactly on the target. A finger
        // that is not pressed sends nothing, and only the position is noted.
        position_ = start + (position - start) * done / kMoveSteps;
        if (pointer == Pointer::Mouse) {
            QTest::mouseMove(window_.get(), position_);
        } else if (pressed_) {
            QTest::touchEvent(window_.get(), offscreen().touchScreen).move(0, position_);
        }
        step();
    }
}

void TestWindow::release() {
    pressed_ = false;
    if (pointer == Pointer::Mouse) {
        QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, position_);
    } else {
        QTest::touchEvent(window_.get(), offscreen().touchScreen).release(0, position_);
    }
    settle();
}

void TestWindow::pinch(QPoint centre, int fromDistance, int toDistance) {
    const auto fingers = [&] { return QTest::touchEvent(window_.get(), offscreen().touchScreen); };
    QPoint half(fromDistance / 2, 0);
    // Both points belong to one statement, so they are sent as a single event with two fingers.
    // Going from 100 to 200, half the distance is 50 here, 56 after the first step and 100 after
    // the last.
    fingers().press(0, centre - half).press(1, centre + half);
    for (int done = 1; done <= kMoveSteps; ++done) {
        half.setX((fromDistance + (toDistance - fromDistance) * done / kMoveSteps) / 2);
        fingers().move(0, centre - half).move(1, centre + half);
        step();
    }
    fingers().release(0, centre - half).release(1, centre + half);
    settle();
}

void TestWindow::wheel(QPoint position, int notches) {
    QWheelEvent event(position, window_->mapToGlobal(position), {}, {0, notches * kWheelNotch}, Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window_.get(), &event);
    settle();
}

void TestWindow::pressKey(Qt::Key key) {
    QTest::keyClick(window_.get(), key);
    settle();
}

void TestWindow::type(const QString& text) {
    for (const QChar letter : text) {
        // Qt's key codes for Latin letters equal their capitals, so "a" is sent as the key A,
        // while the text keeps the letter as it was written.
        QTest::sendKeyEvent(QTest::Click, window_.get(), static_cast<Qt::Key>(letter.toUpper().unicode()),
                            letter, {});
    }
    settle();
}

QImage TestWindow::grab() {
    return window_->grabWindow();
}

void TestWindow::savePicture(const std::string& name) {
    const QSize size = window_->size();
    const std::string standard = GameOrientation::isLandscape() ? "landscape" : "portrait";
    saveInEveryLanguage(name + "-" + standard);
    // The further pictures show the same moment, and leave the test where it would have been without them.
    gameStands_ = true;
    for (const QSize further : furtherPictures().sizes) {
        if (isLandscape(further) != isLandscape(size)) continue;
        resize(further);
        saveInEveryLanguage(fmt::format("{}-{}x{}", name, further.width(), further.height()));
    }
    // The size is put back while the game still stands, so that this settling costs the test no
    // game time.
    if (window_->size() != size) resize(size);
    gameStands_ = false;
}

void TestWindow::saveInEveryLanguage(const std::string& name) {
    // Comes before the game is halted, so this picture takes the same game time whether or not
    // further languages are listed.
    saveFile(name);
    // The former state is restored at the end, since savePicture also calls this while it holds
    // the game itself.
    const bool stood = std::exchange(gameStands_, true);
    const std::string language = WendraxManager::CurrentLocSet();
    for (const std::string& further : furtherPictures().languages) {
        WendraxManager::setCurrentLocSet(further);
        saveFile(fmt::format("{}-{}", name, further));
    }
    if (!furtherPictures().languages.empty()) {
        WendraxManager::setCurrentLocSet(language);
        settle();
    }
    gameStands_ = stood;
}

double TestWindow::canvasScale() const {
    QQmlExpression theme(qmlContext(window_->rootObject()), window_->rootObject(), "Theme.scale");
    const double scale = theme.evaluate().toDouble();
    EXPECT_FALSE(theme.hasError()) << theme.error().toString().toStdString();
    return scale;
}

void TestWindow::saveFile(const std::string& name) {
    const std::filesystem::path folder = buildFolder() / "screens";
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + ".png");
    settle();
    EXPECT_TRUE(grab().save(toQt(file.string()))) << file;

    std::vector<std::string> small;
    // At a canvas scale of 1.5 the limit is 44 * 1.5 - 0.5 = 65.5. Checking with every picture
    // covers each size and language in which the layout may differ.
    findSmallTargets(*window_->contentItem(), kFinger * canvasScale() - kRounding, small);
    EXPECT_THAT(small, testing::IsEmpty()) << "too small for a finger in " << name;
}

void TestWindow::savePictures(const std::string& name) {
    const QSize size = window_->size();
    savePicture(name);
    resize(GameOrientation::isLandscape() ? kPortrait : kLandscape);
    savePicture(name);
    // Gives the test back the size it had, whichever orientation it started in.
    resize(size);
}

}  // namespace Tovrane::Testing
