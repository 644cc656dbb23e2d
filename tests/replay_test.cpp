// Rounds played in the window are recorded, and the replays play back headless to the same state: a table
// of games through pauses, dumps, the main menu, special shots, wins, losses and rounds in a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/start_round.hpp"
#include "ground/state_fingerprint.hpp"
#include "history/records_file.hpp"
#include "history/replay_folder.hpp"
#include "history/state_changes.hpp"
#include "tests/window_session.hpp"

namespace bublarium::testing {
namespace {

// Upper bound on the frames each game of the table runs for.
constexpr long long frame_limit = 20000;

int escapes(const Replay& replay) {
    int count = 0;
    for (const ScriptInput& input : replay.inputs) {
        // The comparison adds 1 for each Escape press; releases and other keys add nothing.
        count += input.event && input.event->type == EventType::KeyPressed && input.event->key == Key::Escape;
    }
    return count;
}

bool holds_key(const Replay& replay, Key key) {
    for (const ScriptInput& input : replay.inputs) {
        if (input.event && input.event->type == EventType::KeyPressed && input.event->key == key) return true;
    }
    return false;
}

bool has_start_line(const Replay& replay, const std::string& field) {
    for (const std::string& line : replay.start) {
        // A prefix test that includes the space, so 'x' matches 'x 3' but not a field whose name
        // only begins with x.
        if (line.rfind(field + " ", 0) == 0) return true;
    }
    return false;
}

// Whether the state meets `test` after some frame of the replay.
bool ever(const Replay& replay, const std::function<bool(const State&)>& test) {
    // Plays from a default State. The test runs after each frame, not before the first, and the
    // first success stops the play.
    State s;
    ReplayRun run(replay, s);
    PlaybackHost host(run);
    while (!run.over(host)) {
        frame(s, host, run.take_input());
        run.end_frame();
        if (test(s)) return true;
    }
    return false;
}

// The round at the top of a wheel closed without Enter: selected, not started.
void wheel_left_at(State& s, int round) {
    // lvl is indexed by the round number itself, and every other entry is cleared.
    s.lvl.fill(false);
    s.lvl[round] = true;
    s.wyj_e = round;
}

// One row of the table: the round chosen before play, the seed of the random player, the setup,
// the result words of the replays in order, and a check run last that does nothing by default.
struct Game {
    const char* name;
    int round;
    unsigned player;
    // Sets the menus and anything else up; `extra` runs before the player's move in each frame.
    std::function<void(WindowSession&, std::function<void(long long)>& extra)> set_up;
    std::vector<std::string> results;  // of the replays kept, in the order played
    std::function<void(const WindowSession&, const std::vector<Replay>&)> check = [](auto&, auto&) {};
};

void close_at_round_menu(WindowSession& w) {
    // Closing at the first round menu ends the session after one round, so each row using it
    // expects a single replay.
    w.window.on_round_menu = [&w](State&) { w.window.close_window(); };
}

const Game games[] = {
    {"pauses and dumps",
     4,
     1,
     [](WindowSession& w, auto& extra) {
         close_at_round_menu(w);
         // P comes at 50 and twice in a row at 80 and 81, and D at 120 and 121. Mouse moves and
         // other events come at every multiple of 97 and 89, frame 0 included.
         extra = [&w](long long f) {
             if (f == 50 || f == 80 || f == 81) w.window.key(Key::P);
             if (f == 120 || f == 121) w.window.key(Key::D);
             if (f % 97 == 0) w.window.events.push_back({EventType::MouseMoved, Key::Other});
             if (f % 89 == 0) w.window.events.push_back({EventType::Other, Key::Other});
         };
     },
     {"przegrana"},
     [](const WindowSession& w, const std::vector<Replay>& replays) {
         EXPECT_TRUE(holds_key(replays[0], Key::P));
         EXPECT_TRUE(holds_key(replays[0], Key::D));
         EXPECT_NE(w.window.printed().str().find("   1\n"), std::string::npos) << "the dump was printed";
     }},
    {"Escape: resumed, closed, resumed while paused",
     2,
     2,
     [](WindowSession& w, auto& extra) {
         int menus = 0;
         // The counter lives in the mutable lambda's own copy and counts main menu entries across
         // the game: entries 0 and 2 clear kontynuacja, and entry 1 leaves it set.
         w.window.on_main_menu = [menus](State& s) mutable {
             // Entry 1 resumes and clears the flag; the second menu is closed by its close button.
             if (menus++ != 1) s.kontynuacja = false;
         };
         extra = [&w](long long f) {
             // Escape at 100, 400 and 700 gives the three menus checked below. P at 699 pauses
             // just before the third and P at 760 comes after it, and the close at 900 gives the
             // 901 frames checked below.
             if (f == 100 || f == 400 || f == 700) w.window.key(Key::Escape);
             if (f == 699 || f == 760) w.window.key(Key::P);
             if (f == 900) w.window.events.push_back({EventType::Closed, Key::Other});
         };
     },
     {"przerwana"},
     [](const WindowSession&, const std::vector<Replay>& replays) {
         // Only the first menu recorded a change, the one that cleared kontynuacja, and the second
         // recorded none.
         ASSERT_EQ(replays[0].menus.size(), 3u);
         EXPECT_EQ(replays[0].menus[0].changes, std::vector<std::string>{"kontynuacja 0"});
         EXPECT_TRUE(replays[0].menus[1].changes.empty());
         EXPECT_EQ(replays[0].frames, 901);
     }},
    {"special shots",
     23,
     2,
     [](WindowSession& w, auto&) { close_at_round_menu(w); },
     {"przegrana"},
     [](const WindowSession&, const std::vector<Replay>& replays) {
         // Each check plays the replay back and needs the state to meet that condition after some
         // frame.
         EXPECT_TRUE(ever(replays[0], [](const State& s) { return s.przenikanie; })) << "no pass-through shot";
         EXPECT_TRUE(ever(replays[0], [](const State& s) { return s.specjal[shot_slot] == 4 && !s.kolizja; }))
             << "no question shot flew";
         EXPECT_TRUE(ever(replays[0], [](const State& s) { return s.bonus > 0; })) << "no target was hit";
     }},
    {"a win",
     1,
     1,
     [](WindowSession& w, auto&) { close_at_round_menu(w); },
     {"wygrana"},
     [](const WindowSession& w, const std::vector<Replay>&) {
         EXPECT_TRUE(w.history.records().of(1).has_value());
         // A won round that sets a record gets _rekord after its two-digit round and its result in
         // the file name.
         EXPECT_NE(w.replay_files()[0].find("_runda01_wygrana_rekord.txt"), std::string::npos);
     }},
    {"a loss",
     1,
     3,
     [](WindowSession& w, auto&) { close_at_round_menu(w); },
     {"przegrana"},
     [](const WindowSession& w, const std::vector<Replay>&) {
         EXPECT_FALSE(w.history.records().of(1).has_value()) << "a loss sets no record";
         // A loss is named without _rekord.
         EXPECT_NE(w.replay_files()[0].find("_runda01_przegrana.txt"), std::string::npos);
     }},
    {"rounds in a row: chosen on the wheel, the wheel closed, a round chosen from the main menu",
     1,
     1,
     [](WindowSession& w, auto& extra) {
         int ends = 0;
         // Every round menu steps menu_rotacja and menu_pos down by one. The first also chooses
         // round 2, and later ones leave the wheel at round 3, not started.
         w.window.on_round_menu = [ends](State& s) mutable {
             s.menu_rotacja -= 1;
             s.menu_pos -= 1;
             if (ends++ == 0) {
                 choose_round(s, 2);
             } else {
                 wheel_left_at(s, 3);
             }
         };
         // Sets every wybor_lvl entry, chooses round 5 and clears kontynuacja.
         w.window.on_main_menu = [](State& s) {
             s.wybor_lvl.fill(true);
             choose_round(s, 5);
             s.kontynuacja = false;
         };
         // third_round_from keeps the first frame in which wyj_e is 3. Escape follows 600 frames
         // later, and the window closes 900 frames later.
         extra = [&w, third_round_from = -1LL](long long f) mutable {
             if (w.s.wyj_e == 3 && third_round_from < 0) third_round_from = f;
             if (third_round_from >= 0 && f == third_round_from + 600) w.window.key(Key::Escape);
             if (third_round_from >= 0 && f == third_round_from + 900) {
                 w.window.events.push_back({EventType::Closed, Key::Other});
             }
         };
     },
     {"wygrana", "przegrana", "przerwana", "przerwana"},
     [](const WindowSession&, const std::vector<Replay>& replays) {
         EXPECT_EQ(replays[1].round, 2);
         // The menu_pos step made at the round menu shows as a start line of round 2's replay.
         EXPECT_TRUE(has_start_line(replays[1], "menu_pos")) << "what the wheel left travels with the round";
         EXPECT_FALSE(has_start_line(replays[1], "x")) << "a chosen round's board is built in its first frame";
         EXPECT_EQ(replays[2].round, 3);
         EXPECT_TRUE(has_start_line(replays[2], "x")) << "a round built as the wheel closed travels whole";
         EXPECT_EQ(escapes(replays[2]), 1);
         EXPECT_EQ(replays[3].round, 5);
         // Rounds played in a row each get a seed of their own.
         EXPECT_NE(replays[1].seed, replays[2].seed);
     }},
    {"the process ends in the main menu",
     1,
     5,
     [](WindowSession& w, auto& extra) {
         // Ending the history and stopping inside the main menu ends the process there, after the
         // Escape at frame 200.
         w.window.on_main_menu = [&w](State&) {
             w.history.end();
             w.stop = true;
         };
         extra = [&w](long long f) {
             if (f == 200) w.window.key(Key::Escape);
         };
     },
     {"przerwana"},
     [](const WindowSession&, const std::vector<Replay>& replays) {
         EXPECT_EQ(replays[0].frames, 200) << "the frame the process ended in is left out";
         EXPECT_EQ(escapes(replays[0]), 0);
     }},
};

// For each row: a fresh session, the round chosen, the player seeded, and the setup's extra run
// before the player's move in each frame. Then each kept replay is read, played back from a fresh
// State, and must match its checkpoints over all its frames.
TEST(Replays, RecordedGamesPlayBackToTheSameState) {
    for (const Game& game : games) {
        SCOPED_TRACE(game.name);
        WindowSession w;
        choose_round(w.s, game.round);
        kit::Bot player = random_player(game.player);
        std::function<void(long long)> extra = [](long long) {};
        game.set_up(w, extra);
        w.run(frame_limit, [&](long long f) {
            extra(f);
            w.window.play(player.decide(w.s, f));
        });

        std::vector<Replay> replays;
        for (const std::string& name : w.replay_files()) replays.push_back(w.replay(name));
        // A wrong count stops the row before the checks for each replay index past the list.
        ASSERT_EQ(replays.size(), game.results.size());
        for (std::size_t i = 0; i < replays.size(); ++i) {
            SCOPED_TRACE("replay " + std::to_string(i));
            EXPECT_EQ(round_result_word(replays[i].result), game.results[i]);
            State played;
            const ReplayVerdict verdict = play_back(replays[i], played);
            EXPECT_TRUE(verdict.matches) << verdict_text(replays[i], verdict);
            EXPECT_EQ(verdict.frames, replays[i].frames);
        }
        game.check(w, replays);
    }
}

// The round is lost early; the wheel, closed without a choice, leaves round 6 built again, which is played
// until the game ends.
TEST(Replays, TheLastRoundPlayedEndsInTheStateTheWindowLeft) {
    // 1500 frames yield two replays, and playing the second from a default State must reach
    // exactly the fingerprint the window was left with.
    WindowSession w;
    choose_round(w.s, 6);
    kit::Bot player = random_player(4);
    w.run(1500, [&](long long f) { w.window.play(player.decide(w.s, f)); });
    const std::vector<std::string> files = w.replay_files();
    ASSERT_EQ(files.size(), 2u);
    State played;
    play_back(w.replay(files[1]), played);
    EXPECT_EQ(state_fingerprint(played), state_fingerprint(w.s));
}

TEST(Replays, AReplayThatDriftsNamesTheFirstStateThatDiffers) {
    WindowSession w;
    choose_round(w.s, 1);
    kit::Bot player = random_player(2);
    w.run(400, [&](long long f) { w.window.play(player.decide(w.s, f)); });
    Replay replay = w.replay(w.replay_files()[0]);
    // A shot fired later than it was: the states agree until the first checkpoint after it.
    std::vector<ScriptInput>& inputs = replay.inputs;
    // Moves the first mouse press at or after frame 150 one frame later, never past the last
    // frame, frames - 1.
    for (ScriptInput& input : inputs) {
        if (input.frame >= 150 && input.event && input.event->type == EventType::MouseButtonPressed) {
            input.frame = std::min(input.frame + 1, replay.frames - 1);
            break;
        }
    }
    State played;
    const ReplayVerdict verdict = play_back(replay, played);
    EXPECT_FALSE(verdict.matches);
    ASSERT_TRUE(verdict.first_difference.has_value());
    // The first differing checkpoint is no earlier than frame 180, and the last agreement is the
    // checkpoint just before it.
    EXPECT_GE(*verdict.first_difference, 180);
    EXPECT_EQ(verdict.last_agreement, *verdict.first_difference - checkpoint_every);
    EXPECT_NE(verdict_text(replay, verdict)
                  .find("first in the state after frame " + std::to_string(*verdict.first_difference)),
              std::string::npos);
}


// A short replay of a won round 3, as the folder of replays keeps it.
Replay won_round_3() {
    // The date, round and result make up the saved file name, with the space turned to '_' and the
    // colons to '-'.
    Replay replay;
    replay.date = "2026-01-02 09:15:00";
    replay.round = 3;
    replay.result = RoundResult::won;
    replay.program = "1.0.0";
    replay.frames = 1;
    return replay;
}

TEST(Replays, TheFolderKeepsTheLastFiftyAndEveryOneThatSetARecord) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path replays = folder.path() / "replays";
    fs::create_directories(replays);
    // Sixty older rounds, one in ten a record, and a file of the player's own.
    for (int i = 0; i < 60; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "2026-01-01_10-00-%02d_runda01_przegrana%s.txt", i,
                      i % 10 == 0 ? "_rekord" : "");
        // Each older file holds only the replay's first line, unlike the player's notes.
        std::ofstream(replays / name) << replay_first_line() << "\n";
    }
    std::ofstream(replays / "notatki.txt") << "mine";
    const Replay replay = won_round_3();
    // Files 0, 10, 20, 30, 40 and 50 are records. With the new replay there are 61 of the game's
    // own: the newest 50 are the new one and files 11 to 59, the older records 0 and 10 stay as
    // well, and files 1 to 9 go, which leaves 53 with the notes file.
    const std::string saved = save_replay(replays.string(), replay, false);
    EXPECT_EQ(fs::path(saved).filename(), "2026-01-02_09-15-00_runda03_wygrana.txt");
    EXPECT_EQ(read_replay(saved).round, 3);

    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(replays)) kept.push_back(entry.path().filename().string());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 53u) << "the newest 50, two older records, the player's file";
    EXPECT_EQ(kept[0], "2026-01-01_10-00-00_runda01_przegrana_rekord.txt");
    EXPECT_EQ(kept[1], "2026-01-01_10-00-10_runda01_przegrana_rekord.txt");
    EXPECT_EQ(kept[2], "2026-01-01_10-00-11_runda01_przegrana.txt");
    EXPECT_EQ(kept.back(), "notatki.txt");

    // Saving with the record flag adds _rekord, and a second save under a name already taken gets
    // _2.
    const std::string second = save_replay(replays.string(), replay, true);
    EXPECT_EQ(fs::path(second).filename(), "2026-01-02_09-15-00_runda03_wygrana_rekord.txt");
    const std::string third = save_replay(replays.string(), replay, true);
    EXPECT_EQ(fs::path(third).filename(), "2026-01-02_09-15-00_runda03_wygrana_rekord_2.txt");
}

