#pragma once
// Constants of the game state shared by its helpers.

#include <cstdint>

namespace aq {

inline constexpr int SLOT_COUNT = 4;
inline constexpr int64_t SAVE_SCHEMA_VERSION = 1;

}  // namespace aq
