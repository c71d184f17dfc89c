/*
 * Answers what a timer kind allows by exact comparison with fixed names, and builds the key that
 * identifies one timer. A name that matches nothing gets false from each test rather than an
 * error.
 */
#include "aquarium/timers/timer_kinds.hpp"

#include <algorithm>

namespace aq {

namespace {

// Two of these names have no constant in the class, so this list is the place where they are
// recognised.
constexpr std::string_view LIFE_END_KINDS[] = {"aging", "death", "old_age", "fish_death"};

std::string timer_key(std::string_view subject, std::string_view uid, std::string_view kind) {
  std::string key(subject);
  key.append(":").append(uid).append(":").append(kind);
  return key;
}

}  // namespace

const std::vector<std::string>& TimerKinds::actionable_kinds() {
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  static const std::vector<std::string> kinds{GROWTH, PREGNANCY, FEMALE_COOLDOWN,
                                              MALE_COOLDOWN, PLANT_GROWTH, PLANT_SPREAD};
  return kinds;
}

bool TimerKinds::is_actionable(std::string_view kind) {
  const auto& kinds = actionable_kinds();
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool TimerKinds::is_life_end(std::string_view kind) {
  return std::find(std::begin(LIFE_END_KINDS), std::end(LIFE_END_KINDS), kind) != std::end(LIFE_END_KINDS);
}

bool TimerKinds::is_plant_kind(std::string_view kind) { return kind == PLANT_GROWTH || kind == PLANT_SPREAD; }

std::string TimerKinds::fish_timer_key(std::string_view fish_uid, std::string_view kind) {
  return timer_key("fish", fish_uid, kind);
}

std::string TimerKinds::plant_timer_key(std::string_view plant_uid, std::string_view kind) {
  return timer_key("plant", plant_uid, kind);
}

}  // namespace aq
