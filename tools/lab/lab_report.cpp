/*
 * Turns the played games into the lab's report folder. write_report tallies each game into a
 * Summary per round and strength. From those tallies it builds two Markdown tables, a chart of win
 * rates per round and a chart of won games binned by shots, then writes them with the CSV of every
 * game. Win rates carry a Wilson interval, shot counts a median and interquartile range, and both
 * charts share grouped_bars and a legend head.
 */
#include "tools/lab/lab_report.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "files/atomic_file.hpp"
#include "files/output_folder.hpp"
namespace bublarium::lab {
namespace {

// One colour per strength, in Strength order; the legend and both charts index it by strength
// number.
const char* const strength_colours[strength_count] = {"#9e9e9e", "#3f7fbf", "#d9822b", "#2e8b57", "#9b59b6"};
constexpr int chart_width = 900;
constexpr int chart_height = 320;
constexpr int margin_left = 50;
constexpr int margin_bottom = 40;
constexpr int margin_top = 30;
constexpr int shots_bin = 5;
constexpr int legend_step = 85;
// The normal quantile of a two-sided 95 % interval.
constexpr double z95 = 1.959964;

// Tallies of one round at one strength. Games neither won nor lost count in `games` only, and
// shots_to_win holds the shots of won games alone.
struct Summary {
    int games = 0;
    int won = 0;
    int lost = 0;
    long long score = 0;
    std::vector<int> shots_to_win;
};

// Sorts a copy and interpolates linearly between neighbours. For {3, 5, 9, 10} and q = 0.5, at =
// 1.5, so the result is 5 + 0.5 * (9 - 5) = 7. The values must not be empty.
double quantile(std::vector<int> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (at - static_cast<double>(low)) * (values[high] - values[low]);
}

// The Wilson score interval of a win rate: it stays inside 0..1 and is honest for few games and for rates
// near 0 or 1, where the plain normal interval is not.
std::pair<double, double> wilson_interval(int won, int games) {
    // `games` must be above zero; callers skip empty cells. For 9 wins in 10 games the centre is
    // about 0.789 and the half width about 0.193, so the interval runs from about 0.596 to 0.982.
    const double n = games;
    const double p = won / n;
    const double centre = (p + z95 * z95 / (2 * n)) / (1 + z95 * z95 / n);
    const double half = z95 / (1 + z95 * z95 / n) * std::sqrt(p * (1 - p) / n + z95 * z95 / (4 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string percent_interval(int won, int games) {
    const auto [low, high] = wilson_interval(won, games);
    std::ostringstream out;
    // Fixed with no decimals rounds every figure, so 9 of 10 prints as 90% (60–98%).
    out << std::fixed << std::setprecision(0) << 100.0 * won / games << "% (" << 100 * low << "–" << 100 * high
        << "%)";
    return out.str();
}

// One row per game in the order given, which play_jobs keeps as job order.
std::string games_csv(const std::vector<Played>& games) {
    std::ostringstream out;
    out << "round,strength,index,seed,result,shots,score,frames\n";
    for (const Played& p : games) {
        out << p.job.round << ',' << strength_name(p.job.strength) << ',' << p.job.index << ',' << p.job.seed << ','
            << round_result_report_word(p.game.result) << ',' << p.game.shots << ',' << p.game.score << ',' << p.game.frames << '\n';
    }
    return out.str();
}

std::string svg_head(const std::string& title) {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << chart_width << "\" height=\"" << chart_height
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << chart_width / 2 << "\" y=\"18\" text-anchor=\"middle\" font-size=\"14\">" << title
        << "</text>\n";
    for (int s = 0; s < strength_count; ++s) {
        // The legend is packed against the right edge: with five strengths, items start at x =
        // 475, 560, 645, 730 and 815.
        const int x = chart_width - legend_step * strength_count + s * legend_step;
        out << "<rect x=\"" << x << "\" y=\"" << 8 << "\" width=\"10\" height=\"10\" fill=\"" << strength_colours[s]
            << "\"/><text x=\"" << x + 14 << "\" y=\"17\">" << strength_name(static_cast<Strength>(s)) << "</text>\n";
    }
    return out.str();
}

// Bars in groups along x, one bar per strength; `value(group, strength)` in 0..top.
template <typename Value>
std::string grouped_bars(const std::string& title, const std::vector<std::string>& labels, double top,
                         const std::string& top_label, Value value) {
    std::ostringstream out;
    out << svg_head(title);
    // With the chart constants the plot is 250 pixels tall, with its base line at y = 280.
    const int plot_height = chart_height - margin_top - margin_bottom;
    const int base = chart_height - margin_bottom;
    // Groups share 840 pixels. Each group leaves 10 % empty on each side and splits the middle 80
    // % among the strengths.
    const double group_width = static_cast<double>(chart_width - margin_left - 10) / static_cast<double>(labels.size());
    const double bar_width = group_width * 0.8 / strength_count;
    out << "<line x1=\"" << margin_left << "\" y1=\"" << base << "\" x2=\"" << chart_width - 10 << "\" y2=\"" << base
        << "\" stroke=\"black\"/>\n"
        << "<line x1=\"" << margin_left << "\" y1=\"" << margin_top << "\" x2=\"" << margin_left << "\" y2=\"" << base
        << "\" stroke=\"black\"/>\n"
        << "<text x=\"" << margin_left - 4 << "\" y=\"" << margin_top + 4 << "\" text-anchor=\"end\">" << top_label
        << "</text>\n<text x=\"" << margin_left - 4 << "\" y=\"" << base << "\" text-anchor=\"end\">0</text>\n";
    out << std::fixed << std::setprecision(1);
    for (std::size_t g = 0; g < labels.size(); ++g) {
        const double left = margin_left + group_width * static_cast<double>(g) + group_width * 0.1;
        for (int s = 0; s < strength_count; ++s) {
            // A top of 0, as when no game was won, draws every bar with zero height instead of
            // dividing by zero. A win rate of 0.5 under a top of 1.0 gives a bar 125 pixels tall,
            // starting at y = 155.
            const double height = top > 0 ? value(g, s) / top * plot_height : 0;
            out << "<rect x=\"" << left + bar_width * s << "\" y=\"" << base - height << "\" width=\"" << bar_width
                << "\" height=\"" << height << "\" fill=\"" << strength_colours[s] << "\"/>\n";
        }
        out << "<text x=\"" << left + bar_width * strength_count / 2 << "\" y=\"" << base + 14
            << "\" text-anchor=\"middle\">" << labels[g] << "</text>\n";
    }
    out << "</svg>\n";
    return out.str();
}

}  // namespace

bool write_report(const std::filesystem::path& folder, const std::vector<Played>& games, int rounds,
                  unsigned int seed) {
    if (const std::string why = make_output_folder(folder.string()); !why.empty()) {
        std::cerr << "bublarium-lab: " << why << "\n";
        return false;
    }
    // Holds one row per round plus an unused row 0, so a job's round indexes it directly; each
    // job's round must lie in 1..rounds.
    std::vector<std::vector<Summary>> summaries(static_cast<std::size_t>(rounds) + 1,
                                                std::vector<Summary>(strength_count));
    int most_shots = 0;
    for (const Played& p : games) {
        Summary& summary = summaries[static_cast<std::size_t>(p.job.round)][static_cast<int>(p.job.strength)];
        ++summary.games;
        summary.score += p.game.score;
        if (p.game.result == RoundResult::won) {
            ++summary.won;
            summary.shots_to_win.push_back(p.game.shots);
            most_shots = std::max(most_shots, p.game.shots);
        } else if (p.game.result == RoundResult::lost) {
            ++summary.lost;
        }
    }
    std::ostringstream md;
    md << std::fixed << std::setprecision(1);
    md << "# Round difficulty\n\nGames played by the bot at each strength; seed " << seed << ".\n\n"
       << "![Win rate per round](win_rate.svg)\n\n![Shots to win](shots_to_win.svg)\n\n"
       << "Win rates are given with their 95 % interval (Wilson). The `player` strength plays as a person does: it\n"
       << "judges a board as the planner does but looks one ball ahead and its hand is unsteady; its win rate is the\n"
       << "estimate of how hard a round is for a person, `planner` shows what the round allows.\n\n"
       << "| round | for a person (player) | random | planner |\n|---:|---:|---:|---:|\n";
    for (int round = 1; round <= rounds; ++round) {
        // A cell with no games shows a dash rather than dividing by zero.
        const auto rate = [&](Strength strength) {
            const Summary& summary = summaries[static_cast<std::size_t>(round)][static_cast<int>(strength)];
            return summary.games == 0 ? std::string("–") : percent_interval(summary.won, summary.games);
        };
        // The summary table shows three strengths only; every strength appears in the full table
        // below.
        md << "| " << round << " | " << rate(Strength::Player) << " | " << rate(Strength::Random) << " | "
           << rate(Strength::Planner) << " |\n";
    }
    md << "\n| round | strength | games | win rate (95 % interval) | shots to win: median | IQR | mean score | losses |\n"
       << "|---:|---|---:|---:|---:|---|---:|---:|\n";
    for (int round = 1; round <= rounds; ++round) {
        for (int s = 0; s < strength_count; ++s) {
            const Summary& summary = summaries[static_cast<std::size_t>(round)][s];
            if (summary.games == 0) continue;
            md << "| " << round << " | " << strength_name(static_cast<Strength>(s)) << " | " << summary.games << " | "
               << percent_interval(summary.won, summary.games) << " | ";
            // Shot statistics come from won games only, so a cell without wins prints dashes.
            if (summary.shots_to_win.empty()) {
                md << "– | – | ";
            } else {
                md << quantile(summary.shots_to_win, 0.5) << " | " << quantile(summary.shots_to_win, 0.25) << "–"
                   << quantile(summary.shots_to_win, 0.75) << " | ";
            }
            // Mean score and loss share are taken over all games, so with unfinished games the win
            // and loss shares add up to less than 100 %.
            md << static_cast<double>(summary.score) / summary.games << " | " << 100.0 * summary.lost / summary.games
               << "% |\n";
        }
    }
    std::vector<std::string> round_labels;
    for (int round = 1; round <= rounds; ++round) round_labels.push_back(std::to_string(round));
    const std::string win_rate =
        grouped_bars("Win rate per round", round_labels, 1.0, "100%", [&](std::size_t g, int s) {
            // Group g is round g + 1, since the labels start at round 1.
            const Summary& summary = summaries[g + 1][s];
            return summary.games == 0 ? 0.0 : static_cast<double>(summary.won) / summary.games;
        });
    // If the longest win took 23 shots, there are 23 / 5 + 1 = 5 bins, labelled 0, 5, 10, 15 and
    // 20, and that game lands in bin 4.
    const int bins = most_shots / shots_bin + 1;
    std::vector<std::vector<int>> counts(static_cast<std::size_t>(bins), std::vector<int>(strength_count));
    int most_in_bin = 0;
    // Wins of every round are pooled per strength. most_in_bin becomes the chart's top, so the
    // fullest bar reaches the top line.
    for (const Played& p : games) {
        if (p.game.result != RoundResult::won) continue;
        int& count = counts[static_cast<std::size_t>(p.game.shots / shots_bin)][static_cast<int>(p.job.strength)];
        most_in_bin = std::max(most_in_bin, ++count);
    }
    std::vector<std::string> bin_labels;
    for (int b = 0; b < bins; ++b) bin_labels.push_back(std::to_string(b * shots_bin));
    const std::string shots = grouped_bars("Won games by shots to win (bins of 5 shots, all rounds)", bin_labels,
                                           most_in_bin, std::to_string(most_in_bin),
                                           [&](std::size_t g, int s) { return static_cast<double>(counts[g][s]); });
    // The && stops at the first file that fails, and the files written before it stay in place.
    return write_file_atomically((folder / "games.csv").string(), games_csv(games)) &&
           write_file_atomically((folder / "report.md").string(), md.str()) && write_file_atomically((folder / "win_rate.svg").string(), win_rate) &&
           write_file_atomically((folder / "shots_to_win.svg").string(), shots);
}

}  // namespace bublarium::lab
