// bublarium: reads the progress, opens the game's one window and steps its screens, from the title menu
// on; with --rounds FILE it plays a round pack's rounds, with --replay FILE it shows a recorded round instead.
// The desktop's language chooses the language shown (LANGUAGE, LC_MESSAGES, ...); --lang CODE another.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "board/round_pack.hpp"
#include "files/file_report.hpp"
#include "files/folder_lock.hpp"
#include "files/refused_saves.hpp"
#include "ground/geometry.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "history/records_file.hpp"
#include "history/replay_folder.hpp"
#include "history/replay_pack.hpp"
#include "history/replay_text.hpp"
#include "history/round_history.hpp"
#include "menus/pack_words.hpp"
#include "menus/progress_file.hpp"
#include "screens/application.hpp"
#include "screens/first_start.hpp"
#include "ground/catalogues.hpp"
#include "screens/language.hpp"
#include "screens/replay_viewer.hpp"
#include "screens/run_settings.hpp"
#include "screens/settings_file.hpp"
#include "window/catalogue_folder.hpp"
#include "window/data_folder.hpp"
#include "window/desktop_host.hpp"
#include "window/display_check.hpp"
#include "window/field_window.hpp"
#include "window/game_options.hpp"
#include "window/game_window.hpp"
#include "window/sfml_messages.hpp"
#include "window/sound_player.hpp"

namespace {

// The pack of --rounds; false, with every error on standard error, when it does not check.
bool read_pack(const std::string& path, bublarium::PackReading& reading) {
    reading = bublarium::read_round_pack_file(path);
    for (const bublarium::PackProblem& error : reading.errors()) {
        std::cerr << "bublarium: " << describe(path, error) << '\n';
    }
    return !reading.has_errors();
}

// Whether the window can open; when not, says why on standard error.
bool display_reachable() {
    const std::string missing = bublarium::missing_display();
    if (!missing.empty()) std::cerr << "bublarium needs a graphical desktop: " << missing << '\n';
    return missing.empty();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bublarium;

    leave_out_vertical_sync_note();
    use_catalogue_folder(catalogue_folder());
    // The desktop's language, unless --lang names another (or the settings do, once they are read).
    choose_language(desktop_language());
    GameOptions options;
    if (const std::optional<int> status = read_game_options(argc, argv, options)) return *status;
    std::optional<Replay> replay;
    const std::optional<int> scale = options.scale;
    const std::optional<std::string> pack_path = options.rounds;
    RoundPack pack;
    if (options.replay) {
        try {
            replay = read_replay(*options.replay);
            pack = replay_rounds(*replay);
        } catch (const ReplayError& error) {
            std::cerr << "bublarium: " << error.what() << '\n';
            return 2;
        }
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
        replay_pack = std::filesystem::absolute(*pack_path).lexically_normal().string();
        pack_fingerprint = reading.fingerprint;
    }
    // Entered once the files named on the command line are read, whose names are taken from where the
    // game was started, and only when the game can open its window: a start that fails leaves nothing.
    if (options.folder && (!display_reachable() || !enter_data_folder(*options.folder, options.installed_pliki))) {
        return 1;
    }
    // The pack's word is kept in the data folder, so it is looked up only once the game is in it.
    if (pack_path) {
        const std::string word = pack_word(replay_pack);
        rounds = pack_rounds(word, static_cast<int>(pack.rounds.size()));
        rounds.names = round_names(pack);
        records_path = named_after_pack(records_file_name, word);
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
    if (!display_reachable() || !pliki_found()) {
        return 1;
    }
    std::string unlockable;
    switch (lock_data_folder(unlockable)) {
        case FolderLock::held: break;
        case FolderLock::held_by_another: hold_saves(shown_text(TextKey::second_instance)); break;
        case FolderLock::cannot_be_taken:
            hold_saves(std::string(shown_text(TextKey::folder_unlockable)) + " (" + unlockable + ")");
            break;
    }
    // The command line's options hold for this run only: the settings kept stay as they are.
    const Settings kept = read_settings(settings_file_name);
    Settings shown = kept;
    if (options.mute) shown.efekty = shown.muzyka = false;
    if (scale) shown.skala = *scale;
    if (options.lang) shown.jezyk = *options.lang;
    Language language;
    if (!options.lang && !shown.jezyk.empty() && language_named(shown.jezyk, language)) choose_language(language);
    if (!pack_path) rounds = shown_built_in_rounds();
    const std::optional<std::string> asked = shown.jezyk.empty() ? std::nullopt : std::optional(shown.jezyk);
    if (const std::string code = missing_catalogue(asked, process_variable); !code.empty()) {
        report_file_problem(std::string("bublarium: ") + shown_text(TextKey::catalogue_missing) + catalogue_path(code));
    }
    RunSettings settings(settings_file_name, kept, shown);
    choose_window_scale(shown.skala == desktop_scale ? std::nullopt : std::optional<int>(shown.skala));
    choose_full_screen(shown.pelny_ekran);
    SoundPlayer sounds(shown);
    if (replay) {
        const RecordTable no_records;
        GameWindow okno(s, WindowUse::play, sounds);
        okno.host().keep_settings(settings);
        if (plays_pack) okno.host().play_pack(pack);
        okno.host().show_replay();
        DesktopHost desktop(okno, sounds, no_records);
        desktop.show_play();
        ReplayViewer viewer(*replay, s, desktop, shown_text(TextKey::replay_title), std::cerr);
        return desktop.run(viewer);
    }
    RoundHistory history(records_path, replay_folder_name, replay_pack, pack_fingerprint);
    GameWindow okno(s, WindowUse::play, sounds, &history);
    okno.host().keep_settings(settings);
    if (plays_pack) okno.host().play_pack(pack);
    DesktopHost desktop(okno, sounds, history.records());
    seed_random(static_cast<unsigned int>(std::time(nullptr)));
    if (offer_how_to_play(history.records(), how_to_play_offered_file_name)) {
        desktop.offer(shown_text(TextKey::how_to_play_offer));
    }
    Application app(s, desktop, rounds, history);
    return desktop.run(app, &app);
}
