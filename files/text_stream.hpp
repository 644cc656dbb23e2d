// Text already read, taken as a stream without the copy a string stream makes: a replay or a script may be
// tens of megabytes.
#pragma once

#include <istream>
#include <streambuf>
#include <string_view>

namespace bublarium {

class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(std::string_view text) {
        // The get area is only read from.
        char* const start = const_cast<char*>(text.data());
        setg(start, start, start + text.size());
    }
};

// Reads `text`, which must outlive it; the buffer is a base before the stream so that it is made first.
class TextStream : private TextBuffer, public std::istream {
public:
    explicit TextStream(std::string_view text) : TextBuffer(text), std::istream(static_cast<TextBuffer*>(this)) {}
};

}  // namespace bublarium
