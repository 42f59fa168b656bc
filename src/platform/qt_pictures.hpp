/*
 * Picture measuring and PNG conversion through Qt, with an empty result for undecodable data.
 */
#pragma once

#include "engine/pictures.hpp"

namespace Tovrane {

class QtPictures : public Engine::PicturesPort {
public:
    std::optional<Size> sizeOf(std::string_view encoded) const override;
    std::optional<std::string> toPng(std::string_view encoded, Size size) const override;
};

}  // namespace Tovrane
