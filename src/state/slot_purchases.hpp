#pragma once
// The one global feed stock, and equipment and ground bought for or put back into a place.

#include <cstdint>
#include <string>

#include "base/record.hpp"
#include "state/operation_result.hpp"

namespace aq {

class GameState;

class SlotPurchases {
public:
  explicit SlotPurchases(GameState& state) : state_(state) {}

  int64_t get_feed_stock();
  void add_feed(int64_t amount, bool save_after_set = true);
  bool can_consume_feed(int64_t amount = 1);
  bool consume_feed(int64_t amount = 1, bool save_after_set = true);

  OperationResult buy_equipment_for_slot(int64_t slot_id, const std::string& equipment_id, int64_t price,
                                bool save_after_set = true);
  OperationResult buy_or_install_ground_for_slot(int64_t slot_id, const std::string& ground_id, int64_t price,
                                        bool save_after_set = true);
  int64_t get_first_occupied_slot_id();

private:
  void register_equipment_progress_flags(const std::string& equipment_id);

  GameState& state_;
};

}  // namespace aq