// Only what the game wrote goes: never a file of the player's, a link or a folder with a replay's name,
// never anything through a linked folder, never the replay just written.
TEST(Replays, PruningRemovesOnlyTheGamesOwnOldReplays) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path replays = folder.path() / "replays";
    const fs::path elsewhere = folder.path() / "elsewhere";
    fs::create_directories(replays);
    fs::create_directories(elsewhere);
    const auto replay_named = [](int i, const char* year) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-01-01_10-00-%02d_runda01_przegrana.txt", year, i);
        return std::string(name);
    };
    // Fifty replays dated far ahead, written before the new one.
    for (int i = 0; i < 50; ++i) std::ofstream(replays / replay_named(i, "2099")) << replay_first_line() << "\n";
    // Named like a replay but without the replay's first line, so it is not counted as the game's.
    const std::string notes = "2000-01-01_10-00-00_runda01_wygrana.txt";
    std::ofstream(replays / notes) << "my notes\n";
    std::ofstream(elsewhere / "precious.txt") << replay_first_line() << "\n";
    // A link and a folder, each carrying a replay's name, must both survive pruning.
    fs::create_symlink(elsewhere / "precious.txt", replays / replay_named(1, "2001"));
    fs::create_directory(replays / replay_named(2, "2001"));
    const Replay replay = won_round_3();
    // With the new one there are 51 of the game's own, one over fifty. The fifty older names sort
    // after the new replay's, yet the new one stays and the first of them goes.
    const std::string saved = save_replay(replays.string(), replay, false);
    EXPECT_TRUE(fs::exists(saved)) << "the replay just written stays";
    EXPECT_TRUE(fs::exists(replays / notes));
    EXPECT_TRUE(fs::is_symlink(replays / replay_named(1, "2001")));
    EXPECT_TRUE(fs::is_directory(replays / replay_named(2, "2001")));
    EXPECT_TRUE(fs::exists(elsewhere / "precious.txt"));
    EXPECT_FALSE(fs::exists(replays / replay_named(0, "2099"))) << "the oldest written of the game's own goes";
    EXPECT_TRUE(fs::exists(replays / replay_named(1, "2099")));

    // Through a linked folder nothing is removed.
    const fs::path linked = folder.path() / "linked";
    fs::create_directory_symlink(elsewhere, linked);
    // Fifty-five replays reached through a linked folder are over the fifty, yet none is removed.
    for (int i = 0; i < 55; ++i) std::ofstream(elsewhere / replay_named(i, "2020")) << replay_first_line() << "\n";
    save_replay(linked.string(), replay, false);
    EXPECT_TRUE(fs::exists(elsewhere / replay_named(0, "2020")));
}

