#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Tovrane::Engine {

struct Task;

/// Work that spans frames. It does nothing until a scene object starts it or another routine awaits it:
///
///     Routine Siren::wail(int times) {
///         for (int i = 0; i < times; ++i) co_await Engine::seconds(0.5f);
///         co_await fadeOut();
///     }
///
/// An exception passes to the routine that awaits it; at the top it is logged. A routine takes its
/// parameters by value and is never a capturing lambda, since both would be gone after its first wait.
/// GCC 12 destroys a lambda or an aggregate made inside a `co_await` expression twice: name it first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine can `co_await` besides another routine.
class [[nodiscard]] Wait {
public:
    Wait(float seconds, bool atEndOfFrame) : seconds_(seconds), atEndOfFrame_(atEndOfFrame) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

private:
    float seconds_;
    bool atEndOfFrame_;
};

inline Wait nextFrame() {
    return {0, false};
}

/// Real seconds, and at least one frame.
inline Wait seconds(float duration) {
    return {duration, false};
}

/// After this frame's contacts, before its doomed objects go.
inline Wait endOfFrame() {
    return {0, true};
}

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool isRunning() const;

    /// Ends the routine where it waits. One that stops itself runs on to its next wait.
    void stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<Task> task_;
};

}  // namespace Tovrane::Engine

namespace Tovrane {
using Engine::Routine;
}
