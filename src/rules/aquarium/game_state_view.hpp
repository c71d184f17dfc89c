#pragma once
// What the rules ask of the game state registered as "Game_State": a place's record by id, and
// handing a changed record back.

#include <cstdint>

#include "base/record.hpp"
#include "base/service.hpp"

namespace aq {

class GameStateView : public virtual Service {
public:
  static constexpr const char* SERVICE_NAME = "Game_State";
  virtual Record get_slot_data(int64_t slot_id) const = 0;
  // Normalizes and stores the record of the place, saving when asked.
  virtual void set_slot_data(int64_t slot_id, const Record& slot_data, bool save_after = true) = 0;
};

}  // namespace aq
