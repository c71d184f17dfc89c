/*
 * Replays the time between a progress cursor and now over the stored places. The game state turns
 * the two times into a summary, whose elapsed seconds and flags decide whether anything runs at
 * all. Each opened place with an aquarium is then copied and taken through care, fish stages,
 * plants and breeding, in that order, and is stored again only if a step reported a change. The
 * catch-up and the developer tool both wrap this pass: they log the summary, offer it for the
 * report and close the span, which moves the cursor, checks species unlocks and saves.
 */
#include "state/offline_progress_service.hpp"

#include <algorithm>
#include <cstdio>

#include "base/log.hpp"
#include "base/rounding.hpp"
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/care/care_runtime_service.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/plants/plant_spread_service.hpp"
#include "state/game_state.hpp"
#include "state/species_unlock_progress.hpp"
#include "state/time_service.hpp"

namespace aq {

namespace {
// Only these fields decide whether a fish counts as aged. A difference in another field, such as
// one filled in by normalizing, does not raise the count.
constexpr const char* AGE_KEYS[] = {"fish_uid", "created_unix", "born_unix", "state", "stress_age_hours"};

// A key present on one side only is a change too, so a fish that had no "born_unix" and gains one
// counts as aged.
bool fish_aged(const Record& before, const Record& after) {
  for (const char* key : AGE_KEYS) {
    const Record* a = rec::find(before, key);
    const Record* b = rec::find(after, key);
    if ((a == nullptr) != (b == nullptr)) return true;
    if (a != nullptr && *a != *b) return true;
  }
  return false;
}

double cents(double value) { return round_half_away(value * 100.0) / 100.0; }

// Water is held to 0..100 and hunger to 0..110, with a missing value read as 100. Losses are
// rounded from the exact difference, not from the rounded ends: 50.004 falling to 49.996 shows
// 50.0 twice and still a loss of 0.01.
Record slot_debug_entry(int slot_id, const std::string& aquarium_id, const Record& before, const Record& after) {
  const double old_water = std::clamp(rec::get_real(before, "water_state", 100.0), 0.0, 100.0);
  const double new_water = std::clamp(rec::get_real(after, "water_state", 100.0), 0.0, 100.0);
  const double old_hunger = std::clamp(rec::get_real(before, "hunger_value", 100.0), 0.0, 110.0);
  const double new_hunger = std::clamp(rec::get_real(after, "hunger_value", 100.0), 0.0, 110.0);
  Record entry = Record::object();
  entry["slot_id"] = slot_id;
  entry["aquarium_id"] = aquarium_id;
  entry["old_water"] = cents(old_water);
  entry["new_water"] = cents(new_water);
  entry["water_loss"] = cents(old_water - new_water);
  entry["old_hunger"] = cents(old_hunger);
  entry["new_hunger"] = cents(new_hunger);
  entry["hunger_loss"] = cents(old_hunger - new_hunger);
  return entry;
}

// The old count is read as an integer before the sum is stored, so the summary must already hold a
// number under the key.
void add(Record& summary, const char* key, int64_t amount) { summary[key] = summary[key].get<int64_t>() + amount; }

const char* applied_message(bool changed, bool clamped) {
  if (clamped) return changed ? "offline progress applied, limited to 7 days" : "offline progress had no changes, limited to 7 days";
  return changed ? "offline progress applied" : "offline progress had no changes";
}

// Null means the span may be applied. The invalid case is tested first, so a missing start or a
// clock that went back is reported as such even when the elapsed seconds are 0.
const char* skipped_message(const Record& summary) {
  if (rec::get_bool(summary, "clock_went_back") || rec::get_int(summary, "from_unix") <= 0) {
    return "offline progress skipped: invalid elapsed time";
  }
  if (rec::get_int(summary, "elapsed_seconds") == 0) return "offline progress skipped: no elapsed time";
  return nullptr;
}

// One place through the four steps; true when any of them changed the record.
bool advance_place(Record& slot, int slot_id, int64_t cursor, int64_t now, int64_t seconds, Record& summary,
                   const GameState& state, const RuleContext& ctx, const AquariumBreedingService& breeding) {
  const std::string aquarium_id = rec::get_string(slot, "aquarium_id");
  // Care edits the slot in place, so the values from before it must be copied here for the debug
  // entry.
  const Record before_care = slot;
  const CareElapsedResult care = CareRuntimeService::apply_elapsed_to_slot(slot, aquarium_id, seconds, ctx);
  bool changed = care.changed;
  if (care.hunger_changed) add(summary, "hunger_changed_slots", 1);
  if (care.water_changed) add(summary, "water_changed_slots", 1);
  add(summary, "stress_changed_fish", care.stress_changed_fish);
  if (log::is_debug_build()) summary["slot_debug"].push_back(slot_debug_entry(slot_id, aquarium_id, before_care, slot));

  Record context = Record::object();
  context["_offline_slot_id"] = std::to_string(slot_id);
  // Passing one fixed time makes all fish of the place age to the same moment instead of reading
  // the clock for each one.
  context["_offline_now_unix"] = now;
  // Read after care, so the copy includes what care did to the fish. Entries that are not objects
  // stay in the array untouched.
  Record fish = rec::get_array(slot, "fish");
  int64_t aged = 0;
  for (Record& entry : fish) {
    if (!entry.is_object()) continue;
    Record updated = OfflineProgressService::apply_offline_age_progress(entry, seconds, context, state, ctx);
    if (fish_aged(entry, updated)) ++aged;
    entry = std::move(updated);
  }
  // Without an aged fish the whole updated array is dropped, so normalizing alone does not mark
  // the place as changed.
  if (aged > 0) {
    slot["fish"] = std::move(fish);
    add(summary, "aged_fish", aged);
    changed = true;
  }

  // Plants get the two ends of the span, while care and breeding get the elapsed seconds, so a cap
  // on those seconds does not move the start that plant growth is counted from.
  PlantSpreadResult plants = PlantSpreadService::update_growth_and_spread_offline(slot, aquarium_id, 1.0, cursor, now, ctx);
  if (plants.changed) {
    slot = std::move(plants.slot_data);
    changed = true;
  }
  add(summary, "grown_plants", plants.grown_plants);
  add(summary, "new_plants", plants.new_plants);

  // Breeding comes last and sees the slot as the earlier steps left it. Fish born here have not
  // been through the ageing loop above.
  BreedingUpdateResult bred = breeding.update_runtime(slot, aquarium_id, static_cast<double>(seconds), 1.0);
  if (bred.changed) {
    slot = std::move(bred.slot_data);
    changed = true;
  }
  add(summary, "newborn_count", bred.newborn_count);
  return changed;
}
}  // namespace

// Once the invalid and empty spans are ruled out, the message is that of a recent cursor, whatever
// the length of the span, because callers use this when they have decided not to apply it.
Record OfflineProgressService::make_time_summary(const GameState& state, int64_t last_saved_unix, int64_t now_unix) {
  Record summary = state._make_offline_time_summary(last_saved_unix, now_unix);
  const char* skipped = skipped_message(summary);
  summary["message"] = skipped != nullptr ? skipped : "offline progress skipped: recent cursor";
  return summary;
}

Record OfflineProgressService::apply_to_game_state(GameState& state, const RuleContext& ctx, int64_t cursor,
                                                   int64_t now) {
  Record summary = state._make_offline_time_summary(cursor, now);
  if (const char* skipped = skipped_message(summary)) {
    summary["message"] = skipped;
    return summary;
  }
  const int64_t seconds = rec::get_int(summary, "elapsed_seconds");
  const AquariumBreedingService breeding(ctx);
  for (const auto& [slot_id, stored] : state.slot_data) {
    if (!stored.is_object() || !rec::get_bool(stored, "opened") || rec::get_string(stored, "aquarium_id").empty()) {
      continue;
    }
    add(summary, "processed_slots", 1);
    // The steps work on a copy, so the stored record stays as it was when none of them reports a
    // change. The place still counts as processed.
    Record slot = stored;
    if (advance_place(slot, slot_id, cursor, now, seconds, summary, state, ctx, breeding)) {
      state.set_slot_data(slot_id, slot, false);
      summary["changed"] = true;
    }
  }
  summary["message"] = applied_message(rec::get_bool(summary, "changed"), rec::get_bool(summary, "was_clamped"));
  return summary;
}

// The stage is worked out from the fish's own times at now, not by adding the elapsed seconds to
// an age. Those seconds only set the start of the gap, which the debug line uses for its before
// values.
Record OfflineProgressService::apply_offline_age_progress(const Record& fish_data, int64_t elapsed_seconds,
                                                          const Record& context, const GameState& state,
                                                          const RuleContext& ctx) {
  Record fish = state.rules().normalize_fish_dict(fish_data);
  const int64_t now = context.contains("_offline_now_unix") ? rec::get_int(context, "_offline_now_unix") : ctx.now();
  // A negative span counts as 0, so the gap cannot start after now. With now at 10000 and 3600
  // seconds elapsed it starts at 6400.
  const int64_t gap_start = now - std::max<int64_t>(elapsed_seconds, 0);
  // Taken before the runtime fields are filled in, so a fish stored as dead stays dead whatever
  // its times would give.
  const std::string stored_state = rec::get_string(fish, "state");
  AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, ctx);
  const bool dead = stored_state == "dead";
  const std::string new_state = dead ? "dead" : FishEconomy::get_state(fish, now);
  if (log::is_debug_build()) {
    const std::string before = dead ? "dead" : FishEconomy::get_state(fish, gap_start);
    if (before != new_state) {
      char line[512];
      std::snprintf(line, sizeof line,
                    "slot=%s uid=%s species=%s before_state=%s after_state=%s elapsed=%lld age_before=%.2f age_after=%.2f",
                    rec::get_string(context, "_offline_slot_id", "?").c_str(), rec::get_string(fish, "fish_uid").c_str(),
                    rec::get_string(fish, "species_id").c_str(), before.c_str(), new_state.c_str(),
                    static_cast<long long>(elapsed_seconds), FishEconomy::get_age_hours(fish, gap_start),
                    FishEconomy::get_age_hours(fish, now));
      log::debug("FishOfflineAge", line);
    }
  }
  fish["state"] = new_state;
  return fish;
}

