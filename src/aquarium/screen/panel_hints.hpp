#pragma once
// What the aquarium screen's two side panels show under their buttons: whether each quick
// button of the status panel is enabled and its short hint, and the hint under each button of
// the actions panel, decided from the current place by the first matching row of a table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumSceneRules;

struct ButtonHint {
  std::string action_id;
  bool enabled = true;
  std::string key;
  std::string fallback;
  Record values = Record::object();

  // The hint in the current language, its placeholders filled.
  std::string text() const;
};

struct PanelFacts {
  const Record& slot;
  std::string_view aquarium_type;
  int64_t feed_stock = 0;
  const AquariumSceneRules& rules;
  const RuleContext& ctx;
};

inline constexpr double HUNGER_FEED_BLOCK_AT = 105.0;
inline constexpr double BREED_MIN_VALUE = 65.0;
inline constexpr double CLEAN_WATER_DONE_EPSILON = 0.5;

// Water counts as clean from 99.5.
bool is_water_clean_enough(double water_value);

// The "feed", "breed" and "clean" buttons of the status panel, in that order.
std::vector<ButtonHint> status_button_hints(const PanelFacts& facts);
// The "fish", "plants", "ground", "equipment" and "care" buttons of the actions panel.
std::vector<ButtonHint> action_button_hints(const PanelFacts& facts);

// The translation key of one of the feed hints the rules give in Russian; other texts give "".
std::string_view feed_hint_key(std::string_view russian_hint);

}  // namespace aq
