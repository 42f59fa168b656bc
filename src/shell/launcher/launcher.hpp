#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/foundation/singleton.hpp"
#include "shell/launcher/launcher_settings.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

/// The publisher screen: on the way to the menu at start, and over the menu as the exit screen.
///
/// Store pages lie below the preference "storeAddr"; "brastowStoreId" is the sibling game's id there.
class Launcher : public QObject, public Singleton<Launcher> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its scene creates it")
    Q_PROPERTY(bool exitScreen MEMBER exitScreen_ CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool hasWebsite READ hasWebsite CONSTANT)
    Q_PROPERTY(bool hasSiblingGame READ hasSiblingGame CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* banners READ banners CONSTANT)
    Q_PROPERTY(float spinnerAngle MEMBER spinnerAngle_ NOTIFY changed)
    Q_PROPERTY(float spinnerAlpha MEMBER spinnerAlpha_ NOTIFY changed)
    Q_PROPERTY(bool skipShown MEMBER skipShown_ NOTIFY changed)
    Q_PROPERTY(bool neverShowAgain READ NeverShowAgain NOTIFY changed)

public:
    static constexpr const char* kScene = "LauncherScene";
    static constexpr const char* NEVER_SHOW_AGAIN_KEY = "neverShowAgain";

    static bool NeverShowAgain();

    /// On to the menu, or out of the app.
    Q_INVOKABLE void skipLauncher();
    Q_INVOKABLE void toggleAction(bool value);
    Q_INVOKABLE void openPublisherWebsite() const;
    Q_INVOKABLE void openBanner(int index) const;
    Q_INVOKABLE void openSiblingGame() const;

    /// It has been passed over, and has nothing to show.
    bool isBypassed() const { return !exitScreen_ && NeverShowAgain(); }

    QString title() const;
    bool hasWebsite() const;
    bool hasSiblingGame() const;
    KeyedListModel* banners() { return &banners_; }

Q_SIGNALS:
    void changed();

private:
    void InitializeSingleton() override;
    void InitAppBanners();
    void CloseLauncher() const;
    Routine LoadingAnim(float timeToLoad);

    LauncherSettings settings_;
    KeyedListModel banners_{"appId", "picture", "opens"};
    bool exitScreen_ = false;
    bool isOnExit_ = false;
    bool skipShown_ = false;
    /// Degrees, clockwise.
    float spinnerAngle_ = 0;
    float spinnerAlpha_ = 0;
};

void buildLauncherScene();

}  // namespace Tovrane
