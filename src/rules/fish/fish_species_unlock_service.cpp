/*
 * Decides whether a fish species is open and computes the unlocks that follow from the player's
 * fish. evaluate_unlocks() works on a copy of the unlock map, repairs the starter's entry, then
 * tests the spoon tail's conditions with tally(). It stores nothing itself: the caller gets the
 * new map, the newly opened ids and a changed flag. The other locked species have only their
 * reason texts here.
 */
#include "rules/fish/fish_species_unlock_service.hpp"

#include "rules/fish/fish_factory.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

struct LockReason {
  const char* species_id;
  const char* key;
};

// The starter has no entry, so get_locked_reason_key() gives an empty text for it, as it does for
// an unknown id.
constexpr LockReason LOCK_REASONS[] = {
    {FishFactory::SPOON_TAIL_SPECIES_ID, "shop.fish.lock.spoon_tail_requirements"},
    {FishFactory::MOSQUITO_TAIL_SPECIES_ID, "catalog.fish.fish_03_mosquito_tail.locked"},
    {FishFactory::PUDDLE_PANCAKE_SPECIES_ID, "catalog.fish.fish_04_puddle_pancake.locked"},
    {FishFactory::BUBBLE_LOACH_SPECIES_ID, "catalog.fish.fish_05_bubble_loach.locked"},
};

constexpr int64_t SPOON_TAIL_FISH_NEEDED = 4;

// Totals over all places together: the number of fish, and whether at least one of them was born
// from breeding.
struct FishTally {
  int64_t count = 0;
  bool bred = false;
};

// Places without a fish array are skipped, and data that is not an object gives a zero tally.
// Places holding 3 and 1 fish give a count of 4, enough for the spoon tail.
FishTally tally(const Record& slot_data) {
  FishTally out;
  if (!slot_data.is_object()) return out;
  for (const auto& [slot_id, slot] : slot_data.items()) {
    const Record* fish = rec::find(slot, "fish");
    if (fish == nullptr || !fish->is_array()) continue;
    out.count += static_cast<int64_t>(fish->size());
    for (const Record& entry : *fish) {
      if (entry.is_object() && fields::flag(entry, "born_from_breeding", false)) out.bred = true;
    }
  }
  return out;
}

}  // namespace

Record FishSpeciesUnlockService::get_default_unlocked_species() {
  Record out = Record::object();
  out[FishFactory::DEFAULT_SPECIES_ID] = true;
  return out;
}

// The starter is open whatever the map says, so an empty or damaged map cannot lock it.
bool FishSpeciesUnlockService::is_species_unlocked(std::string_view species_id, const Record& unlocked_species) {
  if (species_id == FishFactory::DEFAULT_SPECIES_ID) return true;
  return fields::flag(unlocked_species, species_id, false);
}

std::string FishSpeciesUnlockService::get_locked_reason_key(std::string_view species_id) {
  for (const LockReason& reason : LOCK_REASONS) {
    if (species_id == reason.species_id) return reason.key;
  }
  return "";
}

int64_t FishSpeciesUnlockService::day_index(int64_t unix_seconds) {
  const int64_t days = unix_seconds / 86400;
  // Division truncates toward zero, so times before 1970 need one day less: -1 gives quotient 0
  // and remainder -1, hence day -1, while 90000 gives day 1.
  return unix_seconds % 86400 < 0 ? days - 1 : days;
}

SpeciesUnlockResult FishSpeciesUnlockService::evaluate_unlocks(const Record& slot_data,
                                                               const Record& claimed_achievements,
                                                               const Record& unlocked_species,
                                                               int64_t last_unlock_day_index, int64_t now_unix) {
  SpeciesUnlockResult result;
  result.unlocked_species = unlocked_species.is_object() ? unlocked_species : Record::object();
  result.last_unlock_day_index = last_unlock_day_index;
  // Also replaces a truthy value that is not a boolean with a real true. The flag test comes first
  // so that the non-const [] is reached only for a key that exists. A repair sets changed but adds
  // nothing to new_unlocks, so changed alone does not mean a new species.
  if (!fields::flag(result.unlocked_species, FishFactory::DEFAULT_SPECIES_ID, false) ||
      !result.unlocked_species[FishFactory::DEFAULT_SPECIES_ID].is_boolean()) {
    result.unlocked_species[FishFactory::DEFAULT_SPECIES_ID] = true;
    result.changed = true;
  }
  if (!is_species_unlocked(FishFactory::SPOON_TAIL_SPECIES_ID, result.unlocked_species)) {
    const FishTally fish = tally(slot_data);
    // Either proof is enough: the claimed achievement still counts after the bred fish is gone,
    // and a bred fish counts before the achievement is claimed.
    const bool bred = fields::flag(claimed_achievements, "first_newborn", false) || fish.bred;
    if (bred && fish.count >= SPOON_TAIL_FISH_NEEDED) {
      result.unlocked_species[FishFactory::SPOON_TAIL_SPECIES_ID] = true;
      result.new_unlocks.emplace_back(FishFactory::SPOON_TAIL_SPECIES_ID);
      // The day moves only on a real unlock; otherwise the caller's value is returned as it came.
      result.last_unlock_day_index = day_index(now_unix);
      result.changed = true;
    }
  }
  return result;
}

}  // namespace aq
