// A named picture as it will be written into the asset folder.
#pragma once

#include <string>
#include <vector>

#include "canvas.hpp"

namespace bublarium::pictures {

struct Picture {
    std::string file;
    Canvas canvas;
};

using PictureSet = std::vector<Picture>;

}  // namespace bublarium::pictures
