#pragma once

#include <QPolygonF>

#include <map>
#include <utility>

namespace Tovrane {

/// Drops the points of a line whose absence nobody would see (Douglas-Peucker). It remembers where it split
/// each stretch of the line, so that when only the line's last points change, as on the route of a driving
/// unit, it looks again only at the stretches that reach them.
class LineSimplifier {
public:
    /// `tolerance` is the farthest that a dropped point may lie from the kept line.
    explicit LineSimplifier(qreal tolerance) : tolerance_(tolerance) {}

    /// Forgets the stretches that reach the point at `index` or beyond: those points have changed.
    void forgetFrom(qsizetype index);
    QPolygonF simplified(const QPolygonF& points);

private:
    /// Where a stretch is split, or its start when no point between its ends is kept.
    qsizetype splitOf(const QPolygonF& points, qsizetype start, qsizetype end);

    qreal tolerance_;
    std::map<std::pair<qsizetype, qsizetype>, qsizetype> splits_;  // by last and first point
};

}  // namespace Tovrane
