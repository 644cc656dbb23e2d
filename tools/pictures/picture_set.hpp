// A picture of the game's file table as it will be written into the asset folder.
#pragma once

#include <string>
#include <vector>

#include "canvas.hpp"
#include "screens/data_files.hpp"

namespace bublarium::pictures {

struct PictureFile {
    DataFile file;
    Canvas canvas;
};

using PictureSet = std::vector<PictureFile>;

// A picture outside the game's file table (the desktop icon), by its path under the folder it goes into.
struct IconFile {
    std::string path;
    Canvas canvas;
};

}  // namespace bublarium::pictures
