#pragma once

#include "core/foundation/nice_dictionary.hpp"
#include "engine/ref.hpp"
#include "incidents/report_type.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Tovrane {

class ReportBase;
class ReportInstance;

/// Holds the table of incident types, and decides when the next random incident comes and what it is.
class ReportsGenerator {
public:
    /// Reads the table that the settings name.
    ReportsGenerator();

    /// Adds the rows of a table up to the first one that does not read, which is logged as an error.
    void LoadReportsTypes(std::string_view table);
    /// To be called by whoever changes a type's popularity.
    void updatePopularity();
    /// Applies the city game's own popularities.
    void setPopularities();

    /// Counts this frame down; true when an incident is due.
    bool checkForNewReport();
    /// None when no type can happen in this city.
    std::shared_ptr<ReportInstance> getNewRandomReport() const;
    /// One draw by popularity. None when the city has no place for the type drawn.
    std::shared_ptr<ReportType> getNewReportType() const;
    /// None, and an error in the log, for an unknown id.
    std::shared_ptr<ReportInstance> newReportByID(const std::string& id) const;

    /// Makes a pair of the incident: a visible marker with a grid of sectors, which is returned, and a hidden
    /// incident in one of them: search/create_search.cpp
    static Ref<ReportBase> createSearch(const std::shared_ptr<ReportInstance>& searchRep);

    int popularitySum = 0;
    /// In table order.
    NiceDictionary<std::shared_ptr<ReportType>> reportTypes;
    /// Game seconds.
    float timeToNextGeneration = 0;
};

}  // namespace Tovrane
