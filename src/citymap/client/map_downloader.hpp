#pragma once

#include "core/foundation/extensions.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/signal.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Tovrane {

struct SearchAnswer;

/// A label that can flash; the screen draws it in its animation state.
struct MarkedLabel {
    std::string animationState = "Normal";
};

/// The map server's client: searches for cities and downloads them, one at a time. No request holds up the
/// frame. Create it after the settings, the popup and the overlay.
///
/// The servers' addresses are in `MapServerSettings`. The other bases lie on the same hosts unless the
/// preferences "storageAddr", "storageAddr2", "storageCDNAddr" and "locateAddr" say otherwise.
class MapDownloader : public Singleton<MapDownloader> {
public:
    /// As an id: the city is still to be looked up by its name.
    static constexpr std::string_view kUnknownId = "0";
    static constexpr std::array<std::string_view, 3> kPictureSuffixes{"BCG.png", "BCGbig.png",
                                                                      "BCGsmall.png"};

    /// From the start of a download until it has finished, failed or been aborted.
    bool isRunning = false;
    /// The campaign's cities are being downloaded one after another.
    bool downloadingCampaign = false;
    /// Downloads run without overlay and popups, and leave the menu and the current city alone.
    bool quietDownloading = false;

    /// The bases of the file storages and the CDN end with "/".
    std::string storageAddr;
    std::string storageAddrDef;
    std::string storageAddrBack;
    std::string storageCDNAddr;
    /// The server that names the city at a position. It is not switched.
    std::string locateAddr;

    /// Whether the map file and all three pictures are there.
    static bool isAllCityFilesStored(std::string_view id);
    static bool isMapFileStored(std::string_view id);

    /// Tells the player when it is false, unless quiet.
    bool checkNetworkReachability() const;
    /// Changes between the default server and the back-up, each with its storage.
    void switchServer();

    /// Searches by name and shows the outcome: a message, a list to choose from, or the one city's download.
    Routine checkTranslator(std::string citynameDisplay);
    /// Searches again, now and from now on with towns too.
    void reCheckTranslator(const std::string& cityname);

    /// Flashes the label three times, `timeBreak` real seconds in each state.
    static Routine markLabel(std::shared_ptr<MarkedLabel> label, float timeBreak);

    /// For a city that the player picked: downloads it, or says that it is there already.
    Routine checkMaps(std::string id, std::string cityName);
    /// Starts the download if there is a network.
    void downloadCity(const std::string& cityID, const std::string& cityName);
    /// Downloads the city, and ends when that has finished, failed or been aborted; at once if another
    /// download runs. A stored city is replaced only by a complete one.
    Routine GetCity(std::string cityId, std::string cityName);
    void abortDownload();

    /// Downloads every campaign city that has no map file.
    Routine downloadContent(Action onEnd);
    /// The large cities of Poland, and of the world.
    Routine downloadContentPL();
    Routine downloadContentBIG();

    void displayLoader(const std::string& message) const;
    void turnOffLoader();

protected:
    void InitializeSingleton() override;

private:
    /// Milliseconds that the CDN and the storage each get to say whether they have a file.
    struct ProbeLimits {
        int cdn;
        int storage;
    };

    enum class Host { None, Cdn, Storage };

    /// Where a file turned out to be.
    struct Source {
        Host host = Host::None;
        std::string url;
    };

    /// The results go to variables of the routine that waits for these.
    static Routine fileAtUrlExists(std::string url, int timeOut, bool& exists);
    Routine findFile(std::string path, ProbeLimits limits, Source& source) const;

    static std::string searchAddress(std::string_view name);
    static std::filesystem::path tempPath();
    static void emptyStaging();
    static void tell(std::string_view key);
    static long millisecondsSince(double start);

    void parseXML(std::string_view answer, const std::string& cityname, const std::string& url);
    void showSearchOutcome(const SearchAnswer& answer, const std::string& cityname);
    void failSearch();

    Engine::RoutineHandle startDownload(std::string id, std::string name);
    Routine download(std::string id, std::string name);
    static Routine lookUpId(std::string name, std::string& id);
    Routine fetchMapFile(std::string id, std::string name) const;
    Routine fetchPictures(std::string id);
    Routine GetMap(std::string cityID, std::string postfix);
    void showProgress(const std::string& message) const;
    void finishDownload(const std::string& id, const std::string& name);
    void failDownload(const std::string& id, std::string_view reason);
    Routine downloadByName(std::span<const char* const> names);

    Engine::RoutineHandle download_;
    std::vector<Engine::RoutineHandle> pictureDownloads_;
    /// Why one of them failed.
    std::string pictureFailure_;
};

}  // namespace Tovrane
