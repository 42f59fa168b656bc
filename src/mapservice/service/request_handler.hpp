#pragma once

#include "mapservice/service/city_library.hpp"

namespace Tovrane::MapService {

struct Response {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kNotFound = 404;
    static constexpr int kFailed = 500;

    int status = kOk;
    std::string contentType;
    std::string body;
};

/// The map server, its file storage and the content server in one:
///
///     /MapServer*/translator?cityname=NAME[&lang=LL][&towns=yes]    search by name
///     /MapServer*/map?cityID=ID                                     build a city, answer its map file
///     /MapServer*/locate?lat=LAT&lon=LON, /ip2, /cotd, /randcity    name one city
///     /dospelinmaps/VERSION/ID/FILE                                 a built city's files
///     /dospelinmobile/bundles/android/NAME                          the call voices
///     /dospelinmobile/dlc/android/NAME                              a content pack
class RequestHandler {
public:
    explicit RequestHandler(ServiceSettings settings)
        : archives_(settings.archives), cities_(std::move(settings)) {}

    /// Answers a GET of a path and query as they came over the wire. It blocks while a city is built, may be
    /// called from several threads at once, and never throws.
    Response answer(std::string_view target);

    /// Makes the answers under way end soon.
    void stop() { cities_.stop(); }

private:
    using Query = std::map<std::string, std::string>;

    Response route(const std::vector<std::string>& path, Query query);
    Response serveCommand(const std::string& command, Query& query);
    Response search(Query& query);
    Response locate(Query& query);

    std::filesystem::path archives_;
    CityLibrary cities_;
};

}  // namespace Tovrane::MapService
