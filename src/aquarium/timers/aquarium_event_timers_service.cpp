/*
 * Turns saved fish and plants, visiting guests and species unlocks into flat event records with a
 * kind, title, subject and finish time, and returns them without keeping any. collect_events reads
 * one slot, lets add_fish_events and add_plant_events append to a shared list and sorts it by
 * finish. collect_actionable_events filters that list, and active_timer_keys does this for several
 * places and reduces the result to distinct timer keys. Rare visits and species unlocks stand
 * apart: each has its own function, fed with its own data.
 */
#include "aquarium/timers/aquarium_event_timers_service.hpp"

#include <algorithm>
#include <set>

#include "aquarium/timers/fish_timer_subject.hpp"
#include "aquarium/timers/timer_kinds.hpp"
#include "base/rounding.hpp"
#include "base/saturating.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/plants/plant_spread_service.hpp"

namespace aq {

namespace {

struct KindTitle {
  const char* kind;
  const char* key;
  const char* fallback;
};

constexpr KindTitle KIND_TITLES[] = {
    {TimerKinds::GROWTH, "events.title.growth", "Взросление"},
    {TimerKinds::AGING, "events.title.aging", "Старение"},
    {TimerKinds::DEATH, "events.title.death", "Конец жизни"},
    {TimerKinds::PREGNANCY, "events.title.pregnancy", "Беременность"},
    {TimerKinds::FEMALE_COOLDOWN, "events.title.female_cooldown", "Восстановление самки"},
    {TimerKinds::MALE_COOLDOWN, "events.title.male_cooldown", "Готовность самца"},
    {TimerKinds::PLANT_GROWTH, "events.title.plant_growth", "Рост растения"},
    {TimerKinds::PLANT_SPREAD, "events.title.plant_spread", "Новый побег"},
};

std::string kind_title(const std::string& kind) {
  for (const KindTitle& entry : KIND_TITLES) {
    if (kind == entry.kind) return AquaL10nBridge::t(entry.key, entry.fallback);
  }
  // A kind without a table entry shows its raw name, so a missing title stays visible.
  return kind;
}

// The breeding timers of a fish: the kind, who has it, and the field holding its finish.
struct BreedingTimer {
  const char* kind;
  const char* sex;
  const char* field;
};

constexpr BreedingTimer BREEDING_TIMERS[] = {
    {TimerKinds::PREGNANCY, "female", "pregnancy_finish_unix"},
    {TimerKinds::FEMALE_COOLDOWN, "female", "female_ready_unix"},
    {TimerKinds::MALE_COOLDOWN, "male", "male_ready_unix"},
};

// The unlock texts of the three timed species, before and once the unlock time is reached.
struct SpeciesUnlockTexts {
  const char* species_id;
  const char* event_uid;
  // Decides whether the event also gets a "species_id" field; the first species goes without it
  // and is known by its event_uid alone.
  bool carries_species_id;
  const char* waiting_key;
  const char* waiting_fallback;
  const char* ready_key;
  const char* ready_fallback;
};

constexpr SpeciesUnlockTexts SPECIES_UNLOCKS[] = {
    {"fish_03_mosquito_tail", "fish_03_mosquito_tail_unlock", false, "catalog.fish.fish_03_mosquito_tail.title",
     "Мушкохвост", "catalog.fish.fish_03_mosquito_tail.ready", "Мушкохвост готов к открытию!"},
    {"fish_04_puddle_pancake", "fish_04_puddle_pancake_unlock", true,
     "catalog.fish.fish_04_puddle_pancake.unlock_event", "Лужеблин осторожно приближается к вашему аквариуму.",
     "catalog.fish.fish_04_puddle_pancake.ready", "Лужеблин готов к открытию!"},
    {"fish_05_bubble_loach", "fish_05_bubble_loach_unlock", true, "catalog.fish.fish_05_bubble_loach.unlock_event",
     "Пузыревьюн проверяет, достаточно ли официальные пузырьки.", "catalog.fish.fish_05_bubble_loach.ready",
     "Пузыревьюн готов к открытию!"},
};

Record base_event(const std::string& kind, const std::string& uid, const std::string& subject, int64_t finish) {
  Record event = Record::object();
  // One fish or plant can have several timers at once, so the kind is part of the uid; the panel
  // finds the record of a pressed card by it.
  event["event_uid"] = kind + "_" + uid;
  event["kind"] = kind;
  event["title"] = kind_title(kind);
  event["subject"] = subject;
  event["finish_unix"] = finish;
  return event;
}

// Hours become whole seconds, so 1.5 hours adds 5400. The saturating sum stops at the limit of the
// type where a plain one would overflow.
int64_t hours_after(int64_t origin, double hours) { return sat_add(origin, round_to_int(hours * 3600.0)); }

}  // namespace

std::vector<Record> AquariumEventTimersService::collect_events(const Record& slot_data,
                                                               const std::string& aquarium_type,
                                                               double plant_time_scale) const {
  // The clock is read once, so the whole list is judged against a single moment.
  const int64_t now = context_.now();
  std::vector<Record> events;
  if (const Record* fish = rec::find(slot_data, "fish"); fish != nullptr && fish->is_array()) {
    for (const Record& entry : *fish) add_fish_events(entry, now, events);
  }
  if (const Record* plants = rec::find(slot_data, "plants"); plants != nullptr && plants->is_array()) {
    // Free capacity belongs to the slot and not to a single plant, so it is worked out once and
    // passed to each plant.
    const bool room_for_shoot = PlantSpreadService::has_free_plant_spread_capacity(slot_data, aquarium_type);
    // Keeps a zero or negative scale away from the growth calculations; 0 becomes 0.01.
    const double scale = std::max(plant_time_scale, 0.01);
    for (const Record& entry : *plants) {
      add_plant_events(entry, slot_data, aquarium_type, scale, room_for_shoot, now, events);
    }
  }
  // The stable sort keeps timers with the same finish in the order they were added: fish before
  // plants, each in slot order. Equal times therefore do not swap cards between calls.
  std::stable_sort(events.begin(), events.end(), [](const Record& a, const Record& b) {
    return rec::get_int(a, "finish_unix") < rec::get_int(b, "finish_unix");
  });
  return events;
}

std::vector<Record> AquariumEventTimersService::collect_actionable_events(const Record& slot_data,
                                                                          const std::string& aquarium_type,
                                                                          double plant_time_scale) const {
  std::vector<Record> events = collect_events(slot_data, aquarium_type, plant_time_scale);
  events.erase(std::remove_if(events.begin(), events.end(),
                              [](const Record& e) { return !TimerKinds::is_actionable(rec::get_string(e, "kind")); }),
               events.end());
  return events;
}

std::vector<std::string> AquariumEventTimersService::timer_keys_of(const std::vector<Record>& events) {
  std::vector<std::string> keys;
  std::set<std::string> seen;
  for (const Record& event : events) {
    std::string key = rec::get_string(event, "timer_key");
    // Events without a key, such as rare visits, are skipped. The others keep the order of their
    // first appearance.
    if (!key.empty() && seen.insert(key).second) keys.push_back(std::move(key));
  }
  return keys;
}

// Keys come out by ascending slot id, and within a place by finish time unless the caller's
// listing sets another order. A key met in two places is returned once, at its first position.
std::vector<std::string> AquariumEventTimersService::active_timer_keys(const std::map<int, Record>& places,
                                                                       double plant_time_scale,
                                                                       const ListedPlaceTimers& listed) const {
  std::vector<std::string> keys;
  std::set<std::string> seen;
  for (const auto& [slot_id, slot] : places) {
    const std::string aquarium_id = rec::get_string(slot, "aquarium_id");
    if (aquarium_id.empty()) continue;
    // Both the slot and the aquarium type must match. A listing made for another aquarium in the
    // same slot is not used, and the keys are collected again.
    const bool is_listed = slot_id == listed.place_id && aquarium_id == listed.aquarium_type;
    // place_keys is a copy even when the listing is used, so moving strings out of it below leaves
    // the caller's list whole.
    std::vector<std::string> place_keys =
        is_listed ? listed.timer_keys : timer_keys_of(collect_actionable_events(slot, aquarium_id, plant_time_scale));
    for (std::string& key : place_keys) {
      if (seen.insert(key).second) keys.push_back(std::move(key));
    }
  }
  return keys;
}

void AquariumEventTimersService::add_fish_events(const Record& raw_fish, int64_t now, std::vector<Record>& out) const {
  if (!raw_fish.is_object()) return;
  // Normalising and filling in the runtime fields happen on a local copy, so collecting events
  // does not change the saved slot.
  Record fish = FishFactory::normalize_fish_dict(raw_fish, context_);
  AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, context_);
  const std::string uid = rec::get_string(fish, "fish_uid");
  const Record& species = FishFactory::species_row(rec::get_string(fish, "species_id"));
  const double adult = rec::get_real(species, "adult_age_hours", 24.0);
  const double weak = rec::get_real(species, "weak_age_hours", 144.0);
  const double max_age = rec::get_real(species, "max_age_hours", 240.0);
  const int64_t created = rec::get_int(fish, "created_unix");
  const double age = FishEconomy::get_age_hours(fish, now);
  const std::string subject = FishTimerSubject::event_subject(fish);

