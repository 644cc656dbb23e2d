// The page's game: the script calls these each animation frame with the input it gathered, and paints
// the sketch a step returns. The player's files live in the browser's storage, mounted as the working
// folder before the game starts, so that the game reads and writes them as it does on the desktop.
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <emscripten/emscripten.h>

#include "board/round_pack.hpp"
#include "files/atomic_file.hpp"
#include "files/file_report.hpp"
#include "game/frame.hpp"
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
#include "screens/aim_input.hpp"
#include "screens/application.hpp"
#include "screens/first_start.hpp"
#include "ground/catalogues.hpp"
#include "screens/language.hpp"
#include "screens/replay_viewer.hpp"
#include "screens/settings_file.hpp"
#include "web/page_host.hpp"
#include "web/page_scene.hpp"

namespace bublarium {
namespace {

// The status a step returns while the game goes on.
constexpr int going_on = -1;


// A JSON string of UTF-8 text.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string quoted_list(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const std::string& text : texts) out += (out.size() > 1 ? "," : "") + quoted(text);
    return out + "]";
}

// The pad as the page's script last read it through the browser's Gamepad API.
class PagePad final : public PadReader {
public:
    PadState state;
    PadState read() override { return state; }
};

// The game of the page: the screens shown (the menus and rounds, or a replay), their host and input.
struct Page {
    State s;
    PageSounds sounds{settings_file_name};
    // The sign of the latest switch of the sound and the frames it has left.
    std::string sign;
    int sign_frames_left = 0;
    RoundsInPlay rounds = shown_built_in_rounds();
    std::optional<RoundPack> pack;
    std::unique_ptr<RoundHistory> history;
    std::unique_ptr<PageHost> host;
    std::unique_ptr<Application> app;
    std::optional<Replay> replay;
    RecordTable no_records;
    // The first visit's offer of the how-to-play pages, shown over the title menu until the game leaves it.
    std::string offer;
    std::unique_ptr<ReplayViewer> viewer;
    // What the replay viewer says at the end of the replay, shown on the page.
    std::ostringstream verdict;
    AppInput input;
    PagePad pad;
    AimInput aim{pad};
    int status = going_on;
    std::string answer;

    // The title menu with the built-in rounds, or with `pack` and its own records, its replays naming
    // `replay_pack` and its fingerprint.
    void start_game(const std::string& records_path = records_file_name,
                    const std::string& replay_pack = built_in_pack_word, std::uint64_t fingerprint = 0) {
        app.reset();
        host.reset();
        s = State{};
        place_cannon(s, window_size);
        status = going_on;
        if (!read_progress(rounds.progress_path, s.wybor_lvl) && !rounds.pack &&
            !std::filesystem::exists(rounds.progress_path)) {
            // The first visit: only round 1 is open, as an empty progress file says.
            write_file_atomically(rounds.progress_path, "");
            read_progress(rounds.progress_path, s.wybor_lvl);
        }
        history = std::make_unique<RoundHistory>(records_path, replay_folder_name, replay_pack, fingerprint);
        host = std::make_unique<PageHost>(s, sounds, history->records(), history.get());
        if (pack) host->play_pack(*pack);
        if (offer_how_to_play(history->records(), how_to_play_offered_file_name)) {
            offer = shown_text(TextKey::how_to_play_offer);
        }
        seed_random(static_cast<unsigned int>(std::time(nullptr)));
        app = std::make_unique<Application>(s, *host, rounds, *history);
    }

    void start_replay() {
        app.reset();
        host.reset();
        s = State{};
        place_cannon(s, window_size);
        status = going_on;
        pack = replay_rounds(*replay);
        host = std::make_unique<PageHost>(s, sounds, no_records, nullptr);
        if (replay->pack != built_in_pack_word) host->play_pack(*pack);
        host->show_replay();
        host->show_play();
        viewer = std::make_unique<ReplayViewer>(*replay, s, *host, shown_text(TextKey::replay_title), verdict);
    }

    // The game shown so far ends as closing the window would end it: its round kept, its progress saved.
    // Called before the rounds or the pack it plays change.
    void leave() {
        if (app && status == going_on) app->step(closing());
        viewer.reset();
    }

