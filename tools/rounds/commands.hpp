// The commands of bublarium-rounds; each returns the exit status: 0 done, 2 a pack or command line
// with mistakes, 1 a file that could not be read or written.
#pragma once

#include <optional>
#include <string>

#include "history/command_line.hpp"

namespace bublarium::rounds {

// Lists every problem of the pack on standard output, then a count of them.
int check(const std::string& file);
// The round's first frame as a PNG picture, from pliki/ under the working folder.
int render(const std::string& file, const std::string& round, const std::string& seed, const std::string& out);
// To standard output when no file is given.
int export_pack(const std::optional<std::string>& out);

}  // namespace bublarium::rounds
