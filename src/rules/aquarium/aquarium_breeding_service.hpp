#pragma once
// Pairs of fish and their fry: the breed action starts pregnancies, and each runtime step turns
// due pregnancies into fry within the birth limit and keeps every fish's environment memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

struct BreedingPairEvent {
  std::string male_uid;
  std::string female_uid;
};

struct BreedingStartResult {
  bool changed = false;
  Record slot_data;
  std::vector<BreedingPairEvent> pair_events;
};

struct BreedingUpdateResult {
  bool changed = false;
  Record slot_data;
  int64_t newborn_count = 0;
  std::vector<Record> newborns;
  std::vector<Record> special_newborns;
};

class AquariumBreedingService {
public:
  explicit AquariumBreedingService(RuleContext ctx) : ctx_(ctx) {}

  BreedingStartResult try_start_manual_breeding(const Record& slot_data, std::string_view aquarium_type,
                                                double time_scale = 1.0) const;
  // elapsed_seconds is the real time the step stands for; a now_unix_override above 0 is the
  // step's time, else the clock is read.
  BreedingUpdateResult update_runtime(const Record& slot_data, std::string_view aquarium_type,
                                      double elapsed_seconds = 1.0, double time_scale = 1.0,
                                      int64_t now_unix_override = -1) const;
  BreedingUpdateResult force_finish_all_pregnancies(const Record& slot_data, std::string_view aquarium_type) const;

  // Whether a fry of this colour is announced to the player.
  static bool is_special_newborn(const Record& fry);

private:
  bool apply_time_acceleration(Record& fish_list, double elapsed_seconds, double scale, int64_t now) const;
  bool update_environment_quality_memory(Record& fish_list, const Record& slot, double elapsed_seconds,
                                         double time_scale) const;

  RuleContext ctx_;
};

}  // namespace aq
