#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/scene_object.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

/// The settings that the player may change. Each is stored at once, but for the two levels, which are stored
/// when the window closes.
class OptionsWindow : public QObject, public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu creates it")
    Q_PROPERTY(Tovrane::KeyedListModel* switches READ switches CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* languages READ languages CONSTANT)
    Q_PROPERTY(QString actualLanguage MEMBER actualLanguage_ NOTIFY changed)
    Q_PROPERTY(bool languageListShown MEMBER languageListShown_ NOTIFY changed)
    Q_PROPERTY(int scaleMode MEMBER scaleMode_ NOTIFY changed)
    Q_PROPERTY(float musicLevel READ musicLevel NOTIFY changed)
    Q_PROPERTY(float soundLevel READ soundLevel NOTIFY changed)

public:
    KeyedListModel* switches() { return &switches_; }
    KeyedListModel* languages() { return &languages_; }

    /// Reads the settings in force.
    void init();
    void storeLevels();

    /// By its preference key.
    Q_INVOKABLE void setSwitch(const QString& key, bool on);
    Q_INVOKABLE void setScaleMode(int scaleMode);

    /// Levels are slider positions, from 0 for silence to 1.
    float musicLevel() const;
    float soundLevel() const;
    Q_INVOKABLE void setMusicLevel(float level);
    Q_INVOKABLE void setSoundLevel(float level);
    Q_INVOKABLE void playSample();

    Q_INVOKABLE void showLanguageList(bool shown);
    Q_INVOKABLE void chooseLanguage(const QString& code);

    /// Asks, and then wipes all the player's data.
    Q_INVOKABLE void displayConfirmWindow();

Q_SIGNALS:
    void changed();

private:
    /// Quitting with the window open keeps the levels too.
    void onDestroy() override { storeLevels(); }

    KeyedListModel switches_{"value"};
    KeyedListModel languages_{"name", "current"};
    QString actualLanguage_;
    bool languageListShown_ = false;
    int scaleMode_ = 0;
    float musicDecibels_ = 0;
    float soundDecibels_ = 0;
    bool levelsChanged_ = false;
};

}  // namespace Tovrane
