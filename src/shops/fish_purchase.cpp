/*
 * Makes the fish record for a purchase and tests whether a place can take one more bought fish.
 * The record starts as a new fish from the factory and is then given the card's picture folder,
 * the price and an adult's birth time.
 */
#include "shops/fish_purchase.hpp"

#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/fish_factory.hpp"
#include "state/game_state.hpp"

namespace aq {

Record build_bought_fish(const RuleContext& ctx, const FishShopCard& card, const FishShopVariant& variant) {
  const std::string species_id = card.species_id.empty() ? FishFactory::DEFAULT_SPECIES_ID : card.species_id;
  const std::string color_id = variant.color_id.empty() ? "kot_green" : variant.color_id;
  const std::string sex = variant.sex.empty() ? "male" : variant.sex;
  Record fish = FishFactory::create_new_fish(ctx, species_id, color_id, sex);
  if (!card.asset_dir.empty()) {
    fish["asset_dir"] = card.asset_dir;
  } else if (rec::get_string(fish, "asset_dir").empty()) {
    fish["asset_dir"] = "assets/fish/test_fish/";
  }
  fish["buy_price_paid"] = variant.price;
  // A starter species sold for more than 0 coins is not marked as a starter fish.
  fish["starter_fish"] = card.is_starter_species && variant.price <= 0;
  const double adult_hours = rec::get_real(FishFactory::get_species(species_id), "adult_age_hours", 24.0);
  // The clock counts seconds: an adult age of 24 hours puts the birth 24 * 3600 = 86400 seconds
  // before now.
  const int64_t born = ctx.now() - static_cast<int64_t>(adult_hours * 3600.0);
  fish["born_unix"] = born;
  fish["created_unix"] = born;
  fish["state"] = "adult";
  return fish;
}

bool place_has_room_for_bought_fish(const GameState& state, int64_t slot_id) {
  if (!GameState::is_place_id(slot_id)) return false;
  const Record slot = state.get_slot_data(slot_id);
  std::string type = rec::get_string(slot, "aquarium_id");
  if (type.empty() && slot_id == state.current_slot_id) type = state.current_aquarium_type;
  return AquariumSceneRules::has_room_for_bought_fish(slot, type);
}

}  // namespace aq
