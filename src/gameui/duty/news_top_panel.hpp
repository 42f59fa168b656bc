#pragma once

#include <deque>
#include <string>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include "engine/ref.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

class PoliceBase;

/// The ticker of the units' important radio lines. A line has a key, a reporter, a service and a text.
class NewsTopPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The duty screen owns it")
    /// Empty while there is no news.
    Q_PROPERTY(QVariantMap latest READ latest NOTIFY latestChanged)
    /// The older lines, newest first.
    Q_PROPERTY(Tovrane::KeyedListModel* rest READ rest CONSTANT)
    Q_PROPERTY(bool restShown READ restShown NOTIFY restShownChanged)

public:
    static constexpr std::size_t kMostLines = 15;

    void addNewText(const Ref<PoliceBase>& reporter, const std::string& text);
    void clear();

    Q_INVOKABLE void showhide();
    /// Selects the unit that said the line, if it is still the player's to command.
    Q_INVOKABLE void clicked(int key);

    QVariantMap latest() const { return lines_.empty() ? QVariantMap() : lines_.front().row; }
    KeyedListModel* rest() { return &rest_; }
    bool restShown() const { return restShown_; }

Q_SIGNALS:
    void latestChanged();
    void restShownChanged();

private:
    struct Line {
        Ref<PoliceBase> reporter;
        QVariantMap row;
    };

    void publish();

    std::deque<Line> lines_;
    KeyedListModel rest_{"reporter", "service", "line"};
    int lastKey_ = 0;
    bool restShown_ = false;
};

}  // namespace Tovrane
