// Text from a stranger's file, made safe to show: a terminal or a window title takes control characters
// as commands (an escape sequence can retitle or rewrite a terminal) and an endless line as a fault.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bublarium {

// Room for the longest path a system takes and a sentence about it: a message line, on the terminal or in
// the window, is never longer.
constexpr std::size_t longest_message = 8 * 1024;

// `text` with every control character (C0, DEL, C1) and every byte that is not UTF-8 made '?', and cut
// to at most `most_bytes` between characters, "..." marking the cut.
std::string printable_text(std::string_view text, std::size_t most_bytes = longest_message);

}  // namespace bublarium
