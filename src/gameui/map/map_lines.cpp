/*
 * Draws either the roads or the other lines of the map as strokes below one transform node.
 * refresh brings the entry of each active line up to date through follow, lays out those in view
 * through layOut, and asks for a repaint when the strokes differ from the last ones.
 * updatePaintNode then shifts the plane to origin_ and rebuilds the strokes only if strokesAreNew_
 * is set. The look and origin signals set flags that the next refresh takes up and clears.
 */
#include "gameui/map/map_lines.hpp"

#include "citymap/map_base.hpp"
#include "citymap/road_script.hpp"

#include <QSGTransformNode>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tovrane {
namespace {

constexpr int kEndMarkerCorners = 10;

QPolygonF ring(QPointF centre, qreal radius) {
    QPolygonF corners;
    // The angles run from corner 0 to 11, where 10 and 11 fall on 0 and 1 again, so the stroke
    // also has a join where it began.
    for (int corner = 0; corner <= kEndMarkerCorners + 1; ++corner) {  // one more closes the seam
        const qreal angle = 2 * std::numbers::pi * corner / kEndMarkerCorners;
        corners.append(centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    return corners;
}

/// How many points at the start of `points` are still `seen`.
qsizetype unchangedPoints(const std::vector<Vec2>& seen, const std::vector<Vec2>& points) {
    // With A, B, C seen and A, B, D, E now, the result is 2. Either list may be the shorter one.
    return std::mismatch(seen.begin(), seen.end(), points.begin(), points.end()).first - seen.begin();
}

}  // namespace

MapLines::MapLines(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &MapLines::lookChanged, this, [this] { lookIsNew_ = true; });
    connect(this, &MapLines::originChanged, this, [this] {
        originIsNew_ = true;
        // A moved origin needs only a new matrix, so the repaint does not wait for refresh.
        if (!strokes_.empty()) update();
    });
}

void MapLines::refresh() {
    const bool shown = MapBase::instance && MapBase::instance->isActive();
    const bool lookIsNew = std::exchange(lookIsNew_, false);
    const bool originIsNew = std::exchange(originIsNew_, false);
    // There are thousands of roads, and they never move.
    if (!lookIsNew && !originIsNew && roads_ && shown && !strokes_.empty()) return;
    // follow compares a line's own data, not the colours, route width or scale, so a new look has
    // to drop the entries.
    if (lookIsNew) drawn_.clear();

    // The visible rectangle in the plane's coordinates: an origin at x = 100 puts its left edge at
    // -100.
    const QRectF view = boundingRect().translated(-origin_);
    std::unordered_map<const RoadScript*, Drawn> drawn;
    std::vector<Stroke> strokes;
    if (shown) {
        for (const auto& node : {MapBase::instance->PathsNode, MapBase::instance->OtherNode}) {
            for (const Engine::SceneObject* child : node->childObjects()) {
                const auto* line = dynamic_cast<const RoadScript*>(child);
                if (!line || !line->isActive() || (line->kind == RoadScript::Kind::Road) != roads_) continue;
                // Moved over with its node: a pan across thousands of roads makes none of their entries anew.
                auto known = drawn_.extract(line);
                Drawn& lineDrawn = known ? drawn.insert(std::move(known)).position->second : drawn[line];
                // Lines out of view are followed too, since their reach must be current for the
                // test below; only their layout is put off.
                follow(*line, lineDrawn);
                if (lineDrawn.reach.intersects(view)) {
                    if (!lineDrawn.laidOut) layOut(*line, lineDrawn);
                    strokes.insert(strokes.end(), lineDrawn.strokes.begin(), lineDrawn.strokes.end());
                }
            }
        }
    }
    // What is left in the old map belongs to lines that are gone, inactive or hidden, and is
    // dropped here.
    drawn_ = std::move(drawn);
    if (strokes != strokes_) {
        strokes_ = std::move(strokes);
        strokesAreNew_ = true;
        update();
    }
}

void MapLines::follow(const RoadScript& line, Drawn& drawn) const {
    const qsizetype unchanged = unchangedPoints(drawn.points, line.points());
    if (unchanged == std::ssize(line.points()) && unchanged == std::ssize(drawn.points) &&
        line.lineEnding == drawn.ending && line.service == drawn.service &&
        line.startWidth == drawn.startWidth && line.endWidth == drawn.endWidth) {
        return;
    }
    drawn.points = line.points();
    drawn.ending = line.lineEnding;
    drawn.service = line.service;
    drawn.startWidth = line.startWidth;
    drawn.endWidth = line.endWidth;
    // The points already converted are kept. A route that grows from 3 points to 5 converts just
    // the last 2.
    drawn.onPlane.resize(unchanged);
    for (qsizetype index = unchanged; index < std::ssize(drawn.points); ++index) {
        drawn.onPlane.append(onPlane(drawn.points[index]));
    }
    // The simplifier must forget at the same index, or it would reuse splits found with the old
    // points.
    drawn.simplifier.forgetFrom(unchanged);
    // The end ring reaches 0.75 + 0.5 = 1.25 route widths from its centre, so two widths cover it
    // when the ending lies on the line.
    const qreal margin = 2 * routeWidth_;
    // An empty reach intersects nothing, so a line of fewer than two points never gets to the
    // simplifier, which needs at least one.
    drawn.reach = drawn.onPlane.size() < 2
                      ? QRectF()
                      : drawn.onPlane.boundingRect().adjusted(-margin, -margin, margin, margin);
    drawn.laidOut = false;
}

void MapLines::layOut(const RoadScript& line, Drawn& drawn) const {
    drawn.laidOut = true;
    drawn.strokes.clear();
    const QPolygonF points = drawn.simplifier.simplified(drawn.onPlane);
    if (points.size() < 2) return;

    if (roads_) {
        // Road widths are in map units and scale with the plane; routes have one width for all.
        drawn.strokes.push_back({points, color_, line.startWidth * unit_, line.endWidth * unit_});
        return;
    }
    // A service without a colour of its own falls back to color_.
    const QVariant ofService = serviceColors_.value(QString::fromStdString(line.service));
    const QColor color = ofService.isValid() ? ofService.value<QColor>() : color_;
    drawn.strokes.push_back({points, color, routeWidth_, routeWidth_});
    drawn.strokes.push_back(
        {ring(onPlane(line.lineEnding), routeWidth_ * 0.75), color, routeWidth_, routeWidth_});
}

QPointF MapLines::onPlane(Vec2 point) const {
    // The map's y grows upwards and the item's downwards: with a unit of 2, (3, 4) becomes (6,
    // -8).
    return QPointF(point.x, -point.y) * unit_;
}

// Qt calls this while the GUI thread is blocked, so the item's members can be read and the flag
// cleared.
QSGNode* MapLines::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (strokes_.empty()) {
        delete old;
        return nullptr;
    }
    auto* plane = old != nullptr ? static_cast<QSGTransformNode*>(old) : new QSGTransformNode;
    QMatrix4x4 toItem;
    toItem.translate(static_cast<float>(origin_.x()), static_cast<float>(origin_.y()));
    // Setting a matrix marks the node as changed, so an equal one is left alone.
    if (plane->matrix() != toItem) plane->setMatrix(toItem);
    if (plane->firstChild() == nullptr) {
        plane->appendChildNode(updateStrokeNode(nullptr, *this, strokes_));
    } else if (strokesAreNew_) {
        updateStrokeNode(plane->firstChild(), *this, strokes_);
    }
    strokesAreNew_ = false;
    return plane;
}

void MapLines::itemChange(ItemChange change, const ItemChangeData& value) {
    // The strokes' soft edges are one device pixel wide.
    if (change == ItemDevicePixelRatioHasChanged) {
        strokesAreNew_ = true;
        update();
    }
    QQuickItem::itemChange(change, value);
}

}  // namespace Tovrane
