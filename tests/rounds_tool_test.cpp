// bublarium-rounds as a designer uses it: check a pack, export the built-in one and play it, render a round.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "tests/sim_runner.hpp"
#include "window/hud_layout.hpp"

namespace bublarium::testing {
namespace {

// Result of one run of the tool. status is the exit code, or -1 when the shell could not be
// started or the process did not exit normally, for example when a signal killed it.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs bublarium-rounds in `folder` (the build folder, where pliki/ lies) with no display.
ToolRun run_tool(const std::vector<std::string>& args, const std::string& folder = BUBLARIUM_BUILD) {
    // A fresh folder receives the captured standard output and error, so runs never share files.
    const TempFolder outputs;
    // env -u DISPLAY removes the display variable, so the tool must work headless. The cd makes
    // relative paths such as pliki/ resolve against `folder`.
    std::string command = "cd " + shell_word(folder) + " && env -u DISPLAY " + shell_word(BUBLARIUM_ROUNDS);
    for (const std::string& arg : args) command += " " + shell_word(arg);
    command +=
        " >" + shell_word((outputs.path() / "out").string()) + " 2>" + shell_word((outputs.path() / "err").string());
    // std::system runs the command through the shell and blocks until it ends.
    const int result = std::system(command.c_str());
    ToolRun run;
    // A crash or a failure to start maps to -1, which no test expects, so such a run fails every
    // status check.
    run.status = result != -1 && WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    run.out = file_text(outputs.path() / "out");
    run.err = file_text(outputs.path() / "err");
    return run;
}

// Splits on newlines. A trailing newline adds no empty last line, so "a\nb\n" gives two lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Pack files for one test, held in a temporary folder owned by each instance. write creates a file
// and path only builds a name.
class Packs {
public:
    std::string write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder_.path() / name;
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the tool reads it. Binary mode writes the text byte for byte.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path path(const std::string& name) const { return folder_.path() / name; }

private:
    TempFolder folder_;
};

// Aims and shots all over the field, the same for every round: a fixed sequence of a small generator.
std::string wandering_script() {
    std::string script;
    // A fixed starting state gives the same script on every run, so the traces of two runs can be
    // compared.
    unsigned int state = 12345;
    const auto next = [&state](unsigned int range) {
        // Unsigned arithmetic wraps modulo 2^32. Each call takes the state's upper bits and
        // reduces them to 0 .. range − 1.
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    // Events begin at frame 5 and are spaced 20 to 79 frames apart. All of them fall below 3000,
    // the frame count the tests pass with --frames.
    for (int frame = 5; frame < 3000; frame += 20 + static_cast<int>(next(60))) {
        // Each step moves the mouse to x in 40..309 and y in 0..299, then presses in the same
        // frame.
        script +=
            std::to_string(frame) + " mouse " + std::to_string(40 + next(270)) + " " + std::to_string(next(300)) + "\n";
        script += std::to_string(frame) + " press\n";
    }
    return script;
}

TEST(RoundsTool, CheckListsEveryErrorWithItsPlaceAndFails) {
    const Packs packs;
    const std::string pack = packs.write("zle.txt",
                                         "pack: Złe\n"
                                         "round: Pierwsza\n"
                                         "colours: 3\n"
                                         "queue: 1 4\n"
                                         "0: 10×r 1X\n"
                                         "1: 12×r\n"
                                         "1: 12×r\n"
                                         "kule_reg: 0\n");
    const ToolRun run = run_tool({"check", pack});
    // Status 2 marks a pack with errors.
    EXPECT_EQ(run.status, 2);
    // Problems follow their lines. The queue error sits at column 10 because "queue: " takes seven
    // columns and "1 " the next two. The kule_reg line after the map rows still belongs to the
    // round.
    EXPECT_EQ(lines_of(run.out),
              (std::vector<std::string>{
                  pack + ":4:10: queue colour 4 is above the round's 3 colours",
                  pack + ":5:9: unknown cell \"1X\" (a cell is \".\", or a colour 1..5 or r with an optional letter "
                         "T P Q L J K S U)",
                  pack + ":7:1: row 1 is listed twice (first on line 6)",
                  pack + ":8:11: kule_reg must be a whole number from 1 to 99, not \"0\"",
                  pack + ": 1 round, 4 errors, 0 warnings",
              }));
}

TEST(RoundsTool, CheckWarnsOfUnfairRoundsAndPasses) {
    const Packs packs;
    const std::string pack = packs.write("nieuczciwe.txt",
                                         "pack: Nieuczciwe\n"
                                         "round: Za nisko\n"
                                         "colours: 5\n"
                                         "kul_do_opadania: 1\n"
                                         "0–10 even: 11×r\n"
                                         "1–11 odd: 12×r\n"
                                         "round: Od razu\n"
                                         "colours: 5\n"
                                         "kul_do_opadania: 0\n"
                                         "0–10 even: 11×r\n"
                                         "1–11 odd: 12×r\n"
                                         "round: Uczciwa\n"
                                         "colours: 3\n"
                                         "queue: 1 2\n"
                                         "0: 11×1\n");
    const ToolRun run = run_tool({"check", pack});
    // Warnings alone leave the status at 0.
    EXPECT_EQ(run.status, 0) << "warnings do not fail a pack";
    const std::vector<std::string> lines = lines_of(run.out);
    // The five lines are one per warning, then the per-round summary, then the totals.
    ASSERT_EQ(lines.size(), 5u) << run.out;
    // 600 first aims over ten seeds means 60 per seed. 559 of them is 93%, above the 25% limit,
    // and seed 1 loses all 60.
    EXPECT_EQ(lines[0], pack + ":2:1: warning: round \"Za nisko\" is lost within two shots after 559 of 600 first aims "
                               "over seeds 1 to 10 (93%, more than 25%; worst seed 1: 60 of 60)");
    EXPECT_EQ(lines[1], pack + ":7:1: warning: round \"Od razu\" is lost before its first shot with seed 1");
    EXPECT_EQ(
        lines[2],
        pack + ":14:10: warning: queue colour 2 is not on the board: the game draws another colour for that ball");
    EXPECT_EQ(lines[3], pack + ": first aims lost within two shots over seeds 1 to 10, by round: 1: 93% (worst seed "
                               "1: 60 of 60), 2: lost with seed 1, 3: 0%");
    // Three warnings: two unfair rounds and the queue colour missing from the board of "Uczciwa".
    EXPECT_EQ(lines[4], pack + ": 3 rounds, 0 errors, 3 warnings");
}

// Of the built-in rounds "Dwa kolory" (round 1, whose first shot one seed in ten loses at 54 of 60 aims,
// another at none) and "Kolumny" (round 4) are lost within two shots by more than a quarter of the first
// aims over the ten seeds.
TEST(RoundsTool, TheBuiltInRoundsCheckWithTwoUnfairRoundsAndAreExportedAsWritten) {
    const ToolRun check = run_tool({"check", BUBLARIUM_PACK});
    EXPECT_EQ(check.status, 0);
    const std::vector<std::string> lines = lines_of(check.out);
    ASSERT_EQ(lines.size(), 4u) << check.out;
    const std::string pack = BUBLARIUM_PACK;
    EXPECT_EQ(lines[0], pack + ":22:1: warning: round \"Dwa kolory\" is lost within two shots after 252 of 600 first "
                               "aims over seeds 1 to 10 (42%, more than 25%; worst seed 7: 54 of 60)");
    // rfind(prefix, 0) == 0 is a starts-with test, so only the beginning of the line is pinned and
    // the rest may change.
    EXPECT_EQ(lines[1].rfind(pack + ":51:1: warning: round \"Kolumny\" is lost within two shots", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind(pack + ": first aims lost within two shots over seeds 1 to 10, by round: 1: 42% (worst "
                                    "seed 7: 54 of 60), 2: 0%",
                             0),
              0u)
        << lines[2];
    EXPECT_EQ(lines[3], pack + ": 24 rounds, 0 errors, 2 warnings");

    // With no -o, export writes the pack to standard output, which must equal the pack file byte
    // for byte.
    const ToolRun exported = run_tool({"export"});
    EXPECT_EQ(exported.status, 0);
    EXPECT_EQ(exported.out, file_text(BUBLARIUM_PACK));

    const Packs packs;
    const ToolRun to_file = run_tool({"export", "-o", packs.path("bublarium.txt").string()});
    EXPECT_EQ(to_file.status, 0);
    EXPECT_EQ(file_text(packs.path("bublarium.txt")), exported.out);
    // The folder holds only the exported file, so the tool left nothing behind, temporary or
    // otherwise.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(packs.path("")), {}), 1) << "no temporary file left";
}

TEST(RoundsTool, TheExportedPackPlaysEveryRoundAsTheBuiltInRounds) {
    const Packs packs;
    const std::string pack = packs.path("bublarium.txt").string();
    // The pack comes from export, so this test checks that exporting and reading the pack back
    // lose nothing.
    ASSERT_EQ(run_tool({"export", "-o", pack}).status, 0);
    const std::string script = wandering_script();
    for (int round = 1; round <= 24; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<std::string> args = {
            "--round", std::to_string(round), "--seed", std::to_string(round), "--frames", "3000"};
        std::vector<std::string> from_pack = args;
        from_pack.insert(from_pack.end(), {"--rounds", pack});
        // Both runs get the same round, seed and script and differ only in --rounds.
        const SimRun built_in = run_sim(args, script);
        const SimRun played = run_sim(from_pack, script);
        ASSERT_EQ(built_in.status, 0);
        EXPECT_GT(json_int(built_in.trace.back(), "k"), 150) << "the script shoots";
        EXPECT_EQ(played.status, 0);
        EXPECT_EQ(played.out, built_in.out);
        // Comparing with == keeps a failure to one short message instead of printing both long
        // traces.
        EXPECT_TRUE(played.trace == built_in.trace) << "the traces differ";
    }
}

TEST(RoundsTool, CertifyKeepsEachWonRoundAsAReplayAndFailsWhenOneIsNotWon) {
    const Packs packs;
    const std::string pack = packs.write("pewne.txt",
                                         "pack: Pewne\n"
                                         "round: Jeden kolor\n"
                                         "colours: 1\n"
                                         "0: 11×1\n"
                                         "round: Dwa kolory\n"
                                         "colours: 2\n"
                                         "0: 11×r\n"
                                         "1: 12×r\n");
    const std::string replays = packs.path("powtorki").string();
    // -o names a folder for the replays. --tries 3 bounds the attempts per round.
    const ToolRun won = run_tool({"certify", pack, "-o", replays, "--tries", "3"});
    EXPECT_EQ(won.status, 0) << won.out << won.err;
    const std::vector<std::string> lines = lines_of(won.out);
    // One line per round, then the summary line.
    ASSERT_EQ(lines.size(), 3u) << won.out;
    EXPECT_EQ(lines[0].rfind("round 1 \"Jeden kolor\": won (seed 1, ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[2], pack + ": 2 of 2 rounds certified winnable");
    for (const char* name : {"runda01.txt", "runda02.txt"}) {
        // Each replay is played back in the simulator. Its error stream must report that the run
        // matched its recording and contain "wygrana".
        const SimRun played = run_sim({"--replay", (packs.path("powtorki") / name).string()});
        EXPECT_EQ(played.status, 0) << name << ": " << played.out << played.err;
        EXPECT_NE(played.err.find("matches its recording"), std::string::npos) << played.err;
        EXPECT_NE(played.err.find("wygrana"), std::string::npos) << played.err;
        const std::vector<std::string> replay = lines_of(file_text(packs.path("powtorki") / name));
        // Each replay records the title of the window it would open.
        EXPECT_NE(std::find(replay.begin(), replay.end(), "title bublarium"), replay.end())
            << "the title of a new window";
    }

    const std::string lost = packs.write("przegrana.txt",
                                         "pack: Przegrana\n"
                                         "round: Od razu\n"
                                         "colours: 5\n"
                                         "kul_do_opadania: 0\n"
                                         "0–10 even: 11×r\n"
                                         "1–11 odd: 12×r\n");
    const ToolRun not_won = run_tool({"certify", lost, "--tries", "2"});
    EXPECT_EQ(not_won.status, 1);
    EXPECT_EQ(lines_of(not_won.out)[0], "round 1 \"Od razu\": not won in 2 tries") << not_won.out;
    EXPECT_EQ(run_tool({"certify", packs.write("zla.txt", "pack: Zla\nround: R\ncolours: 9\n0: 11×1\n")}).status, 2);
}

// An output that cannot be written says so in one line and fails, before any work, and leaves what is
// there as it was: a file where a folder is wanted, a folder, a FIFO or a device where a file is.
TEST(RoundsTool, AnOutputThatCannotBeWrittenIsRefusedAndKeptAsItWas) {
    const Packs packs;
    const std::string pack = packs.write("jeden.txt", "pack: P\nround: R\ncolours: 1\n0: 11×1\n");
    const std::string taken = packs.write("zajete.txt", "moje\n");
    const std::string fifo = packs.path("kolejka").string();
    // The FIFO has no reader. A write-mode open of it would block, so the tool must refuse it
    // without opening it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // certify wants a folder for -o and gets a file, which is an argument error (status 2). export
    // wants a regular file and gets a folder, a FIFO and a device, each refused with status 1.
    const Case cases[] = {
        {{"certify", pack, "-o", taken}, 2, "-o: "},
        {{"export", "-o", packs.path(".").string()}, 1, "not a regular file"},
        {{"export", "-o", fifo}, 1, "it is a FIFO, not a regular file"},
        {{"export", "-o", "/dev/null"}, 1, "it is a character device, not a regular file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = run_tool(c.args);
        SCOPED_TRACE(c.args.back() + ": " + run.err);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos);
        // One newline on standard error means the refusal is exactly one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_EQ(run.out, "") << "nothing was played";
    }
    // The existing file, FIFO and device keep their kind and content after the refusals.
    EXPECT_EQ(file_text(taken), "moje\n");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A small pack: few tries and games keep it quick; the numbers above each round are the measured ones.
TEST(RoundsTool, GenerateWritesTheSamePackForASeedThatChecksAndPlays) {
    const Packs packs;
    const std::string pack = packs.path("nowe.txt").string();
    // Few tries and games keep the generation short. The seed fixes the output.
    const std::vector<std::string> args = {"generate", "--rounds", "3", "--seed", "7", "--tries", "2", "--games", "4"};
    std::vector<std::string> first = args;
    first.insert(first.end(), {"-o", pack});
    const ToolRun made = run_tool(first);
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    EXPECT_EQ(lines_of(made.out).back(), pack + ": 3 rounds");
    std::vector<std::string> again = args;
    again.insert(again.end(), {"-o", packs.path("znowu.txt").string()});
    ASSERT_EQ(run_tool(again).status, 0);
    // Two runs with the same arguments must write identical files.
    EXPECT_EQ(file_text(packs.path("znowu.txt")), file_text(pack)) << "one seed, one pack";

    const std::string text = file_text(pack);
    // With no --target given, the written pack notes a 90% target in a comment line.
    EXPECT_NE(text.find("\n# target 90%: the player won "), std::string::npos) << text;
    const ToolRun check = run_tool({"check", pack});
    EXPECT_EQ(check.status, 0);
    // A generated pack must pass check with no warning at all.
    EXPECT_EQ(lines_of(check.out).back(), pack + ": 3 rounds, 0 errors, 0 warnings") << check.out;
    for (int round = 1; round <= 3; ++round) {
        // Each generated round is played with the wandering script and must end with status 0.
        const SimRun played =
            run_sim({"--round", std::to_string(round), "--frames", "3000", "--rounds", pack}, wandering_script());
        EXPECT_EQ(played.status, 0) << "round " << round << ": " << played.err;
        EXPECT_GT(json_int(played.trace.back(), "k"), 150) << "round " << round << " is shot at";
    }
}

TEST(RoundsTool, TheCommandLineIsExplainedOrRefusedWithOneLine) {
    const ToolRun help = run_tool({"--help"});
    // --help is not an error: it exits 0 and lists the commands.
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("check FILE"), std::string::npos) << help.out;
    struct Case {
        std::vector<std::string> args;
        std::string names;
    };
    // Every refusal exits with 2 and names its cause. An empty value is refused on its own, apart
    // from a missing one.
    const Case cases[] = {
        {{"draw", "x.txt"}, "unknown command 'draw'"},
        {{}, "usage: bublarium-rounds"},
        {{"check"}, "the pack file is missing"},
        {{"export", "-o"}, "-o needs a value"},
        {{"generate", "--rounds", "3", "-o", "x.txt"}, "--seed is missing"},
        {{"generate", "--rounds", "25", "--seed", "1", "-o", "x.txt"}, "--rounds must be from 1 to 24, not 25"},
        {{"generate", "--rounds", "3", "--seed", "1", "--target", "0.8", "-o", "x.txt"},
         "--target needs a whole number, not '0.8'"},
        {{"generate", "--rounds", "3", "--seed", "1", "--target", "101", "-o", "x.txt"},
         "--target must be from 5 to 100, not 101"},
        {{"export", "-o", ""}, "-o needs a value, not an empty one"},
        {{"check", ""}, "FILE needs a value, not an empty one"},
        {{"certify", "x.txt", "--tries", "-5"}, "--tries needs a whole number from 1 to 1000, not '-5'"},
        {{"certify", "x.txt", "--tries", "0"}, "--tries needs a whole number from 1 to 1000, not '0'"},
        {{"certify", "x.txt", "--tries", "100000"}, "--tries needs a whole number from 1 to 1000, not '100000'"},
        {{"certify", "x.txt", "-o", ""}, "-o needs a value, not an empty one"},
    };
    for (const Case& c : cases) {
        const ToolRun run = run_tool(c.args);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.names), std::string::npos);
        // The refusal is one line on standard error.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
}

TEST(RoundsTool, RenderDrawsTheFirstFrameWithoutADisplay) {
    const Packs packs;
    // "0: 1 10×." puts one ball of colour 1 in the first cell of row 0 and leaves the other ten
    // empty. The second pack leaves all eleven empty.
    const std::string one_ball = packs.write("jedna.txt", "pack: P\nround: R\ncolours: 2\n0: 1 10×.\n");
    const std::string no_ball = packs.write("pusta.txt", "pack: P\nround: R\ncolours: 2\n0: 11×.\n");
    const std::string with_ball = packs.path("jedna.png").string();
    const std::string without_ball = packs.path("pusta.png").string();
    const ToolRun run = run_tool({"render", one_ball, "--round", "1", "-o", with_ball});
    ASSERT_EQ(run.status, 0) << run.err;
    // A successful render writes nothing to standard error.
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run_tool({"render", no_ball, "--round", "1", "-o", without_ball}).status, 0);

    sf::Image ball;
    sf::Image empty;
    ASSERT_TRUE(ball.loadFromFile(with_ball));
    ASSERT_TRUE(empty.loadFromFile(without_ball));
    // The picture is 350 by 350 pixels.
    EXPECT_EQ(ball.getSize(), sf::Vector2u(350, 350));
    // The ball of row 0, column 1 is centred at (55, 24); the rest of the board is the same.
    EXPECT_NE(ball.getPixel(55, 24), empty.getPixel(55, 24));
    EXPECT_EQ(ball.getPixel(200, 100), empty.getPixel(200, 100));
    // Four entries: the two packs and the two pictures, so the renders leave no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(packs.path("")), {}), 4) << "no temporary file left";
}

// Pixels of the box `width` by `height` at the text's place whose colour is the text's own.
int pixels_of_colour(const sf::Image& picture, const HudTextLook& look, unsigned width, unsigned height) {
    int count = 0;
    // The box starts at the text's place and spans width by height pixels.
    for (unsigned y = static_cast<unsigned>(look.y); y < static_cast<unsigned>(look.y) + height; ++y) {
        for (unsigned x = static_cast<unsigned>(look.x); x < static_cast<unsigned>(look.x) + width; ++x) {
            const sf::Color pixel = picture.getPixel(x, y);
            // A channel within 15 of the text's colour counts as a match, which allows for
            // antialiasing. Alpha is not compared.
            const auto near = [](sf::Uint8 a, sf::Uint8 b) { return std::abs(int{a} - int{b}) < 16; };
            count += near(pixel.r, look.colour.r) && near(pixel.g, look.colour.g) && near(pixel.b, look.colour.b);
        }
    }
    return count;
}

// The score, the bonus and the shots before the drop are written where the window writes them, in
// their colours, and show the round's own numbers.
TEST(RoundsTool, RenderWritesTheHudTexts) {
    const Packs packs;
    const std::string six = packs.write("szesc.txt", "pack: P\nround: R\ncolours: 2\n0: 11×.\n");
    // The second pack sets kul_do_opadania to 9. The first keeps the default of a fresh round, 6.
    const std::string nine =
        packs.write("dziewiec.txt", "pack: P\nround: R\ncolours: 2\nkul_do_opadania: 9\n0: 11×.\n");
    const std::string six_out = packs.path("szesc.png").string();
    const std::string nine_out = packs.path("dziewiec.png").string();
    ASSERT_EQ(run_tool({"render", six, "--round", "1", "-o", six_out}).status, 0);
    ASSERT_EQ(run_tool({"render", nine, "--round", "1", "-o", nine_out}).status, 0);
    sf::Image shots_six;
    sf::Image shots_nine;
    ASSERT_TRUE(shots_six.loadFromFile(six_out));
    ASSERT_TRUE(shots_nine.loadFromFile(nine_out));

    // "Punkty: 0", "Bonus: 0" and "Boom: 6" each cover well over a hundred pixels in their colour.
    constexpr unsigned text_width = 100;
    constexpr unsigned line_height = 20;
    // Each HUD text must colour more than 100 pixels of its 100 by 20 box.
    for (const HudTextLook* look : {&punkty_look, &bonusy_look, &boom_look}) {
        EXPECT_GT(pixels_of_colour(shots_six, *look, text_width, line_height), 100) << look->x << ", " << look->y;
    }
    // Exact pixel comparison of one HUD box between the two pictures.
    const auto same_box = [&](const HudTextLook& look) {
        for (unsigned y = static_cast<unsigned>(look.y); y < static_cast<unsigned>(look.y) + line_height; ++y) {
            for (unsigned x = static_cast<unsigned>(look.x); x < static_cast<unsigned>(look.x) + text_width; ++x) {
                if (shots_six.getPixel(x, y) != shots_nine.getPixel(x, y)) return false;
            }
        }
        return true;
    };
    // Only the shots before the drop differ between the packs, so only that box may differ. The
    // bonus box, 0 in both, must match.
    EXPECT_FALSE(same_box(boom_look)) << "Boom: 6 and Boom: 9 look alike";
    EXPECT_TRUE(same_box(bonusy_look));
}

TEST(RoundsTool, RenderRefusesWhatItCannotDraw) {
    const Packs packs;
    const std::string pack = packs.write("jedna.txt", "pack: P\nround: R\ncolours: 2\n0: 11×r\n");
    const std::string bad = packs.write("zla.txt", "pack: P\nround: R\ncolours: 7\n0: 11×r\n");
    const std::string out = packs.path("out.png").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string names;
        // Most cases run in the build folder, where pliki/ lies.
        std::string folder = BUBLARIUM_BUILD;
    };
    // Argument and pack errors give status 2, and failures to read or write files give 1. The last
    // case runs in the packs folder, where pliki/ is missing, so the background picture cannot be
    // loaded.
    const Case cases[] = {
        {{"render", pack, "--round", "2", "-o", out}, 2, "--round 2 is outside the pack's rounds 1..1"},
        {{"render", pack, "-o", out}, 2, "--round is missing"},
        {{"render", pack, "--round", "1", "-o", packs.path("out.bmp").string()}, 2, "ending in .png"},
        {{"render", bad, "--round", "1", "-o", out}, 2, bad + ":3:10: colours must be a whole number from 1 to 5"},
        {{"render", pack, "--round", "1", "-o", "/no/such/folder/out.png"},
         1,
         "cannot write '/no/such/folder/out.png'"},
        // Run where there is no pliki/ folder.
        {{"render", pack, "--round", "1", "-o", out}, 1, "cannot read the picture pliki/tlo.bmp", packs.path("")},
    };
    for (const Case& c : cases) {
        const ToolRun run = run_tool(c.args, c.folder);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.names), std::string::npos);
        // out is the same path in every case, so no refusal may leave a picture behind, not even a
        // partial one.
        EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is written";
    }
}

}  // namespace
}  // namespace bublarium::testing
