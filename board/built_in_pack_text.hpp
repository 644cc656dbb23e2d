// The text of the built-in round pack, rounds/bublarium.txt, compiled into the game by the build.
#pragma once

#include <string_view>

namespace bublarium {

// Where the text comes from, for messages about it.
constexpr const char* built_in_pack_file = "rounds/bublarium.txt";

std::string_view built_in_pack_text();

}  // namespace bublarium
