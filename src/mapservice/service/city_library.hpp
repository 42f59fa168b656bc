#pragma once

#include "mapservice/service/overpass.hpp"
#include "mapservice/service/service_settings.hpp"

#include <array>

namespace Tovrane::MapService {

/// Finds cities and keeps their built files. Its sources, in order: the extracts folder, Overpass and, for a
/// campaign city, the practice map. Safe to use from several threads.
class CityLibrary {
public:
    struct SearchResult {
        std::vector<Settlement> cities;
        /// When none was found: names at hand that are much like the one asked for.
        std::vector<std::string> suggestions;
        /// Overpass might have known it, but did not answer.
        bool isIncomplete = false;
    };

    explicit CityLibrary(ServiceSettings settings);

    SearchResult search(std::string_view name, std::string_view language, bool townsToo);
    std::optional<Settlement> cityAt(LatLon position);
    /// The cities with an extract; without any, the campaign's.
    [[nodiscard]] std::vector<Settlement> citiesOnOffer() const;

    /// A file of a built city, such as "107775BCG.png". A map file that a better source has overtaken counts
    /// as missing, so that it is asked for anew.
    std::optional<std::string> storedFile(const std::string& id, std::string_view fileName);

    /// The map file, built with its pictures if need be. Nothing for an unknown city; throws when it fails.
    std::optional<std::string> mapOf(const std::string& id);

    /// Makes the work under way end soon, and all later work fail.
    void stop() { stop_.request_stop(); }

private:
    struct Extract {
        Settlement city;
        std::filesystem::path file;
    };

    /// `source` tells where the data came from, and changes when the data does.
    struct Built {
        CityFiles files;
        std::string source;
    };

    [[nodiscard]] std::vector<Extract> extracts() const;
    [[nodiscard]] std::optional<Extract> extractOf(std::string_view id) const;
    [[nodiscard]] std::filesystem::path folderOf(std::string_view id) const;
    [[nodiscard]] bool isCurrent(std::string_view id) const;
    std::optional<Built> build(const std::string& id);
    std::optional<CityFiles> buildFromOverpass(const std::string& id, const Progress& progress);

    ServiceSettings settings_;
    std::stop_source stop_;
    Overpass overpass_;
    /// Chosen by the id's hash: a city is built once however many ask, and others need not wait for it.
    std::array<std::mutex, 16> building_;
};

}  // namespace Tovrane::MapService
