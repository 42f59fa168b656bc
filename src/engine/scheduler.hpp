#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/routine.hpp"

namespace Tovrane::Engine {

/// A started routine with those nested in it, and what the innermost waits for.
struct Task {
    std::optional<Routine> root;      ///< empty once it has ended
    std::coroutine_handle<> current;  ///< where it goes on; null when the root has finished
    std::uint64_t wakeFrame = 0;
    double wakeTime = 0;
    bool atEndOfFrame = false;
    bool waiting = false;
    bool executing = false;
    bool stopped = false;
};

/// Resumes the scene's routines, in the order in which they were started.
class Scheduler {
public:
    /// Takes the routine on without running it yet.
    RoutineHandle add(Routine routine);
    /// Runs a routine that was just added to its first wait.
    static void begin(const RoutineHandle& handle);

    void resumeDue();
    void resumeAtEndOfFrame();

private:
    void resumeAll(bool atEndOfFrame);
    static void resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace Tovrane::Engine
