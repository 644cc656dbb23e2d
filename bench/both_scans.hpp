// Registers a benchmark once for each scan set, as NAME/neighbour and NAME/plain, so that the ratio
// table compares the two from the same run.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

#include "game/neighbour_scans.hpp"
#include "kit/plain_scans.hpp"

namespace bublarium::bench {

template <typename Body>
bool register_for_both_scans(const std::string& name, Body body) {
    benchmark::RegisterBenchmark((name + "/neighbour").c_str(), body, &neighbour_scans());
    benchmark::RegisterBenchmark((name + "/plain").c_str(), body, &reference::plain_scans());
    return true;
}

}  // namespace bublarium::bench
