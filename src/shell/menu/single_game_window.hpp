#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/scene_object.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

/// The free-game window: the stored cities with the preview of one, and the ways to find another.
class SingleGameWindow : public QObject, public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu creates it")
    Q_PROPERTY(Tovrane::KeyedListModel* cities READ cities CONSTANT)
    Q_PROPERTY(QString previewId MEMBER previewId_ NOTIFY changed)
    Q_PROPERTY(QString previewName MEMBER previewName_ NOTIFY changed)
    Q_PROPERTY(QString previewPicture MEMBER previewPicture_ NOTIFY changed)
    /// Where the preview's map comes from, as its picture says; empty when it says nothing.
    Q_PROPERTY(QString previewCredit MEMBER previewCredit_ NOTIFY changed)
    Q_PROPERTY(bool searchTowns READ searchTowns NOTIFY changed)

public:
    KeyedListModel* cities() { return &cities_; }

    /// Lists the stored cities by name.
    void GetCities();
    /// Puts the city at the top of the list, and previews it.
    void addCityButton(const std::string& cityName, const std::string& cityId);

    /// An id that is not listed clears the preview.
    Q_INVOKABLE void preview(const QString& cityId);
    /// Starts the previewed city; any other is only previewed, so that a touch first selects.
    Q_INVOKABLE void chooseCity(const QString& cityId);
    Q_INVOKABLE void confirmDelete(const QString& cityId);

    bool searchTowns() const;
    Q_INVOKABLE void setSearchTowns(bool value);
    Q_INVOKABLE void findCity(const QString& typed);
    Q_INVOKABLE void offerCityOfTheDay();
    Q_INVOKABLE void offerRandomCity();

    /// The city's full and big pictures are stored.
    static bool isDemoCityMapExist(const std::string& id);

    /// Keeps letters and digits of any script, underscores, blanks and hyphens.
    static QString filterCityName(QString cityName);

Q_SIGNALS:
    void changed();

private:
    QString nameOf(const QString& cityId) const;
    void deleteCity(const QString& cityId);
    static Routine getExplicitCity(std::string url, std::string popMessage);

    KeyedListModel cities_{"name"};
    QString previewId_;
    QString previewName_;
    QString previewPicture_;
    QString previewCredit_;
};

}  // namespace Tovrane
