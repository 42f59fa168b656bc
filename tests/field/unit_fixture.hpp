/*
 * Provides the common ground for tests of units: a duty that has started without any and does not
 * run out, and helpers that add buildings, prisoners and lasting work or ask for a unit's state.
 */
#pragma once

#include "field/scene/event_criminal.hpp"
#include "field/scene/injuried.hpp"
#include "field/units/object_base.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {

/// A running duty without units, and the props that tests of units need.
class UnitTest : public DutyTest {
protected:
    // Large but finite, so that ordinary arithmetic on the times and amounts of work set to it
    // still holds.
    static constexpr float kForever = 1e6f;

    UnitTest() {
        startEmptyDuty();
        duty().timeLeft = kForever;
    }

    /// Work that keeps whoever arrives on site.
    static ReportType endlessJob() {
        ReportType type;
        type.name = "Obstacle";
        type.timeToReact = kForever;
        type.techwork = kForever;
        return type;
    }

    // Takes map coordinates, but a building stores its place as longitude and latitude, so the
    // point is converted first, with x as longitude and y as latitude.
    static Ref<ObjectBase> addBuilding(const std::string& service, Vec2 place) {
        auto type = std::make_shared<InfrastructureType>();
        type->homeFor = service;
        auto building = std::make_shared<InfrastructureInst>(type);
        const Vec2 lonLat = duty().VectToLatLon(place.x, place.y);
        building->lon = lonLat.x;
        building->lat = lonLat.y;
        return duty().createInfrastructureBase(building);
    }

    static void loadPrisoner(PoliceBase& unit) {
        // A prisoner made without a scene is enough to give the unit cargo.
        unit.criminalsInCar.push_back(std::make_shared<EventCriminal>(nullptr));
    }

    static std::string stateOf(const PoliceBase* unit) { return unit->behaviour.getStateName(); }

    // Running out of time shows only in the result, so it must not be ignored.
    [[nodiscard]] bool reaches(const PoliceBase* unit, const std::string& state, float seconds = 120) {
        return runUntil([&] { return stateOf(unit) == state; }, seconds);
    }
};

}  // namespace Tovrane::Testing
