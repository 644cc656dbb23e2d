// The play field: background, ceiling plate, wall bars and the bar of the loss line.
#pragma once

#include "picture_set.hpp"

namespace bublarium::pictures {

PictureSet scene_pictures();

}  // namespace bublarium::pictures
