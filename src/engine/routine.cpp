/*
 * Runs routines as tasks, each with a `current` coroutine that the loop in `Scheduler::resume`
 * keeps resuming until it waits or none is left. Awaiting a routine makes it current, and
 * finishing gives the place back to its caller. A `Wait` records when the task is due, which
 * `resumeAll` checks in two passes, for ordinary and end-of-frame waits.
 */
#include "engine/routine.hpp"

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/scheduler.hpp"

namespace Tovrane::Engine {

// Nested routines hand over through the scheduler's loop and not by symmetric transfer, which grows the
// stack unless the compiler optimises.
void Routine::await_suspend(Handle caller) const {
    promise_type& promise = handle_.promise();
    promise.caller = caller;
    promise.task = caller.promise().task;
    promise.task->current = handle_;
}

// The outermost routine has no caller, so `current` becomes empty and the loop ends. Staying
// suspended keeps the frame alive for `await_resume` to read the exception.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
    task->current = caller;
    return {};
}

void Routine::await_resume() const {
    if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void Wait::await_suspend(Routine::Handle waiter) const {
    Task& task = *waiter.promise().task;
    task.waiting = true;
    task.atEndOfFrame = atEndOfFrame_;
    // In frame 10, an end-of-frame wait is due in 10 and any other in 11 at the earliest.
    task.wakeFrame = clock().frame + (atEndOfFrame_ ? 0 : 1);
    task.wakeTime = clock().now + seconds_;
}

bool RoutineHandle::isRunning() const {
    const auto task = task_.lock();
    return task && !task->stopped;
}

void RoutineHandle::stop() const {
    const auto task = task_.lock();
    if (!task || std::exchange(task->stopped, true)) return;
    // A running coroutine must not be destroyed, so one that stops itself is left for `resume` to
    // clear.
    if (!task->executing) task->root.reset();
}

RoutineHandle Scheduler::add(Routine routine) {
    const auto task = std::make_shared<Task>();
    routine.handle_.promise().task = task.get();
    task->current = routine.handle_;
    task->root.emplace(std::move(routine));
    tasks_.push_back(task);
    return RoutineHandle(task);
}

void Scheduler::begin(const RoutineHandle& handle) {
    resume(*handle.task_.lock());
}

void Scheduler::resumeDue() {
    resumeAll(false);
}

void Scheduler::resumeAtEndOfFrame() {
    resumeAll(true);
    // Stopped tasks leave the list only here, after the pass, so indices hold while routines run.
    std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

void Scheduler::resumeAll(bool atEndOfFrame) {
    const Clock& time = clock();
    // By index: a routine may start others, and those have had their turn.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        const bool due = task.wakeFrame <= time.frame && task.wakeTime <= time.now;
        if (!task.stopped && task.atEndOfFrame == atEndOfFrame && due) resume(task);
    }
}

void Scheduler::resume(Task& task) {
    task.waiting = false;
    task.executing = true;
    while (task.current && !task.waiting) task.current.resume();
    task.executing = false;

    if (!task.current) {
        task.stopped = true;
        // Nobody awaits the outermost routine, so its exception is rethrown here, inside the
        // guard.
        Log::guarded([&] { task.root->await_resume(); });
    }
    if (task.stopped) task.root.reset();
}

}  // namespace Tovrane::Engine
