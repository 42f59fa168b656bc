/*
 * Keeps a queue of radio lines, newest at the front, and shows it in two parts: the front line as
 * the latest, the others as a list model. Adding and clearing both end in publish, which keeps the
 * two parts in step. Clearing does not reset the key counter, so a late click on an old line
 * cannot hit a newer one.
 */
#include "gameui/duty/news_top_panel.hpp"

#include "core/model/police_squad.hpp"
#include "engine/text.hpp"
#include "field/units/police_base.hpp"
#include "gameui/duty/unit_panel.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {

void NewsTopPanel::addNewText(const Ref<PoliceBase>& reporter, const std::string& text) {
    const QVariantMap row{{"key", ++lastKey_},
                          {"reporter", UnitPanel::callSign(*reporter->squad)},
                          {"service", toQt(reporter->squad->service())},
                          {"line", toQt(Text::replaceAll(text, "\n", ""))}};
    lines_.push_front({reporter, row});
    // Each call adds one line, so dropping one is enough to keep the limit.
    if (lines_.size() > kMostLines) lines_.pop_back();
    publish();
}

void NewsTopPanel::clear() {
    lines_.clear();
    if (restShown_) showhide();
    publish();
}

void NewsTopPanel::showhide() {
    restShown_ = !restShown_;
    Q_EMIT restShownChanged();
}

void NewsTopPanel::clicked(int key) {
    for (const Line& line : lines_) {
        if (line.row["key"] != key) continue;
        // A line can outlast its unit, so the reference is tested before the unit is used.
        if (line.reporter && line.reporter->isActive()) line.reporter->input.select();
        return;
    }
}

void NewsTopPanel::publish() {
    KeyedListModel::Rows older;
    // All but the newest, which the panel shows on its own.
    for (std::size_t i = 1; i < lines_.size(); ++i) older.push_back(lines_[i].row);
    rest_.setRows(older);
    Q_EMIT latestChanged();
}

}  // namespace Tovrane
