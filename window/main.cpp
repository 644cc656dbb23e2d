// bublarium: reads the progress, opens the game's one window and steps its screens, from the title menu
// on; with --rounds FILE it plays a round pack's rounds, with --replay FILE it shows a recorded round instead.
// The desktop's language chooses the language shown (LANGUAGE, LC_MESSAGES, ...); --lang CODE another.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "board/round_pack.hpp"
#include "files/folder_lock.hpp"
#include "files/refused_saves.hpp"
#include "ground/geometry.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "history/program_version.hpp"
#include "history/records_file.hpp"
#include "history/replay_folder.hpp"
#include "history/replay_pack.hpp"
#include "history/replay_text.hpp"
#include "history/round_history.hpp"
#include "menus/pack_words.hpp"
#include "menus/progress_file.hpp"
#include "screens/application.hpp"
#include "screens/replay_viewer.hpp"
#include "window/desktop_host.hpp"
#include "window/display_check.hpp"
#include "window/field_window.hpp"
#include "window/game_window.hpp"
#include "window/language.hpp"
#include "window/sound_player.hpp"

namespace {

const char* const usage =
    "usage: bublarium [--help] [--version] [--mute] [--lang CODE] [--scale N] [--rounds FILE] [--replay FILE]";

// A window of 350·N pixels beyond this would not fit any screen made today.
constexpr int largest_forced_scale = 12;

// The number of --scale, or nothing when it is no whole number from 1 to the largest.
std::optional<int> read_scale(const std::string& text) {
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int scale = std::stoi(text);
    if (scale < 1 || scale > largest_forced_scale) {
        return std::nullopt;
    }
    return scale;
}

// The pack of --rounds; false, with every error on standard error, when it does not check.
bool read_pack(const std::string& path, bublarium::PackReading& reading) {
    reading = bublarium::read_round_pack_file(path);
    for (const bublarium::PackProblem& error : reading.errors()) {
        std::cerr << "bublarium: " << describe(path, error) << '\n';
    }
    return !reading.has_errors();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bublarium;

    // --mute starts without effects and music, leaving the saved switches as they are.
    bool mute = false;
    std::optional<Replay> replay;
    std::optional<int> scale;
    std::optional<std::string> pack_path;
    RoundPack pack;
    // The launcher names the installed catalogues; a build's game finds them in its folder's locale/.
    if (const char* catalogues = std::getenv("BUBLARIUM_LOCALEDIR")) use_catalogue_folder(catalogues);
    choose_language(desktop_language());
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--mute") {
                mute = true;
            } else if (option == "--lang") {
                if (i + 1 == argc) {
                    std::cerr << "bublarium: --lang needs a language code (pl, en, de, ...)\n";
                    return 2;
                }
                // A language without a catalogue is shown in Polish, as when the desktop names one.
                Language language = Language::pl;
                language_named(argv[++i], language);
                choose_language(language);
            } else if (option == "--help") {
                std::cout << usage << '\n';
                return 0;
            } else if (option == "--version") {
                std::cout << "bublarium " << program_version << '\n';
                return 0;
            } else if (option == "--replay" || option == "--rounds") {
                if (i + 1 == argc) throw ReplayError(option + " needs a file");
                if (option == "--replay") {
                    replay = read_replay(argv[++i]);
                } else {
                    pack_path = argv[++i];
                }
            } else if (option == "--scale") {
                scale = read_scale(i + 1 < argc ? argv[++i] : "");
                if (!scale) {
                    std::cerr << "bublarium: --scale needs a whole number from 1 to " << largest_forced_scale << '\n';
                    return 2;
                }
            } else {
                std::cerr << "bublarium: unknown option '" << option << "'; " << usage << '\n';
                return 2;
            }
        }
        if (replay && pack_path) throw ReplayError("--rounds cannot be given with --replay: the replay names its pack");
        if (replay) pack = replay_rounds(*replay);
    } catch (const ReplayError& error) {
        std::cerr << "bublarium: " << error.what() << '\n';
        return 2;
    }
    // A pack keeps its progress and records in files of its own, and its replays name its file.
    RoundsInPlay rounds;
    std::string records_path = records_file_name;
    std::string replay_pack = built_in_pack_word;
    std::uint64_t pack_fingerprint = 0;
    if (pack_path) {
        PackReading reading;
        if (!read_pack(*pack_path, reading)) {
            return 2;
        }
        pack = std::move(reading.pack);
        const std::string word = pack_word(*pack_path);
        rounds = pack_rounds(word, static_cast<int>(pack.rounds.size()));
        records_path = named_after_pack(records_file_name, word);
        replay_pack = std::filesystem::absolute(*pack_path).lexically_normal().string();
        pack_fingerprint = reading.fingerprint;
    }
    const bool plays_pack = pack_path || (replay && replay->pack != built_in_pack_word);
    State s;
    // A pack played for the first time has no progress file yet: only its round 1 is open.
    if (!replay && !read_progress(rounds.progress_path, s.wybor_lvl) && !rounds.pack) {
        // A file that is there but does not read (a folder, a FIFO) has its reason on standard error already.
        std::error_code unknown;
        const bool missing = !std::filesystem::exists(rounds.progress_path, unknown);
        std::cout << shown_text(missing ? TextKey::progress_missing : TextKey::progress_unreadable) << std::flush;
        std::cin.get();
        return 1;
    }
    if (const std::string missing = missing_display(); !missing.empty()) {
        std::cerr << "bublarium needs a graphical desktop: " << missing << '\n';
        return 1;
    }
    if (!lock_data_folder()) {
        hold_saves(shown_text(TextKey::second_instance));
    }
    choose_window_scale(scale);
    SoundPlayer sounds(mute ? SoundSettings{false, false} : read_sound_settings(sound_settings_file_name),
                       sound_settings_file_name);
    if (replay) {
        const RecordTable no_records;
        GameWindow okno(s, WindowUse::play, sounds);
        if (plays_pack) okno.host().play_pack(pack);
        DesktopHost desktop(okno, sounds, no_records);
        desktop.show_play();
        ReplayViewer viewer(*replay, s, desktop, shown_text(TextKey::replay_title), std::cerr);
        return desktop.run(viewer);
    }
    RoundHistory history(records_path, replay_folder_name, replay_pack, pack_fingerprint);
    GameWindow okno(s, WindowUse::play, sounds, &history);
    if (plays_pack) okno.host().play_pack(pack);
    DesktopHost desktop(okno, sounds, history.records());
    seed_random(static_cast<unsigned int>(std::time(nullptr)));
    Application app(s, desktop, rounds, history);
    return desktop.run(app, &app);
}
