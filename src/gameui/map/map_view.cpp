#include "gameui/map/map_view.hpp"

#include "citymap/city_data.hpp"
#include "citymap/tiles/tile_manager.hpp"
#include "citymap/view/camera_work.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/clock.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "widgets/qt_text.hpp"

#include <QImageReader>
#include <QMetaMethod>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Tovrane {
namespace {

constexpr qreal kZoomEaseSeconds = 0.05;  // a step is all but done after three times this
constexpr qreal kSettled = 0.005;

qreal approach(qreal from, qreal to, qreal share) {
    return std::abs(to - from) < kSettled ? to : std::lerp(from, to, share);
}

// Relative to the medium marker size, at which the markers are drawn as designed.
qreal sizeOption(ScaleHelper::SCALE mode) {
    return ScaleHelper::scaleValue(mode) / ScaleHelper::scaleValue(ScaleHelper::SCALE::MEDIUM);
}

qreal wantedMarkerScale(const CameraWork& camera) {
    return camera.unitsScale * sizeOption(PreferencesEdit::instance->scaleMode);
}

QString pathOf(const std::optional<Texture>& texture) {
    return texture ? toQt(texture->path.string()) : QString();
}

KeyedListModel::Rows tileRows() {
    KeyedListModel::Rows rows;
    if (!TileManager::instance) return rows;
    for (const TileMap& tile : TileManager::instance->shownTiles()) {
        const QString path = toQt(TileManager::cacheFile(tile).string());
        const QRectF box(QPointF(tile.southWest.x, tile.southWest.y),
                         QPointF(tile.northEast.x, tile.northEast.y));
        rows.append({{"key", path}, {"path", path}, {"box", box}, {"zoom", tile.zoom}});
    }
    return rows;
}

}  // namespace

// Buildings keep a scale of 1 in the world, and markers may be smaller than that. At the closest zoom, the
// markers have the scale of a step to it, or of a step to the other orientation's closest before a turn.
qreal MapView::largestScale() {
    return std::max(1., CameraWork::unitsScaleAt(CameraZoomComponent::largerClosestSize()) *
                            sizeOption(ScaleHelper::SCALE::BIG));
}

QRectF MapView::pictureBox() {
    return {0, 0, CityMap::kWidth, CityMap::kHeight};
}

QRectF MapView::bigPictureBox() {
    QRectF box({}, pictureBox().size() * CityData::kBigPictureSpan);
    box.moveCenter(pictureBox().center());
    return box;
}

void MapView::setClearAbove(qreal worldUnits) {
    if (!CameraWork::instance) return;
    const qreal northEdge = pictureBox().bottom();
    CameraWork::instance->northLeeway =
        static_cast<float>(std::max(0., northEdge - worldUnits - CameraWork::MAX_Y));
}

void MapView::InitializeSingleton() {
    CameraWork::instance->shaken.connect(*this, [this] { Q_EMIT shaken(); });
    ScenarioEventBehaviour::instance->exploded.connect(*this, [this](Vec2 place) {
        Q_EMIT exploded({place.x, place.y});
    });
    refreshCamera(1);
    startRoutine(refreshAfterEveryFrame());
}

// Units move in routines, after all updates: looking any earlier would show them a frame behind their routes.
Routine MapView::refreshAfterEveryFrame() {
    for (;;) {
        co_await Engine::nextFrame();
        co_await Engine::endOfFrame();
        // Without a view nobody reads the lists, and filling them takes longer than the rules' whole frame.
        if (!isSignalConnected(QMetaMethod::fromSignal(&MapView::stepped))) continue;
        Log::guarded([this] {
            refreshCamera(1 - std::exp(-Engine::clock().deltaTime / kZoomEaseSeconds));
            refreshPictures();
            refreshMarkers();
            Q_EMIT stepped();
        });
    }
}

/// Goes `share` of the way to the camera's zoom, whose steps would jerk.
void MapView::refreshCamera(qreal share) {
    const CameraWork& camera = *CameraWork::instance;
    const Camera now{{camera.position().x, camera.position().y},
                     approach(camera_.halfHeight, camera.zoom.orthographicSize(), share),
                     approach(camera_.markerScale, wantedMarkerScale(camera), share),
                     camera.zoom.closestSize()};
    if (std::exchange(camera_, now) != now) Q_EMIT cameraChanged();
}

void MapView::refreshPictures() {
    tiles_.setRows(tileRows());
    const QString picture = pathOf(CityData::instance->bcg);
    const QString bigPicture = pathOf(CityData::instance->bigBcg);
    if (picture == picture_ && bigPicture == bigPicture_) return;
    picture_ = picture;
    bigPicture_ = bigPicture;
    // The text that pictures keep for their copyright.
    credit_ = picture.isEmpty() ? QString() : QImageReader(picture).text(QStringLiteral("Copyright"));
    Q_EMIT picturesChanged();
}

}  // namespace Tovrane
