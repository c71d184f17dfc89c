/*
 * Builds a fixed table of plant rows once, on first use, and answers questions about a plant id
 * from it. Every lookup goes through find_row, and those that read one stage of a list go through
 * list_entry, which clamps the stage index. An unknown id gives an empty or neutral answer rather
 * than an error. Texts meant for the player pass through AquaL10nBridge on each call, while the
 * rows themselves stay unchanged. Two debug checks at the end only write to the log.
 */
#include "rules/plants/plant_catalog.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/service_registry.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "rules/l10n/language_key_check.hpp"

namespace aq {

namespace {

constexpr const char* DEFAULT_STAGE_KEY = "plant.stage.sprout";
constexpr const char* DEFAULT_LOCKED_AQUARIUM_KEY = "shop.plants.wrong_aquarium";
// Used by get_sell_base_by_stage when the id is unknown or its row has no usable list. The values
// equal those of basic_bush.
constexpr int64_t DEFAULT_SELL_BASES[] = {5, 10, 20};

// Read only by debug_validate_unsure_moss_localization. A key added to the moss row has to be
// added here too, or the check will not cover it.
constexpr const char* MOSS_LOCALIZATION_KEYS[] = {
    "catalog.plant.unsure_moss.title",     "catalog.plant.unsure_moss.desc",      "plant.stage.moss_sprout",
    "plant.stage.moss_clump",              "plant.stage.moss_mound",              "shop.plants.unsure_moss.locked_lamp",
    "shop.plants.unsure_moss.locked_jar3l", "events.subject.plant.unsure_moss",   "inspect.event.plant_growth.unsure_moss",
    "offline.plant.unsure_moss.grew",
};

// One picture per stage, smallest first, so the position in the list is the stage index. The file
// names are the same for each plant: "lazy_grass" at index 1 gives
// assets/plants/lazy_grass/stage_02_medium.png.
Record stage_paths(const std::string& id) {
  const std::string dir = "assets/plants/" + id + "/";
  return {dir + "stage_01_small.png", dir + "stage_02_medium.png", dir + "stage_03_large.png"};
}

Record base_row(const std::string& id, const char* title, int price, const char* desc) {
  Record r = Record::object();
  r["id"] = id;
  r["title_key"] = "catalog.plant." + id + ".title";
  r["desc_key"] = "catalog.plant." + id + ".desc";
  r["title"] = title;
  r["price"] = price;
  r["desc"] = desc;
  return r;
}

// The growth keys after the texts, in the record's order; a spread multiplier or price
// sensitivity of 0 is left out (the lookups then use 1.0).
void finish_row(Record& r, const std::string& id, Record stage_keys, Record growth, Record sell, double spread = 0.0,
                double sensitivity = 0.0) {
  r["stage_paths"] = stage_paths(id);
  r["stage_keys"] = std::move(stage_keys);
  r["growth_seconds"] = std::move(growth);
  if (spread > 0.0) r["spread_seconds_multiplier"] = spread;
  if (sensitivity > 0.0) r["water_price_sensitivity"] = sensitivity;
  r["sell_base_by_stage"] = std::move(sell);
}

// The function-local static is built on the first call and, by the language rules, only once even
// with several threads. Nothing changes it later, so pointers to its rows and their entries stay
// valid until the program shuts down.
const std::vector<Record>& table() {
  static const std::vector<Record> rows = [] {
    const Record bush_stages = {"plant.stage.sprout", "plant.stage.small_bush", "plant.stage.bush"};
    std::vector<Record> out;

    Record bush = base_row("basic_bush", "Кустик начинающий", 18, "Первое живое растение для аквариума.");
    // Three stages need two growth durations, one for each step between neighbouring stages, but
    // three sale bases, one for each stage.
    finish_row(bush, "basic_bush", bush_stages, {90.0, 180.0}, {5, 10, 20});
    out.push_back(bush);

    Record grass = base_row("lazy_grass", "Ленивая трава", 12, "Растёт быстро, выглядит так, будто её посадили на спор.");
    finish_row(grass, "lazy_grass", bush_stages, {45.0, 90.0}, {3, 7, 14});
    out.push_back(grass);

    Record moss = base_row("unsure_moss", "Мох-неувереныш", 110,
                           "Мягкий комок мха. Растёт так, будто сначала хочет посоветоваться.");
    moss["allowed_aquariums"] = {"jar3l"};
    // Without this entry get_preview_texture_path would pick the last stage; index 0 makes it show
    // the small picture.
    moss["preview_stage_index"] = 0;
    moss["required_equipment"] = "lamp_basic";
    moss["locked_equipment_key"] = "shop.plants.unsure_moss.locked_lamp";
    moss["locked_aquarium_key"] = "shop.plants.unsure_moss.locked_jar3l";
    // The last two arguments are the spread multiplier and the price sensitivity. With sensitivity
    // 1.2 a water factor of 0.75 lowers the sale price to 1 - 0.25 * 1.2 = 0.7 of its base, and a
    // factor of 1.1 raises it to 1.12.
    finish_row(moss, "unsure_moss", {"plant.stage.moss_sprout", "plant.stage.moss_clump", "plant.stage.moss_mound"},
               {21600.0, 64800.0}, {12, 35, 110}, 3.0, 1.2);
    out.push_back(moss);

    // Filled key by key instead of through base_row, because short_key and short sit among the
    // other texts. finish_row then adds the shared growth keys as for the other plants.
    Record weed = Record::object();
    weed["id"] = "bubble_weed";
    weed["title_key"] = "catalog.plant.bubble_weed.title";
    weed["desc_key"] = "catalog.plant.bubble_weed.desc";
    weed["short_key"] = "catalog.plant.bubble_weed.short";
    weed["title"] = "Пузырчатая водоросль";
    weed["price"] = 320;
    weed["desc"] =
        "Пузырчатая водоросль делает вид, что помогает фильтру. На самом деле просто растёт и выглядит подозрительно "
        "полезной.";
    weed["short"] = "Пузырится без разрешения.";
    weed["allowed_aquariums"] = {"jar3l"};
    weed["preview_stage_index"] = 0;
    weed["required_equipment"] = "filter_small_02";
    // No other row sets this, so is_required_equipment_anywhere is true for bubble_weed alone.
    weed["required_equipment_anywhere"] = true;
    weed["locked_equipment_key"] = "shop.plants.bubble_weed.locked_filter";
    // The same key as in the moss row, so a changed translation shows up for both plants.
    weed["locked_aquarium_key"] = "shop.plants.unsure_moss.locked_jar3l";
    finish_row(weed, "bubble_weed",
               {"plant.stage.bubble_weed_sprout", "plant.stage.bubble_weed_clump", "plant.stage.bubble_weed_mound"},
               {14400.0, 28800.0}, {70, 150, 310}, 150.0, 1.2);
    out.push_back(weed);
    return out;
  }();
  return rows;
}

// With a count of 3, index 7 becomes 2 and index -1 becomes 0. A count of 0 also gives 0, which is
// not a valid position, so callers must rule out an empty list first.
int64_t clamp_index(int64_t index, size_t count) {
  return std::clamp<int64_t>(index, 0, std::max<int64_t>(0, static_cast<int64_t>(count) - 1));
}

// The entry of a list key at a clamped index, or null when the list is absent or empty.
const Record* list_entry(std::string_view plant_id, const char* key, int64_t index) {
  const Record* row = PlantCatalog::find_row(plant_id);
  const Record* list = row != nullptr ? rec::find(*row, key) : nullptr;
  if (list == nullptr || !list->is_array() || list->empty()) return nullptr;
  // The list is known to be non-empty here, so the clamped index is valid. The pointer leads into
  // the static table and needs no freeing.
  return &(*list)[static_cast<size_t>(clamp_index(index, list->size()))];
}

}  // namespace

// Sets which plants get_all returns and in what order. A table row whose id is absent here can
// still be found by id but is left out of get_all; an id without a row would add an empty object
// there.
const std::vector<std::string>& PlantCatalog::order() {
  static const std::vector<std::string> ids = {BASIC_BUSH_ID, LAZY_GRASS_ID, UNSURE_MOSS_ID, BUBBLE_WEED_ID};
  return ids;
}

// A plain scan over a handful of rows with an exact match on the id. get_ref requires each row to
// hold its id as a string, so a new row must set it.
const Record* PlantCatalog::find_row(std::string_view plant_id) {
  for (const Record& row : table()) {
    if (row["id"].get_ref<const std::string&>() == plant_id) return &row;
  }
  return nullptr;
}

// Returns a copy with the unlocalized texts, so a caller may alter it without touching the table.
// An unknown id gives an empty object.
Record PlantCatalog::get_raw_data(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr ? *row : Record::object();
}

// Localizes the row anew on every call and keeps nothing cached, so find_row is the cheaper choice
// when only numbers or ids are needed.
Record PlantCatalog::get_data(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr ? AquaL10nBridge::localize_catalog_data(*row) : Record::object();
}

std::vector<Record> PlantCatalog::get_all() {
  std::vector<Record> out;
  for (const std::string& id : order()) out.push_back(get_data(id));
  return out;
}

// Looks first for the plant's event-subject text and hands along the localized catalog title as
// the fallback. An unknown id comes back unchanged as its own title.
std::string PlantCatalog::get_display_title(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  if (row == nullptr) return std::string(plant_id);
  const std::string title = rec::get_string(get_data(plant_id), "title");
  return AquaL10nBridge::t("events.subject.plant." + std::string(plant_id), title);
}

std::string PlantCatalog::get_title(std::string_view plant_id) { return get_display_title(plant_id); }

std::string PlantCatalog::get_localized_title(std::string_view plant_id) { return get_display_title(plant_id); }

std::string PlantCatalog::get_localized_description(std::string_view plant_id) {
  return rec::get_string(get_data(plant_id), "desc");
}

// Counted from the pictures, so stage_paths, stage_keys and sell_base_by_stage must keep equal
// lengths. An unknown id has 0 stages.
int64_t PlantCatalog::get_stage_count(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr ? static_cast<int64_t>(rec::get_array(*row, "stage_paths").size()) : 0;
}

std::vector<double> PlantCatalog::get_growth_seconds(std::string_view plant_id) {
  std::vector<double> out;
  const Record* row = find_row(plant_id);
  const Record* list = row != nullptr ? rec::find(*row, "growth_seconds") : nullptr;
  if (list == nullptr || !list->is_array()) return out;
  // An entry that can't be read as a number becomes 0.0 instead of being skipped, so the later
  // durations keep their positions.
  for (const Record& entry : *list) out.push_back(rec::as_real(entry).value_or(0.0));
  return out;
}

std::string PlantCatalog::get_stage_texture_path(std::string_view plant_id, int64_t stage_index) {
  const Record* path = list_entry(plant_id, "stage_paths", stage_index);
  return path != nullptr ? rec::to_text(*path) : "";
}

std::string PlantCatalog::get_preview_texture_path(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  if (row == nullptr) return "";
  // The default preview is the last stage: basic_bush has 3 pictures, so index 2 and its large
  // picture are used. Moss and bubble weed override this with 0.
  const int64_t last = get_stage_count(plant_id) - 1;
  return get_stage_texture_path(plant_id, rec::get_int(*row, "preview_stage_index", last));
}

std::string PlantCatalog::get_stage_key(std::string_view plant_id, int64_t stage_index) {
  const Record* key = list_entry(plant_id, "stage_keys", stage_index);
  return key != nullptr ? rec::to_text(*key) : "";
}

// The key is passed as its own fallback text.
std::string PlantCatalog::get_stage_title(std::string_view stage_key) { return AquaL10nBridge::t(stage_key, stage_key); }

std::string PlantCatalog::get_stage_title_for_plant(std::string_view plant_id, int64_t stage_index) {
  const std::string key = get_stage_key(plant_id, stage_index);
  // The key is empty when the plant is unknown or has no stage list; the title of the sprout stage
  // is shown then, whatever the index.
  return get_stage_title(key.empty() ? DEFAULT_STAGE_KEY : key);
}

// Moss at stage 2 gives 110, and so does stage 9, since the index is clamped. An unknown id at
// stage 1 gives 10 from the default list.
int64_t PlantCatalog::get_sell_base_by_stage(std::string_view plant_id, int64_t stage_index) {
  if (const Record* base = list_entry(plant_id, "sell_base_by_stage", stage_index)) {
    return rec::as_int(*base).value_or(0);
  }
  return DEFAULT_SELL_BASES[clamp_index(stage_index, std::size(DEFAULT_SELL_BASES))];
}

// PlantEconomy scales the water effect by this: 1.0 applies it as it stands, and 0.0 switches it
// off. A negative value is raised to 0.0 so that bad water can't raise a price.
double PlantCatalog::get_water_price_sensitivity(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr ? std::max(0.0, rec::get_real(*row, "water_price_sensitivity", 1.0)) : 1.0;
}

// The floor of 0.01 keeps the multiplier above zero. Bush and grass have no entry and get 1.0.
double PlantCatalog::get_spread_seconds_multiplier(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr ? std::max(0.01, rec::get_real(*row, "spread_seconds_multiplier", 1.0)) : 1.0;
}

// A missing or empty list means no restriction. An unknown id is therefore also reported as
// available, and a caller that cares must check with find_row that the plant exists.
bool PlantCatalog::is_available_in_aquarium(std::string_view plant_id, std::string_view aquarium_id) {
  const Record* row = find_row(plant_id);
  const Record* allowed = row != nullptr ? rec::find(*row, "allowed_aquariums") : nullptr;
  if (allowed == nullptr || !allowed->is_array() || allowed->empty()) return true;
  return std::any_of(allowed->begin(), allowed->end(),
                     [&](const Record& id) { return id.is_string() && id.get_ref<const std::string&>() == aquarium_id; });
}

std::string PlantCatalog::get_required_equipment(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr ? rec::get_string(*row, "required_equipment") : "";
}

bool PlantCatalog::is_required_equipment_anywhere(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr && rec::get_bool(*row, "required_equipment_anywhere", false);
}

// Falls back to the general wrong-aquarium key both for an unknown id and for a row without its
// own key, as with bush and grass.
std::string PlantCatalog::get_locked_aquarium_key(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr ? rec::get_string(*row, "locked_aquarium_key", DEFAULT_LOCKED_AQUARIUM_KEY)
                        : DEFAULT_LOCKED_AQUARIUM_KEY;
}

std::string PlantCatalog::get_locked_equipment_key(std::string_view plant_id) {
  const Record* row = find_row(plant_id);
  return row != nullptr ? rec::get_string(*row, "locked_equipment_key") : "";
}

void PlantCatalog::debug_print_unsure_moss_assets(const AssetLookup& assets) {
  if (!log::is_debug_build()) return;
  const char* paths[] = {UNSURE_MOSS_STAGE_01_PATH, UNSURE_MOSS_STAGE_02_PATH, UNSURE_MOSS_STAGE_03_PATH};
  for (int i = 0; i < 3; ++i) {
    log::debug("PlantDebug", "unsure_moss stage_0" + std::to_string(i + 1) +
                                 " exists: " + (assets.exists(paths[i]) ? "true" : "false"));
  }
}

void PlantCatalog::debug_validate_unsure_moss_localization() {
  if (!log::is_debug_build()) return;
  // The check needs the localization service to be registered already; called earlier, it ends
  // without a word in the log.
  const auto* check = find_service<LanguageKeyCheck>("Aqua_L10n");
  if (check == nullptr) return;
  // Four languages times ten keys, so at most 40 warnings, one for each missing pair.
  for (const char* language : {"ru", "en", "es", "tr"}) {
    for (const char* key : MOSS_LOCALIZATION_KEYS) {
      if (!check->has_key_for_language(language, key)) {
        log::warn("PlantDebug", std::string("Missing localization key for ") + language + ": " + key);
      }
    }
  }
}

}  // namespace aq