  auto add = [&](const std::string& kind, int64_t finish) {
    Record event = base_event(kind, uid, subject, finish);
    // Only actionable kinds get a timer key, so timer_keys_of passes over the rest.
    if (TimerKinds::is_actionable(kind)) event["timer_key"] = TimerKinds::fish_timer_key(uid, kind);
    event["fish_uid"] = uid;
    out.push_back(std::move(event));
  };
  // With the default ages 24, 144 and 240 and a fish created at 1000000, growth ends at 1086400,
  // ageing at 1518400 and life at 1864000. At 10 hours the fish has the growth and ageing timers,
  // at 30 only ageing, at 150 only death, and from 240 on none of the three.
  if (age < adult) add(TimerKinds::GROWTH, hours_after(created, adult));
  if (age < weak) {
    add(TimerKinds::AGING, hours_after(created, weak));
  } else if (age < max_age) {
    add(TimerKinds::DEATH, hours_after(created, max_age));
  }
  const std::string sex = rec::get_string(fish, "sex");
  for (const BreedingTimer& timer : BREEDING_TIMERS) {
    const int64_t finish = rec::get_int(fish, timer.field);
    // Each table row is tested by itself, so a female can have a pregnancy and a cooldown at the
    // same time. A finish equal to `now` counts as over.
    if (sex == timer.sex && finish > now) add(timer.kind, finish);
  }
}

