#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovrane::Engine {

/// Reads PNG and JPEG pictures. Without an adapter nothing is a picture.
class PicturesPort {
public:
    struct Size {
        int width = 0;
        int height = 0;

        bool operator==(const Size&) const = default;
    };

    virtual ~PicturesPort() = default;

    /// Nothing when the bytes are not a picture. Cheap: the pixels are not decoded.
    virtual std::optional<Size> sizeOf(std::string_view /*encoded*/) const { return std::nullopt; }

    /// The picture stretched smoothly to `size`, as a PNG file's bytes; nothing when it cannot be decoded.
    virtual std::optional<std::string> toPng(std::string_view /*encoded*/, Size /*size*/) const {
        return std::nullopt;
    }
};

const PicturesPort& pictures();

}  // namespace Tovrane::Engine
