#pragma once
// What a fish's three timer rows in the residents list read (growth, breeding, age): the title,
// the value sentence and whether the speed-up button shows, and the SpeedupRequest its button
// sends. Pure rules over a normalized fish record and the present time.

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

struct ResidentTimerInfo {
  std::string title;
  std::string value;
  bool can_accelerate = false;
};

class ResidentTimerRules {
public:
  static constexpr const char* GROWTH_ROW = "growth";
  static constexpr const char* BREED_ROW = "breed";
  static constexpr const char* AGE_ROW = "age";
  // The rows of a fish card, in their order.
  static const std::vector<std::string>& row_kinds();

  static std::string row_title(const std::string& timer_kind);
  // The kind's genitive label ("роста", "размножения", "старения").
  static std::string timer_label(const std::string& timer_kind);

  // species is the fish's species row. A running timer with 10 s or less left shows no button,
  // as the speed-up would be refused.
  static ResidentTimerInfo growth_info(const Record& fish, const Record& species, int64_t now);
  static ResidentTimerInfo breed_info(const Record& fish, const Record& species, int64_t now);
  static ResidentTimerInfo age_info(const Record& fish, const Record& species, int64_t now);
  static ResidentTimerInfo info_by_kind(const std::string& timer_kind, const Record& fish, const Record& species,
                                        int64_t now);

  // The request for the fish's running timer of the row; an empty record when none runs or the
  // fish has no fish_uid.
  static Record build_speedup_request(const Record& fish, const std::string& timer_kind,
                                      const std::string& subject_title, int64_t now);
};

}  // namespace aq
