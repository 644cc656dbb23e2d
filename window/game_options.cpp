/*
 * Builds the game's command-line table, where each option writes into GameOptions through a
 * callback as it is read, then rejects pairs of options that cannot stand together. --lang
 * switches the shown language at once, and --scale is range-checked during the read, so a bad
 * value ends the program with a usage message.
 */
#include "window/game_options.hpp"

#include <iostream>

#include "history/command_line.hpp"
#include "menus/settings.hpp"
#include "screens/language.hpp"

namespace bublarium {
namespace {

const char* const about =
    "Starts the bubble shooter bublarium: the title menu, the round wheel and the 24 rounds in one window.\n"
    "F11 switches full screen, M the sound effects and N the music; in the title menu S opens the settings\n"
    "and H the pages on how to play.";


// Throws for text that read_whole_number rejects and for numbers outside 1 to
// largest_scale_setting, such as 0.
int read_scale(const std::string& text) {
    int scale = 0;
    if (!read_whole_number(text, scale) || scale < 1 || scale > largest_scale_setting) {
        throw UsageError("--scale needs a whole number from 1 to " + std::to_string(largest_scale_setting));
    }
    return scale;
}

}  // namespace

std::optional<int> read_game_options(int argc, char** argv, GameOptions& options) {
    ProgramOptions table("bublarium", about);
    CLI::App& rows = table.table();
    add_switch(rows, "--mute", options.mute, "start with the sound effects and the music off");
    add_value(rows, "--lang", "CODE",
              "the language of every text (pl, en, de, es, cs, ...); by default the desktop's, Polish where the game "
              "has no translation",
              [&](const std::string& value) {
                  options.lang = value;
                  // A language without a catalogue is shown in Polish, as when the desktop names one.
                  Language language = Language::pl;
                  language_named(value, language);
                  choose_language(language);
              });
    add_value(rows, "--scale", "N",
              "show the 350x350 field N times as large, 1 to " + std::to_string(largest_scale_setting) +
                  " (by default the\nlargest whose window takes at most 80 % of the screen)",
              [&](const std::string& value) { options.scale = read_scale(value); });
    add_value(rows, "--rounds", "FILE", "play the rounds of a round pack (see bublarium-rounds)",
              [&](const std::string& value) { options.rounds = value; });
    add_value(rows, "--replay", "FILE", "show a round kept in the replays/ folder again",
              [&](const std::string& value) { options.replay = value; });
    add_value(rows, "--folder", "DIR",
              "keep the progress, records, settings and replays in DIR, made when missing, with an empty\n"
              "liczby.txt when it has none (by default the working folder, which must hold liczby.txt)",
              [&](const std::string& value) { options.folder = value; });
    add_value(rows, "--installed-pliki", "DIR", "with --folder, link DIR's pictures, sounds and font into its pliki/",
              [&](const std::string& value) { options.installed_pliki = value; });
    // A status from the table, for help, version or a parse error, ends the read before the pair
    // checks below run.
    if (const std::optional<int> status = table.read(argc, argv)) return status;
    // These checks run only after every option is read, because the callbacks fire one at a time
    // and either option of a pair may come first.
    if (options.replay && options.rounds) {
        std::cerr << "bublarium: --rounds cannot be given with --replay: the replay names its pack\n";
        // Each check prints one line to standard error and returns the same usage status as a
        // wrong argument.
        return usage_status;
    }
    if (options.installed_pliki && !options.folder) {
        std::cerr << "bublarium: --installed-pliki needs --folder: the files are linked into that folder's pliki/\n";
        return usage_status;
    }
    return std::nullopt;
}

}  // namespace bublarium
