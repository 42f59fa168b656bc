/*
 * Puts the map client into a test with its surroundings faked: web requests go to FakeWeb,
 * positions come from FakeLocation and RecordingMenu notes the calls made to the menu.
 * MapClientTest starts the game with the fake ports, writes the server addresses into the
 * preferences and only then creates MapDownloader. A test fills web->files through hostCity or
 * hostPictures, acts on client() and then looks at the pop-up, the menu's calls or the files.
 */
#pragma once

#include "citymap/client/city_menu.hpp"
#include "citymap/client/map_downloader.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "support/fake_web.hpp"
#include "support/game_test.hpp"
#include "support/grid_town.hpp"

namespace Tovrane::Testing {

struct FakeLocation : Engine::LocationPort {
    bool isEnabledByUser() override { return isEnabled; }
    void start() override { isStarted = true; }
    void stop() override { isStarted = false; }
    // A position set by a test stays hidden until start() was called, and again after stop().
    std::optional<Position> lastPosition() override { return isStarted ? position : std::nullopt; }

    bool isEnabled = true;
    bool isStarted = false;
    std::optional<Position> position;
};

struct RecordingMenu : CityMenu {
    void addStoredCity(const std::string&, const std::string& id) override { calls.push_back("add " + id); }
    void refreshCampaignCity(const std::string& id) override { calls.push_back("refresh " + id); }
    void previewStoredCity(const std::string& id) override { calls.push_back("preview " + id); }
    void tickSearchTowns() override { calls.emplace_back("tick towns"); }
    void openFreeGameWindow() override { calls.emplace_back("open free game"); }
    bool isContentLoaded() const override { return hasContent; }
    // Answers true once for each time the flag is raised, because exchange returns the old value
    // and clears it.
    bool closeUnfinishedCareerWindow() override { return std::exchange(showsUnfinishedCareer, false); }

    bool hasContent = true;
    bool showsUnfinishedCareer = false;
    std::vector<std::string> calls;
};

/// The client before the hosts "main", "spare" and "cdn".
class MapClientTest : public GameTest {
protected:
    static inline const std::string kServer = "http://main/server";
    static inline const std::string kStorage = "http://main/dospelinmaps/1.1mob/";
    // The bases end in a slash because hostCity appends to them directly: kCdn with the id 77
    // gives a path ending in 1.1mob/77/77.xml.
    static inline const std::string kCdn = "http://cdn/1.1mob/";
    /// As much of a picture as the client looks at.
    static inline const std::string kPicture = "\x89PNG\r\n\x1a\n....IEND....";

    MapClientTest() {
        // The ports go into the options before relaunch(), and the addresses into the preferences
        // before MapDownloader is created, so that it starts with both in place.
        options.ports.web = web;
        options.ports.location = location;
        relaunch();
        Engine::prefs().setString("serviceAddr", kServer);
        Engine::prefs().setString("serviceAddr2", "http://spare/server");
        Engine::prefs().setString("storageCDNAddr", "http://cdn/");
        createServices();
        Engine::scene().create<MapDownloader>();
        step();
    }

    static MapDownloader& client() { return *MapDownloader::instance; }
    static PopUpManager& popUp() { return *PopUpManager::instance; }
    static TipManager& overlay() { return *TipManager::instance; }

    // An empty text never counts as showing, so a key whose replaced text is empty cannot match a
    // blank pop-up.
    static bool isShowing(std::string_view key, std::string_view value = {}) {
        return popUp().alertPanel && !popUp().popUpText.empty() &&
               popUp().popUpText == PopUpManager::replaceValues(key, value);
    }

    // Ids and tag values are inserted unescaped, so they must already be valid inside an XML
    // attribute.
    static std::string cityXml(const std::string& id, const std::map<std::string, std::string>& tags = {}) {
        std::string xml = fmt::format(R"(<city><node id="{}"/>)", id);
        for (const auto& [key, value] : tags) xml += fmt::format(R"(<tag k="{}" v="{}"/>)", key, value);
        return xml + "</city>";
    }

    void hostPictures(const std::string& base, const std::string& id) {
        for (const auto suffix : MapDownloader::kPictureSuffixes)
            web->files[fmt::format("{0}{1}/{1}{2}", base, id, suffix)] = kPicture;
    }

    void hostCity(const std::string& base, const std::string& id) {
        web->files[fmt::format("{0}{1}/{1}.xml", base, id)] = GridTown::xml(id);
        hostPictures(base, id);
    }

    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    std::shared_ptr<FakeLocation> location = std::make_shared<FakeLocation>();
    RecordingMenu menu;
};

}  // namespace Tovrane::Testing
