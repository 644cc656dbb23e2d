#include "window/display_check.hpp"

#include <cstdlib>

#include <X11/Xlib.h>

namespace bublarium {

std::string missing_display() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return "no X display (DISPLAY is not set)";
    }
    // Left open for the life of the program: an X server resets when its last client leaves, and
    // the window opened next could meet it in the middle of that and abort.
    static Display* const display = XOpenDisplay(name);
    if (display == nullptr) {
        return std::string("cannot open the X display \"") + name + "\"";
    }
    return {};
}

}  // namespace bublarium
