#include "window/display_check.hpp"

#include <cstdlib>

#include <X11/Xlib.h>

namespace bublarium {

std::string missing_display() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return "no X display (DISPLAY is not set)";
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        return std::string("cannot open the X display \"") + name + "\"";
    }
    XCloseDisplay(display);
    return {};
}

}  // namespace bublarium
