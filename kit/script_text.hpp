// Inputs written out as a script file's lines, one `script_line` each.
#pragma once

#include <string>
#include <vector>

#include "game/input_script.hpp"

namespace bublarium::kit {

inline std::string script_text(const std::vector<ScriptInput>& inputs) {
    std::string text;
    for (const ScriptInput& input : inputs) text += script_line(input) + "\n";
    return text;
}

}  // namespace bublarium::kit
