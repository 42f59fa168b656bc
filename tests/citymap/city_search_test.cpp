/*
 * Covers the search for a city by name and the offer of the city where the player is. A search
 * asks the cached answers on both hosts and then the server; its XML leads to a list, a
 * suggestion, a download or a message in the pop-up. The tests put such answers into the fake web,
 * search, and press the pop-up's buttons in place of the player. The second fixture starts from
 * the device's position or the network address and ends in the same pop-up and download.
 */
#include "citymap/client/city_locator.hpp"
#include "citymap/client/server_answers.hpp"
#include "citymap/map_client_fixture.hpp"

namespace Tovrane::Testing {
namespace {

using namespace testing;
using Button = PopUpManager::Button;

class CitySearch : public MapClientTest {
protected:
    // The query is joined to the address as it stands, so a caller can append further parameters,
    // as in "elm&towns=yes".
    void answer(const std::string& query, const std::string& content) {
        web->files[kServer + "/translator?cityname=" + query] = "<osm>\n " + content + "</osm>";
    }

    // Starts the search as a routine and gives it five frames, which is enough for answers that
    // are not held back.
    void search(const std::string& name) {
        client().startRoutine(client().checkTranslator(name));
        step(5);
    }

    static std::vector<std::string> labels() {
        std::vector<std::string> all;
        for (const auto& entry : popUp().citiesContainer) all.push_back(entry.label);
        return all;
    }
};

TEST_F(CitySearch, TriesTheCachedAnswersBeforeTheServer) {
    WendraxManager::_locSet = "en-GB";
    Preferences::searchTowns = true;
    search("Łódź/&");
    // The typed name in lower case and then percent-encoded as UTF-8, so the capital letter
    // becomes %C5%82. The slash and the ampersand are encoded as well, or they would split the
    // path and the query.
    const std::string name = "%C5%82%C3%B3d%C5%BA%2F%26";
    EXPECT_THAT(web->asked,
                ElementsAre("HEAD " + kCdn + "translatorDataTowns/en/" + name + ".xml",
                            "HEAD " + kStorage + "translatorDataTowns/en/" + name + ".xml",
                            "GET " + kServer + "/translator?cityname=" + name + "&lang=en&towns=yes"));

    // With American English and without towns, the cached answer lies in another folder and has no
    // language part. It is found there, and its error 2 becomes the message about an unplayable
    // city.
    WendraxManager::_locSet = "en-US";
    Preferences::searchTowns = false;
    web->files[kCdn + "translatorData/oslo.xml"] = "<osm><error>2</error></osm>";
    search("Oslo");
    EXPECT_TRUE(isShowing("popup.message.unplayableCity"));
}

TEST_F(CitySearch, ListsNamesakesAndDownloadsTheChosenOne) {
    // The three hits test how a label is built. The comma is dropped from 175,535, "few" is no
    // number and is left out, and is_in stands in for a missing country. The name keeps the
    // spelling that was typed, although the request uses lower case.
    answer("salem", cityXml("1", {{"population", "175,535"}, {"country", "USA"}, {"region", "Oregon"}}) +
                        cityXml("2", {{"region", "Tamil Nadu"}, {"is_in", "India"}}) +
                        cityXml("3", {{"population", "few"}}));
    hostCity(kCdn, "2");
    search("SaLem");
    EXPECT_THAT(labels(), ElementsAre("SaLem, population: 175535, USA, Oregon", "SaLem, India", "SaLem"));
    EXPECT_FALSE(overlay().loader);

    // Entries count from 0, so this picks the city with id 2, the only one that is hosted.
    popUp().chooseEntry(1);
    step(5);
    EXPECT_FALSE(popUp().alertPanel);
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored("2"));
}

TEST_F(CitySearch, ASuggestionIsSearchedAndASingleHitDownloadedOnce) {
    // Error 1 comes with suggestions. Choosing one starts a new search, here for "oslo", whose
    // single hit is downloaded without a further question.
    answer("olso", R"(<error>1</error><sug name="Olsztyn"/><sug name="Oslo"/>)");
    answer("oslo", cityXml("7"));
    hostCity(kCdn, "7");
    search("olso");
    EXPECT_THAT(labels(), ElementsAre("Olsztyn", "Oslo"));
    popUp().chooseEntry(1);
    step(10);
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored("7"));

