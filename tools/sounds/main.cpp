// bublarium-sounds PLIKI_FOLDER
// Synthesises every effect and music loop of the game into its WAV file under PLIKI_FOLDER.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "screens/sound_files.hpp"
#include "sound_maker.hpp"
#include "wav_file.hpp"

int main(int argc, char** argv) {
    using namespace bublarium::sounds;
    if (argc != 2) {
        std::cerr << "usage: bublarium-sounds PLIKI_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const SoundFile& file : sound_files) {
        const std::filesystem::path path = folder / file.name;
        std::error_code failure;
        std::filesystem::create_directories(path.parent_path(), failure);
        if (failure || !write_wav(path, make_sound(file.sound))) {
            std::cerr << "bublarium-sounds: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
