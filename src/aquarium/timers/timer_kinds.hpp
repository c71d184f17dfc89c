#pragma once
// The kinds of running timer and what each allows: the six that a speed-up shortens (and that
// carry a timer key), the life-end kinds that are always refused, and how a timer key is spelt.

#include <string>
#include <string_view>
#include <vector>

namespace aq {

class TimerKinds {
public:
  static constexpr const char* GROWTH = "growth";
  static constexpr const char* AGING = "aging";
  static constexpr const char* DEATH = "death";
  static constexpr const char* PREGNANCY = "pregnancy";
  static constexpr const char* FEMALE_COOLDOWN = "female_cooldown";
  static constexpr const char* MALE_COOLDOWN = "male_cooldown";
  static constexpr const char* PLANT_GROWTH = "plant_growth";
  static constexpr const char* PLANT_SPREAD = "plant_spread";
  static constexpr const char* RARE_FISH_VISIT = "rare_fish_visit";
  static constexpr const char* FISH_SPECIES_UNLOCK = "fish_species_unlock";

  // growth, pregnancy, female_cooldown, male_cooldown, plant_growth, plant_spread.
  static const std::vector<std::string>& actionable_kinds();
  static bool is_actionable(std::string_view kind);
  // aging, death, old_age, fish_death.
  static bool is_life_end(std::string_view kind);
  static bool is_plant_kind(std::string_view kind);

  // "fish:<fish_uid>:<kind>" and "plant:<plant_uid>:<kind>".
  static std::string fish_timer_key(std::string_view fish_uid, std::string_view kind);
  static std::string plant_timer_key(std::string_view plant_uid, std::string_view kind);
};

}  // namespace aq
