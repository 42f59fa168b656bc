#pragma once

#include <QColor>
#include <QPolygonF>

#include <vector>

class QQuickItem;
class QSGNode;

namespace Tovrane {

/// A line of at least two points, in its node's coordinates.
struct Stroke {
    QPolygonF points;
    QColor color;
    qreal startWidth = 0;
    qreal endWidth = 0;

    bool operator==(const Stroke&) const = default;
};

/// Makes or refills the scene-graph node that draws `strokes` with smooth edges: triangles where there is a
/// graphics API, a painter where there is none.
QSGNode* updateStrokeNode(QSGNode* old, const QQuickItem& item, const std::vector<Stroke>& strokes);

}  // namespace Tovrane
