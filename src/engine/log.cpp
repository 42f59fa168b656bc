/*
 * Passes each line at or above the threshold to the spdlog output and then to the listeners. One
 * mutex guards both. Until open has been called there is no output, and lines reach the listeners
 * only.
 */
#include "engine/log.hpp"

#include <atomic>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Tovrane::Engine::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr std::size_t kOldFilesKept = 1;

std::atomic<Level> threshold = Level::Info;
// Recursive, because a listener may log from within its callback, and open logs a warning while it
// holds the lock.
std::recursive_mutex mutex;
std::vector<const Listener::Callback*> listeners;
std::unique_ptr<spdlog::logger> output;

spdlog::level::level_enum convert(Level level) {
    // Indexed by the value of Level, so the order has to match that enum.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err};
    return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

void write(Level level, std::string_view line) {
    if (level < threshold) return;
    const std::scoped_lock lock(mutex);
    if (output) output->log(convert(level), spdlog::string_view_t(line.data(), line.size()));
    for (const auto* listener : listeners) (*listener)(level, line);
}

void currentException() {
    try {
        // Rethrows the exception in flight to learn its type. Call it only inside a handler, since
        // a bare throw with nothing in flight terminates the program.
        throw;
    } catch (const std::exception& exception) {
        error(exception.what());
    } catch (...) {
        error("Unknown exception");
    }
}

void setLevel(Level level) {
    threshold = level;
}

void open(const std::filesystem::path& file) {
    const std::scoped_lock lock(mutex);
    auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    console->set_level(spdlog::level::warn);
    output = std::make_unique<spdlog::logger>("", std::move(console));
    // spdlog's own default would drop debug lines; threshold is meant to be the only filter.
    output->set_level(spdlog::level::debug);
    output->flush_on(spdlog::level::debug);
    try {
        // Added after the console, so that the warning about a failed file still has somewhere to
        // go.
        output->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
            file.string(), kMaxFileBytes, kOldFilesKept, /*rotate_on_open=*/true));
    } catch (const spdlog::spdlog_ex& failure) {
        warning("No log file is kept: {}", failure.what());
    }
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(mutex);
    // The list holds the address of the member, which is why a Listener cannot be copied and
    // removes itself on destruction.
    listeners.push_back(&callback_);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, &callback_);
}

}  // namespace Tovrane::Engine::Log
