/*
 * Rebuilds a stored place record so that the keys of an empty record are all present and hold
 * usable values. normalize lays the data over make_empty and then repairs field by field. The
 * order matters: the aquarium id is settled before the opened flag and the equipment that depend
 * on it, and the ground id before the owned grounds. Unknown keys are carried along unchanged.
 * Replaced ground ids are signalled through the result's migrated flag, while other repairs are
 * silent.
 */
#include "state/slot_record_normalizer.hpp"

#include <algorithm>
#include <set>

#include "base/rounding.hpp"
#include "state/save_readers.hpp"

namespace aq {

namespace {
struct GroundReplacement {
  const char* legacy;
  const char* current;
};
// Each id is looked up once and the result is not looked up again, so a current id must not itself
// be listed as legacy.
constexpr GroundReplacement LEGACY_GROUND_ID_REPLACEMENTS[] = {
    {"dark_soil", "cat_litter_sand"},
    {"mixed_color", "pebbles_brown"},
};

// The element's text under the key when it has that key, else the fallback.
std::string own_or(const Record& element, const char* key, const std::string& fallback) {
  const Record* value = rec::find(element, key);
  return value != nullptr ? rec::to_text(*value) : fallback;
}
// The feeding tool's fields pass through as they are, except a value of the wrong kind or a
// number no real or time can be, which falls back to the empty record's value.
void keep_feeding_portion_sound(SlotRecord& slot) {
  // Indexing a missing key inserts null, which fails the test and takes the default, so absent
  // fields are covered too.
  if (!slot["feeding_portion_active"].is_boolean()) slot["feeding_portion_active"] = false;
  for (const char* key : {"feeding_portion_target", "feeding_portion_hunger_mark"}) {
    if (!rec::as_real(slot[key])) slot[key] = 0.0;
  }
  // to_int serves only as a test here: a stored 2.5 passes and stays 2.5.
  if (!SaveReaders::to_int(slot["feeding_portion_started_unix"])) slot["feeding_portion_started_unix"] = 0;
}

// Searching only the first count members keeps the overlay linear in the size of the data. The
// count must not exceed the object's size, and the returned pointer is good only until the next
// member is appended, since that may move the storage.
Record* first_members_find(Record& object, size_t count, const std::string& key) {
  auto& members = object.get_ref<Record::object_t&>();
  for (auto it = members.begin(); it != members.begin() + static_cast<std::ptrdiff_t>(count); ++it) {
    if (it->first == key) return &it->second;
  }
  return nullptr;
}
}  // namespace

// Water and hunger start at 100. The keys created here also serve normalize as the list of known
// keys, so a new field needs its default added here.
SlotRecord SlotRecordNormalizer::make_empty(int64_t starting_feed_stock) {
  SlotRecord out = Record::object();
  out["opened"] = false;
  out["aquarium_id"] = "";
  out["water_state"] = 100.0;
  out["ground_id"] = "";
  out["owned_ground_ids"] = Record::array();
  out["feed_stock"] = starting_feed_stock;
  out["hunger_value"] = 100.0;
  out["feeding_portion_active"] = false;
  out["feeding_portion_target"] = 0.0;
  out["feeding_portion_hunger_mark"] = 0.0;
  out["feeding_portion_started_unix"] = 0;
  out["first_pair_started"] = false;
  out["fish"] = Record::array();
  out["plants"] = Record::array();
  out["equipment"] = Record::array();
  out["decor"] = Record::array();
  return out;
}

std::string SlotRecordNormalizer::replace_legacy_ground(const std::string& ground_id, bool& replaced) {
  for (const auto& row : LEGACY_GROUND_ID_REPLACEMENTS) {
    if (ground_id == row.legacy) {
      // The flag is set but never cleared, which lets one variable collect the outcome of many
      // calls.
      replaced = true;
      return row.current;
    }
  }
  return ground_id;
}

Record SlotRecordNormalizer::normalize_owned_grounds(const Record& value, const std::string& ground_id,
                                                     bool& migrated) {
  Record replaced = Record::array();
  for (const std::string& id : SaveReaders::normalize_string_id_array(value)) {
    replaced.push_back(replace_legacy_ground(id, migrated));
  }
  // A second pass is needed because replacement can create duplicates: "dark_soil" and
  // "cat_litter_sand" both end as "cat_litter_sand", and one is kept.
  std::vector<std::string> ids = SaveReaders::normalize_string_id_array(replaced);
  // Keeps the rule that the laid ground is always among the owned ones. The id passed in must
  // already be replaced, or the legacy name would return to the list.
  if (!ground_id.empty() && std::find(ids.begin(), ids.end(), ground_id) == ids.end()) ids.push_back(ground_id);
  return SaveReaders::to_list(ids);
}

// At most one item per family; of two in one family the one that dirties the water less wins,
// at the place of whichever came first.
Record SlotRecordNormalizer::normalize_equipment(const Record& value, const std::string& aquarium_id,
                                                 const StateRules& rules) {
  std::vector<std::string> kept;
  for (const std::string& id : rules.normalize_equipment(value)) {
    // Incompatible items leave before families are compared, so they cannot push out one that
    // fits.
    if (!rules.is_equipment_compatible(id, aquarium_id)) continue;
    const std::string family = rules.get_equipment_family(id);
    auto same = std::find_if(kept.begin(), kept.end(),
                             [&](const std::string& k) { return rules.get_equipment_family(k) == family; });
    // The comparison is strict, so a tie keeps the earlier item. With multipliers 0.8 and then 0.6
    // in one family, the second takes over the first one's position.
    if (same == kept.end()) {
      kept.push_back(id);
    } else if (rules.get_water_dirty_mult(id, aquarium_id) < rules.get_water_dirty_mult(*same, aquarium_id)) {
      *same = id;
    }
  }
  return SaveReaders::to_list(kept);
}

SlotNormalizeResult SlotRecordNormalizer::normalize(const Record& data, const StateRules& rules) {
  SlotNormalizeResult result;
  SlotRecord& out = result.slot;
  out = make_empty(0);
  const size_t own_keys = out.size();
  if (data.is_object()) {
    // Only the empty record's own keys are searched; any other key of the data is new.
    for (auto it = data.begin(); it != data.end(); ++it) {
      // Known keys are overwritten where they stand, so they remain the first own_keys members
      // while unknown ones collect behind them.
      if (Record* own = first_members_find(out, own_keys, it.key())) *own = it.value();
      else SaveReaders::append_new_member(out, it.key(), it.value());
    }
  }
  const std::string aquarium_id = rec::to_text(out["aquarium_id"]);
  out["aquarium_id"] = aquarium_id;
  // A place with an aquarium counts as opened even if its stored flag says false.
  out["opened"] = rec::as_bool(out["opened"]).value_or(false) || !aquarium_id.empty();
  out["water_state"] = snap_cents(rec::get_real_clamped(out, "water_state", 100.0, 0.0, 100.0));
  const std::string ground_id = replace_legacy_ground(rec::to_text(out["ground_id"]), result.migrated);
  out["ground_id"] = ground_id;
  out["owned_ground_ids"] = normalize_owned_grounds(out["owned_ground_ids"], ground_id, result.migrated);
  // Any stock stored in the place is discarded, so code that still wants the old number must read
  // it before normalizing.
  out["feed_stock"] = 0;
  out["hunger_value"] = rec::get_real_clamped(out, "hunger_value", 100.0, 0.0, 110.0);
  out["first_pair_started"] = rec::as_bool(out["first_pair_started"]).value_or(false);
  keep_feeding_portion_sound(out);
  // Only the kind of these two lists is checked; their elements pass through untouched.
  for (const char* list : {"fish", "plants"}) {
    if (!out[list].is_array()) out[list] = Record::array();
  }
  out["equipment"] = normalize_equipment(out["equipment"], aquarium_id, rules);
  out["decor"] = normalize_aquarium_decor_list(out["decor"], rules);
  return result;
}

Record SlotRecordNormalizer::normalize_aquarium_decor_list(const Record& value, const StateRules& rules) {
  Record out = Record::array();
  if (!value.is_array()) return out;
  std::set<std::string> taken_ids, taken_groups;
  for (const Record& raw : value) {
    // A bare string is accepted as shorthand for a record with just a decor_id.
    Record element = raw.is_string() ? Record{{"decor_id", raw}} : raw;
    if (!element.is_object()) continue;
    // The older spelling "id" is consulted only when "decor_id" is missing. A decor_id that is
    // present but empty does not fall back, and the entry is skipped.
    const std::string id = own_or(element, "decor_id", own_or(element, "id", ""));
    if (id.empty() || taken_ids.count(id) != 0) continue;
    const Record item = rules.get_decor_item(id);
    if (rec::get_string(item, "target_scene") != "aquarium") continue;
    const std::string group = own_or(element, "placement_group", rec::get_string(item, "placement_group"));
    const std::string place = own_or(element, "placement_id", rec::get_string(item, "default_placement_id"));
    if (group.empty() || place.empty() || taken_groups.count(group) != 0) continue;
    // Only these three members are written, so anything else stored on the element is dropped.
    out.push_back({{"decor_id", id}, {"placement_id", place}, {"placement_group", group}});
    // Ids and groups are marked as taken only on acceptance. An entry refused for its occupied
    // group therefore does not block a later one with the same id in a free group.
    taken_ids.insert(id);
    taken_groups.insert(group);
  }
  return out;
}

}  // namespace aq
