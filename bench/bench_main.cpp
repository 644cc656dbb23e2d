// bublarium-bench: the Google Benchmark runs of the board scans, the frames and the ball pass,
// then a table of each benchmark's neighbour and plain figures side by side.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/ratio_table.hpp"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Colours only on a terminal, so that logs stay plain text.
    bublarium::bench::RatioTable table(isatty(STDOUT_FILENO) != 0 ? benchmark::ConsoleReporter::OO_Defaults
                                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
