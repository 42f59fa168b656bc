/*
 * Thins out a line by working through its stretches from first to last, with a stack of stretch
 * ends instead of recursion. simplified asks splitOf about each stretch, and splitOf answers from
 * splits_ if it knows the stretch. After points have changed, forgetFrom must run before
 * simplified, or old splits are used.
 */
#include "gameui/map/line_simplifier.hpp"

#include <algorithm>
#include <vector>

namespace Tovrane {
namespace {

// Stretches that the line no longer has are forgotten when there are this many times as many as its points.
constexpr qsizetype kRememberedPerPoint = 4;

qreal squaredDistanceToSegment(QPointF point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const qreal squaredLength = QPointF::dotProduct(along, along);
    // A stretch of no length would divide by zero; the distance to its start is taken instead.
    const qreal share = squaredLength > 0
                            ? std::clamp(QPointF::dotProduct(point - from, along) / squaredLength, 0.0, 1.0)
                            : 0;
    const QPointF gap = point - (from + along * share);
    return QPointF::dotProduct(gap, gap);
}

}  // namespace

void LineSimplifier::forgetFrom(qsizetype index) {
    // Keys are ordered by last point, so the stretches to forget form the tail of the map.
    splits_.erase(splits_.lower_bound({index, 0}), splits_.end());
}

QPolygonF LineSimplifier::simplified(const QPolygonF& points) {
    if (std::ssize(splits_) > kRememberedPerPoint * points.size()) splits_.clear();
    // The line must have at least one point.
    QPolygonF kept{points.front()};
    std::vector<qsizetype> ends{points.size() - 1};
    for (qsizetype start = 0; !ends.empty();) {
        const qsizetype split = splitOf(points, start, ends.back());
        if (split != start) {
            // With points 0 to 4 split at 2, the stretch 0-2 is settled first and 2-4 after it.
            ends.push_back(split);
            continue;
        }
        start = ends.back();
        ends.pop_back();
        if (points[start] != kept.back()) kept.append(points[start]);
    }
    return kept;
}

qsizetype LineSimplifier::splitOf(const QPolygonF& points, qsizetype start, qsizetype end) {
    const auto [known, isNew] = splits_.try_emplace({end, start}, start);
    if (!isNew) return known->second;
    qreal gap = tolerance_ * tolerance_;
    for (qsizetype index = start + 1; index < end; ++index) {
        const qreal squared = squaredDistanceToSegment(points[index], points[start], points[end]);
        if (squared > gap) {
            gap = squared;
            known->second = index;
        }
    }
    return known->second;
}

}  // namespace Tovrane
