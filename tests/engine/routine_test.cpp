/*
 * Drives coroutines on a scene object frame by frame and compares the notes they leave, in order,
 * with what should have run. Starting a routine runs it at once up to its first wait; from there
 * the tests move it on with step(). Handle, host, parent and exception each get a turn at ending
 * one.
 */
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

using Engine::nextFrame;
using Engine::SceneObject;
using testing::ElementsAre;

class RoutineTest : public Testing::GameTest {
protected:
    /// Notes when the routine's locals go.
    struct Local {
        std::vector<std::string>& notes;
        ~Local() { notes.emplace_back("freed"); }
    };

    Routine noteAround(Engine::Wait wait, std::string note) {
        notes.push_back(note + " begins");
        co_await wait;
        notes.push_back(note + " ends");
    }

    /// Acts in its second frame, from inside a nested routine.
    Routine actThenGoOn(std::function<void()> act) {
        // It sits in the outer routine's frame while the ending comes from the nested one, so
        // "freed" shows that the whole chain was taken down.
        const Local local{notes};
        co_await actLater(act);
        notes.emplace_back("too far");
    }

    Routine actLater(std::function<void()> act) {
        co_await nextFrame();
        act();
        notes.emplace_back("acted");
        co_await nextFrame();
    }

    Routine failAfter(int frames) {
        while (frames-- > 0) co_await nextFrame();
        throw std::runtime_error("broken routine");
    }

    Routine catchFailure() {
        try {
            co_await failAfter(1);
        } catch (const std::runtime_error&) {
            notes.emplace_back("caught");
        }
        // Outside the try block, so this exception leaves the routine itself and is the one that
        // the test expects to see logged.
        co_await failAfter(0);
        notes.emplace_back("too far");
    }

    std::vector<std::string> notes;
    Ref<SceneObject> host = &Engine::scene().create<SceneObject>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAndResumesWhenDue) {
    host->startRoutine(noteAround(Engine::seconds(1), "second"));
    host->startRoutine(noteAround(Engine::endOfFrame(), "end"));
    host->startRoutine(noteAround(nextFrame(), "frame"));
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("second begins", "end begins", "frame begins"));

    // Three quarters of a second pass, so the one-second wait is still pending; the fourth quarter
    // brings it to exactly 1.
    step(3, 0.25f);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("frame ends", "end ends"));
    step(1, 0.25f);
    EXPECT_THAT(notes, ElementsAre("second ends"));
}

TEST_F(RoutineTest, SurvivesEndingItselfAndStopsAtItsNextWait) {
    Engine::RoutineHandle handle;
    const std::vector<std::function<void()>> endings{[&] { handle.stop(); }, [&] { host->stopAllRoutines(); },
                                                     [&] { host->setActive(false); },
                                                     [&] { host->destroy(); }, [&] { host->destroyNow(); }};
    for (const auto& ending : endings) {
        host = &Engine::scene().create<SceneObject>();
        // The endings reach handle and host as they are when called, so both must be set before
        // the frame that runs them.
        handle = host->startRoutine(actThenGoOn(ending));
        // The first frame runs the ending and still notes "acted", since a running routine is not
        // cut short. The other two would bring "too far" if its next wait were resumed.
        step(3);
        EXPECT_FALSE(handle.isRunning());
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("acted", "freed"));
    }
}

TEST_F(RoutineTest, DiesWithItsHostsParent) {
    auto& parent = Engine::scene().create<SceneObject>();
    host->attachTo(&parent);
    host->startRoutine(actThenGoOn([] {}));
    parent.destroyNow();
    step(3);
    EXPECT_FALSE(host);
    EXPECT_THAT(notes, ElementsAre("freed"));
}

TEST_F(RoutineTest, AnExceptionReachesTheCallerAndEndsOnlyItsOwnRoutine) {
    expectError("broken routine");
    const auto failing = host->startRoutine(catchFailure());
    host->startRoutine(noteAround(nextFrame(), "other"));
    step();
    EXPECT_FALSE(failing.isRunning());
    EXPECT_THAT(notes, ElementsAre("other begins", "caught", "other ends"));
}

}  // namespace
}  // namespace Tovrane