// Saving comes last so that the save holds both the moved cursor and the unlocks. If the cursor
// stayed where it was, the next catch-up would apply the same span again. An empty or backward
// span leaves cursor and save alone.
void OfflineProgressService::finish_applied_span(GameState& state, const RuleContext& ctx, const Record& summary) {
  if (rec::get_int(summary, "elapsed_seconds") <= 0 || rec::get_bool(summary, "clock_went_back")) return;
  state.move_progress_cursor_to_now();
  SpeciesUnlockProgress species(state, ctx);
  species.evaluate_fish_species_unlocks(false);
  for (const char* id : GameState::TIMED_SPECIES_IDS) species.update_unlock_timer(id, false);
  state.save_now(true);
}

Record OfflineProgressService::catch_up_from_last_save(GameState& state, const RuleContext& ctx) {
  const int64_t now = state.now_unix();
  const int64_t cursor = state._get_offline_progress_cursor_unix();
  // The first catch-up of a run always goes on to the full pass. Later a cursor ahead of now also
  // ends here, since the difference is then negative.
  if (state._initial_offline_progress_checked && cursor > 0 && now - cursor < GameState::OFFLINE_REAPPLY_MIN_SECONDS) {
    return make_time_summary(state, cursor, now);
  }
  Record summary = apply_to_game_state(state, ctx, cursor, now);
  log::info("OfflineProgress", state._format_offline_progress_debug_line(summary));
  state.hold_offline_summary_if_noticeable(summary);
  // Set even when the pass was skipped, so the next call is subject to the short-interval check
  // above.
  state.mark_initial_offline_progress_checked();
  finish_applied_span(state, ctx, summary);
  return summary;
}

Record OfflineProgressService::apply_debug_seconds(GameState& state, const RuleContext& ctx, int64_t seconds) {
  if (!state.developer_gate.debug_build) return make_time_summary(state, state._get_offline_progress_cursor_unix(), state.now_unix());
  const int64_t now = state.now_unix();
  // A request for 1000000 seconds becomes 604800, and -5 becomes 0. The simulated span ends at the
  // real now, and closing it moves the real cursor as well.
  const int64_t span = std::clamp<int64_t>(seconds, 0, MAX_OFFLINE_SECONDS);
  Record summary = apply_to_game_state(state, ctx, now - span, now);
  summary["debug_simulated"] = true;
  log::info("OfflineProgress", state._format_offline_progress_debug_line(summary));
  state.hold_offline_summary_if_noticeable(summary);
  finish_applied_span(state, ctx, summary);
  return summary;
}

}  // namespace aq
