/*
 * Replaces picture decoding with text parsing: sizeOf reads two numbers, and toPng answers in the
 * same form, so its result can be measured again.
 */
#pragma once

#include "engine/pictures.hpp"

#include <sstream>

namespace Tovrane::Testing {

/// Here a picture is the text "WIDTH HEIGHT".
class FakePictures : public Engine::PicturesPort {
public:
    std::optional<Size> sizeOf(std::string_view encoded) const override {
        Size size;
        std::istringstream text{std::string(encoded)};
        return text >> size.width >> size.height ? std::optional(size) : std::nullopt;
    }

    // The source's own size only decides validity; the result holds the requested one.
    std::optional<std::string> toPng(std::string_view encoded, Size size) const override {
        if (!sizeOf(encoded)) return std::nullopt;
        return std::to_string(size.width) + " " + std::to_string(size.height);
    }
};

}  // namespace Tovrane::Testing
