/*
 * Draws tapered, soft-edged lines in the Qt Quick scene graph. `updateStrokeNode` picks one of two
 * nodes by the window's graphics API: `TriangleNode` turns the strokes into coloured triangles as
 * it is filled, while `PainterNode` keeps a copy of them and draws with `QPainter` at each render.
 * A later call refills the old node, and only that same API test tells which type it has.
 */
#include "gameui/map/stroke_node.hpp"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGVertexColorMaterial>
#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace Tovrane {
namespace {

/// Across the line at each point: clear, solid, solid, clear. The three bands between are two triangles each.
constexpr int kVerticesPerPoint = 4;
constexpr int kIndicesPerSegment = 18;
// The mitre of a right-angled corner is 1.41 and fits. Beyond a turn of about 103 degrees this cap
// takes over, so that a sharp corner does not grow a spike.
constexpr float kLongestMitre = 1.6f;  // in half widths

// Unit length, or zero where the two points coincide.
QVector2D normalOf(QPointF from, QPointF to) {
    const QVector2D along = QVector2D(to - from).normalized();
    return {-along.y(), along.x()};
}

/// From the line's middle to its edge at a point, for a half width of 1.
QVector2D mitreAt(const QPolygonF& points, qsizetype index) {
    // The first and last points have one segment, which then counts as both neighbours: of three
    // points, index 2 takes segment 1 twice. A single point would make `after` -1.
    const qsizetype before = std::max<qsizetype>(index - 1, 0);
    const qsizetype after = std::min(index, points.size() - 2);
    const QVector2D normal = normalOf(points[after], points[after + 1]);
    const QVector2D mitre = (normalOf(points[before], points[before + 1]) + normal).normalized();
    // The product is the cosine of half the turn. Dividing by it keeps both edges at the full half
    // width from their segments: 1 / 0.707 = 1.41 for a right angle. The lower bound also prevents
    // a division by zero where the line turns straight back.
    return mitre / std::max(QVector2D::dotProduct(mitre, normal), 1 / kLongestMitre);
}

// Geometry and material are members, so the node is not given the flags that would make it delete
// them.
class TriangleNode : public QSGGeometryNode {
public:
    TriangleNode() {
        geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&geometry_);
        setMaterial(&material_);
    }

    /// `pixel` is the size of a device pixel in the strokes' coordinates.
    void fill(const std::vector<Stroke>& strokes, float pixel) {
        int points = 0;
        for (const Stroke& stroke : strokes) points += static_cast<int>(stroke.points.size());
        // Exact sizes, as the writes below check no bounds. Strokes of 3 and 2 points take 5 * 4 =
        // 20 vertices and (5 - 2) * 18 = 54 indices.
        geometry_.allocate(points * kVerticesPerPoint,
                           (points - static_cast<int>(strokes.size())) * kIndicesPerSegment);
        vertices_ = indices_ = 0;
        for (const Stroke& stroke : strokes) add(stroke, pixel);
        markDirty(DirtyGeometry);
    }

private:
    void add(const Stroke& stroke, float pixel) {
        // The vertex colour material expects premultiplied alpha, in which 0 is fully clear.
        const QRgb solid = qPremultiply(stroke.color.rgba());
        const qsizetype last = stroke.points.size() - 1;
        for (qsizetype index = 0; index <= last; ++index) {
            // Runs before this point's vertices are added, while `vertices_` is still the index of
            // the first of them. Skipping index 0 keeps separate strokes apart.
            if (index > 0) joinToPrevious();
            // The taper goes by point number, not by distance. A single point would divide 0 by 0.
            const auto width = static_cast<float>(std::lerp(
                stroke.startWidth, stroke.endWidth, static_cast<qreal>(index) / static_cast<qreal>(last)));
            // The fade is centred on the nominal edge: width 3 with pixel 1 is solid to 1 and
            // clear at 2, so half faded at 1.5. A line thinner than a pixel has no solid band
            // left, just the two fades.
            const float inner = std::max(width - pixel, 0.f) / 2;
            const QVector2D middle(stroke.points[index]);
            const QVector2D mitre = mitreAt(stroke.points, index);
            addVertex(middle - mitre * (inner + pixel), 0);
            addVertex(middle - mitre * inner, solid);
            addVertex(middle + mitre * inner, solid);
            addVertex(middle + mitre * (inner + pixel), 0);
        }
    }