    static AppInput closing() {
        AppInput input;
        AppEvent closed;
        closed.type = AppEventType::Closed;
        input.events.push_back(closed);
        return input;
    }

    AppScreens& screens() { return viewer ? static_cast<AppScreens&>(*viewer) : *app; }

    const std::string& step() {
        const bool in_menus = app && app->in_menus();
        aim.switch_keyboard_aim(host->settings().celowanie_klawiatura);
        // A replay's viewer has keys of its own and no aim to take.
        const AppInput seen = aim.steer(input, app && !in_menus);
        if (in_menus) sounds.hear_menu_keys(seen, app->on_wheel());
        AppStep step{};
        if (status == going_on) {
            step = screens().step(seen);
            if (step.exit_status) status = *step.exit_status;
            // The replay's line shows over every frame, paused or not.
            if (viewer && !step.exit_status) {
                host->overlay_frame(step.drawn);
                step.drawn = true;
            }
        }
        if (in_menus) sounds.menus_stepped(app->in_menus());
        // Over the balls and the messages, as the mouse's pointer would be.
        if (step.drawn && app && !app->in_menus()) {
            if (const std::optional<FieldPoint> pointer = aim.pointer()) sketch_aim_pointer(host->sketch(), *pointer);
        }
        input.events.clear();
        // The offer stays over the title menu until the game leaves it.
        if (!app || viewer || !app->on_title_menu()) offer.clear();
        if (!offer.empty() && step.drawn) sketch_offer(host->sketch(), offer);
        std::vector<std::string> said = take_file_problems();
        if (!verdict.str().empty()) {
            said.push_back(verdict.str());
            verdict.str("");
        }
        if (const std::optional<TextKey> key = sounds.take_sign()) {
            sign = shown_text(*key);
            sign_frames_left = sign_frames;
        }
        if (sign_frames_left > 0) {
            --sign_frames_left;
            // A frame not drawn anew keeps the sign the last one had.
            if (step.drawn) sketch_sign(host->sketch(), sign);
        }
        answer = "{\"title\":" + quoted(host->shown_title()) + ",\"drawn\":" + (step.drawn ? "true" : "false") +
                 ",\"status\":" + std::to_string(status) + ",\"effects\":" + quoted_list(sounds.take_effects()) +
                 ",\"tune\":" + quoted(sounds.tune_file()) +
                 ",\"volume\":" + std::to_string(sounds.settings().glosnosc) +
                 ",\"held\":" + (sounds.music_held() ? "true" : "false") + ",\"problems\":" + quoted_list(said) +
                 ",\"sketch\":" + (step.drawn ? host->sketch().json() : std::string("null")) + "}";
        return answer;
    }
};

Page* page = nullptr;

void add_event(AppEventType type, AppKey key, int x, int y, MouseButton button, bool shift = false) {
    AppEvent event;
    event.type = type;
    event.key = key;
    event.point = {x, y};
    event.button = button;
    event.shift = shift;
    page->input.events.push_back(event);
}

void add_key(AppEventType type, int key, bool shift) {
    if (key >= 0 && key <= static_cast<int>(AppKey::Other)) {
        add_event(type, static_cast<AppKey>(key), 0, 0, MouseButton::left, shift);
    }
}

// The pad's buttons as page_pad() receives them, one bit each.
enum PadBit { pad_left = 1, pad_right = 2, pad_up = 4, pad_down = 8, pad_a = 16, pad_b = 32, pad_start = 64 };
// page_pad() receives the stick's lean in thousandths.
constexpr double stick_unit = 1000;

}  // namespace
}  // namespace bublarium

using namespace bublarium;

namespace {

// Where the page's build puts the catalogues in the page's file system.
const char* const page_catalogues = "/locale";

}  // namespace

