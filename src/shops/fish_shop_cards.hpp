#pragma once
// What the fish shop shows for each species: its name, description, pictures' zoom, the lock
// line (a requirement, a running unlock countdown or a species that waits for its notice) and
// the two fish (male, female) in their default colours with their prices. Working out the lock
// lines starts and advances the timed species' unlock timers in the game state.

#include <string>
#include <vector>

namespace aq {

class GameState;

struct FishShopVariant {
  std::string title;
  std::string sex;
  std::string color_id;
  int64_t price = 0;
};

struct FishShopCard {
  std::string species_id;
  std::string title;
  std::string desc;
  std::string asset_dir;
  bool is_starter_species = true;
  std::string locked_reason;
  double shop_preview_scale = 1.0;
  FishShopVariant variants[2];
};

struct FishShopCards {
  std::vector<FishShopCard> cards;
  // A timer was started or a species opened while the cards were built.
  bool timers_changed = false;
};

// The cards in shop order; without a game state no species but the starter is open.
FishShopCards build_fish_shop_cards(GameState* state);

}  // namespace aq
