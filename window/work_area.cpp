#include "window/work_area.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <SFML/Window/VideoMode.hpp>

namespace bublarium {
namespace {

// _NET_WORKAREA holds x, y, width and height for each desktop in turn.
constexpr unsigned long area_values = 4;

// The values of a CARDINAL property of the root window, as longs, or none.
class RootCardinals {
public:
    RootCardinals(Display* display, const char* name) {
        const Atom property = XInternAtom(display, name, True);
        Atom type = None;
        int format = 0;
        unsigned long after = 0;
        if (property == None ||
            XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_CARDINAL, &type,
                               &format, &count_, &after, &data_) != Success ||
            type != XA_CARDINAL || format != 32) {
            count_ = 0;
        }
    }
    RootCardinals(const RootCardinals&) = delete;
    RootCardinals& operator=(const RootCardinals&) = delete;
    ~RootCardinals() {
        if (data_ != nullptr) XFree(data_);
    }

    unsigned long count() const { return count_; }
    // Format 32 comes as longs, whatever their width.
    long at(unsigned long n) const { return reinterpret_cast<const long*>(data_)[n]; }

private:
    unsigned char* data_ = nullptr;
    unsigned long count_ = 0;
};

}  // namespace

sf::IntRect work_area() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::IntRect screen(0, 0, static_cast<int>(desktop.width), static_cast<int>(desktop.height));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return screen;
    sf::IntRect area = screen;
    {
        const RootCardinals current(display, "_NET_CURRENT_DESKTOP");
        const RootCardinals areas(display, "_NET_WORKAREA");
        const unsigned long desktop_index = current.count() == 1 ? static_cast<unsigned long>(current.at(0)) : 0;
        const unsigned long first = desktop_index * area_values;
        if (first + area_values <= areas.count()) {
            const sf::IntRect said(static_cast<int>(areas.at(first)), static_cast<int>(areas.at(first + 1)),
                                   static_cast<int>(areas.at(first + 2)), static_cast<int>(areas.at(first + 3)));
            // Only an area within the screen, and not empty, is taken.
            sf::IntRect within;
            if (said.width > 0 && said.height > 0 && screen.intersects(said, within) && within == said) area = said;
        }
    }
    XCloseDisplay(display);
    return area;
}

}  // namespace bublarium