TEST(Replays, EveryFieldTravelsAsTextBitForBit) {
    State changed;
    int n = 0;
    for_each_field(changed, [&n](const char*, auto& field, auto) {
        // Gives every field, element by element, a value unlike the default and unlike its
        // neighbours, since n counts across arrays. Bools flip, integers take n*37+1, and floats
        // take -0.0 when n is a multiple of 3 and 1/(n+3) - 7.5 otherwise, so n = 1 gives -7.25.
        auto set = [&n](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                value = !value;
            } else if constexpr (std::is_same_v<T, float>) {
                value = n % 3 == 0 ? -0.0f : 1.0f / static_cast<float>(n + 3) - 7.5f;
            } else {
                value = static_cast<T>(n * 37 + 1);
            }
            ++n;
        };
        if constexpr (std::is_class_v<std::decay_t<decltype(field)>>) {
            for (auto& value : field) set(value);
        } else {
            set(field);
        }
    });
    // Every member yields one line, an array counting as one member, and setting the lines on a
    // default State must rebuild the same fingerprint with nothing left to differ.
    const std::vector<std::string> lines = changed_fields(State{}, changed, FieldSet::all);
    State rebuilt;
    for (const std::string& line : lines) set_field(rebuilt, line);
    EXPECT_EQ(state_fingerprint(rebuilt), state_fingerprint(changed));
    EXPECT_EQ(lines.size(), member_count<State>());
    EXPECT_TRUE(changed_fields(changed, rebuilt, FieldSet::all).empty());
}

}  // namespace
}  // namespace bublarium::testing
