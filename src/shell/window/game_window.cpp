#include "shell/window/game_window.hpp"

#include <QQmlEngine>
#include <map>
#include <stdexcept>

#include "citymap/view/city_imput.hpp"
#include "core/duty/game_manager.hpp"
#include "core/services/game_orientation.hpp"
#include "core/services/pop_up_manager.hpp"
#include "engine/runtime.hpp"
#include "shell/aids/screenshoter.hpp"
#include "widgets/picture_provider.hpp"

namespace Tovrane {
namespace {

using Engine::Key;

constexpr QSize kSmallestWindow{320, 320};

std::optional<Key> gameKey(const QKeyEvent& event) {
    static const std::map<int, Key> keys{
        {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Back, Key::Escape},
        {Qt::Key_Space, Key::Space},
        {Qt::Key_Tab, Key::Tab},
        {Qt::Key_Return, Key::Enter},
        {Qt::Key_Enter, Key::Enter},
        {Qt::Key_QuoteLeft, Key::Backquote},
        {Qt::Key_Up, Key::Up},
        {Qt::Key_Down, Key::Down},
        {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},
        {Qt::Key_Plus, Key::Plus},
        {Qt::Key_Equal, Key::Plus},
        {Qt::Key_Minus, Key::Minus},
        {Qt::Key_A, Key::A},
        {Qt::Key_D, Key::D},
        {Qt::Key_E, Key::E},
        {Qt::Key_P, Key::P},
        {Qt::Key_Q, Key::Q},
        {Qt::Key_S, Key::S},
        {Qt::Key_W, Key::W},
        {Qt::Key_X, Key::X},
        {Qt::Key_Z, Key::Z},
    };
    // Shift and Tab together are still Tab.
    const auto found = keys.find(event.key() == Qt::Key_Backtab ? Qt::Key_Tab : event.key());
    if (event.isAutoRepeat() || found == keys.end()) return std::nullopt;
    return found->second;
}

bool asksForScreenshot(const QKeyEvent& event) {
    return !event.isAutoRepeat() && (event.key() == Qt::Key_Print || event.key() == Qt::Key_Home);
}

void reportPointer(const QPointerEvent& event) {
    if (event.points().isEmpty()) return;
    Engine::Input& input = Engine::input();
    const QPointF position = event.points().first().position();
    input.pointer = {static_cast<float>(position.x()), static_cast<float>(position.y())};
    if (event.isSinglePointEvent()) {
        input.pointerHeld = static_cast<const QSinglePointEvent&>(event).buttons() != Qt::NoButton;
        input.pointerInWindow = true;
    } else {
        input.pointerHeld = event.type() != QEvent::TouchEnd && event.type() != QEvent::TouchCancel;
        input.pointerInWindow = input.pointerHeld;
    }
}

bool isTab(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

/// A message box keeps every key that it takes, Tab included.
bool messageBoxShown() {
    return PopUpManager::instance && PopUpManager::instance->alertPanel;
}

/// On the duty screen Tab is the game's: it selects the next unit, and the keyboard's focus stays where it
/// is, so that it never leaves a panel's control holding the selection. Between duties it moves the focus.
bool dutyTakesTab() {
    const Ref<GameManager>& game = GameManager::instance;
    return game && game->shownScreen == GameManager::Screen::Duty && !messageBoxShown();
}

void reportSize(QSize size) {
    ScreenOrientationComponent::screenResized(
        {static_cast<float>(size.width()), static_cast<float>(size.height())});
}

}  // namespace

GameWindow::GameWindow(QSize size) {
    setTitle("Dospelin");
    setColor(Qt::black);
    setMinimumSize(kSmallestWindow);
    setResizeMode(SizeRootObjectToView);
    resize(size);
    reportSize(size);

    engine()->addImportPath("qrc:/qt/qml");
    engine()->addImageProvider("picture", new PictureProvider(Engine::resources(), Engine::paths()));
    setInitialProperties({{"controller", QVariant::fromValue(&stage_)}});
    setSource(SceneView::urlOf("Shell/Stage"));
    if (status() != Ready)
        throw std::runtime_error("The screens cannot be loaded; is a QML package missing?");
}

GameWindow::~GameWindow() {
    // The items go before the controller that they are bound to.
    setSource({});
}

void GameWindow::advance(float seconds) {
    Engine::runtime().tick(seconds);
    stage_.refresh();
}

bool GameWindow::event(QEvent* event) {
    if (event->isPointerEvent()) reportPointer(*static_cast<QPointerEvent*>(event));
    if (event->type() == QEvent::Leave) Engine::input().pointerInWindow = false;
    if (event->type() == QEvent::FocusOut) Engine::input().releaseAll();
    // A finger comes down without having hovered anywhere first. It counts as on a panel, as a mouse that
    // had moved onto one would, until the map's hover, which Qt moves to it now, says that it is on the map.
    if (event->type() == QEvent::TouchBegin && CityImput::instance)
        CityImput::instance->pointerOverInterface = true;
    const bool handled = QQuickView::event(event);

    // Qt would go on hovering over whatever a finger touched last.
    if (event->type() == QEvent::TouchEnd) {
        QEvent leave(QEvent::Leave);
        QQuickView::event(&leave);
    }
    return handled;
}

// What a text field or a focused button takes is not for the game. Where Tab moves the focus, the game
// hears it all the same.
void GameWindow::keyPressEvent(QKeyEvent* event) {
    const auto key = gameKey(*event);
    if (isTab(*event) && dutyTakesTab()) {
        if (key) Engine::input().press(*key);  // not when it repeats
        event->accept();
        return;
    }
    event->ignore();
    QQuickView::keyPressEvent(event);
    if (key && (!event->isAccepted() || (key == Key::Tab && !messageBoxShown()))) Engine::input().press(*key);
    if (!event->isAccepted() && asksForScreenshot(*event)) saveScreenshot(grabWindow());
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    QQuickView::keyReleaseEvent(event);
    if (const auto key = gameKey(*event)) Engine::input().release(*key);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    reportSize(event->size());
    QQuickView::resizeEvent(event);
}

}  // namespace Tovrane
