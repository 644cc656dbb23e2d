// A picture of the game's file table as it will be written into the asset folder.
#pragma once

#include <vector>

#include "canvas.hpp"
#include "window/data_files.hpp"

namespace bublarium::pictures {

struct Picture {
    DataFile file;
    Canvas canvas;
};

using PictureSet = std::vector<Picture>;

}  // namespace bublarium::pictures
