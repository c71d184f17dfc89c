/*
 * Holds the aquarium types as a compiled-in table and answers lookups by id. The typed rows are
 * turned once into records, and all lookups search those shared records. Getters for single values
 * read them directly and fall back to a default for an unknown id, while get_all, get_data and
 * get_upgrade_candidates pass copies through the localization bridge. The list in order() is
 * separate from the table, so a new type needs an entry in both to be listed and offered as an
 * upgrade.
 */
#include "rules/aquarium/aquarium_catalog.hpp"

#include <algorithm>

#include "base/saturating.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

// One aquarium type as written in the source. The table fills it by position, so moving or
// inserting a field means changing the rows with it.
struct AquariumRow {
  const char* id;
  const char* title;
  int price;
  // Place on the upgrade ladder: a higher number can be reached from a lower one.
  int upgrade_order;
  // The text repeats the purchase and birth limits in words (3 and 6 for the cup, 5 and 10 for the
  // jar), so a change of those limits must be made here too.
  const char* desc;
  double scene_scale;
  Vector2 scene_offset;
  double slot_scale_mult;
  Vector2 slot_offset;
  // The three fish limits do different work: purchases stop at this one, crowding is judged by the
  // comfort limit, and births stop at the birth limit.
  int buy_fish_limit;
  int comfort_fish_limit;
  int birth_fish_limit;
  int max_plants;
  int plant_birth_limit;
  // The slots in the table are fractions between 0 and 1, whereas the swim polygon uses signed
  // coordinates around a centre. The two cannot be mixed without conversion.
  std::vector<Vector2> plant_slots;
  std::vector<Vector2> swim_polygon;
};

const std::vector<AquariumRow>& rows() {
  static const std::vector<AquariumRow> table = {
      {"cup", "Стакан", 0, 0, "Нашёл на кухне. Купить можно 3 рыбки, размножиться могут до 6.", 0.72, {0, 40}, 1.0,
       {0, 0}, 3, 3, 6, 1, 2, {{0.36, 0.88}, {0.64, 0.88}}, {{-132, -72}, {132, -72}, {96, 188}, {-96, 188}}},
      {"jar3l", "Трёхлитровая банка", 120, 1,
       "Простой стеклянный домик. Купить можно 5 рыбок, размножиться могут до 10.", 1.36, {0, 52}, 2.0, {-65, -78}, 5,
       6, 10, 2, 5, {{0.28, 0.89}, {0.43, 0.91}, {0.58, 0.91}, {0.72, 0.89}, {0.5, 0.86}},
       {{-108, -124}, {108, -124}, {132, -38}, {118, 196}, {92, 200}, {-92, 200}, {-118, 196}, {-132, -38}}},
  };
  return table;
}

// Each id becomes part of a texture path for each aquarium, such as cup_cat_litter_sand.png.
// Nothing here checks that the image exists.
constexpr const char* GROUND_IDS[] = {"cat_litter_sand", "pebbles_brown"};

Record vector_list(const std::vector<Vector2>& points) {
  Record out = Record::array();
  for (const Vector2& p : points) out.push_back(rec::from_vector2(p));
  return out;
}

// Derives text keys and art paths from the id, so renaming an id also moves its translations and
// images: cup gives catalog.aquarium.cup.title and aquariums_big/cup_back.png. Values written here
// as constants, such as slot_span 1, are shared by all types.
Record record_of(const AquariumRow& row) {
  const std::string id = row.id;
  const std::string big = "assets/catalog/aquariums_big/" + id;
  Record out = Record::object();
  out["id"] = id;
  out["title_key"] = "catalog.aquarium." + id + ".title";
  out["desc_key"] = "catalog.aquarium." + id + ".desc";
  out["title"] = row.title;
  out["price"] = row.price;
  out["slot_span"] = 1;
  out["upgrade_order"] = row.upgrade_order;
  out["desc"] = row.desc;
  out["mini_path"] = "assets/catalog/aquariums/" + id + ".png";
  out["back_path"] = big + "_back.png";
  out["water_path"] = big + "_water.png";
  out["front_path"] = big + "_front.png";
  out["scene_scale"] = row.scene_scale;
  rec::set_vector2(out, "scene_offset", row.scene_offset);
  out["water_alpha"] = 0.55;
  out["fish_screen_scale_mult"] = 1.0;
  out["slot_scale_mult"] = row.slot_scale_mult;
  rec::set_vector2(out, "slot_offset", row.slot_offset);
  out["buy_fish_limit"] = row.buy_fish_limit;
  out["comfort_fish_limit"] = row.comfort_fish_limit;
  out["birth_fish_limit"] = row.birth_fish_limit;
  out["max_plants"] = row.max_plants;
  out["plant_birth_limit"] = row.plant_birth_limit;
  out["requires_ground_for_plants"] = true;
  out["plant_slots"] = vector_list(row.plant_slots);
  out["swim_polygon"] = vector_list(row.swim_polygon);
  Record grounds = Record::object();
  for (const char* ground : GROUND_IDS) {
    grounds[ground] = "assets/catalog/aquariums_big/ground/" + id + "_" + ground + ".png";
  }
  out["ground_textures"] = grounds;
  return out;
}

