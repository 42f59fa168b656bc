#include "gameui/map/map_lines.hpp"

#include "citymap/map_base.hpp"
#include "citymap/road_script.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tovrane {
namespace {

constexpr qreal kUnnoticed = 0.25;  // canvas units
constexpr int kEndMarkerCorners = 10;

qreal squaredDistanceToSegment(QPointF point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const qreal squaredLength = QPointF::dotProduct(along, along);
    const qreal share = squaredLength > 0
                            ? std::clamp(QPointF::dotProduct(point - from, along) / squaredLength, 0.0, 1.0)
                            : 0;
    const QPointF gap = point - (from + along * share);
    return QPointF::dotProduct(gap, gap);
}

/// Drops the points whose absence nobody would see (Douglas-Peucker). A route across the city has many
/// hundreds, and without a graphics card every triangle counts.
QPolygonF simplified(const QPolygonF& points) {
    QPolygonF kept{points.front()};
    std::vector<qsizetype> ends{points.size() - 1};
    for (qsizetype start = 0; !ends.empty();) {
        qsizetype farthest = start;
        qreal gap = kUnnoticed * kUnnoticed;
        for (qsizetype index = start + 1; index < ends.back(); ++index) {
            const qreal squared = squaredDistanceToSegment(points[index], points[start], points[ends.back()]);
            if (squared > gap) {
                gap = squared;
                farthest = index;
            }
        }
        if (farthest != start) {
            ends.push_back(farthest);
            continue;
        }
        start = ends.back();
        ends.pop_back();
        if (points[start] != kept.back()) kept.append(points[start]);
    }
    return kept;
}

QPolygonF ring(QPointF centre, qreal radius) {
    QPolygonF corners;
    for (int corner = 0; corner <= kEndMarkerCorners + 1; ++corner) {  // one more closes the seam
        const qreal angle = 2 * std::numbers::pi * corner / kEndMarkerCorners;
        corners.append(centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    return corners;
}

}  // namespace

MapLines::MapLines(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &MapLines::lookChanged, this, [this] { lookIsNew_ = true; });
}

void MapLines::refresh() {
    const bool shown = MapBase::instance && MapBase::instance->isActive();
    // There are thousands of roads, and they never move.
    if (!std::exchange(lookIsNew_, false) && roads_ && shown && !strokes_.empty()) return;

    std::vector<Stroke> strokes;
    if (shown) {
        for (const auto& node : {MapBase::instance->PathsNode, MapBase::instance->OtherNode}) {
            for (const Engine::SceneObject* child : node->childObjects()) {
                const auto* line = dynamic_cast<const RoadScript*>(child);
                if (line && line->isActive() && (line->kind == RoadScript::Kind::Road) == roads_) {
                    addStrokes(*line, strokes);
                }
            }
        }
    }
    if (strokes != strokes_) {
        strokes_ = std::move(strokes);
        update();
    }
}

void MapLines::addStrokes(const RoadScript& line, std::vector<Stroke>& strokes) const {
    const auto onScreen = [this](Vec2 point) { return origin_ + QPointF(point.x, -point.y) * unit_; };
    QPolygonF points;
    points.reserve(line.size());
    for (const Vec2 point : line.points()) points.append(onScreen(point));

    const qreal margin = 2 * routeWidth_;
    if (points.size() < 2 ||
        !points.boundingRect().adjusted(-margin, -margin, margin, margin).intersects(boundingRect())) {
        return;
    }
    points = simplified(points);
    if (points.size() < 2) return;

    if (roads_) {
        strokes.push_back({points, color_, line.startWidth * unit_, line.endWidth * unit_});
        return;
    }
    const QVariant ofService = serviceColors_.value(QString::fromStdString(line.service));
    const QColor color = ofService.isValid() ? ofService.value<QColor>() : color_;
    strokes.push_back({points, color, routeWidth_, routeWidth_});
    strokes.push_back({ring(onScreen(line.lineEnding), routeWidth_ * 0.75), color, routeWidth_, routeWidth_});
}

QSGNode* MapLines::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    return updateStrokeNode(old, *this, strokes_);
}

}  // namespace Tovrane
