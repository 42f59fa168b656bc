#pragma once

#include "mapservice/builder/city_builder.hpp"

namespace Tovrane::MapService {

/// An extract to make a city of. What is left empty follows from the file's name and content.
struct ExtractOrder {
    std::filesystem::path file;
    std::string id;
    std::string name;
    std::optional<GeoBox> box;
};

/// A name reduced to what tells cities apart: "São Paulo" and "sao_paulo" both give "sao-paulo".
std::string slugOf(std::string_view name);

/// The id and name that an extract's file name stands for: those of the campaign city that it is named
/// after, otherwise its own ("new-haven.osm.pbf" is "new-haven", New Haven).
Settlement cityNamedBy(const std::filesystem::path& extract);

CityFiles buildFromExtract(const ExtractOrder& order, int pictureSize = kPictureSize,
                           const Progress& progress = {});

}  // namespace Tovrane::MapService
