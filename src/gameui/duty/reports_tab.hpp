#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/foundation/singleton.hpp"
#include "gameui/duty/row_keys.hpp"
#include "gameui/duty/tab_scroll_controller.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

class ReportBase;

/// The list of the incidents on the map.
class ReportsTab : public QObject, public Singleton<ReportsTab> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The duty screen makes it")
    Q_PROPERTY(Tovrane::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(Tovrane::TabScrollController* tabController READ tabController CONSTANT)

public:
    /// Shows the incident on the map and opens its window.
    Q_INVOKABLE void open(int key);
    Q_INVOKABLE void sendSelectedUnit(int key);

    void refresh();

    KeyedListModel* rows() { return &rows_; }
    TabScrollController* tabController() { return &tabController_; }

private:
    KeyedListModel rows_{"reportNo", "picture", "description", "location", "time", "opened"};
    RowKeys<ReportBase> keys_;
    TabScrollController tabController_;
};

}  // namespace Tovrane
