#include "bench/ratio_table.hpp"

#include <cstdio>
#include <ostream>

namespace bublarium::bench {
namespace {

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string cell(double value, const char* format, bool known) {
    if (!known) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

RatioTable::Row& RatioTable::row_named(const std::string& name) {
    for (Row& row : rows_) {
        if (row.name == name) {
            return row;
        }
    }
    rows_.push_back(Row{name, {}, {}, {}});
    return rows_.back();
}

void RatioTable::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    const std::string neighbour = "/neighbour";
    const std::string plain = "/plain";
    for (const Run& run : reports) {
        // Repetitions add aggregates (mean, median, ...) of the same runs; the table takes the runs.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) {
            continue;
        }
        // CPU time: on a machine shared with other work it stays closer to the unloaded figure than wall time.
        const double us = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        const std::string name = run.run_name.function_name;
        Figure* figure;
        if (ends_with(name, neighbour)) {
            figure = &row_named(name.substr(0, name.size() - neighbour.size())).neighbour;
        } else if (ends_with(name, plain)) {
            figure = &row_named(name.substr(0, name.size() - plain.size())).plain;
        } else {
            figure = &row_named(name).single;
        }
        figure->total_us += us;
        figure->runs += 1;
    }
}

void RatioTable::Finalize() {
    std::ostream& out = GetOutputStream();
    char line[160];
    std::snprintf(line, sizeof line, "\n%-28s %14s %14s %12s\n", "CPU time per iteration (us)", "neighbour", "plain",
                  "plain/neigh");
    out << line;
    for (const Row& row : rows_) {
        // A benchmark without a scan set shows its one figure in the first column.
        const Figure& first = row.single.runs > 0 ? row.single : row.neighbour;
        const bool both = row.neighbour.runs > 0 && row.plain.runs > 0;
        std::snprintf(line, sizeof line, "%-28s %14s %14s %12s\n", row.name.c_str(),
                      cell(first.mean(), "%.3f", first.runs > 0).c_str(),
                      cell(row.plain.mean(), "%.3f", row.plain.runs > 0).c_str(),
                      cell(both ? row.plain.mean() / row.neighbour.mean() : 0, "%.1fx", both).c_str());
        out << line;
    }
    out.flush();
}

}  // namespace bublarium::bench
