# cmake -DINPUT=PACK -DOUTPUT=SOURCE -P embed.cmake
# Writes a C++ source holding the pack's text as bytes, so that the game needs no round file at run time.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 24 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Made by rounds/embed.cmake from rounds/${name}; edit that file instead.
#include \"board/built_in_pack_text.hpp\"

namespace bublarium {
namespace {

constexpr unsigned char text[] = {
    ${bytes}
};

}  // namespace

std::string_view built_in_pack_text() { return {reinterpret_cast<const char*>(text), sizeof text}; }

}  // namespace bublarium
")
