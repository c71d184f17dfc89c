/*
 * Keeps the fixed table of grounds, turns it into records with translated texts and pictures, and
 * works out how a ground stands for a place. The state is computed afresh from the place's data,
 * its aquarium type and the coins, and nothing is changed on the way.
 */
#include "shops/ground_catalog.hpp"

#include <algorithm>

#include "room/room_services.hpp"

namespace aq {

namespace {

// The texts are fallbacks for the translation keys that key() forms from the id: pebbles_brown and
// title give shop.ground.pebbles_brown.title.
struct GroundRow {
  const char* id;
  int64_t price;
  const char* title;
  const char* desc;
  const char* effect;
};

// The effect lines describe the ground only: no rule reads a ground's effect.
const GroundRow ROWS[] = {
    {"cat_litter_sand", 20, "Песок из лотка кошки", "Самый простой стартовый грунт.",
     "Эффект: базовый грунт без бонуса."},
    {"pebbles_brown", 45, "Коричневые камешки", "Чуть богаче и уютнее.",
     "Эффект: тёплый цвет дна, без особых свойств."},
};

std::string key(const char* id, const char* field) { return std::string("shop.ground.") + id + "." + field; }

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const std::vector<std::string>& GroundCatalog::UNIVERSAL_GROUND_AQUARIUMS() {
  static const std::vector<std::string> types{"cup", "jar3l"};
  return types;
}

std::vector<GroundRecord> GroundCatalog::build(std::shared_ptr<Texture> sand_icon, std::shared_ptr<Texture> pebbles_icon) {
  std::vector<GroundRecord> out;
  for (const GroundRow& row : ROWS) {
    GroundRecord ground;
    ground.id = row.id;
    ground.price = row.price;
    ground.title = room::t(key(row.id, "title"), row.title);
    ground.desc = room::t(key(row.id, "desc"), row.desc);
    ground.effect_desc = room::t(key(row.id, "effect"), row.effect);
    ground.compatible_aquariums = UNIVERSAL_GROUND_AQUARIUMS();
    // The first row takes the sand picture and later rows the pebbles one, so the order of the
    // table decides the pictures.
    ground.icon = out.empty() ? sand_icon : pebbles_icon;
    out.push_back(std::move(ground));
  }
  return out;
}

std::vector<std::string> owned_grounds_of(const Record& slot_data) {
  std::vector<std::string> owned;
  const Record* list = rec::find(slot_data, "owned_ground_ids");
  if (list != nullptr) {
    for (std::string& id : rec::to_text_list(*list)) {
      if (!contains(owned, id)) owned.push_back(std::move(id));
    }
  }
  const std::string installed = rec::get_string(slot_data, "ground_id");
  if (!installed.empty() && !contains(owned, installed)) owned.push_back(installed);
  return owned;
}

// The order of the tests matters. An installed ground counts as installed whatever the aquarium
// type, and a ground that does not fit is refused even when owned. Coins matter only for a ground
// not yet owned: with 20 coins, pebbles at 45 are Locked, but Owned if bought before.
GroundCardState ground_card_state(const GroundRecord& ground, const Record& slot_data,
                                  const std::string& aquarium_type, int64_t coins) {
  if (rec::get_string(slot_data, "ground_id") == ground.id) return GroundCardState::Installed;
  if (!ground.compatible_aquariums.empty() && !contains(ground.compatible_aquariums, aquarium_type)) {
    return GroundCardState::Incompatible;
  }
  const bool owned = contains(owned_grounds_of(slot_data), ground.id);
  if (!owned && coins < ground.price) return GroundCardState::Locked;
  return owned ? GroundCardState::Owned : GroundCardState::Buy;
}

}  // namespace aq
