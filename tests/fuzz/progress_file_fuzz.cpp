// Fuzzing the progress file: whatever it holds, reading it, saving over it and reading it again keeps
// every flag the first reading took, and a file that did not read cleanly is kept whole as its copy.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "menus/progress_file.hpp"

namespace {

std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reports of unreadable files are expected here; the fuzzer's own output goes through stdio.
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bublarium;
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("bublarium-fuzz-liczby-" + std::to_string(::getpid()))).string();
    static const std::string backup = path + ".bak";
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::filesystem::remove(backup);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;

    RoundFlags first{false, true};
    if (!read_progress(path, first)) __builtin_trap();
    save_progress(path, first);
    RoundFlags second{false, true};
    if (!read_progress(path, second)) __builtin_trap();
    if (second != first) __builtin_trap();
    if (std::filesystem::exists(backup) && text_of(backup) != content) __builtin_trap();
    return 0;
}
