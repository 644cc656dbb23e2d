// Values that several phases share.
#pragma once

namespace bublarium {

constexpr double pi = 3.141592653589793;

// The highest loaded slot: its next slot (499) is the last one below the shot slot.
constexpr int last_loaded_slot = 498;

}  // namespace bublarium
