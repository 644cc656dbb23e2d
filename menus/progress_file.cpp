#include "menus/progress_file.hpp"

#include <fstream>

namespace bublarium {

const char* const progress_file_name = "liczby.txt";

bool read_progress(const std::string& path, RoundFlags& wybor_lvl) {
    std::ifstream liczby(path);
    if (!liczby) {
        return false;
    }
    // The first token that is not 0 or 1 ends the reading, and so does the 24th: a failed
    // extraction would otherwise repeat forever and could store past the last round.
    for (int tmp = 1; tmp <= round_count; ++tmp) {
        bool flag = false;
        if (!(liczby >> flag)) {
            break;
        }
        wybor_lvl[tmp] = flag;
    }
    return true;
}

void save_progress(const std::string& path, const RoundFlags& wybor_lvl) {
    // In and out together: the file is neither created nor truncated.
    std::fstream zapis(path, std::ios::in | std::ios::out);
    if (!zapis) {
        return;
    }
    for (int n = 1; n <= round_count; ++n) {
        zapis << wybor_lvl[n] << ' ';
    }
}

}  // namespace bublarium
