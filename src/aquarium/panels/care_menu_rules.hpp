#pragma once
// What the care menu shows and allows for one place: the figures it reads, its status line,
// the four cards with their availability and hints, and taking the dead fish out.

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class GameState;

// The figures of the place and the player, read afresh for every build and every press.
struct CareSnapshot {
  int64_t coins = 0;
  int64_t feed = 0;
  int64_t fish = 0;
  int64_t dead = 0;
  double hunger = 100.0;
  double water = 100.0;
};

struct CareCardDefinition {
  std::string id;
  std::string title;
  int64_t price = 0;
  std::string desc;
  // The card's picture paths, tried in order when the screen set no icon for it.
  std::vector<std::string> icon_paths;
  bool available = true;
  std::string hint;
};

class CareMenuRules {
public:
  static constexpr int64_t FEED_PACK_PRICE = 12;
  static constexpr int64_t FEED_PACK_UNITS = 10;
  static constexpr double FULL_HUNGER_AT = 105.0;
  static constexpr double CLEAN_WATER_DONE_EPSILON = 0.5;

  // A missing game state or place reads as an empty place of a player without coins.
  static CareSnapshot read(const GameState* state, int64_t slot_id, const RuleContext& ctx);
  static std::string status_line(const CareSnapshot& snapshot);
  // The four cards in their order: buy_feed, feed_fish, clean_water (removal while fish are dead), inspect.
  static std::vector<CareCardDefinition> build_cards(const CareSnapshot& snapshot);
  static bool can_feed(const CareSnapshot& snapshot);
  static bool water_is_clean(const CareSnapshot& snapshot);
  // Drops the dead fish (and entries that are no fish) of the place, the others normalized and
  // in their order, written straight into the live record; the number of dead fish removed.
  static int64_t remove_dead_fish(GameState& state, int64_t slot_id, const RuleContext& ctx);
};

}  // namespace aq
