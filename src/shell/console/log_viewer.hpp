#pragma once

#include <deque>
#include <mutex>

#include "engine/log.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

/// Keeps the newest lines of the log, from whichever thread, for reading inside the game.
class LogViewer {
public:
    static constexpr std::size_t kLinesKept = 200;

    /// Newest first.
    KeyedListModel lines{"line", "isWarning", "isError"};

    /// Brings `lines` up to date.
    void refresh();

private:
    void add(Log::Level level, std::string_view line);

    std::mutex mutex_;
    std::deque<KeyedListModel::Row> kept_;
    int written_ = 0;
    int shown_ = 0;
    Log::Listener listener_{[this](Log::Level level, std::string_view line) { add(level, line); }};
};

}  // namespace Tovrane
