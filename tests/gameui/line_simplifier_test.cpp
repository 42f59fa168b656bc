/*
 * Checks that simplifying a line drops points lying within the tolerance, and that a simplifier
 * which remembers earlier work gives the same result as a fresh one, provided it is told with
 * forgetFrom where the line has changed.
 */
#include "gameui/map/line_simplifier.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Tovrane::Testing {
namespace {

constexpr qreal kTolerance = 0.25;

/// A winding street of many points, as a route across the city has.
QPolygonF windingLine(int points) {
    QPolygonF line;
    for (int index = 0; index < points; ++index) {
        line.append({index * 2.0, 10 * std::sin(index / 7.0) + (index % 3) * 0.1});
    }
    return line;
}

TEST(LineSimplifier, DropsOnlyThePointsThatNobodyWouldMiss) {
    // The second point is 0.1 off the straight line, under 0.25, and goes. The point at 3, 0 is a
    // corner, about 1.3 from the line between the ends, and stays.
    const QPolygonF straight{{0, 0}, {1, 0.1}, {2, 0}, {3, 0}, {4, 2}};
    EXPECT_EQ(LineSimplifier(kTolerance).simplified(straight), QPolygonF({{0, 0}, {3, 0}, {4, 2}}));
    const QPolygonF twice{{0, 0}, {0, 0}, {5, 5}};
    EXPECT_EQ(LineSimplifier(kTolerance).simplified(twice), QPolygonF({{0, 0}, {5, 5}}));
}

TEST(LineSimplifier, KeepsWhatAFreshOneKeepsWhileTheLastPointsMoveOrGo) {
    QPolygonF line = windingLine(400);
    LineSimplifier remembering(kTolerance);
    for (int step = 0; step < 60; ++step) {
        if (step % 7 == 6) line.removeLast();  // the unit has passed a corner
        line.last() += QPointF(0.3, step % 2 ? 0.4 : -0.2);
        // Has to come before simplified, since the last point has just moved and what is
        // remembered about it no longer holds.
        remembering.forgetFrom(line.size() - 1);
        EXPECT_EQ(remembering.simplified(line), LineSimplifier(kTolerance).simplified(line)) << step;
    }
}

TEST(LineSimplifier, ForgetsALineThatIsReplacedFromItsStart) {
    LineSimplifier remembering(kTolerance);
    remembering.simplified(windingLine(300));
    QPolygonF other = windingLine(300);
    // The length and the x values stay the same, so the call below is what tells the simplifier
    // that the line is another.
    for (QPointF& point : other) point.ry() *= -1;
    remembering.forgetFrom(0);
    EXPECT_EQ(remembering.simplified(other), LineSimplifier(kTolerance).simplified(other));
}

}  // namespace
}  // namespace Tovrane::Testing
