/*
 * Keeps the fish catalog as compile-time rows and hands it out as records. On first use table()
 * converts each row through record_of(), and later calls share that one list. Lookups by id go
 * through species_row(), which answers an unknown id with the first row instead of failing. The
 * shop list joins two sources: shop_species_ids() sets the order and table() supplies the data.
 */
#include <iterator>

#include "rules/fish/fish_factory.hpp"

namespace aq {

namespace {

// One species row as written; null texts are keys the row lacks.
struct SpeciesRow {
  const char* id;
  // Must not be null, like id, asset_dir and the two default color ids: record_of() writes these
  // five without the null check that put_text() makes.
  const char* title;
  const char* title_key;
  const char* desc;
  const char* desc_key;
  const char* asset_dir;
  int buy_price;
  int sell_price_base;
  const char* rarity;
  // In each row the three ages rise from adult to weak to max, for example 0.25, 72 and 120 for
  // fish_02_spoon_tail.
  double adult_age_hours;
  double weak_age_hours;
  double max_age_hours;
  double pregnancy_hours;
  double male_breed_cooldown_hours;
  double female_recovery_hours;
  // In each present row this equals male_breed_cooldown_hours, and breed_cooldown_hours equals
  // female_recovery_hours (0.5 and 0.67 for fish_02_spoon_tail). All four go out under their own
  // keys, so a change to one does not carry over to its twin.
  double breed_ready_hours;
  double breed_cooldown_hours;
  double base_quality;
  int volume_cost;
  const char* default_male_color_id;
  const char* default_female_color_id;
  bool available_on_start;
  const char* unlock_id;
  // Repeats the key that LOCK_REASONS in fish_species_unlock_service.cpp holds for the same
  // species. They are separate literals, so a renamed key has to be changed in both places.
  const char* locked_reason_key;
  double shop_preview_scale;
  double world_scale;
};

// Values bind to SpeciesRow by position, and swapped neighbours of the same type still compile. In
// the first row 0.1, 96.0 and 168.0 are the adult, weak and max ages, and the 0.05 after them is
// the pregnancy. The first row is also what species_row() returns for an unknown id, so moving
// another row to the top changes that fallback.
constexpr SpeciesRow ROWS[] = {
    {"kotfish", "Думал, что дохлая — оказалось живая, отнял у кота", nullptr, nullptr, nullptr,
     "assets/fish/test_fish/", 0, 6, nullptr, 0.1, 96.0, 168.0, 0.05, 0.03, 0.06, 0.03, 0.06, 1.0, 1, "kot_lime_soft",
     "kot_coral_soft", true, nullptr, nullptr, 1.0, 1.0},
    {"fish_02_spoon_tail", "Ложкохвост", "catalog.fish.fish_02_spoon_tail.title",
     "Рыбка с хвостом-ложкой. Делает вид, что её случайно забыли в стакане.", "catalog.fish.fish_02_spoon_tail.desc",
     "assets/fish/fish_02_spoon_tail/", 20, 12, nullptr, 0.25, 72.0, 120.0, 0.33, 0.5, 0.67, 0.5, 0.67, 1.0, 1,
     "kot_sky_soft", "kot_lavender_soft", false, "spoon_tail_requirements", "shop.fish.lock.spoon_tail_requirements",
     2.0, 0.95},
    {"fish_03_mosquito_tail", "Мушкохвост", "catalog.fish.fish_03_mosquito_tail.title",
     "Суетится так, будто опоздала на собственный пузырёк.", "catalog.fish.fish_03_mosquito_tail.desc",
     "assets/fish/fish_03_mosquito_tail/", 75, 24, "uncommon", 0.35, 84.0, 132.0, 0.42, 0.6, 0.8, 0.6, 0.8, 1.08, 1,
     "kot_olive_soft", "kot_berry_soft", false, "mosquito_tail_timer", "catalog.fish.fish_03_mosquito_tail.locked",
     2.0, 0.95},
    {"fish_04_puddle_pancake", "Лужеблин", "catalog.fish.fish_04_puddle_pancake.title",
     "Плоский, как понедельник. Плавает медленно, зато с достоинством.", "catalog.fish.fish_04_puddle_pancake.desc",
     "assets/fish/fish_04_puddle_pancake/", 220, 80, "uncommon", 0.45, 108.0, 168.0, 0.55, 0.78, 0.98, 0.78, 0.98,
     1.1, 1, "kot_sand_soft", "kot_clay_soft", false, "puddle_pancake_timer",
     "catalog.fish.fish_04_puddle_pancake.locked", 1.15, 1.05},
    {"fish_05_bubble_loach", "Пузыревьюн", "catalog.fish.fish_05_bubble_loach.title",
     "Пузыревьюн крутится рядом с фильтром так, будто его наняли следить за пузырьками. Работает медленно, смотрит "
     "важно.",
     "catalog.fish.fish_05_bubble_loach.desc", "assets/fish/fish_05_bubble_loach/", 420, 130, "uncommon", 8.0, 96.0,
     144.0, 7.0, 4.0, 8.0, 4.0, 8.0, 1.1, 1, "kot_sand_soft", "kot_clay_soft", false, "bubble_loach_timer",
     "catalog.fish.fish_05_bubble_loach.locked", 1.15, 1.05},
};

// Leaves the key out altogether when the row has no text, so readers can tell an absent key and
// apply their own default. The first row has no title_key, for instance, and so its title is left
// as it stands by catalog localization.
void put_text(Record& out, const char* key, const char* value) {
  if (value != nullptr) out[key] = value;
}

// Writes one row under the key names that the rest of the rules read. A new SpeciesRow field
// reaches nobody until it gets a line here, and an optional text has to go through put_text().
Record record_of(const SpeciesRow& row) {
  Record out = Record::object();
  out["id"] = row.id;
  out["title"] = row.title;
  put_text(out, "title_key", row.title_key);
  put_text(out, "desc", row.desc);
  put_text(out, "desc_key", row.desc_key);
  out["asset_dir"] = row.asset_dir;
  out["buy_price"] = row.buy_price;
  out["sell_price_base"] = row.sell_price_base;
  put_text(out, "rarity", row.rarity);
  out["adult_age_hours"] = row.adult_age_hours;
  out["weak_age_hours"] = row.weak_age_hours;
  out["max_age_hours"] = row.max_age_hours;
  out["pregnancy_hours"] = row.pregnancy_hours;
  out["male_breed_cooldown_hours"] = row.male_breed_cooldown_hours;
  out["female_recovery_hours"] = row.female_recovery_hours;
  out["breed_ready_hours"] = row.breed_ready_hours;
  out["breed_cooldown_hours"] = row.breed_cooldown_hours;
  out["base_quality"] = row.base_quality;
  out["volume_cost"] = row.volume_cost;
  out["default_male_color_id"] = row.default_male_color_id;
  out["default_female_color_id"] = row.default_female_color_id;
  out["available_on_start"] = row.available_on_start;
  put_text(out, "unlock_id", row.unlock_id);
  put_text(out, "locked_reason_key", row.locked_reason_key);
  out["shop_preview_scale"] = row.shop_preview_scale;
  out["world_scale"] = row.world_scale;
  return out;
}

// The table as records, in table order, built once and never changed.
const std::vector<Record>& table() {
  // A function-local static is initialized on the first call, and the language makes concurrent
  // first calls wait for it. Later calls return the same vector, so references to its records stay
  // valid until the program shuts down.
  static const std::vector<Record> rows = [] {
    std::vector<Record> out;
    for (const SpeciesRow& row : ROWS) out.push_back(record_of(row));
    return out;
  }();
  return rows;
}

}  // namespace

// The order here is the order of get_all_shop_species(). A species that has a row but is not
// listed here can still be found by id, yet does not appear in that list.
const std::vector<std::string>& FishFactory::shop_species_ids() {
  static const std::vector<std::string> ids = {DEFAULT_SPECIES_ID, SPOON_TAIL_SPECIES_ID, MOSQUITO_TAIL_SPECIES_ID,
                                               PUDDLE_PANCAKE_SPECIES_ID, BUBBLE_LOACH_SPECIES_ID};
  return ids;
}

// Linear search over the table. The result refers to the shared record, so no copy is made, and an
// unknown or empty id gives the first row; a caller that must detect unknown ids has to compare
// the returned id itself.
const Record& FishFactory::species_row(std::string_view species_id) {
  const std::vector<Record>& rows = table();
  for (const Record& row : rows) {
    // Reading the id as a string without a check relies on record_of() having set it for each row.
    if (row["id"].get_ref<const std::string&>() == species_id) return row;
  }
  return rows.front();
}

// Returns a copy, so the caller may edit the record without touching the shared table.
Record FishFactory::get_species(std::string_view species_id) { return species_row(species_id); }

std::vector<Record> FishFactory::get_all_shop_species() {
  std::vector<Record> out;
  for (const std::string& id : shop_species_ids()) {
    for (const Record& row : table()) {
      // An id without a row adds nothing, so the result can be shorter than the id list; the
      // first-row fallback of species_row() is deliberately not used, as it would list that
      // species twice.
      if (row["id"] == id) out.push_back(row);
    }
  }
  return out;
}

}  // namespace aq
