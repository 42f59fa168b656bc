/*
 * Keeps the points of a map line, ignores negative sizes and indexes outside it, and empties it on
 * recycling.
 */
#include "citymap/road_script.hpp"

namespace Tovrane {

void RoadScript::setRoadSize(int size) {
    if (size >= 0) points_.resize(static_cast<std::size_t>(size));
}

void RoadScript::SetPosition(int index, Vec2 position) {
    if (index < 0 || index >= size()) return;
    points_[index] = position;
    if (index == 0) lineEnding = position;
}

void RoadScript::SetLastPosition(Vec2 position) {
    if (!points_.empty()) points_.back() = position;
}

void RoadScript::onRecycle() {
    points_.clear();
    service.clear();
    lineEnding = {};
    startWidth = endWidth = 0;
}

void PathLineNew::SetLastPosition(Vec2 position) {
    // Goes through SetPosition for the marker's sake; on an empty line the index is -1 and nothing
    // changes.
    SetPosition(size() - 1, position);
}

}  // namespace Tovrane
