/*
 * Brings stored fish records up to the set of keys that the runtime rules read. Missing keys are
 * filled with neutral defaults, and a missing creation time is worked out from whatever the record
 * still tells about the fish's age. List preparation first normalizes a copy of each record
 * through the factory and then fills these fields, leaving the input as it was. The uid assigned
 * here is what the list search matches on.
 */
#include "rules/fish/aquarium_fish_runtime.hpp"

#include <algorithm>

#include "base/rounding.hpp"
#include "base/saturating.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

constexpr const char* RUNTIME_QUALITY_NOTE = "Порода есть, но происхождение старое.";
constexpr double STRESS_AGE_MAX = 9999.0;

// Describes how old a fish of a given stage is assumed to be: the species row's hours under
// hours_key, or the fallback, plus a little extra. An extra of 0.01 hours is 36 seconds and puts
// the fish just past that age.
struct StateOrigin {
  const char* state;
  const char* hours_key;
  double fallback_hours;
  double extra_hours;
};

// Where the age of a record without times starts, by its cached stage.
constexpr StateOrigin STATE_ORIGINS[] = {
    {"weak", "weak_age_hours", 144.0, 0.01},
    {"dead", "max_age_hours", 240.0, 0.0},
    {"adult", "adult_age_hours", 24.0, 0.01},
};

int64_t seconds_of_hours(double hours) { return round_to_int(hours * 3600.0); }

// Tries the most exact source first: a positive birth time, then a recorded age, then the cached
// stage. A weak fish whose species row has no weak_age_hours is dated 144.01 hours, or 518436
// seconds, before now.
int64_t inferred_created_unix(const Record& fish, const Record& row, bool spawn_as_fry, int64_t now) {
  if (const int64_t born = fields::integer(fish, "born_unix", 0); born > 0) return born;
  if (rec::has(fish, "age_hours")) {
    const double age = fields::real(fish, "age_hours", -1.0);
    // A negative age is ignored and the stage decides instead.
    if (age >= 0.0) return sat_sub(now, seconds_of_hours(age));
  }
  if (spawn_as_fry) return now;
  const std::string state = fields::text(fish, "state", "");
  if (state == "fry") return now;
  // Index 2 is the adult entry, used for an empty or unknown stage, so reordering the table means
  // changing this index.
  const StateOrigin* origin = &STATE_ORIGINS[2];
  for (const StateOrigin& entry : STATE_ORIGINS) {
    if (state == entry.state) origin = &entry;
  }
  const double hours = rec::get_real(row, origin->hours_key, origin->fallback_hours) + origin->extra_hours;
  return sat_sub(now, seconds_of_hours(hours));
}

}  // namespace

std::string AquariumFishRuntime::generate_fish_uid(const RuleContext& ctx) {
  // The random part tells apart fish created within the same second.
  return "fish_" + std::to_string(ctx.now()) + "_" + std::to_string(ctx.random.randi());
}

// Keys that exist are mostly kept, so repeated calls do not reset times or origins; quality and
// stress age are the exceptions and are clamped again on each call.
void AquariumFishRuntime::ensure_fish_runtime_fields(Record& fish, bool spawn_as_fry, const RuleContext& ctx) {
  if (!fish.is_object()) return;
  const int64_t now = ctx.now();
  const Record& row = FishFactory::species_row(fields::text(fish, "species_id", FishFactory::DEFAULT_SPECIES_ID));
  if (fields::text(fish, "fish_uid", "").empty()) fish["fish_uid"] = generate_fish_uid(ctx);
  // This must come before born_unix is filled, because the inference reads a birth time and the
  // next line copies the result.
  if (!rec::has(fish, "created_unix")) fish["created_unix"] = inferred_created_unix(fish, row, spawn_as_fry, now);
  if (!rec::has(fish, "born_unix")) fish["born_unix"] = fish["created_unix"];
  fields::set_if_missing(fish, "male_ready_unix", 0);
  fields::set_if_missing(fish, "female_ready_unix", 0);
  fields::set_if_missing(fish, "pregnancy_finish_unix", 0);
  fields::set_if_missing(fish, "pregnant_male_uid", "");
  fields::set_if_missing(fish, "pregnancy_quality_context", Record::object());
  fish["quality"] = snap_cents(
      std::clamp(fields::real(fish, "quality", 1.0), FishEconomy::QUALITY_MIN_VALUE, FishEconomy::QUALITY_MAX_VALUE));
  fields::set_if_missing(fish, "quality_origin", "legacy");
  fields::set_if_missing(fish, "quality_note_key", "");
  fields::set_if_missing(fish, "quality_note", RUNTIME_QUALITY_NOTE);
  fields::set_if_missing(fish, "birth_breed_score", 0.0);
  fields::set_if_missing(fish, "parent_condition_penalty", 0.0);
  fields::set_if_missing(fish, "bad_environment_hours", 0.0);
  fish["stress_age_hours"] = std::clamp(fields::real(fish, "stress_age_hours", 0.0), 0.0, STRESS_AGE_MAX);
}

// Returns the first match. The pointer leads into the list itself, so it must not be kept across
// adding or removing entries.
const Record* AquariumFishRuntime::find_fish_by_uid(const Record& fish_list, std::string_view fish_uid) {
  if (!fish_list.is_array()) return nullptr;
  for (const Record& entry : fish_list) {
    if (entry.is_object() && rec::get_string(entry, "fish_uid") == fish_uid) return &entry;
  }
  return nullptr;
}

Record* AquariumFishRuntime::find_fish_by_uid(Record& fish_list, std::string_view fish_uid) {
  // Casting const away is valid here because the list was passed in as non-const.
  return const_cast<Record*>(find_fish_by_uid(static_cast<const Record&>(fish_list), fish_uid));
}

Record AquariumFishRuntime::normalize_runtime_fish_list(const Record& fish_list, const RuleContext& ctx) {
  Record out = Record::array();
  if (!fish_list.is_array()) return out;
  for (const Record& entry : fish_list) {
    // Dropping an entry shifts the later ones, so positions in the result may differ from those in
    // the input.
    if (!entry.is_object()) continue;
    Record fish = FishFactory::normalize_fish_dict(entry, ctx);
    ensure_fish_runtime_fields(fish, false, ctx);
    out.push_back(std::move(fish));
  }
  return out;
}

}  // namespace aq
