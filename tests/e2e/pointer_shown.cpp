// pointer_shown: prints "shown" when the mouse pointer's image, where it is now, has a visible pixel,
// and "hidden" when it is wholly transparent, as a window that hides the pointer makes it.
#include <iostream>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "pointer_shown: cannot open the X display\n";
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        std::cerr << "pointer_shown: the X server gives no pointer image\n";
        XCloseDisplay(display);
        return 1;
    }
    bool visible = false;
    // Each pixel is ARGB in an unsigned long; any alpha shows.
    for (int i = 0; i < image->width * image->height; ++i) {
        visible = visible || (image->pixels[i] >> 24 & 0xff) != 0;
    }
    std::cout << (visible ? "shown" : "hidden") << "\n";
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
