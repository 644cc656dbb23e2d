// The plain ball pictures kula1..kula7: five colours, the lost-board ball and the sinking ball.
#pragma once

#include "picture_set.hpp"

namespace bublarium::pictures {

PictureSet ball_pictures();

}  // namespace bublarium::pictures