void AquariumEventTimersService::add_plant_events(const Record& raw_plant, const Record& slot_data,
                                                  const std::string& aquarium_type, double time_scale,
                                                  bool room_for_shoot, int64_t now, std::vector<Record>& out) const {
  if (!raw_plant.is_object()) return;
  // Growth is brought up to `now` on a copy, and both finish times below are calculated from that
  // copy, not from the saved state.
  const Record plant =
      AquariumPlantRuntime::update_growth_fields_with_context(raw_plant, slot_data, context_, time_scale, now);
  const std::string uid = rec::get_string(plant, "plant_uid");
  // Without a uid, the event uids and timer keys of different plants could not be told apart.
  if (uid.empty()) return;
  const std::string subject =
      PlantCatalog::get_title(rec::get_string(plant, "plant_id", PlantCatalog::BASIC_BUSH_ID));
  auto add = [&](const std::string& kind, int64_t finish) {
    // This also drops a timer whose finish comes back as zero or already past, so the callers
    // below need no check of their own.
    if (finish <= now) return;
    Record event = base_event(kind, uid, subject, finish);
    event["timer_key"] = TimerKinds::plant_timer_key(uid, kind);
    event["plant_uid"] = uid;
    event["aquarium_type"] = aquarium_type;
    // The scale stored is the one the finish was calculated with, after the lower limit of 0.01
    // was applied.
    event["plant_time_scale"] = time_scale;
    out.push_back(std::move(event));
  };
  add(TimerKinds::PLANT_GROWTH,
      AquariumPlantRuntime::get_next_growth_finish_unix(plant, slot_data, context_, time_scale, now));
  if (room_for_shoot) {
    add(TimerKinds::PLANT_SPREAD,
        AquariumPlantRuntime::get_spread_finish_unix(plant, slot_data, context_, time_scale, now));
  }
}

std::vector<Record> AquariumEventTimersService::rare_visit_events(const std::vector<Record>& active_guests,
                                                                  int64_t now_unix) {
  std::vector<Record> events;
  for (const Record& guest : active_guests) {
    const int64_t leaves_at = rec::get_int(guest, "leaves_at");
    const std::string rare_id = rec::get_string(guest, "rare_id");
    // A guest whose leaving time has come gets no event, even at the exact second.
    if (leaves_at <= now_unix) continue;
    const std::string title_key = rec::get_string(guest, "title_key");
    const std::string subject = title_key.empty() ? rare_id : AquaL10nBridge::t(title_key, rare_id);
    Record event = Record::object();
    event["event_uid"] = "rare_fish_visit_" + rare_id;
    event["rare_id"] = rare_id;
    event["kind"] = TimerKinds::RARE_FISH_VISIT;
    event["title"] = AquaL10nBridge::t("events.title.rare_fish_visit", "Редкая гостья");
    // A lookup that hands back the key itself counts as no translation, so the card shows the
    // rare_id and not a raw key.
    event["subject"] = subject == title_key ? rare_id : subject;
    event["finish_unix"] = leaves_at;
    events.push_back(std::move(event));
  }
  return events;
}

// Returns one event or none. Unlike the other timers, this one stays after its time is reached,
// with the ready text, until the status says "unlocked".
std::vector<Record> AquariumEventTimersService::species_unlock_events(const std::string& species_id,
                                                                      const Record& unlock_status, int64_t now_unix) {
  const SpeciesUnlockTexts* texts = nullptr;
  for (const SpeciesUnlockTexts& entry : SPECIES_UNLOCKS) {
    if (species_id == entry.species_id) texts = &entry;
  }
  if (texts == nullptr || !rec::get_bool(unlock_status, "started") || rec::get_bool(unlock_status, "unlocked")) {
    return {};
  }
  const int64_t unlock_at = std::max<int64_t>(rec::get_int(unlock_status, "unlock_at_unix"), 0);
  // Zero means that no unlock time is known, so it keeps the waiting text. With an unlock time of
  // 100 the ready text appears from `now_unix` 100 on.
  const bool reached = unlock_at > 0 && unlock_at <= now_unix;
  Record event = Record::object();
  event["event_uid"] = texts->event_uid;
  if (texts->carries_species_id) event["species_id"] = species_id;
  event["kind"] = TimerKinds::FISH_SPECIES_UNLOCK;
  event["title"] = AquaL10nBridge::t("events.title.fish_unlock", "Открытие рыбки");
  event["subject"] = reached ? AquaL10nBridge::t(texts->ready_key, texts->ready_fallback)
                             : AquaL10nBridge::t(texts->waiting_key, texts->waiting_fallback);
  event["finish_unix"] = unlock_at;
  return {event};
}

}  // namespace aq
