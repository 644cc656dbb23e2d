// The folder a tool writes its results into, made before the work that fills it starts, so that a name
// that cannot be one is said at once rather than after hours of play.
#pragma once

#include <string>

namespace bublarium {

// Makes `folder` and the folders above it when missing. Empty when it is a folder now; otherwise why not.
std::string make_output_folder(const std::string& folder);

}  // namespace bublarium