// Built on first use and not changed afterwards, which is why find can hand out pointers into it
// that stay valid.
const std::vector<Record>& table() {
  static const std::vector<Record> records = [] {
    std::vector<Record> out;
    for (const AquariumRow& row : rows()) out.push_back(record_of(row));
    return out;
  }();
  return records;
}

const Record* find(std::string_view aquarium_id) {
  for (const Record& row : table()) {
    // Compares against the stored string without copying it. This relies on record_of having
    // written id as a string.
    if (row["id"].get_ref<const std::string&>() == aquarium_id) return &row;
  }
  return nullptr;
}

const Record& row_or_empty(std::string_view aquarium_id) {
  // Static, so the returned reference outlives the call. Readers then get their own default for an
  // unknown id without a null check.
  static const Record EMPTY = Record::object();
  const Record* row = find(aquarium_id);
  return row != nullptr ? *row : EMPTY;
}

// Uses the price as the rank when a record has no upgrade_order.
int64_t rank_of(const Record& row) {
  return rec::has(row, "upgrade_order") ? rec::get_int(row, "upgrade_order") : rec::get_int(row, "price");
}

}  // namespace

// Sets the order in which get_all lists the types. An id listed here without a table row is
// skipped there.
const std::vector<std::string>& AquariumCatalog::order() {
  static const std::vector<std::string> ids = {"cup", "jar3l"};
  return ids;
}

std::vector<Record> AquariumCatalog::get_all() {
  std::vector<Record> out;
  for (const std::string& id : order()) {
    if (const Record* row = find(id)) out.push_back(AquaL10nBridge::localize_catalog_data(*row));
  }
  return out;
}

Record AquariumCatalog::get_data(std::string_view aquarium_id) {
  const Record* row = find(aquarium_id);
  return row != nullptr ? AquaL10nBridge::localize_catalog_data(*row) : Record::object();
}

// The current type, types that span more than one slot and types of equal or lower rank drop out.
// From cup only jar3l remains, and from jar3l nothing. An unknown current id has rank 0, like the
// cup, so it is offered jar3l as well.
std::vector<Record> AquariumCatalog::get_upgrade_candidates(std::string_view current_aquarium_id) {
  const int64_t current_rank = get_upgrade_order(current_aquarium_id);
  std::vector<Record> out;
  // get_all returns fresh copies, so the chosen records can be moved out without touching the
  // shared table.
  for (Record& data : get_all()) {
    const std::string id = rec::get_string(data, "id");
    if (id.empty() || id == current_aquarium_id) continue;
    if (rec::get_int(data, "slot_span", 1) != 1 || rank_of(data) <= current_rank) continue;
    out.push_back(std::move(data));
  }
  // Cheaper comes first among equal ranks; the stable sort leaves full ties in catalog order.
  std::stable_sort(out.begin(), out.end(), [](const Record& a, const Record& b) {
    if (rank_of(a) != rank_of(b)) return rank_of(a) < rank_of(b);
    return rec::get_int(a, "price") < rec::get_int(b, "price");
  });
  return out;
}

// Returns a copy, so a caller may edit it without changing the catalog.
Record AquariumCatalog::get_raw_data(std::string_view aquarium_id) { return row_or_empty(aquarium_id); }

bool AquariumCatalog::has(std::string_view aquarium_id) { return find(aquarium_id) != nullptr; }

int64_t AquariumCatalog::get_price(std::string_view aquarium_id) {
  return rec::get_int(row_or_empty(aquarium_id), "price", 0);
}

