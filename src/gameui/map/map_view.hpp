#pragma once

#include "core/foundation/singleton.hpp"
#include "engine/routine.hpp"
#include "widgets/keyed_list_model.hpp"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace Tovrane {

/// Shows the city and all that stands on it, and hands the player's gestures to the rules. Every position
/// that goes in or out is in world units. Create it after the duty's rules.
class MapView : public QObject, public Singleton<MapView> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game scene creates it")
    Q_PROPERTY(QPointF centre READ centre NOTIFY cameraChanged)
    Q_PROPERTY(qreal halfHeight READ halfHeight NOTIFY cameraChanged)
    /// Of the markers of units and incidents, in the world: 1 where they are as large as designed.
    Q_PROPERTY(qreal markerScale READ markerScale NOTIFY cameraChanged)
    /// The largest scale, in the world, that anything on the map reaches: at the closest zoom, with the
    /// largest marker size, and the markers' scale that a turn may bring there. Pictograms are drawn for it.
    Q_PROPERTY(qreal largestScale READ largestScale CONSTANT)
    /// The half height of the closest zoom.
    Q_PROPERTY(qreal closestHalfHeight READ closestHalfHeight NOTIFY cameraChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY picturesChanged)
    Q_PROPERTY(QString bigPicture READ bigPicture NOTIFY picturesChanged)
    /// Where the map's data come from, as the main picture tells; empty when it tells nothing.
    Q_PROPERTY(QString credit READ credit NOTIFY picturesChanged)
    Q_PROPERTY(QRectF pictureBox READ pictureBox CONSTANT)
    Q_PROPERTY(QRectF bigPictureBox READ bigPictureBox CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* sectors READ sectors CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* buildings READ buildings CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* incidents READ incidents CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* units READ units CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* effects READ effects CONSTANT)
    Q_PROPERTY(bool snowing MEMBER snowing_ NOTIFY snowingChanged)
    /// Where the player's device is: one row or none.
    Q_PROPERTY(Tovrane::KeyedListModel* device READ device CONSTANT)

public:
    QPointF centre() const { return camera_.centre; }
    qreal halfHeight() const { return camera_.halfHeight; }
    qreal markerScale() const { return camera_.markerScale; }
    static qreal largestScale();
    qreal closestHalfHeight() const { return camera_.closestHalfHeight; }
    QString picture() const { return picture_; }
    QString bigPicture() const { return bigPicture_; }
    QString credit() const { return credit_; }
    static QRectF pictureBox();
    static QRectF bigPictureBox();

    KeyedListModel* tiles() { return &tiles_; }
    KeyedListModel* sectors() { return &sectors_; }
    KeyedListModel* buildings() { return &buildings_; }
    KeyedListModel* incidents() { return &incidents_; }
    KeyedListModel* units() { return &units_; }
    KeyedListModel* effects() { return &effects_; }
    KeyedListModel* device() { return &device_; }

    // The bare map.
    Q_INVOKABLE void pressMap(QPointF point);
    Q_INVOKABLE void startMapDrag(QPointF point);
    Q_INVOKABLE void dragMap(QPointF point);
    Q_INVOKABLE void releaseMap();
    /// `notches` may be a fraction, as from a touch pad.
    Q_INVOKABLE void turnWheel(qreal notches);
    /// `factor` is the change in the fingers' distance since the last call.
    Q_INVOKABLE void pinch(qreal factor);
    Q_INVOKABLE void setPointerOverMap(bool over);
    /// How far, in world units, the view shows the map above the camera's centre before panels cover it.
    Q_INVOKABLE void setClearAbove(qreal worldUnits);
    /// Whether a panel's control has the keyboard's focus.
    Q_INVOKABLE void setInterfaceSelected(bool selected);

    // Markers, by their rows' keys. One that has left the map meanwhile does nothing.
    Q_INVOKABLE void pressIncident(const QString& key);
    Q_INVOKABLE void pressBuilding(const QString& key);
    Q_INVOKABLE void tapUnit(const QString& key);
    Q_INVOKABLE void startUnitDrag(const QString& key, QPointF finger);
    Q_INVOKABLE void dragUnit(const QString& key, QPointF finger);
    /// Sends the unit to the incident or building `target`, or else to the point.
    Q_INVOKABLE void dropUnit(const QString& key, const QString& target, QPointF finger);
    Q_INVOKABLE void cancelUnitDrag(const QString& key);

Q_SIGNALS:
    void cameraChanged();
    void picturesChanged();
    void snowingChanged();
    void shaken();
    void exploded(QPointF place);
    /// The lists and the camera show the frame that has just ended.
    void stepped();

protected:
    void InitializeSingleton() override;

private:
    struct Camera {
        QPointF centre;
        qreal halfHeight = 0;
        qreal markerScale = 0;
        qreal closestHalfHeight = 1;

        bool operator==(const Camera&) const = default;
    };

    Routine refreshAfterEveryFrame();
    void refreshCamera(qreal share);
    void refreshPictures();
    void refreshMarkers();

    Camera camera_;
    QString picture_;
    QString bigPicture_;
    QString credit_;
    bool snowing_ = false;
    qreal notches_ = 0;  ///< turned since the last zoom step
    qreal pinched_ = 1;

    KeyedListModel tiles_{"box", "path", "zoom"};
    KeyedListModel sectors_{"place", "side", "searched"};
    KeyedListModel buildings_{"place", "name", "icon", "service", "pinShown"};
    KeyedListModel incidents_{"place",  "name",    "icon",   "services",   "front",
                              "opened", "waiting", "blinks", "orderBlinks"};
    KeyedListModel units_{"place",  "name",  "number", "icon",       "service",
                          "lift",   "slot",  "front",  "selected",   "interactable",
                          "status", "siren", "seats",  "seatsTaken", "speech"};
    KeyedListModel effects_{"place", "kind"};
    KeyedListModel device_{"place"};
};

}  // namespace Tovrane