    void joinToPrevious() {
        // With `vertices_` at 4, `next` runs over 4, 5 and 6, and the first band becomes triangles
        // 0, 1, 4 and 4, 1, 5.
        for (quint32 next = vertices_; next < vertices_ + kVerticesPerPoint - 1; ++next) {
            const quint32 previous = next - kVerticesPerPoint;
            for (const quint32 vertex : {previous, previous + 1, next, next, previous + 1, next + 1}) {
                geometry_.indexDataAsUInt()[indices_++] = vertex;
            }
        }
    }

    void addVertex(QVector2D at, QRgb color) {
        geometry_.vertexDataAsColoredPoint2D()[vertices_++].set(
            at.x(), at.y(), static_cast<uchar>(qRed(color)), static_cast<uchar>(qGreen(color)),
            static_cast<uchar>(qBlue(color)), static_cast<uchar>(qAlpha(color)));
    }

    // 32-bit indices let all strokes together pass 65,536 vertices, and `joinToPrevious` writes
    // them as such.
    QSGGeometry geometry_{QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                          QSGGeometry::UnsignedIntType};
    QSGVertexColorMaterial material_;
    quint32 vertices_ = 0;
    quint32 indices_ = 0;
};

class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& window) : window_(window) {}

    void fill(const std::vector<Stroke>& strokes, const QRectF& bounds) {
        strokes_ = strokes;
        bounds_ = bounds;
        markDirty(DirtyMaterial);
    }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
        // The region is already in the window's coordinates, so it has to be set before the
        // transform, which would move it.
        if (const QRegion* clip = state->clipRegion(); clip != nullptr && !clip->isEmpty()) {
            painter->setClipRegion(*clip);
        }
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        for (const Stroke& stroke : strokes_) {
            // A pen has one width, so a taper from 4 to 2 is drawn at 3 throughout.
            painter->setPen(QPen(stroke.color, (stroke.startWidth + stroke.endWidth) / 2, Qt::SolidLine,
                                 Qt::FlatCap, Qt::BevelJoin));
            painter->drawPolyline(stroke.points);
        }
    }

    // Promises the renderer that nothing is drawn outside `rect()`, so `boundsOf` must not come
    // out too small.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds_; }

private:
    QQuickWindow& window_;
    std::vector<Stroke> strokes_;
    QRectF bounds_;
};

QRectF boundsOf(const std::vector<Stroke>& strokes) {
    QRectF bounds;
    for (const Stroke& stroke : strokes) {
        // Enough for the painter, whose bevel joins stay within half the width. The longer mitres
        // of the triangles do not use these bounds.
        const qreal reach = std::max(stroke.startWidth, stroke.endWidth) / 2 + 1;  // and the soft edge
        bounds |= stroke.points.boundingRect().adjusted(-reach, -reach, reach, reach);
    }
    return bounds;
}

}  // namespace

// Takes over `old`, which is either returned refilled or deleted, so the caller must go on with
// the result alone. The item must be in a window.
QSGNode* updateStrokeNode(QSGNode* old, const QQuickItem& item, const std::vector<Stroke>& strokes) {
    if (strokes.empty()) {
        delete old;
        return nullptr;
    }
    QQuickWindow& window = *item.window();
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* node = old != nullptr ? static_cast<PainterNode*>(old) : new PainterNode(window);
        node->fill(strokes, boundsOf(strokes));
        return node;
    }
    auto* node = old != nullptr ? static_cast<TriangleNode*>(old) : new TriangleNode;
    // An item scaled by 2 on a display with ratio 1.5 has 3 pixels to a unit, so the fade is 1/3
    // wide. A change of scale needs a refill.
    const qreal pixelsPerUnit =
        item.mapRectToScene({0, 0, 1, 1}).width() * window.effectiveDevicePixelRatio();
    node->fill(strokes, static_cast<float>(1 / pixelsPerUnit));
    return node;
}

}  // namespace Tovrane
