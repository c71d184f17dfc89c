#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "base/paths.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/plant_catalog.hpp"

namespace aq {
namespace {

Record load_table(const std::string& language) {
  std::ifstream in(resource_path("data/localization/" + language + ".json"));
  return Record::parse(in, nullptr, false);
}

// Every key the catalogs and the fish texts look up, with the built-in Russian text where the
// catalogs hold one.
std::vector<std::pair<std::string, std::string>> looked_up_keys() {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const std::string& id : FishColorCatalog::get_all_color_ids()) {
    keys.emplace_back("fish.color." + id + ".title", FishColorCatalog::get_color_title(id));
    keys.emplace_back("fish.color." + id + ".rarity", FishColorCatalog::get_color_rarity(id));
    if (!FishColorCatalog::is_basic_color(id)) {
      keys.emplace_back("fish_birth.color." + id + ".text", FishColorCatalog::get_birth_announcement_text(id));
    }
  }
  for (const Record& species : FishFactory::get_all_shop_species()) {
    const std::string title_key = rec::get_string(species, "title_key", "shop.fish.starter.title");
    keys.emplace_back(title_key, species["title"]);
    if (rec::has(species, "desc_key")) keys.emplace_back(species["desc_key"], species["desc"]);
  }
  for (const Record& type : AquariumCatalog::get_all()) {
    keys.emplace_back(type["title_key"], type["title"]);
    keys.emplace_back(type["desc_key"], type["desc"]);
  }
  for (const std::string& id : PlantCatalog::order()) {
    const Record plant = PlantCatalog::get_raw_data(id);
    keys.emplace_back(plant["title_key"], plant["title"]);
    keys.emplace_back(plant["desc_key"], plant["desc"]);
    if (rec::has(plant, "short_key")) keys.emplace_back(plant["short_key"], plant["short"]);
    keys.emplace_back("events.subject.plant." + id, "");
    for (const Record& stage : plant["stage_keys"]) keys.emplace_back(stage, "");
  }
  for (const char* key :
       {"plant.condition.overfed", "plant.condition.water_good", "plant.condition.water_muddy",
        "plant.info.neighbor_bonus", "plant.info.sale", "plant.info.grow_more_value", "events.sex.male",
        "events.sex.female", "residents.sex.unknown", "fish.state.fry", "fish.state.adult", "fish.state.weak",
        "fish.state.dead", "fish.state.unknown", "fish.quality.shop_normal", "fish.quality.shop_good",
        "fish.quality.bred_default", "fish.quality.unknown", "fish.quality.line", "residents.sell_hint.starter",
        "residents.sell_hint.dead", "residents.sell_hint.fry", "residents.sell_hint.default",
        "fish.sale_condition.dead", "fish.sale_condition.weak", "fish.sale_condition.good",
        "fish.sale_condition.bad_both", "fish.sale_condition.bad_water", "fish.sale_condition.bad_hunger",
        "fish.sale_condition.ok"}) {
    keys.emplace_back(key, "");
  }
  return keys;
}

TEST(TranslationTables, every_looked_up_key_is_in_all_four_languages) {
  const auto keys = looked_up_keys();
  for (const char* language : {"ru", "en", "es", "tr"}) {
    const Record table = load_table(language);
    ASSERT_TRUE(table.is_object()) << language;
    for (const auto& [key, russian] : keys) {
      const std::string text = rec::get_string(table, key);
      EXPECT_FALSE(text.empty()) << language << ": " << key;
      if (std::string(language) == "ru" && !russian.empty()) {
        EXPECT_EQ(text, russian) << key;
      }
    }
  }
}

}  // namespace
}  // namespace aq
