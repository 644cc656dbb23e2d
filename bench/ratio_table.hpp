// The console report followed by a table that sets each benchmark's neighbour figure beside its
// plain one, with the ratio plain / neighbour from the same run.
#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bublarium::bench {

class RatioTable final : public benchmark::ConsoleReporter {
public:
    explicit RatioTable(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    // Mean CPU time per iteration in microseconds over the runs of one benchmark and one scan set.
    struct Figure {
        double total_us = 0;
        int runs = 0;
        double mean() const { return total_us / runs; }
    };
    struct Row {
        std::string name;
        Figure neighbour;
        Figure plain;
        Figure single;  // a benchmark without a scan set
    };

    Row& row_named(const std::string& name);

    std::vector<Row> rows_;
};

}  // namespace bublarium::bench