    // The city is stored by now, so the same hit leads to a question. The menu gets a preview but
    // no second "add 7".
    search("Oslo");
    EXPECT_TRUE(isShowing("popup.message.re_map", "Oslo"));
    EXPECT_FALSE(overlay().loader);
    EXPECT_THAT(menu.calls, ElementsAre("add 7", "refresh 7", "preview 7"));
}

TEST_F(CitySearch, AHitWithThePlaceholderIdClosesTheOverlay) {
    // The id 0 stands for no city, so the hit must end in a message and not in a download.
    answer("oslo", cityXml("0"));
    search("oslo");
    step(10);
    EXPECT_TRUE(isShowing("popup.message.no_connection"));
    EXPECT_FALSE(overlay().loader);
}

TEST_F(CitySearch, AMarkedLabelFlashesThreeTimes) {
    const auto label = std::make_shared<MarkedLabel>();
    client().startRoutine(MapDownloader::markLabel(label, 0.5f));
    std::string states;
    // The samples fall at 0.25, 0.75, 1.25 seconds and so on, a quarter second away from each
    // change. Highlights appear at 0.25, 1.25 and 2.25, and the last two samples show that the
    // flashing has ended.
    runFor(0.25f);  // looks in the middle of each state
    for (int halfSecond = 0; halfSecond < 8; ++halfSecond) {
        states += label->animationState == "Highlighted" ? 'H' : 'N';
        runFor(0.5f);
    }
    EXPECT_EQ(states, "HNHNHNNN");
}

TEST_F(CitySearch, OffersToSearchTownsOnlyOnce) {
    answer("elm", "<error>0</error>");
    // The wider search finds nothing either. It must end with the plain message, because offering
    // towns again would go round in circles.
    answer("elm&towns=yes", "<error>0</error>");
    search("elm");
    ASSERT_TRUE(isShowing("popup.message.no_citiesSearchTowns"));
    popUp().press(Button::Confirm);
    step(5);
    EXPECT_TRUE(isShowing("popup.message.no_citiesFound"));
    // The player's consent is kept in the stored preferences, and the menu's tick follows it.
    EXPECT_TRUE(Engine::prefs().getSwitch("searchTowns"));
    EXPECT_THAT(menu.calls, ElementsAre("tick towns"));
}

TEST_F(CitySearch, ARefusedAnswerSwitchesServersButALateOneDoesNot) {
    // The answer is held, not refused. The search gives up between 4.5 and 5.5 seconds after its
    // first five frames and keeps the same server.
    web->held[kServer + "/translator?cityname=late"] = 0;
    search("late");
    runFor(4.5f);
    EXPECT_TRUE(overlay().loader);
    runFor(1);
    EXPECT_TRUE(isShowing("popup.message.no_connection"));
    EXPECT_EQ(MapServerSettings::serviceAddr, kServer);

    // Nothing is hosted under this name, so the request is refused. Each refusal changes to the
    // other server, and the storage address moves with it, so a second one leads back to the
    // start.
    search("absent");
    EXPECT_EQ(MapServerSettings::serviceAddr, "http://spare/server");
    EXPECT_EQ(client().storageAddr, "http://spare/dospelinmaps/");
    search("absent");
    EXPECT_EQ(MapServerSettings::serviceAddr, kServer);
    EXPECT_EQ(client().storageAddr, "http://main/dospelinmaps/");
}

TEST_F(CitySearch, AMalformedAnswerOrALostNetworkClosesTheOverlay) {
    web->isOnline = false;
    for (const std::string& content :
         {std::string("<city>"), std::string(), std::string("<error>255</error>"), cityXml("7")}) {
        // Clears the message of the round before, which has the same text and would hide a missing
        // one.
        popUp().hidePopUp();
        answer("oslo", content);
        search("oslo");
        EXPECT_TRUE(isShowing("popup.message.no_connection")) << content;
        EXPECT_FALSE(overlay().loader) << content;
    }
}

