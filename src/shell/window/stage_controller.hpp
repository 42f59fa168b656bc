/*
 * Gathers what the window's root QML item binds to: the scene's views, the overlay's controllers
 * and the orientation. `GameWindow` hands it over as `controller` and calls `refresh` after each
 * tick. Views come and go by signal instead, between refreshes or during the tick.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "shell/console/console_controller.hpp"
#include "shell/overlay/loading_controller.hpp"
#include "shell/overlay/pop_up_controller.hpp"
#include "widgets/keyed_list_model.hpp"
#include "widgets/scene_view.hpp"

namespace Tovrane {

/// What the window shows whatever the scene: its views, and over them the loader, the tip, the popup and
/// the console.
class StageController : public QObject, public Engine::Trackable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window owns it")
    Q_PROPERTY(Tovrane::KeyedListModel* views READ views CONSTANT)
    Q_PROPERTY(Tovrane::PopUpController* popUp READ popUp CONSTANT)
    Q_PROPERTY(Tovrane::LoadingController* loading READ loading CONSTANT)
    Q_PROPERTY(Tovrane::ConsoleController* devConsole READ devConsole CONSTANT)
    Q_PROPERTY(bool portrait MEMBER portrait_ NOTIFY portraitChanged)

public:
    StageController();

    void refresh();

    // These four return members, so the pointers hold as long as the stage does and QML must not
    // delete them.
    KeyedListModel* views() { return &views_; }
    PopUpController* popUp() { return &popUp_; }
    LoadingController* loading() { return &loading_; }
    ConsoleController* devConsole() { return &console_; }

Q_SIGNALS:
    void portraitChanged();

private:
    void add(SceneView& view);
    void followOrientation();

    // Oldest view first. A row holds a bare pointer to its view, so it is removed when the view
    // reports that it is closing.
    KeyedListModel views_{"view"};
    PopUpController popUp_;
    LoadingController loading_;
    ConsoleController console_;
    int nextViewKey_ = 0;
    bool portrait_ = false;
};

}  // namespace Tovrane
