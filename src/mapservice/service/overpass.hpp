#pragma once

#include "mapservice/builder/city_source.hpp"

#include <filesystem>
#include <mutex>
#include <stop_token>

namespace Tovrane::MapService {

/// A client of OpenStreetMap's Overpass service. Every query blocks, and throws `BuildError` when the service
/// cannot be reached or gives no whole answer. Good answers are kept in `cache`.
class Overpass {
public:
    /// `stop` breaks off whatever query is under way.
    Overpass(std::string address, std::filesystem::path cache, std::stop_token stop);

    [[nodiscard]] bool isEnabled() const { return !address_.empty(); }

    /// In any case of letters; by the local name, the English one or the one in `language`.
    std::vector<Settlement> named(std::string_view name, std::string_view language, bool townsToo);
    std::optional<Settlement> withId(std::string_view nodeId);
    /// The service is told the position only to a tenth of a degree.
    std::optional<Settlement> near(LatLon position);
    CitySource geographyOf(const GeoBox& box);

private:
    /// The file that holds the answer.
    std::filesystem::path ask(std::string_view statements, int seconds, std::string_view settings = {});
    std::vector<Settlement> settlements(std::string_view statements);
    std::string fetch(const std::string& query, int seconds) const;

    std::string address_;
    std::filesystem::path cache_;
    std::stop_token stop_;
    std::mutex writing_;
};

}  // namespace Tovrane::MapService
