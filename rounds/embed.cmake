# cmake -DINPUT=FILE -DOUTPUT=SOURCE -DHEADER=HEADER -DFUNCTION=NAME -P embed.cmake
# Writes a C++ source whose function NAME (declared in HEADER) gives the file's bytes, so that the game
# needs no such file at run time: the built-in round pack, the Polish catalogue.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 24 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Made by rounds/embed.cmake from ${name}; edit that file instead.
#include \"${HEADER}\"

namespace bublarium {
namespace {

constexpr unsigned char bytes[] = {
    ${bytes}
};

}  // namespace

std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(bytes), sizeof bytes}; }

}  // namespace bublarium
")
