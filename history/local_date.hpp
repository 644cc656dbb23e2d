// The date a replay gives for its round's start.
#pragma once

#include <ctime>
#include <string>

namespace bublarium {

// "2026-12-17 10:31:05", in local time.
std::string local_date(std::time_t now);

}  // namespace bublarium
