#pragma once

#include "citymap/view/camera_zoom_component.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/signal.hpp"
#include "engine/vec2.hpp"

namespace Tovrane {

/// The camera that looks down on the map; its position is the world point in the middle of the screen.
///
/// Its depth `z` does not change what is seen. It widens the box within which the camera may move and softens
/// the end of a glide.
class CameraWork : public Singleton<CameraWork> {
public:
    static constexpr float MIN_Z = -150.f;
    static constexpr float MAX_Z = -35.f;
    static constexpr float MIN_Y = -5.f;
    static constexpr float MAX_Y = 170.f;

    /// Glides to the object until it is reached, gone, or the player takes over.
    void follow(Ref<Engine::SceneObject> target, bool zoomIn);
    void moveBy(Vec2 offset);
    /// A turn of the mouse wheel over the map; a notch away from the player is 0.1 and zooms in.
    void turnWheel(float amount);
    /// A pinch step over the map, in steps of its own: above 1 the fingers have moved apart and the camera
    /// comes closer, below 1 it goes farther. Nothing while the pointer is over a panel.
    void CityScaling(float scaleChange);
    /// How far the axes move the camera in this frame, faster when it is farther away.
    float getMoveSpeed() const;
    /// Plays the earthquake's shake, which is for the eye only.
    void shake() { shaken.raise(); }

    /// Derives `unitsScale`, which the markers of units and incidents all share, from the zoom.
    void changeAllObjectsScale();
    /// The `unitsScale` that a zoom step to this orthographic size gives.
    static float unitsScaleAt(float orthographicSize);
    /// From the middle of the screen to its top right corner, in world units.
    Vec2 halfView() const;

    CameraZoomComponent zoom{*this};
    float z = (MIN_Z + MAX_Z) / 2;
    float Zlevel = 0.5f;  ///< 0 farthest, 1 closest
    float unitsScale = 1.f;
    bool gotoTarget = false;  ///< a glide is under way
    bool ignoreLimits = false;
    /// How far beyond `MAX_Y` the camera may go, so that the map's northern edge, and what stands on it, can
    /// come out from under the panels that lie over the top of the screen.
    float northLeeway = 0.f;
    Engine::Signal<> shaken;

protected:
    void InitializeSingleton() override;
    void update() override;

private:
    void glide(float frameTime);
    void clampToZoom();

    Ref<Engine::SceneObject> target_;
    bool zoomOnTarget_ = false;
};

}  // namespace Tovrane
