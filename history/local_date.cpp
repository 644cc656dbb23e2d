/*
 * Turns a time into local date-and-time text via localtime_r and strftime.
 */
#include "history/local_date.hpp"

namespace bublarium {

std::string local_date(std::time_t now) {
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace bublarium
