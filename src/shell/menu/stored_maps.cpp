/*
 * Looks after the map files that lie in one folder, where a city's id is the start of the names of
 * its map and pictures. The list of cities is read from that folder on each call, so there is no
 * index to keep in step. A free game is tied to the map it was played on, so deleting or replacing
 * a map removes that game as well.
 */
#include "shell/menu/stored_maps.hpp"

#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

#include "citymap/client/map_downloader.hpp"
#include "citymap/map_files.hpp"
#include "citymap/texture_loader.hpp"
#include "core/model/game_content.hpp"
#include "core/model/save_paths.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/files.hpp"

namespace Tovrane::StoredMaps {

std::vector<std::string> ids() {
    std::vector<std::string> found;
    for (const auto& file : Files::list(mapsFolder())) {
        // Pictures share the folder, so only the .xml file makes a city count as stored.
        if (file.extension() == ".xml" && Files::isSafeId(file.stem().string())) found.push_back(file.stem());
    }
    return found;
}

std::string mapCredit(const std::string& cityId) {
    const auto picture = TextureLoader::getTexturePath(cityId, TextureType::BCGsmall);
    if (picture.empty()) return {};
    // The text that pictures keep for their copyright.
    return QImageReader(QString::fromStdString(picture.string()))
        .text(QStringLiteral("Copyright"))
        .toStdString();
}

bool isOutatedMap(const std::string& cityId) {
    QFile file(QString::fromStdString(mapFilePath(cityId)));
    if (!file.open(QIODevice::ReadOnly)) return true;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"node") {
            // The first "node" element decides, so the rest of a large map is not read. A file
            // that breaks off or is malformed before it leaves the loop and counts as outdated.
            return xml.attributes().value("version").toString().toStdString() !=
                   MapServerSettings::serviceVer;
        }
    }
    return true;
}

void deleteMapFiles(const std::string& cityId) {
    for (const auto& file : Files::list(mapsFolder())) {
        const std::string name = file.filename();
        // The dot and "BCG" keep ids apart that begin alike: deleting "12" takes "12.xml" but
        // leaves "123.xml".
        if (name.starts_with(cityId + ".") || name.starts_with(cityId + "BCG")) std::filesystem::remove(file);
    }
    std::filesystem::remove(SavePaths::freeGame(cityId));
}

Routine updateMap(std::string cityId) {
    const std::string name = GameContent::getLocalizedName(cityId).value_or(cityId);
    const auto storedAt = std::filesystem::last_write_time(mapFilePath(cityId));
    co_await MapDownloader::instance->GetCity(cityId, name);
    // The file's time tells whether the download put a new map in place; if it is unchanged, the
    // free game still fits and is kept.
    const bool replaced = std::filesystem::last_write_time(mapFilePath(cityId)) != storedAt;
    if (replaced) std::filesystem::remove(SavePaths::freeGame(cityId));
}

bool offerUpdateIfOutdated(const std::string& cityId) {
    if (!isOutatedMap(cityId)) return false;
    PopUpManager::instance->displayPopUp(
        WendraxManager::Get("popup.message.outdatedMap"),
        [cityId] { MapDownloader::instance->startRoutine(updateMap(cityId)); }, Action([] {}));
    // This returns while the question is still open, so the caller must not go on to start the old
    // map.
    return true;
}

}  // namespace Tovrane::StoredMaps
