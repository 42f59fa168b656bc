#pragma once

#include "campaign/scenario.hpp"

#include <memory>
#include <vector>

namespace Tovrane {

class LevelData;

/// The campaign's cities with their locks, and the chapters of the single-city campaign.
class Campaign {
public:
    /// Builds the chapters anew, for the loaded city map.
    void LoadChapters();
    /// 0 before LoadChapters.
    int GetChaptersCount() const { return static_cast<int>(chapters_.size()); }
    /// Counted from 1; throws std::out_of_range.
    std::shared_ptr<LevelData> getChapterByNumber(int number) const;

    /// The city's position in `levelList`, or -1.
    int indexOf(const std::string& cityId) const;

    void describe(XmlRecord& xml);

    /// In campaign order; the only part that is saved.
    std::vector<std::shared_ptr<Scenario>> levelList;
    /// The cities whose campaign screen also offers a single-city run.
    std::vector<std::string> citiesInSCR{"151364049", "153388690",        "26819236",
                                         "61785451",  "158368533",        "campaign_miami",
                                         "150921144", "campaign_detroit", "158809705"};

private:
    std::vector<std::shared_ptr<LevelData>> chapters_;
};

}  // namespace Tovrane
