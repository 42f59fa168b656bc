/*
 * Turns a city's source into named files in memory, then puts them on disk in two passes. The
 * layout comes first because both the pictures and the map file are made from it. Writing is a
 * separate call, so a build that throws has touched no folder.
 */
#include "mapservice/builder/city_builder.hpp"

#include "engine/files.hpp"
#include "mapservice/builder/map_pictures.hpp"

#include <fmt/format.h>

#include <fstream>

namespace Tovrane::MapService {

namespace fs = std::filesystem;

CityFiles buildCity(const CitySource& source, const CityPlan& plan, int pictureSize,
                    const Progress& progress) {
    // The id begins every file name, so it is checked before any work is done: "abc" gives
    // abcBCG.png and abc.xml.
    if (!Files::isSafeId(plan.city.id)) {
        throw BuildError(R"(an id consists of ASCII letters, digits, "_" and "-")");
    }
    const auto announce = [&](std::string_view step) {
        if (progress) progress(step);
    };
    announce(fmt::format("Connecting {} roads", source.roads.size()));
    const MapLayout map = MapLayout::make(source, plan);
    CityFiles city{plan.city.id, {}};
    if (pictureSize > 0) {
        announce(fmt::format("Drawing {:.1f} km square: {} road nodes, {:.0f} km of road, level {}",
                             map.box.widthInMetres() / 1000, map.network.nodes.size(),
                             map.network.lengthInMetres() / 1000, map.level));
        MapPictures pictures = drawPictures(source, map, pictureSize);
        city.files.push_back({"BCG.png", std::move(pictures.main)});
        city.files.push_back({"BCGbig.png", std::move(pictures.surroundings)});
        city.files.push_back({"BCGsmall.png", std::move(pictures.preview)});
    }
    city.files.push_back({".xml", map.toXml()});
    return city;
}

void CityFiles::writeTo(const fs::path& folder) const {
    const auto staged = [&](const File& file) { return folder / (id + file.suffix + ".part"); };
    bool folderIsNew = false;
    try {
        folderIsNew = fs::create_directories(folder);
        for (const File& file : files) {
            std::ofstream out(staged(file), std::ios::binary);
            out << file.bytes;
            // Closing flushes the buffer, so a write that fails only then still shows in the
            // stream's state tested next.
            out.close();
            if (!out) throw std::system_error(errno, std::generic_category());
        }
        // Starts only when every file is written in full, so a failed write leaves no partial file
        // under a final name.
        for (const File& file : files) fs::rename(staged(file), folder / (id + file.suffix));
    } catch (const std::system_error& error) {
        std::error_code ignored;
        for (const File& file : files) fs::remove(staged(file), ignored);
        // Only a folder that this call created is removed whole; in an older one just the staged
        // files go.
        if (folderIsNew) fs::remove_all(folder, ignored);
        throw BuildError(fmt::format("cannot write to {}: {}", folder.string(), error.code().message()));
    }
}

}  // namespace Tovrane::MapService
