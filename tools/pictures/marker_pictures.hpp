// Pictures with transparency: the cannon, the landing marker and the bounce marker.
#pragma once

#include "picture_set.hpp"

namespace bublarium::pictures {

PictureSet marker_pictures();

}  // namespace bublarium::pictures
