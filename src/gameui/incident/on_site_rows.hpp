#pragma once

#include "gameui/incident/on_site_details_panel.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

/// One column of the on-site tab as a list for QML. A row's "entry" is a map of all that changes; the
/// portrait's "layers" stand apart, so that it is not stacked anew with every change.
/// An entry's "bar" runs from 0 to 1 and is negative for none: a person's health, or else the work left.
class OnSiteRows : public KeyedListModel {
public:
    OnSiteRows();

    void show(const OnSiteDetailsPanel::Column& column, const TeamMember* selected);
};

}  // namespace Tovrane
