/*
 * Finds a city's pictures in the maps folder by name and checks that they can be decoded. A
 * Texture carries only the path and the size, so resizeAndSave reads the main picture a second
 * time to scale it. Files that are missing or cannot be read end as an empty result and a log
 * entry.
 */
#include "citymap/texture_loader.hpp"

#include "citymap/map_files.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/pictures.hpp"

#include <array>

namespace Tovrane::TextureLoader {
namespace {

constexpr Engine::PicturesPort::Size kSmallPictureSize{1024, 1024};

std::string fileStem(std::string_view cityId, TextureType textureType) {
    // In the order of TextureType, whose value is the index.
    constexpr std::array kNames{"BCG", "BCGsmall", "BCGbig"};
    return std::string(cityId) + kNames[static_cast<std::size_t>(textureType)];
}

}  // namespace

std::filesystem::path getTexturePath(std::string_view cityId, TextureType textureType) {
    const std::string stem = fileStem(cityId, textureType);
    for (const auto& file : Files::list(mapsFolder())) {
        // The whole stem must match, so a search for the main picture does not return the small or
        // big one.
        if (file.has_extension() && file.stem() == stem) return file;
    }
    return {};
}

std::optional<Texture> LoadJPG(const std::filesystem::path& filePath) {
    try {
        if (Files::exists(filePath)) {
            if (const auto size = Engine::pictures().sizeOf(Files::read(filePath))) {
                return Texture{filePath, size->width, size->height};
            }
        }
    } catch (const Files::Error& error) {
        Log::warning(error.what());
    }
    Log::warning("no texture at {}", filePath.string());
    return std::nullopt;
}

std::optional<Texture> LoadSpriteFromTexture(const std::filesystem::path& filePath) {
    auto texture = LoadJPG(filePath);
    if (!texture) Log::error("LoadJPG {}", filePath.string());
    return texture;
}

void resizeAndSave(std::string_view cityId) {
    const auto main = LoadJPG(getTexturePath(cityId, TextureType::BCG));
    const auto small =
        main ? Engine::pictures().toPng(Files::read(main->path), kSmallPictureSize) : std::nullopt;
    if (!small) {
        Log::info("not loaded?");
        return;
    }
    // A small picture already there is overwritten under its own name, so no second file with the
    // same stem appears.
    const auto present = getTexturePath(cityId, TextureType::BCGsmall);
    Files::write(
        present.empty() ? mapsFolder() / (fileStem(cityId, TextureType::BCGsmall) + ".png") : present,
        *small);
    Log::info("saved");
}

}  // namespace Tovrane::TextureLoader
