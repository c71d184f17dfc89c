#include "state/resident_value_audit.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/rule_context.hpp"
#include "state/life_state_rules.hpp"
#include "state/save_readers.hpp"
#include "state/slot_record_normalizer.hpp"

namespace aq {

namespace {

// Only stored members are compared, never the defaults of missing ones, so the normalizers may
// run on a clock standing at zero and a fixed random source (both only fill missing members).
class StillClock final : public Clock {
public:
  int64_t unix_now() const override { return 0; }
};

// The normalizers the load applies, over that clock.
struct Normalizers {
  StillClock clock;
  SeededRandom random{1};
  RuleContext context{clock, random};
  LifeStateRules rules{clock, random};
};

// The stored members that the normalized record holds otherwise, or not at all. The normalized
// members are found through an index, so that a record of very many members is checked in
// linear time (a record's own lookup by name goes through its members one by one).
std::vector<std::string> differing_members(const Record& stored, const Record& normalized,
                                           const char* migrated_key = nullptr) {
  std::unordered_map<std::string_view, const Record*> members;
  members.reserve(normalized.size());
  for (auto it = normalized.begin(); it != normalized.end(); ++it) members.emplace(it.key(), &it.value());
  std::vector<std::string> out;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (migrated_key != nullptr && it.key() == migrated_key) continue;
    const auto now = members.find(it.key());
    if (now == members.end() || *now->second != it.value()) out.push_back(it.key());
  }
  return out;
}

void add_members(std::vector<std::string>& found, const std::string& path, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) found.push_back(path + "." + key);
}

template <typename Audit>
void check_records(const Record& list, const std::string& path, Audit replaced_members, std::vector<std::string>& found) {
  if (!list.is_array()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string entry_path = path + "." + std::to_string(i);
    if (!list[i].is_object()) found.push_back(entry_path);
    else add_members(found, entry_path, replaced_members(list[i]));
  }
}

// An equipment entry is kept when its id (a text, or an older record's id) is the first of its
// kind in the normalized list; any other entry is dropped.
void check_equipment(const Record& stored, const Record& kept, const std::string& path, const StateRules& rules,
                     std::vector<std::string>& found) {
  if (!stored.is_array()) return;
  std::vector<std::string> unmatched = SaveReaders::read_string_array(kept);
  for (size_t i = 0; i < stored.size(); ++i) {
    const std::vector<std::string> id = rules.normalize_equipment(stored[i]);
    auto match = id.empty() ? unmatched.end() : std::find(unmatched.begin(), unmatched.end(), id.front());
    if (match == unmatched.end()) found.push_back(path + "." + std::to_string(i));
    else unmatched.erase(match);
  }
}

const Record* kept_decor_entry(const Record& kept, const std::string& decor_id) {
  for (const Record& entry : kept) {
    if (rec::get_string(entry, "decor_id") == decor_id) return &entry;
  }
  return nullptr;
}

// A decor entry is kept as its id's one entry of the normalized list, with the members the
// stored one gave; a bare id, or an id under the older key, is the older form.
void check_decor(const Record& stored, const Record& kept, const std::string& path, std::vector<std::string>& found) {
  if (!stored.is_array()) return;
  std::vector<std::string> taken;
  for (size_t i = 0; i < stored.size(); ++i) {
    const std::string entry_path = path + "." + std::to_string(i);
    const Record& entry = stored[i];
    const Record* id = entry.is_object() ? rec::find(entry, "decor_id") : &entry;
    if (entry.is_object() && id == nullptr) id = rec::find(entry, "id");
    const std::string decor_id = id != nullptr && id->is_string() ? id->get<std::string>() : "";
    const Record* match = kept_decor_entry(kept, decor_id);
    if (match == nullptr || std::find(taken.begin(), taken.end(), decor_id) != taken.end()) {
      found.push_back(entry_path);
      continue;
    }
    taken.push_back(decor_id);
    if (entry.is_object()) add_members(found, entry_path, differing_members(entry, *match, "id"));
  }
}

}  // namespace

std::vector<std::string> ResidentValueAudit::replaced_fish_members(const Record& fish) {
  // A record without its species is an older one, rebuilt whole as a migration.
  if (!fish.is_object() || !rec::has(fish, "species_id")) return {};
  Normalizers run;
  Record normalized = FishFactory::normalize_fish_dict(fish, run.context);
  AquariumFishRuntime::ensure_fish_runtime_fields(normalized, false, run.context);
  return differing_members(fish, normalized);
}

std::vector<std::string> ResidentValueAudit::replaced_plant_members(const Record& plant) {
  if (!plant.is_object()) return {};
  Normalizers run;
  return differing_members(plant, AquariumPlantRuntime::normalize_plant_dict(plant, run.context));
}

std::vector<std::string> ResidentValueAudit::replaced_keys(const Record& place, const std::string& path) {
  std::vector<std::string> found;
  if (!place.is_object()) return found;
  if (const Record* fish = rec::find(place, "fish")) check_records(*fish, path + ".fish", replaced_fish_members, found);
  if (const Record* plants = rec::find(place, "plants")) {
    check_records(*plants, path + ".plants", replaced_plant_members, found);
  }
  Normalizers run;
  const SlotRecord normalized = SlotRecordNormalizer::normalize(place, run.rules).slot;
  if (const Record* equipment = rec::find(place, "equipment")) {
    check_equipment(*equipment, normalized.at("equipment"), path + ".equipment", run.rules, found);
  }
  if (const Record* decor = rec::find(place, "decor")) check_decor(*decor, normalized.at("decor"), path + ".decor", found);
  return found;
}

}  // namespace aq
