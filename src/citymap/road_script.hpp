#pragma once

#include "engine/scene_object.hpp"
#include "engine/vec2.hpp"

#include <string>
#include <vector>

namespace Tovrane {

/// A line on the map: a road, a route's preview or a route. `CityData` makes them; their users give them
/// back.
class RoadScript : public Engine::SceneObject {
public:
    enum class Kind { Road, Preview, Route };

    /// New points lie at (0, 0); surplus ones are dropped from the end.
    void setRoadSize(int size);
    /// Point 0 takes the end marker with it. An index outside the line changes nothing.
    void SetPosition(int index, Vec2 position);
    virtual void SetLastPosition(Vec2 position);

    int size() const { return static_cast<int>(points_.size()); }
    const std::vector<Vec2>& points() const { return points_; }

    Kind kind = Kind::Road;
    std::string service;   ///< colours a route: "police", "medical", "fire" or "army"
    Vec2 lineEnding;       ///< where the end marker stands
    float startWidth = 0;  ///< of a road, in world units; the other kinds keep one width on the screen
    float endWidth = 0;

protected:
    void onRecycle() override;

private:
    std::vector<Vec2> points_;
};

/// The route that a unit follows. Its last point is the unit, so the marker ends up there when one point is
/// left.
class PathLineNew : public RoadScript {
public:
    void SetLastPosition(Vec2 position) override;
};

}  // namespace Tovrane