TEST_F(CitySearch, ACityIsNamedInThePlayersLanguageWherePossible) {
    const std::string all = cityXml("5", {{"name", "Wien"}, {"name:en", "Vienna"}, {"name:pl", "Wiedeń"}});
    const std::string plain = cityXml("5", {{"name", "Wien"}, {"country", "Austria"}, {"population", "9"}});
    // The player's language comes first, then English, then the plain name. German has no name of
    // its own in the first answer and gets "Vienna"; the second answer has only "Wien".
    for (const auto& [locale, xml, name] : {std::tuple("pl-PL", all, "Wiedeń"),
                                            {"en-US", all, "Vienna"},
                                            {"de-DE", all, "Vienna"},
                                            {"de-DE", plain, "Wien"}}) {
        WendraxManager::_locSet = locale;
        EXPECT_EQ(getCityInfo(xml, "popup.message.re_map")->name, name) << locale;
    }
    EXPECT_THAT(getCityInfo(plain, "popup.message.re_map")->message,
                HasSubstr("Wien, Austria, population 9"));
    EXPECT_FALSE(getCityInfo(cityXml("5", {{"population", "9,000"}}), "popup.message.re_map"));
}

class Locating : public MapClientTest {
protected:
    // The locator is bound to the object that holds it, so it needs a scene object as its owner
    // and lives as long as that object.
    struct Menu : Engine::SceneObject {
        CityLocator locator{*this};
    };

    // The answer for the network address is ready in both tests. Whether it is asked for shows
    // which way the locator went.
    Locating() { web->files[kServer + "/ip2"] = cityXml("7", {{"name", "Oslo"}, {"country", "Norway"}}); }

    static void openMenu() { Engine::scene().create<Menu>().locator.checkIsFirstRun(); }
};

TEST_F(Locating, OffersTheCityAtTheDevicesPositionOnce) {
    location->position = {59.9, 10.75};
    web->files["http://main/MapServer5.3/locate?lat=59.9&lon=10.75"] = web->files[kServer + "/ip2"];
    hostCity(kCdn, "7");
    // The locator waits until the menu has content, so nothing is asked before that.
    menu.hasContent = false;
    openMenu();
    step(5);
    EXPECT_THAT(web->asked, IsEmpty());

    menu.hasContent = true;
    step(5);
    ASSERT_TRUE(isShowing("popup.message.determinedCity", "Oslo"));
    // One request means that the position was enough and the network address was not tried. The
    // location service is stopped once it has given its answer.
    EXPECT_EQ(web->asked.size(), 1u);
    EXPECT_FALSE(location->isStarted);
    EXPECT_TRUE(CityLocator::isFirstRunNotificationsEnabled);

    popUp().press(Button::Confirm);
    step(5);
    // Closes the tip that stays open after a download, before the final state is read.
    overlay().changeTipStateOn(false);
    step(2);
    EXPECT_THAT(menu.calls, ElementsAre("open free game", "add 7", "refresh 7"));
    EXPECT_FALSE(CityLocator::isFirstRunNotificationsEnabled);
}

TEST_F(Locating, FallsBackOnTheNetworkAddressAndPassesOverAStoredCity) {
    GridTown::install("7");
    openMenu();
    // No position is set here. The locator waits for one between 2.5 and 3.5 seconds before it
    // falls back on the network address.
    runFor(2.5f);
    EXPECT_THAT(web->asked, IsEmpty());
    runFor(1);
    EXPECT_THAT(web->asked, ElementsAre("GET " + kServer + "/ip2"));
    // The city found is already stored, so there is nothing to offer, and the first run ends
    // without a window.
    EXPECT_FALSE(popUp().alertPanel);
    EXPECT_TRUE(wasLogged("IPCITY 'Oslo'"));
    EXPECT_FALSE(CityLocator::isFirstRunNotificationsEnabled);
}

}  // namespace
}  // namespace Tovrane::Testing
