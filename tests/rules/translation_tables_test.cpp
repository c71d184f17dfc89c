/*
 * Checks that the four translation tables hold the texts that the catalogs, fish, plants and feed
 * button ask for. One function gathers keys, paired with the built-in Russian text where there is
 * one, and the tests look them up in each language's JSON file. The Russian table must also repeat
 * the built-in text exactly, so a text changed in one place has to be changed in the other.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "base/paths.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/fish/fish_species_unlock_service.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/rare/rare_fish_catalog.hpp"

namespace aq {
namespace {

Record load_table(const std::string& language) {
  // With exceptions turned off, a missing or malformed file yields a discarded value that is not
  // an object. The tests check for that before looking up keys, which gives one clear failure per
  // file.
  std::ifstream in(resource_path("data/localization/" + language + ".json"));
  return Record::parse(in, nullptr, false);
}

// Every key the catalogs and the fish texts look up, with the built-in Russian text where the
// catalogs hold one.
std::vector<std::pair<std::string, std::string>> looked_up_keys() {
  // An empty second value means there is no Russian text to compare; the key must still have a
  // non-empty text in the tables. Repeated keys do no harm, as they are merely checked again.
  std::vector<std::pair<std::string, std::string>> keys;
  for (const std::string& id : FishColorCatalog::get_all_color_ids()) {
    keys.emplace_back("fish.color." + id + ".title", FishColorCatalog::get_color_title(id));
    keys.emplace_back("fish.color." + id + ".rarity", FishColorCatalog::get_color_rarity(id));
    // Basic colours have an empty birth text, which would fail the non-empty check, so the
    // separate colour test covers them.
    if (!FishColorCatalog::is_basic_color(id)) {
      keys.emplace_back("fish_birth.color." + id + ".text", FishColorCatalog::get_birth_announcement_text(id));
    }
  }
  for (const Record& species : FishFactory::get_all_shop_species()) {
    // A species record without its own title key is looked up under the starter's title.
    const std::string title_key = rec::get_string(species, "title_key", "shop.fish.starter.title");
    keys.emplace_back(title_key, species["title"]);
    if (rec::has(species, "desc_key")) keys.emplace_back(species["desc_key"], species["desc"]);
  }
  for (const Record& type : AquariumCatalog::get_all()) {
    keys.emplace_back(type["title_key"], type["title"]);
    keys.emplace_back(type["desc_key"], type["desc"]);
  }
  for (const std::string& id : PlantCatalog::order()) {
    // The raw record is needed for the built-in Russian texts; get_data or get_all could return
    // localized ones.
    const Record plant = PlantCatalog::get_raw_data(id);
    keys.emplace_back(plant["title_key"], plant["title"]);
    keys.emplace_back(plant["desc_key"], plant["desc"]);
    if (rec::has(plant, "short_key")) keys.emplace_back(plant["short_key"], plant["short"]);
    keys.emplace_back("events.subject.plant." + id, "");
    for (const Record& stage : plant["stage_keys"]) keys.emplace_back(stage, "");
    keys.emplace_back(PlantCatalog::get_locked_aquarium_key(id), "");
    // An empty key says that the plant has no equipment lock, so there is nothing to look up. The
    // fish lock keys below are filtered for the same reason.
    const std::string equipment_lock = PlantCatalog::get_locked_equipment_key(id);
    if (!equipment_lock.empty()) keys.emplace_back(equipment_lock, "");
  }
  // The shop's note for an aquarium type that is not allowed has a built-in text.
  keys.emplace_back("shop.plants.wrong_aquarium", "Этот аквариум слишком маленький.");
  for (const std::string& id : FishFactory::shop_species_ids()) {
    const std::string lock_key = FishSpeciesUnlockService::get_locked_reason_key(id);
    if (!lock_key.empty()) keys.emplace_back(lock_key, "");
  }
  // The rare guest's offer and farewell windows carry these built-in texts.
  const Record guest = RareFishCatalog::get_data(RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID);
  // The left column names fields of the guest record, and the translation key is the value found
  // in that field. Renaming a key in the catalog therefore needs no change here, while renaming a
  // field does.
  for (const auto& [field, russian] : std::vector<std::pair<const char*, const char*>>{
           {"popup_title_key", "Редкая гостья? Нет, редкий дядя."},
           {"popup_meta_key", "Одноразовая редкость"},
           {"accept_key", "Подселить"},
           {"need_aquarium_key", "Сначала нужен аквариум."},
           {"reject_key", "Позже"},
           {"left_title_key", "Дядя Пузырь уплыл дальше"},
           {"left_desc_key", "Он провёл у тебя 7 дней и оставил запись в редкостях."}}) {
    keys.emplace_back(rec::get_string(guest, field), russian);
  }
  // The feed button shows each hint of the derived values under its own key.
  for (const auto& [key, russian] : std::vector<std::pair<const char*, const char*>>{
           {"status.hint.no_fish", "Нет рыб"},
           {"status.hint.feed_more", "Докормить"},
           {"status.hint.no_feed", "Нет корма"},
           {"status.hint.full", "Сыты"},
           {"status.hint.very_hungry", "Очень голодны"},
           {"status.hint.feed_time", "Пора кормить"},
           {"status.hint.available", "Можно"}}) {
    keys.emplace_back(key, russian);
  }
  // These keys are written out by hand, so a newly used one has to be added here to be checked.
  // Their Russian wording is not compared.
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
    // A failed assertion ends the whole test, so the languages after a broken table are not
    // examined in that run.
    ASSERT_TRUE(table.is_object()) << language;
    for (const auto& [key, russian] : keys) {
      // A missing key and an empty text both end up as an empty string here and fail alike.
      const std::string text = rec::get_string(table, key);
      EXPECT_FALSE(text.empty()) << language << ": " << key;
      if (std::string(language) == "ru" && !russian.empty()) {
        EXPECT_EQ(text, russian) << key;
      }
    }
  }
}

// The colour check of debug builds asks every colour's birth text in every language; basic colours
// are never announced, so their text is empty, as the catalog's own.
TEST(TranslationTables, every_colour_has_its_birth_text_key_in_all_four_languages) {
  for (const char* language : {"ru", "en", "es", "tr"}) {
    const Record table = load_table(language);
    ASSERT_TRUE(table.is_object()) << language;
    for (const std::string& id : FishColorCatalog::get_all_color_ids()) {
      const std::string key = "fish_birth.color." + id + ".text";
      // Presence is tested apart from content, because for a basic colour an empty text is correct
      // while an absent key is not.
      ASSERT_TRUE(rec::has(table, key)) << language << ": " << key;
      const std::string text = rec::get_string(table, key);
      // Works in both directions: a basic colour with a text fails, and so does another colour
      // without one.
      EXPECT_EQ(text.empty(), FishColorCatalog::is_basic_color(id)) << language << ": " << key;
      if (std::string(language) == "ru") {
        // Covers basic colours too, so the catalog's own text for them has to be empty as well.
        EXPECT_EQ(text, FishColorCatalog::get_birth_announcement_text(id)) << key;
      }
    }
  }
}

}  // namespace
}  // namespace aq
