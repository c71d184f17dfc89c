#pragma once
// The sixteen goals in catalog order, the first-day chain and the room-place milestones.

#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class AchievementCatalog {
public:
  static const std::vector<Record>& goals();
  // The catalog entry, or null for an id it does not hold.
  static const Record* find(const std::string& achievement_id);
  static const std::vector<std::string>& first_day_chain();
  static const std::vector<Record>& room_slot_milestones();
};

}  // namespace aq
