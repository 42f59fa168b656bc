#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/scene_object.hpp"
#include "shell/menu/sliding_panel.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

class Scenario;

/// The carousel of the campaign's cities, for the way of play in `LevelData::careerMode`.
class CityWindow : public QObject, public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu creates it")
    Q_PROPERTY(Tovrane::KeyedListModel* cities READ cities CONSTANT)
    Q_PROPERTY(Tovrane::SlidingPanel* pages READ pages CONSTANT)
    Q_PROPERTY(int way MEMBER way_ NOTIFY changed)
    Q_PROPERTY(bool offersUnlock MEMBER offersUnlock_ NOTIFY changed)

public:
    KeyedListModel* cities() { return &cities_; }
    SlidingPanel* pages() { return &pages_; }

    /// Reads the locks, maps and saves anew.
    void CheckMode();
    /// The page that the carousel's strip shows at its left edge.
    int CurrentScreen() const;

    /// Downloads, starts or continues the city.
    Q_INVOKABLE void chooseCity(const QString& cityId);
    /// Asks, and then deletes the city's save of this way of play.
    Q_INVOKABLE void reset(const QString& cityId);
    /// A debug aid that toggles the lock. Single-city runs have none.
    Q_INVOKABLE void unlock(const QString& cityId);

Q_SIGNALS:
    void changed();

private:
    void onCreate() override;
    void update() override;

    static KeyedListModel::Row tileOf(const Scenario& city);
    static void play(const std::string& cityId);

    KeyedListModel cities_{"name", "description", "picture", "credit", "caption", "locked", "saved"};
    SlidingPanel pages_;
    int way_ = 0;
    bool offersUnlock_ = false;
};

}  // namespace Tovrane
