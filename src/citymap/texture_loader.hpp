#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Tovrane {

/// The names are part of the file names.
enum class TextureType { BCG, BCGsmall, BCGbig };

/// A picture file that can be shown. The pixels are the screens' business.
struct Texture {
    std::filesystem::path path;
    int width = 0;
    int height = 0;
};

/// Finds and opens a stored city's background pictures.
namespace TextureLoader {

/// The picture of that kind, whatever its extension; empty when there is none.
std::filesystem::path getTexturePath(std::string_view cityId, TextureType textureType);

/// Nothing, with a warning, when the file is missing or is no PNG or JPEG picture.
std::optional<Texture> LoadJPG(const std::filesystem::path& filePath);
/// The same for a picture that must be there: failing is an error.
std::optional<Texture> LoadSpriteFromTexture(const std::filesystem::path& filePath);

/// Remakes the city's small picture from its main one.
void resizeAndSave(std::string_view cityId);

}  // namespace TextureLoader
}  // namespace Tovrane
