#pragma once

#include <string>

namespace Tovrane {

class ReportInstance;

/// What the details tab says about an incident. The line of a service that is not needed is empty.
struct ReportDetailsPanel {
    static ReportDetailsPanel forReport(const ReportInstance& report);

    bool operator==(const ReportDetailsPanel&) const = default;

    std::string title;
    std::string desc;
    std::string polField;
    std::string medField;
    std::string fireField;
};

}  // namespace Tovrane