extern "C" {

// `languages` is the browser's list ("de_DE:en"), read as the desktop's LANGUAGE is; the storage is the
// working folder by now.
EMSCRIPTEN_KEEPALIVE void page_start(const char* languages) {
    use_catalogue_folder(page_catalogues);
    const std::string list = languages;
    choose_language(desktop_language([&list](const char* name) {
        return std::string(name) == "LANGUAGE" ? list.c_str() : nullptr;
    }));
    page = new Page;
    page->start_game();
}

// A key of the game going down, by its place in AppKey, with Shift held or not.
EMSCRIPTEN_KEEPALIVE void page_key(int key, int shift) { add_key(AppEventType::KeyPressed, key, shift != 0); }

// A key of the game let go: aiming by keys turns the cannon while one is held.
EMSCRIPTEN_KEEPALIVE void page_key_up(int key) { add_key(AppEventType::KeyReleased, key, false); }

// The first gamepad's state this frame: its stick's lean in thousandths, its buttons as PadBit bits.
EMSCRIPTEN_KEEPALIVE void page_pad(int stick_x, int buttons) {
    PadState& pad = page->pad.state;
    pad.stick_x = stick_x / stick_unit;
    pad.left = (buttons & pad_left) != 0;
    pad.right = (buttons & pad_right) != 0;
    pad.up = (buttons & pad_up) != 0;
    pad.down = (buttons & pad_down) != 0;
    pad.a = (buttons & pad_a) != 0;
    pad.b = (buttons & pad_b) != 0;
    pad.start = (buttons & pad_start) != 0;
}

// Aiming by keys and the pad's stick, on (1) unless switched off (0).

EMSCRIPTEN_KEEPALIVE void page_mouse(int x, int y) {
    page->input.mouse = {x, y};
    add_event(AppEventType::MouseMoved, AppKey::Other, x, y, MouseButton::left);
}

EMSCRIPTEN_KEEPALIVE void page_press(int x, int y, int left) {
    page->input.mouse = {x, y};
    add_event(AppEventType::MousePressed, AppKey::Other, x, y, left ? MouseButton::left : MouseButton::other);
}

EMSCRIPTEN_KEEPALIVE void page_switch_effects() { page->sounds.switch_effects(); }

EMSCRIPTEN_KEEPALIVE void page_switch_music() { page->sounds.switch_music(); }

// One frame: {title, drawn, status, effects, tune, problems, sketch}. The status is the game's exit
// status once it has ended (the quit entry), -1 while it goes on.
EMSCRIPTEN_KEEPALIVE const char* page_step() { return page->step().c_str(); }

// The words of the page's own buttons and lines, in the language shown, as a JSON object.
EMSCRIPTEN_KEEPALIVE const char* page_words() {
    static std::string words;
    words = std::string("{\"download\":") + quoted(shown_text(TextKey::page_download)) +
            ",\"open\":" + quoted(shown_text(TextKey::page_open_replay)) +
            ",\"pack\":" + quoted(shown_text(TextKey::page_open_pack)) +
            ",\"noReplay\":" + quoted(shown_text(TextKey::page_no_replay)) +
            ",\"badReplay\":" + quoted(shown_text(TextKey::page_bad_replay)) + "}";
    return words.c_str();
}

// Back to the title menu after the game ended or a replay was watched.
EMSCRIPTEN_KEEPALIVE void page_restart() {
    page->leave();
    page->pack.reset();
    page->rounds = shown_built_in_rounds();
    page->start_game();
}

// Plays the replay in the file back; the reason it cannot, or "" when it plays.
EMSCRIPTEN_KEEPALIVE const char* page_open_replay(const char* path) {
    try {
        Replay replay = read_replay(path);
        page->leave();
        page->replay = std::move(replay);
        page->start_replay();
        page->answer.clear();
    } catch (const std::exception& error) {
        page->answer = error.what();
    }
    return page->answer.c_str();
}

// Plays the round pack in the file `path` from its title menu; its errors, one a line, or "" when it plays.
EMSCRIPTEN_KEEPALIVE const char* page_open_pack(const char* path, const char* name) {
    PackReading reading = read_round_pack_file(path);
    page->answer.clear();
    for (const PackProblem& error : reading.errors()) page->answer += describe(name, error) + "\n";
    if (!page->answer.empty()) return page->answer.c_str();
    page->leave();
    page->pack = std::move(reading.pack);
    const std::string word = pack_word(name);
    page->rounds = pack_rounds(word, static_cast<int>(page->pack->rounds.size()));
    page->rounds.names = round_names(*page->pack);
    page->start_game(named_after_pack(records_file_name, word), name, reading.fingerprint);
    return page->answer.c_str();
}

}  // extern "C"
