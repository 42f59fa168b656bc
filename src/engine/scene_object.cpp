/*
 * Keeps an object's place in the tree, its parts, its routines and the stages of its life.
 * Inactivity and destruction spread to the children. Destruction and pooling both stop the
 * routines first, then run the hooks, and only then end the lives of the object and its parts.
 */
#include "engine/scene_object.hpp"

#include "engine/diagnostics.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"

namespace Tovrane::Engine {

Part::Part(SceneObject& owner) : owner_(owner) {
    owner.parts_.push_back(this);
}

Part::~Part() {
    // A part that is a member of the owner's class dies before the SceneObject base, so the list
    // is still there.
    std::erase(owner_.parts_, this);
}

RoutineHandle Part::startRoutine(Routine routine) {
    return owner_.startRoutine(std::move(routine));
}

void SceneObject::setActive(bool active) {
    active_ = active;
    if (!active) stopRoutinesBelow();
}

void SceneObject::destroy() {
    doomed_ = true;
}

void SceneObject::destroyNow() {
    // The flags are set before any hook runs, so an onDestroy that calls this again returns here.
    if (destroyed_) return;
    doomed_ = destroyed_ = true;
    stopAllRoutines();
    callHooks(&Hooks::onDestroy);
    // Walks a copy, since each child takes itself off the list through attachTo.
    for (SceneObject* child : std::vector(children_)) child->destroyNow();
    attachTo(nullptr);
    endLives();
}

void SceneObject::attachTo(SceneObject* parent) {
    // Measured before the parent changes. With a local place of 2 under a parent at 10 it is 12,
    // which under a new parent at 5 becomes a local 7.
    const Vec2 place = position();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    setPosition(place);
    if (parent && !parent->isActive()) stopRoutinesBelow();
}

void SceneObject::setPosition(Vec2 position) {
    setLocalPosition(parent_ ? position - parent_->position() : position);
}

void SceneObject::setLocalPosition(Vec2 position) {
    localPosition_ = position;
    trail_.clear();
}

void SceneObject::travelTo(Vec2 position) {
    // Notes the point being left, not the goal: going from A to B and on to C leaves the trail A,
    // B with the position at C.
    trail_.push_back(this->position());
    localPosition_ = parent_ ? position - parent_->position() : position;
}

RoutineHandle SceneObject::startRoutine(Routine routine) {
    if (!isActive()) {
        Log::warning("No routine starts on an inactive {}", typeName(typeid(*this)));
        return {};
    }
    // Drops ended routines here, so the list does not grow with every start.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.isRunning(); });
    RoutineHandle handle = scene().scheduler().add(std::move(routine));
    // Listed before its first step, which may already destroy this object.
    routines_.push_back(handle);
    Scheduler::begin(handle);
    return handle;
}

void SceneObject::stopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.stop();
}

void SceneObject::enterPool() {
    setActive(false);
    pooled_ = true;
    // Runs before the lives end, while a Ref to this object still finds it.
    callHooks(&Hooks::onRecycle);
    endLives();
}

void SceneObject::leavePool() {
    pooled_ = false;
    // The new lives begin before activation. The started mark is left alone, so start does not run
    // a second time.
    beginNewLife();
    for (Hooks* part : parts_) part->beginNewLife();
    setActive(true);
}

void SceneObject::callHooks(void (Hooks::*hook)()) {
    Log::guarded([&] { (this->*hook)(); });
    // By index: a hook may add a part.
    for (std::size_t i = 0; i < parts_.size(); ++i) Log::guarded([&] { (parts_[i]->*hook)(); });
}

void SceneObject::updateWhileActive() {
    if (isActive()) Log::guarded([&] { update(); });
    // Asks again before each part, as the one before may have deactivated or destroyed the object.
    for (std::size_t i = 0; i < parts_.size() && isActive(); ++i) {
        Log::guarded([&] { static_cast<Hooks*>(parts_[i])->update(); });
    }
}

void SceneObject::stopRoutinesBelow() {
    stopAllRoutines();
    for (SceneObject* child : std::vector(children_)) child->stopRoutinesBelow();
}

void SceneObject::endLives() {
    endLife();
    for (Hooks* part : parts_) part->endLife();
}

}  // namespace Tovrane::Engine
