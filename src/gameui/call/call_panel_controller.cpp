/*
 * Turns a call's transcript and answer options into two list models for QML, and hands taps back
 * to the panel. The constructor subscribes first and then refreshes once, so what the panel
 * already held shows without waiting for a change. Both models are refilled on each change.
 */
#include "gameui/call/call_panel_controller.hpp"

#include "engine/text.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/talk_details_panel.hpp"

namespace Tovrane {

// The panel is used at once, so it must not be null here.
CallPanelController::CallPanelController(Ref<TalkDetailsPanel> panel, QObject* parent)
    : QObject(parent), panel_(std::move(panel)) {
    panel_->changed.connect(*this, [this] { refresh(); });
    panel_->reminded.connect(*this, [this] { Q_EMIT reminded(); });
    refresh();
}

void CallPanelController::choose(const QString& lineId) {
    if (panel_) Log::guarded([&] { panel_->optionChosen(lineId.toStdString()); });
}

void CallPanelController::skip() {
    if (panel_) Log::guarded([&] { panel_->skipDialog(); });
}

void CallPanelController::refresh() {
    KeyedListModel::Rows lines;
    for (const Transcript::Line& line : panel_->transcript().lines()) {
        // The size is read before the row goes in, so keys run 0, 1, 2 in transcript order. Only
        // the part typed so far is passed on: with 5 shown, "Hello there" gives "Hello".
        lines.append({{"key", lines.size()},
                      {"typed", QString::fromStdString(Text::slice(line.text, 0, line.shown))},
                      {"isCaller", line.speaker == Transcript::Speaker::Caller},
                      {"isNotice", line.speaker == Transcript::Speaker::Nobody}});
    }
    lines_.setRows(lines);

    KeyedListModel::Rows answers;
    for (const TalkButton& option : panel_->options()) {
        answers.append({{"key", QString::fromStdString(option.element->id)},
                        {"label", QString::fromStdString(option.text)}});
    }
    answers_.setRows(answers);
}

}  // namespace Tovrane