// At least 1, so a type never takes up zero slots, not even an unknown one.
int64_t AquariumCatalog::get_slot_span(std::string_view aquarium_id) {
  return std::max<int64_t>(1, rec::get_int(row_or_empty(aquarium_id), "slot_span", 1));
}

// An unknown id gives 0, the same as the cup's rank; has() tells the two apart.
int64_t AquariumCatalog::get_upgrade_order(std::string_view aquarium_id) {
  const Record* row = find(aquarium_id);
  return row != nullptr ? rank_of(*row) : 0;
}

// The player pays only the difference: cup to jar3l costs 120 - 0 = 120. A step to a cheaper type
// costs 0 and gives nothing back.
int64_t AquariumCatalog::get_upgrade_price(std::string_view current_aquarium_id, std::string_view target_aquarium_id) {
  return std::max<int64_t>(0, sat_sub(get_price(target_aquarium_id), get_price(current_aquarium_id)));
}

int64_t AquariumCatalog::get_buy_fish_limit(std::string_view aquarium_id) {
  return rec::get_int(row_or_empty(aquarium_id), "buy_fish_limit", 0);
}

int64_t AquariumCatalog::get_comfort_fish_limit(std::string_view aquarium_id) {
  return rec::get_int(row_or_empty(aquarium_id), "comfort_fish_limit", 0);
}

// A stored limit wins. Without one it is comfort plus 3, but not below the purchase limit: buy 5
// and comfort 6 would give max(5, 9) = 9.
int64_t AquariumCatalog::get_birth_fish_limit(std::string_view aquarium_id) {
  const Record* row = find(aquarium_id);
  if (row == nullptr) return 0;
  if (rec::has(*row, "birth_fish_limit")) return rec::get_int(*row, "birth_fish_limit");
  const int64_t buy = rec::get_int(*row, "buy_fish_limit");
  const int64_t comfort = rec::get_int(*row, "comfort_fish_limit", buy);
  return std::max(buy, sat_add(comfort, 3));
}

int64_t AquariumCatalog::get_max_plants(std::string_view aquarium_id) {
  return rec::get_int(row_or_empty(aquarium_id), "max_plants", 0);
}

int64_t AquariumCatalog::get_plant_birth_limit(std::string_view aquarium_id) {
  const Record* row = find(aquarium_id);
  if (row == nullptr) return 0;
  // A record without its own plant birth limit uses max_plants, so plants then spread no further
  // than can be placed.
  return rec::get_int(*row, "plant_birth_limit", rec::get_int(*row, "max_plants", 0));
}

std::vector<Vector2> AquariumCatalog::get_plant_slots(std::string_view aquarium_id) {
  std::vector<Vector2> out;
  const Record* slots = rec::find(row_or_empty(aquarium_id), "plant_slots");
  if (slots == nullptr || !slots->is_array()) return out;
  for (const Record& entry : *slots) {
    // An entry that cannot be read as a vector is left out, so later slots move up one index.
    if (auto v = rec::as_vector2(entry)) out.push_back(*v);
  }
  return out;
}

bool AquariumCatalog::requires_ground_for_plants(std::string_view aquarium_id) {
  return rec::get_bool(row_or_empty(aquarium_id), "requires_ground_for_plants", false);
}

double AquariumCatalog::get_fish_screen_scale_mult(std::string_view aquarium_id) {
  // The lower bound keeps the scale above zero, so fish cannot vanish or be mirrored by a bad
  // value.
  return std::max(0.01, rec::get_real(row_or_empty(aquarium_id), "fish_screen_scale_mult", 1.0));
}

std::string AquariumCatalog::get_ground_texture_path(std::string_view aquarium_id, std::string_view ground_id) {
  const Record grounds = rec::get_object(row_or_empty(aquarium_id), "ground_textures");
  return rec::get_string(grounds, ground_id);
}

std::string AquariumCatalog::get_mini_path(std::string_view aquarium_id) {
  return rec::get_string(row_or_empty(aquarium_id), "mini_path");
}

// Gives the front layer's image, not a picture put together from the back, water and front layers.
std::string AquariumCatalog::get_full_path(std::string_view aquarium_id) {
  return rec::get_string(row_or_empty(aquarium_id), "front_path");
}

}  // namespace aq
