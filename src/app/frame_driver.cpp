#include "app/frame_driver.hpp"

#include <QCoreApplication>
#include <chrono>
#include <csignal>

#include "engine/runtime.hpp"
#include "shell/window/game_window.hpp"

namespace Tovrane {
namespace {

volatile std::sig_atomic_t stopSignalled = 0;

}  // namespace

FrameDriver::FrameDriver(GameWindow& window) : window_(window) {
    // Ctrl+C and a shutdown end the game as closing its window does.
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { stopSignalled = 1; });

    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { runFrame(); });
    timer_.start(0);
    sinceLastFrame_.start();
}

void FrameDriver::runFrame() {
    using namespace std::chrono_literals;
    const std::chrono::duration<float> elapsed = std::chrono::nanoseconds(sinceLastFrame_.nsecsElapsed());
    sinceLastFrame_.start();
    window_.advance(elapsed.count());

    if (stopSignalled || Engine::runtime().isQuitRequested()) QCoreApplication::quit();
    const auto interval = 1000ms / std::max(1, Engine::clock().targetFrameRate);
    if (timer_.intervalAsDuration() != interval) timer_.setInterval(interval);
}

}  // namespace Tovrane
