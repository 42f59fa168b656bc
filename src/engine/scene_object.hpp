#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/vec2.hpp"

namespace Tovrane::Engine {

class SceneObject;

/// The calls that the frame makes. An object's own hook runs before those of its parts.
class Hooks : public Trackable {
protected:
    /// Once, as soon as the object is in the scene.
    virtual void onCreate() {}
    /// Once, before the first update: by then everything made with it exists.
    virtual void start() {}
    /// Every frame while the object is active.
    virtual void update() {}
    /// When the object goes into a pool: forget whatever its next user must not find.
    virtual void onRecycle() {}
    virtual void onDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
};

/// One job of a scene object. It is a member of its owner, or owned by one, and lives exactly as long.
class Part : public Hooks {
public:
    explicit Part(SceneObject& owner);
    ~Part() override;

    SceneObject& sceneObject() const { return owner_; }

    /// Starts the routine on the owner.
    RoutineHandle startRoutine(Routine routine);

private:
    SceneObject& owner_;
};

/// Anything that lives in a scene. Made by `Scene::create`, which keeps the ownership.
class SceneObject : public Hooks {
public:
    /// For an object spawned from a template, the template's name.
    std::string name;

    /// An inactive object, and all below it, gets no updates and no contacts, and loses its routines.
    void setActive(bool active);
    bool isActiveSelf() const { return active_; }
    bool isActive() const { return active_ && !destroyed_ && (!parent_ || parent_->isActive()); }

    /// Destroys the object and its children at the end of the frame.
    void destroy();
    /// Destroys them now. Their memory lasts to the end of the frame, so an object may call this on itself.
    void destroyNow();
    bool isDoomed() const { return doomed_; }

    /// Spares the object and its children when another scene is loaded.
    void keepAcrossScenes() { persistent_ = true; }

    /// Puts the object last under `parent`, or at the top for null. It keeps its place in the world.
    void attachTo(SceneObject* parent);
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& childObjects() const { return children_; }

    /// In the world.
    Vec2 position() const { return parent_ ? parent_->position() + localPosition_ : localPosition_; }
    /// Jumps there, touching nothing on the way.
    void setPosition(Vec2 position);
    void setLocalPosition(Vec2 position);
    /// Travels there in a straight line: its triggers meet whatever lies on the way.
    void travelTo(Vec2 position);
    /// The points that it left by `travelTo` since the last contact pass.
    std::span<const Vec2> trail() const { return trail_; }

    /// Runs the routine to its first wait. It dies with this object. An inactive object starts none.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// In the order of their construction.
    const std::vector<Part*>& parts() const { return parts_; }

    /// For pools: deactivates the object and empties every `Ref` to it and its parts.
    void enterPool();
    void leavePool();
    bool isPooled() const { return pooled_; }

private:
    friend class Part;
    friend class Scene;

    void callHooks(void (Hooks::*hook)());
    void updateWhileActive();
    void stopRoutinesBelow();
    void endLives();
    bool isPersistent() const { return persistent_ || (parent_ && parent_->isPersistent()); }

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<Part*> parts_;
    std::vector<RoutineHandle> routines_;
    Vec2 localPosition_;
    std::vector<Vec2> trail_;
    bool active_ = true;
    bool started_ = false;
    bool doomed_ = false;
    bool destroyed_ = false;
    bool pooled_ = false;
    bool persistent_ = false;
};

}  // namespace Tovrane::Engine
