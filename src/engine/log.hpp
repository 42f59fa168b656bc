#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The developers' log. A lone text is written as it stands; with further arguments it is a format.
namespace Tovrane::Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);

inline void debug(std::string_view line) {
    write(Level::Debug, line);
}
inline void info(std::string_view line) {
    write(Level::Info, line);
}
inline void warning(std::string_view line) {
    write(Level::Warning, line);
}
inline void error(std::string_view line) {
    write(Level::Error, line);
}

template <class First, class... Rest>
void debug(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    debug(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    error(fmt::format(format, first, rest...));
}

/// Logs the exception being handled as an error.
void currentException();

/// Runs a callback. An exception ends only that callback: it is logged and the caller goes on.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        currentException();
    }
}

/// Lines below this level are dropped. Info by default.
void setLevel(Level level);

/// From now on warnings and errors go to the standard error stream, and every line to `file`.
void open(const std::filesystem::path& file);

/// Receives every line for as long as it lives, on the thread that wrote the line.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback_;
};

}  // namespace Tovrane::Engine::Log

namespace Tovrane {
namespace Log = Engine::Log;
}
