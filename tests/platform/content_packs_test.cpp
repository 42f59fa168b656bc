/*
 * Calls the steps of the content managers one at a time: loading and deleting packs, writing a
 * download to disk, copying shipped maps and showing a content pop-up. The fixture creates the
 * services and the pack manager but starts no load, so a test stores the files it needs and then
 * drives the routines itself. Routines advance only with the engine's frames, which is why run
 * starts one and then steps before anything is checked.
 */
#include "campaign/achievement_manager.hpp"
#include "core/content/asset_dlc_manager.hpp"
#include "core/content/external_assets_manager.hpp"
#include "core/content/notification_helper.hpp"
#include "core/content/to_file_download_handler.hpp"
#include "core/services/pop_up_manager.hpp"
#include "engine/files.hpp"
#include "engine/scene.hpp"
#include "support/game_test.hpp"
#include "support/zip_file.hpp"

namespace Tovrane::Testing {
namespace {

/// The content managers without a content load, so that each step can be called by itself.
class ContentPacks : public GameTest {
protected:
    ContentPacks() {
        createServices();
        Engine::scene().create<AchievementManager>();
        packs = &Engine::scene().create<AssetDLCManager>();
    }

    static std::filesystem::path stored(const std::string& name) {
        return Engine::paths().persistent / "Bundles" / "DLC" / name;
    }

    /// The archive that the build made, in place of a download.
    static void storeBuilt(const BundleDLC& pack) {
        Files::write(stored(pack.name), Files::read(Engine::paths().assets / "Bundles" / "DLC" / pack.name));
    }

    // Two frames are enough for the routines used here. A routine that needs more would still be
    // unfinished when the checks run.
    void run(Routine routine) {
        packs->startRoutine(std::move(routine));
        step(2);
    }

    // The scene owns the manager; this is only a way to reach it.
    AssetDLCManager* packs = nullptr;
};

TEST_F(ContentPacks, APackIsLoadedOnceAndAnsweredForInTheOrderOfLoading) {
    storeBuilt(packs->ostmereDLC);
    storeBuilt(packs->trennhalDLC);
    // The second asks while the first is under way.
    packs->startRoutine(packs->loadBundle(packs->trennhalDLC));
    // Neither routine has been stepped to its end yet, so this request meets a pack that is still
    // loading.
    packs->startRoutine(packs->loadBundle(packs->trennhalDLC));
    EXPECT_TRUE(wasLogged("[DLC Asset Bundle] not found"));
    step(2);
    run(packs->loadBundle(packs->ostmereDLC));
    // The list must hold exactly these two in this order. Had the double request loaded the pack
    // twice, trennhal would appear a second time.
    ASSERT_THAT(packs->bundles, testing::ElementsAre(&packs->trennhalDLC, &packs->ostmereDLC));
    EXPECT_FALSE(packs->trennhalDLC.isOnLoad || packs->ostmereDLC.isOnLoad);

    // Both hold the same name: the pack loaded first answers.
    writeZip(home.path() / "o", {{"shared.xml", "ostmere"}});
    writeZip(home.path() / "t", {{"shared.xml", "trennhal"}});
    // The archives are swapped inside the packs. The list holds pointers to the packs, so the
    // order of loading, trennhal before ostmere, stays as it was.
    packs->ostmereDLC.assetBundle = std::make_unique<Engine::Archive>(home.path() / "o");
    packs->trennhalDLC.assetBundle = std::make_unique<Engine::Archive>(home.path() / "t");
    EXPECT_EQ(packs->getText("shared"), "trennhal");

    // Deleting a pack removes its file and also takes it off the list, so the next pack in order
    // answers for the shared name. Once ostmere is gone too, the name is no longer found.
    packs->deleteLocalAssetBundle(packs->trennhalDLC.name);
    EXPECT_FALSE(Files::exists(stored(packs->trennhalDLC.name)));
    EXPECT_THAT(packs->bundles, testing::ElementsAre(&packs->ostmereDLC));
    EXPECT_EQ(packs->getText("shared"), "ostmere");
    packs->deleteLocalAssetBundle(packs->ostmereDLC.name);
    EXPECT_FALSE(packs->isAssetExist("shared"));
}

TEST_F(ContentPacks, ADownloadIsWrittenInBlocksOfTheReceiveBuffer) {
    ToFileDownloadHandler handler(home.path() / "pack", 4);
    // Ten bytes through a buffer of 4 make blocks of 4, 4 and 2, hence 3. An empty piece makes
    // none.
    EXPECT_EQ(handler.receive("0123456789"), 3u);
    EXPECT_EQ(handler.receive(""), 0u);
    // The handler is still alive when the file is read, so this call, not the destructor, has to
    // bring the last bytes to disk.
    handler.CompleteContent();
    EXPECT_EQ(Files::read(home.path() / "pack"), "0123456789");
}

TEST_F(ContentPacks, AShippedMapIsCopiedOnceAndAMissingOneOnlyLogged) {
    const std::filesystem::path shipped = home.path() / "shipped";
    const std::filesystem::path maps = Engine::paths().persistent / "Maps";
    Files::write(shipped / "7.xml", "<osm/>");
    run(ExternalAssetsManager::getMapsContent(shipped, "7.xml"));
    EXPECT_EQ(Files::read(maps / "7.xml"), "<osm/>");
    EXPECT_TRUE(wasLogged("Copying completed!") && wasLogged("Copying file 7.xml succed!"));

    // The shipped file now differs from the stored one, so a second copy would be noticed by its
    // content.
    Files::write(shipped / "7.xml", "<newer/>");
    run(ExternalAssetsManager::getMapsContent(shipped, "7.xml"));
    EXPECT_EQ(Files::read(maps / "7.xml"), "<osm/>") << "a stored map stays";

    run(ExternalAssetsManager::getMapsContent(shipped, "8.xml"));
    EXPECT_TRUE(wasLogged("Streaming Assets Loading Error= ") && wasLogged("Copying file 8.xml succed!"));
    EXPECT_FALSE(Files::exists(maps / "8.xml"));

    // Taken literally, this name leads from Maps up to its parent folder, which is the place
    // checked next.
    run(ExternalAssetsManager::getMapsContent(shipped, "../7.xml"));
    EXPECT_FALSE(Files::exists(Engine::paths().persistent / "7.xml"));
}

TEST_F(ContentPacks, AContentPopupShowsItsThirdChoiceOnlyWhenItHasOne) {
    int chosen = 0;
    NotificationHelper::displayPopup("?", "A", {}, "B", {});
    EXPECT_FALSE(PopUpManager::instance->button(PopUpManager::Button::C).shown);
    // The third caption and action are optional arguments; passing them is what makes button C
    // appear.
    NotificationHelper::displayPopup("?", "A", {}, "B", {}, "C", [&] { ++chosen; });
    ASSERT_TRUE(PopUpManager::instance->button(PopUpManager::Button::C).shown);
    EXPECT_EQ(PopUpManager::instance->button(PopUpManager::Button::C).caption, "C");
    PopUpManager::instance->press(PopUpManager::Button::C);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(PopUpManager::instance->alertPanel);
    // The flag stays set after the pop-up has been closed by the press.
    EXPECT_TRUE(NotificationHelper::isError);
}

}  // namespace
}  // namespace Tovrane::Testing
