/*
 * Finds one fish or plant in the slot, tells when a timer of it ends and builds the record a
 * speed-up leaves. find_subject picks the subject by the request's uid, and finish_unix works on
 * such a record. apply_change goes by the uid in the offer instead, searches the list afresh and
 * returns a changed copy with its list key and index. The slot is held as const, so storing that
 * copy is left to the caller.
 */
#include "aquarium/timers/timer_subject_lookup.hpp"

#include <algorithm>

#include "aquarium/timers/timer_kinds.hpp"
#include "base/rounding.hpp"
#include "base/saturating.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"

namespace aq {

namespace {

// How a speed-up of a kind changes its record: either the origin moves back by the saved
// seconds (the whole life runs earlier), or the finish moves to now plus the new time left.
enum class Shift { OriginBack, FinishFromNow };

// Ties a kind to the single field a speed-up rewrites. The plant flag says which sort of subject
// may have the kind, and apply_change refuses a mismatch.
struct KindChange {
  const char* kind;
  bool plant;
  const char* field;
  Shift shift;
  bool marks_growth_speedup;
};

// The rows match TimerKinds::actionable_kinds(). A kind added there but not here would end as
// UNSUPPORTED in apply_change. The two growth kinds move created_unix, because their finish is
// worked out from the record rather than read from a finish field.
constexpr KindChange KIND_CHANGES[] = {
    {TimerKinds::GROWTH, false, "created_unix", Shift::OriginBack, false},
    {TimerKinds::PREGNANCY, false, "pregnancy_finish_unix", Shift::FinishFromNow, false},
    {TimerKinds::FEMALE_COOLDOWN, false, "female_ready_unix", Shift::FinishFromNow, false},
    {TimerKinds::MALE_COOLDOWN, false, "male_ready_unix", Shift::FinishFromNow, false},
    {TimerKinds::PLANT_GROWTH, true, "created_unix", Shift::OriginBack, true},
    {TimerKinds::PLANT_SPREAD, true, "plant_spread_ready_unix", Shift::FinishFromNow, false},
};

// Null means the kind has no row, so callers must test the result before using it.
const KindChange* change_of(const std::string& kind) {
  for (const KindChange& entry : KIND_CHANGES) {
    if (kind == entry.kind) return &entry;
  }
  return nullptr;
}

const char* uid_key(bool plant) { return plant ? "plant_uid" : "fish_uid"; }
const char* list_key(bool plant) { return plant ? "plants" : "fish"; }

}  // namespace

bool TimerSubjectLookup::is_plant_request() const { return !rec::get_string(request_, "plant_uid").empty(); }

// A missing scale counts as 1.0, and the floor of 0.01 keeps zero and negative scales away from
// the plant rules.
double TimerSubjectLookup::time_scale() const {
  return std::max(rec::get_real(request_, "plant_time_scale", 1.0), 0.01);
}

Record TimerSubjectLookup::prepared_fish(const Record& entry) const {
  Record fish = FishFactory::normalize_fish_dict(entry, context_);
  AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, context_);
  return fish;
}

Record TimerSubjectLookup::prepared_plant(const Record& entry, int64_t now) const {
  return AquariumPlantRuntime::update_growth_fields_with_context(entry, slot_, context_, time_scale(), now);
}

std::optional<Record> TimerSubjectLookup::find_subject() const {
  const bool plant = is_plant_request();
  const std::string uid = rec::get_string(request_, uid_key(plant));
  const Record* list = rec::find(slot_, list_key(plant));
  if (list == nullptr || !list->is_array()) return std::nullopt;
  for (const Record& entry : *list) {
    if (!entry.is_object()) continue;
    Record normalized = plant ? AquariumPlantRuntime::normalize_plant_dict(entry, context_)
                              : FishFactory::normalize_fish_dict(entry, context_);
    // The uid is compared on the normalized copy, not on the raw entry, and the first match wins.
    if (rec::get_string(normalized, uid_key(plant)) == uid) return normalized;
  }
  return std::nullopt;
}

int64_t TimerSubjectLookup::finish_unix(const Record& subject, const std::string& kind, int64_t now) const {
  if (kind == TimerKinds::PLANT_GROWTH) {
    return AquariumPlantRuntime::get_next_growth_finish_unix(subject, slot_, context_, time_scale(), now);
  }
  if (kind == TimerKinds::PLANT_SPREAD) {
    return AquariumPlantRuntime::get_spread_finish_unix(subject, slot_, context_, time_scale(), now);
  }
  if (kind == TimerKinds::GROWTH) {
    // Without a creation time the fish counts as created now, so its whole growth time is still
    // ahead. An adult age of 24 hours gives created plus 86400 seconds.
    const int64_t created = rec::has(subject, "created_unix") ? rec::get_int(subject, "created_unix") : now;
    const Record& species = FishFactory::species_row(rec::get_string(subject, "species_id"));
    return sat_add(created, round_to_int(rec::get_real(species, "adult_age_hours", 24.0) * 3600.0));
  }
  // The remaining kinds keep their finish time in the record itself. A kind without a row gives 0,
  // which means not running.
  const KindChange* change = change_of(kind);
  return change != nullptr ? rec::get_int(subject, change->field) : 0;
}

TimerSubjectLookup::Change TimerSubjectLookup::apply_change(const Record& offer, int64_t now) const {
  Change out;
  const bool plant = !rec::get_string(offer, "plant_uid").empty();
  const std::string uid = rec::get_string(offer, uid_key(plant));
  const Record* list = rec::find(slot_, list_key(plant));
  if (list == nullptr || !list->is_array()) return out;
  // Set before the search, so a refusal further down still carries the list key; with no usable
  // list it stays empty and the refusal stays NOT_APPLIED.
  out.list_key = list_key(plant);
  std::optional<Record> found;
  for (size_t i = 0; i < list->size() && !found; ++i) {
    const Record& entry = (*list)[i];
    if (!entry.is_object()) continue;
    Record prepared = plant ? prepared_plant(entry, now) : prepared_fish(entry);
    if (rec::get_string(prepared, uid_key(plant)) != uid) continue;
    found = std::move(prepared);
    // The index counts skipped entries that are not objects too, so it is the position in the
    // stored list.
    out.index = i;
  }
  if (!found) {
    out.refusal = plant ? SpeedupTexts::UNAVAILABLE : SpeedupTexts::FISH_MISSING;
    return out;
  }
  const KindChange* change = change_of(rec::get_string(offer, "kind"));
  // The kind has to fit the subject: an offer with a plant_uid and the kind "growth" is refused,
  // as that row belongs to fish.
  if (change == nullptr || change->plant != plant) {
    out.refusal = SpeedupTexts::UNSUPPORTED;
    return out;
  }
  Record& record = *found;
  if (change->shift == Shift::OriginBack) {
    // Moving the origin back brings the finish forward by the same amount: an origin of 1000 with
    // 600 saved seconds becomes 400, and a finish derived from it comes 600 seconds sooner.
    const int64_t origin = rec::has(record, change->field) ? rec::get_int(record, change->field) : now;
    record[change->field] = sat_sub(origin, rec::get_int(offer, "saved_seconds"));
  } else {
    // Here the old finish does not matter: at time 1000 with 300 seconds left after the speed-up,
    // the field becomes 1300.
    record[change->field] = sat_add(now, rec::get_int(offer, "new_left"));
  }
  if (change->marks_growth_speedup) record["used_growth_speedup"] = true;
  out.applied = true;
  out.record = std::move(record);
  return out;
}

}  // namespace aq
