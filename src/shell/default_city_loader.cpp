/*
 * Makes sure the default city is stored, then enters the game with it, or else offers a retry or
 * quitting.
 */
#include "shell/default_city_loader.hpp"

#include "citymap/client/map_downloader.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/runtime.hpp"

namespace Tovrane {

Routine DefaultCityLoader::load() {
    const std::string id = Preferences::kDefaultCityId;
    if (!MapDownloader::isMapFileStored(id)) co_await MapDownloader::instance->GetCity(id, "Kapolei");

    // The file itself is looked for again, so a failed and an aborted download end up in the same
    // box.
    if (MapDownloader::isMapFileStored(id)) {
        Preferences::cityID = id;
        Engine::scene().load("Game");
        co_return;
    }
    TipManager::instance->changeTipStateOn(false);
    // The first choice calls `start`, which begins a new routine from the top.
    PopUpManager::instance->displayPopUp(
        WendraxManager::Get("popup.message.no_defaultCity"), {}, [this] { start(); },
        [] { Engine::runtime().quit(); }, true);
}

}  // namespace Tovrane
