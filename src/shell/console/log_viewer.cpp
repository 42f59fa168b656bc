/*
 * Collects log lines under a lock, and copies them into the shown list when `refresh` is called.
 */
#include "shell/console/log_viewer.hpp"

#include "widgets/qt_text.hpp"

namespace Tovrane {

void LogViewer::add(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(mutex_);
    // The running number gives each row a key that stays its own while older rows drop off.
    kept_.push_front({{"key", ++written_},
                      {"line", toQt(line)},
                      {"isWarning", level == Log::Level::Warning},
                      {"isError", level == Log::Level::Error}});
    if (kept_.size() > kLinesKept) kept_.pop_back();
}

void LogViewer::refresh() {
    KeyedListModel::Rows rows;
    {
        const std::scoped_lock lock(mutex_);
        // Leaves early when nothing was written since the last refresh, and otherwise notes the
        // new count in the same step.
        if (std::exchange(shown_, written_) == written_) return;
        rows = {kept_.begin(), kept_.end()};
    }
    // Outside the lock: showing a row may write to the log.
    lines.setRows(rows);
}

}  // namespace Tovrane
