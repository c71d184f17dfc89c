#pragma once
// The values a player sees of one place and the gates of its care actions: water, hunger,
// counts, limits, crowding, breed value, feeding and pregnancies.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/record.hpp"
#include "rules/aquarium/game_state_view.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumSceneRules {
public:
  // Without a game state given, the one registered as "Game_State" is used when present.
  explicit AquariumSceneRules(RuleContext ctx, GameStateView* game_state = nullptr)
      : ctx_(ctx), game_state_(game_state) {}

  double get_water_quality(const Record& slot_data) const;
  int64_t get_current_fish_count(const Record& slot_data) const;
  int64_t get_current_plant_count(const Record& slot_data) const;
  double get_hunger_value(const Record& slot_data) const;
  // Both read the feed stock from the record's `feed_stock`; the _with forms take it as given
  // (the game keeps one stock for every place).
  bool can_feed_slot(const Record& slot_data, double hunger_feed_block_at) const;
  bool can_feed_slot_with(const Record& slot_data, double feed_stock, double hunger_feed_block_at) const;
  std::string get_feed_action_hint(const Record& slot_data, double hunger_feed_block_at) const;
  std::string get_feed_action_hint_with(const Record& slot_data, double feed_stock, double hunger_feed_block_at) const;
  bool has_valid_feeding_portion(const Record& slot_data) const;
  int64_t get_dead_fish_count(const Record& slot_data) const;
  // Takes the dead fish out of the place through the game state; the number removed.
  int64_t remove_dead_fish_from_slot(int64_t slot_id) const;

  int64_t get_current_fish_capacity(std::string_view aquarium_type) const;
  // Whether one more bought fish may join the place: its fish list, dead fish included, is
  // below the type's purchase limit. The fish shop asks before it takes the price, and the
  // aquarium screen before it adds the bought fish, so both decide alike.
  static bool has_room_for_bought_fish(const Record& slot_data, std::string_view aquarium_type);
  int64_t get_current_fish_comfort_limit(std::string_view aquarium_type) const;
  int64_t get_current_birth_limit(std::string_view aquarium_type) const;
  int64_t get_current_plant_capacity(std::string_view aquarium_type) const;
  int64_t get_current_plant_birth_limit(std::string_view aquarium_type) const;
  bool requires_ground_for_plants(std::string_view aquarium_type) const;

  std::string get_ground_id(const Record& slot_data) const;
  bool has_ground(const Record& slot_data) const;
  bool is_overcrowded(const Record& slot_data, std::string_view aquarium_type) const;
  bool is_birth_blocked(const Record& slot_data, std::string_view aquarium_type) const;
  int64_t get_active_pregnancy_count(const Record& slot_data) const;
  bool has_birth_space_for_new_pregnancy(const Record& slot_data, std::string_view aquarium_type) const;
  double get_crowding_breed_mult(const Record& slot_data, std::string_view aquarium_type) const;
  double get_breed_value(const Record& slot_data, std::string_view aquarium_type) const;

private:
  GameStateView* game_state() const;

  RuleContext ctx_;
  GameStateView* game_state_;
};

}  // namespace aq
