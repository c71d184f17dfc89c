/*
 * Carries out the debug requests of the event timers panel on the current slot: pregnancies, test
 * fish, colour rolls, species unlocks and early finishing of timed events. `connect` ties the
 * panel's signals to handlers. A handler that edits fish first passes the gate, takes a normalised
 * copy of the fish list, changes it, writes it back to the game state, then drops the scene's
 * rules signature and refreshes the UI before reporting in the panel. The helpers below the gate
 * dereference the game state unchecked, so `breeding_tools_allowed` has to come first. The only
 * state kept between requests here is the position in the colour cycle.
 */
#include "aquarium/screen/developer/events_panel_developer_tools.hpp"

#include <cmath>
#include <optional>

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/developer/developer_species_unlocks.hpp"
#include "aquarium/screen/developer/developer_switches.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_cycle_page_story.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "base/log.hpp"
#include "base/number_format.hpp"
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "state/game_state.hpp"
#include "state/time_service.hpp"

namespace aq {
namespace {

constexpr const char* TAG = "DEBUG EVENTS";
constexpr const char* SAME_RARE_PAIR_COLOR = "kot_ruby";
// The panel text and the signal name spell out 100 themselves, so a change here must be made there
// too.
constexpr int ROLL_COUNT = 100;

int64_t now_of(const GameState& state) { return TimeService::get_unix_now(state.clock()); }
// Rounds to the nearest whole second: 2.5 hours give 9000, while 0.0001 hours (0.36 s) give 0.
int64_t hours_to_seconds(double hours) { return static_cast<int64_t>(std::llround(hours * 3600.0)); }

// The first adult female (not pregnant unless allowed) in list order with the first adult male
// of her species, as indices into the list.
struct Pair {
  // Positions rather than pointers, so the same result serves const and mutable lists. They hold
  // as long as nothing before them is removed or reordered; appending a fry is harmless.
  size_t female = 0;
  size_t male = 0;
};

// Tries each adult female in turn and moves on when her species has no adult male, so one
// unmatched female does not end the search. Breeding cooldowns are not looked at: a pair still
// waiting on `male_ready_unix` or `female_ready_unix` is accepted. An empty list gives no pair.
std::optional<Pair> find_pair(const Record& fish_list, int64_t now, bool allow_pregnant) {
  auto adult = [now](const Record& fish) { return FishEconomy::get_state(fish, now) == "adult"; };
  for (size_t f = 0; f < fish_list.size(); ++f) {
    const Record& female = fish_list[f];
    if (rec::get_string(female, "sex") != "female" || !adult(female)) continue;
    if (!allow_pregnant && rec::get_int(female, "pregnancy_finish_unix") != 0) continue;
    const std::string species = rec::get_string(female, "species_id");
    for (size_t m = 0; m < fish_list.size(); ++m) {
      const Record& male = fish_list[m];
      if (rec::get_string(male, "sex") == "male" && adult(male) && rec::get_string(male, "species_id") == species) {
        return Pair{f, m};
      }
    }
  }
  return std::nullopt;
}

// Each pregnancy counts as one future fry, also when its finish time has passed but the field has
// not been cleared yet.
int64_t pregnancy_count(const Record& fish_list) {
  int64_t count = 0;
  for (const Record& fish : fish_list) count += rec::get_int(fish, "pregnancy_finish_unix") > 0 ? 1 : 0;
  return count;
}

// An id missing from the catalogue becomes the empty string, so a mistyped colour from the panel
// never reaches the new fry.
std::string known_color_or_empty(const std::string& color_id) {
  return FishColorCatalog::has_color(color_id) ? color_id : std::string();
}

// What each finishable kind moves to now: the key and how far before now it is set.
struct FinishRule {
  const char* kind;
  const char* key;
  const char* age_hours_key;  // null: the key becomes now
  // Used when the species row lacks the age key; the rows with a null key never read it.
  double fallback_hours;
};

// The first three kinds are deadlines, finished by setting them to now. The last three depend on
// the fish's age, so they all move `created_unix` into the past by the age in question. The value
// is set, not shifted: the fish's former age is lost.
constexpr FinishRule FINISH_RULES[] = {
    {"pregnancy", "pregnancy_finish_unix", nullptr, 0.0},
    {"female_cooldown", "female_ready_unix", nullptr, 0.0},
    {"male_cooldown", "male_ready_unix", nullptr, 0.0},
    {"growth", "created_unix", "adult_age_hours", 24.0},
    {"aging", "created_unix", "weak_age_hours", 144.0},
    {"death", "created_unix", "max_age_hours", 240.0},
};

// Compares by text and returns a pointer into the static table, valid for the whole run; null
// means the kind has no rule and the caller must report it.
const FinishRule* finish_rule(const std::string& kind) {
  for (const FinishRule& rule : FINISH_RULES) {
    if (kind == rule.kind) return &rule;
  }
  return nullptr;
}

}  // namespace

// The handlers capture `this`, so this object must still be alive whenever the panel emits one of
// these signals.
void EventsPanelDeveloperTools::connect(AquariumEventTimersPanel& panel) {
  EventsPanelDebugSignals& s = panel.debug_signals;
  AquariumScene& o = scene_;
  s.debug_fast_pregnancy_requested.connect_unique(o, "dev_fast_pregnancy",
                                                  [this](const std::string& c) { fast_pregnancy(c); });
  s.debug_finish_all_pregnancies_requested.connect_unique(o, "dev_finish_all", [this] { finish_all_pregnancies(); });
  s.debug_spawn_test_newborn_requested.connect_unique(o, "dev_test_newborn",
                                                      [this](const std::string& c) { spawn_test_newborn(c); });
  s.debug_spawn_basic_pair_requested.connect_unique(o, "dev_basic_pair", [this] { spawn_basic_pair(); });
  s.debug_spawn_same_rare_pair_requested.connect_unique(o, "dev_rare_pair", [this] { spawn_same_rare_pair(); });
  s.debug_roll_100_births_requested.connect_unique(o, "dev_roll_100", [this] { roll_100_births(); });
  s.debug_spawn_next_color_requested.connect_unique(o, "dev_next_color", [this] { spawn_next_color(); });
  const auto& rows = developer_species_unlocks();
  // Both arrays run parallel to the unlock rows: entry i must belong to the species of row i, and
  // there may be no more rows than the three entries here. A new row needs a signal in each array.
  Signal<>* finishers[] = {&s.debug_finish_fish_03_unlock_requested, &s.debug_finish_fish_04_unlock_requested,
                           &s.debug_finish_fish_05_unlock_requested};
  Signal<>* resetters[] = {&s.debug_reset_fish_03_unlock_requested, &s.debug_reset_fish_04_unlock_requested,
                           &s.debug_reset_fish_05_unlock_requested};
  for (size_t i = 0; i < rows.size(); ++i) {
    // Copied into the lambdas by value, since they run long after this loop variable is gone.
    const std::string species = rows[i].species_id;
    finishers[i]->connect_unique(o, "dev_finish_" + species, [this, species] { finish_species_unlock(species); });
    resetters[i]->connect_unique(o, "dev_reset_" + species, [this, species] { reset_species_unlock(species); });
  }
  s.debug_show_first_cycle_complete_requested.connect_unique(o, "dev_first_cycle", [this] { show_first_cycle_page(); });
  panel.debug_finish_event_requested.connect_unique(o, "dev_finish_event",
                                                    [this](const Record& event) { finish_event(event); });
}

// The weaker of the two gates: it says nothing about a game state or a slot, so code behind it
// alone must not dereference the game state.
bool EventsPanelDeveloperTools::panel_tools_shown() const { return scene_.developer_switches().gate().debug_tools_on(); }

// Adds the breeding switch, a game state and a valid slot to the panel gate. Once this returns
// true, handlers may dereference `game_state()` and use the slot id without further checks.
bool EventsPanelDeveloperTools::breeding_tools_allowed() const {
  return panel_tools_shown() && scene_.developer_switches().debug_breeding_tools_enabled &&
         scene_.game_state() != nullptr && scene_.current_slot_id() >= 0;
}

// Without an events panel the text is dropped, so handlers can report without checking that the
// panel exists.
void EventsPanelDeveloperTools::show_message(const std::string& text) {
  if (AquariumEventTimersPanel* panel = scene_.windows().events_panel()) panel->show_debug_message(text);
}

// Built from the slot as it is at the moment of the call. A pregnancy stores the result, so it
// records the water, hunger and crowding at its start; a directly spawned fry gets the values of
// that instant.
Record EventsPanelDeveloperTools::breeding_quality_context() const {
  const Record slot = scene_.current_slot_data();
  AquariumSceneRules& rules = scene_.scene_rules();
  return FishEconomy::build_breeding_quality_context(rules.get_water_quality(slot), rules.get_hunger_value(slot),
                                                     rules.get_crowding_breed_mult(slot, scene_.current_aquarium_type()));
}

// Returns a separate list: edits to it have no effect until it goes through `write_fish`.
Record EventsPanelDeveloperTools::current_fish() const {
  return AquariumFishRuntime::normalize_runtime_fish_list(scene_.current_slot_data()["fish"], scene_.rule_context());
}

// Reads the slot again and replaces only its fish, so the other slot fields stay as they are now.
// The whole list is replaced, so the caller must pass every fish, not just the changed ones.
void EventsPanelDeveloperTools::write_fish(const Record& fish_list) {
  Record slot = scene_.current_slot_data();
  slot["fish"] = fish_list;
  scene_.game_state()->set_slot_data(scene_.current_slot_id(), slot, true);
}

// The write comes first so that the refresh draws the new list. Handlers with work to do between
// writing and refreshing call `write_fish` and do these steps themselves.
void EventsPanelDeveloperTools::store_fish(const Record& fish_list) {
  write_fish(fish_list);
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
}

// Starts an ordinary pregnancy with a very short term instead of creating a fry: the female gets
// the finish time, the father's uid and the quality context, and the male goes on his normal
// cooldown.
void EventsPanelDeveloperTools::fast_pregnancy(const std::string& forced_color_id) {
  if (!breeding_tools_allowed()) return;
  GameState& state = *scene_.game_state();
  const int64_t now = now_of(state);
  Record fish_list = current_fish();
  const int64_t limit = scene_.scene_rules().get_current_birth_limit(scene_.current_aquarium_type());
  // Running pregnancies take up room in advance. With a limit of 10, eight fish and one pregnancy
  // make 9 and pass; eight fish and two pregnancies make 10 and are refused.
  if (static_cast<int64_t>(fish_list.size()) + pregnancy_count(fish_list) >= limit) {
    show_message("Нет места для debug-беременности");
    return;
  }
  const std::optional<Pair> pair = find_pair(fish_list, now, false);
  if (!pair) {
    show_message("Нет пары для debug-беременности");
    return;
  }
  // Both references point into `fish_list`, so nothing may be added to or removed from the list
  // until they are done with. They are two different fish, as the pair differs in sex.
  Record& female = fish_list[pair->female];
  Record& male = fish_list[pair->male];
  female["pregnancy_finish_unix"] = now + 3;
  female["pregnant_male_uid"] = rec::get_string(male, "fish_uid");
  female["pregnancy_quality_context"] = breeding_quality_context();
  if (FishColorCatalog::has_color(forced_color_id)) {
    female["pregnancy_debug_forced_color_id"] = forced_color_id;
  } else {
    // Without this, a forced colour left over from an earlier pregnancy would stay on the female
    // and be stored with this one.
    female.erase("pregnancy_debug_forced_color_id");
  }
  const Record& row = FishFactory::species_row(rec::get_string(male, "species_id"));
  // The male's own cooldown wins, then the species' general one, then 2 hours, which puts
  // `male_ready_unix` at now + 7200.
  const double cooldown = rec::get_real(row, "male_breed_cooldown_hours", rec::get_real(row, "breed_cooldown_hours", 2.0));
  male["male_ready_unix"] = now + hours_to_seconds(cooldown);
  store_fish(fish_list);
  show_message("Debug-беременность: роды через 3с");
}

void EventsPanelDeveloperTools::finish_all_pregnancies() {
  if (breeding_tools_allowed()) finish_all_pregnancies_now();
}

// Checks the game state and slot but not the developer switches, so a direct caller must do its
// own gating. Returns true only when a pregnancy was in fact finished and stored.
bool EventsPanelDeveloperTools::finish_all_pregnancies_now() {
  GameState* state = scene_.game_state();
  if (state == nullptr || scene_.current_slot_id() < 0) return false;
  const BreedingUpdateResult result =
      scene_.breeding().force_finish_all_pregnancies(scene_.current_slot_data(), scene_.current_aquarium_type());
  // With nothing changed, neither the slot nor the UI is touched.
  if (!result.changed) return false;
  state->set_slot_data(scene_.current_slot_id(), result.slot_data, true);
  // Runs after the slot is stored, so the unlock check sees the newborns; its result then goes to
  // the stories together with them.
  const Record unlocked = state->evaluate_fish_species_unlocks(true);
  scene_.stories().on_live_step_changed(result.special_newborns, result.newborns, unlocked);
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  return true;
}

// The empty last text makes `spawn_newborn` build the detailed message about the fry.
void EventsPanelDeveloperTools::spawn_test_newborn(const std::string& forced_color_id) {
  if (!breeding_tools_allowed()) return;
  spawn_newborn(known_color_or_empty(forced_color_id), "Нет места для debug-малька", "Нет пары для debug-малька", "");
}

void EventsPanelDeveloperTools::spawn_next_color() {
  if (!breeding_tools_allowed()) return;
  const std::vector<std::string> colors = FishColorCatalog::get_all_color_ids();
  if (colors.empty()) {
    show_message("Нет цветов для debug spawn");
    return;
  }
  // The remainder keeps the index inside the list. With 5 colours, index 4 picks the last one and
  // the next value is (4 + 1) % 5 = 0. The index moves on before the spawn, so a refused spawn
  // also uses up its colour.
  const std::string color = colors[static_cast<size_t>(next_color_index_) % colors.size()];
  next_color_index_ = static_cast<int>((static_cast<size_t>(next_color_index_) + 1) % colors.size());
  spawn_newborn(color, "Нет места для debug next color", "Нет пары для debug next color", "Next color fry: " + color);
}

// Creates the fry at once from two adults, without a pregnancy and without changing the parents. A
// pregnant female will do, since she only serves as a parent record. The caller has already
// checked the gate.
void EventsPanelDeveloperTools::spawn_newborn(const std::string& color_id, const char* no_room_text,
                                              const char* no_pair_text, const std::string& done_text) {
  GameState& state = *scene_.game_state();
  Record fish_list = current_fish();
  // Only fish present count here, unlike in `fast_pregnancy`: with a limit of 10, nine fish leave
  // room whatever pregnancies are running.
  if (static_cast<int64_t>(fish_list.size()) >= scene_.scene_rules().get_current_birth_limit(scene_.current_aquarium_type())) {
    show_message(no_room_text);
    return;
  }
  const std::optional<Pair> pair = find_pair(fish_list, now_of(state), true);
  if (!pair) {
    show_message(no_pair_text);
    return;
  }
  const Record fry = AquariumFishRuntime::create_fry_from_parents(fish_list[pair->female], fish_list[pair->male],
                                                                  breeding_quality_context(), color_id, scene_.rule_context());
  fish_list.push_back(fry);
  write_fish(fish_list);
  // The list must be written before this call, because the unlock evaluation works on the game
  // state and not on the local copy.
  scene_.stories().on_live_step_changed({}, {fry}, state.evaluate_fish_species_unlocks(true));
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  // A given text replaces the detailed report below.
  if (!done_text.empty()) {
    show_message(done_text);
    return;
  }
  const std::string color = rec::get_string(fry, "color_id");
  show_message("Debug-малёк создан: " + color + " | " + FishColorCatalog::get_color_title(color) + " | " +
               FishColorCatalog::get_color_rarity(color) + " | price x" +
               format_fixed(FishColorCatalog::get_price_mult(color), 2) + " | quality " +
               format_fixed(rec::get_real(fry, "color_quality_bias"), 2) + " | pool " +
               FishColorCatalog::debug_get_pool_name(color));
}

// Sets the birth time back by the species' adult age, so with 24 hours the fish is born at now -
// 86400 and is just grown up. Cooldowns and pregnancy fields are cleared, which leaves it ready to
// breed.
Record EventsPanelDeveloperTools::make_adult(const std::string& species_id, const std::string& sex,
                                             const std::string& color_id) const {
  Record fish = FishFactory::create_new_fish(scene_.rule_context(), species_id, color_id, sex);
  const Record& row = FishFactory::species_row(species_id);
  const int64_t born = now_of(*scene_.game_state()) - hours_to_seconds(rec::get_real(row, "adult_age_hours", 24.0));
  fish["born_unix"] = born;
  fish["created_unix"] = born;
  fish["state"] = "adult";
  fish["male_ready_unix"] = 0;
  fish["female_ready_unix"] = 0;
  fish["pregnancy_finish_unix"] = 0;
  fish["pregnant_male_uid"] = "";
  fish["pregnancy_quality_context"] = Record::object();
  // Comes last so that it works on the final birth time and state rather than on those of a new
  // fish.
  AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, scene_.rule_context());
  return fish;
}

// An empty colour stands for the basic colour of that sex in the chosen species; a given one is
// used as it is.
void EventsPanelDeveloperTools::spawn_pair(const std::string& male_color, const std::string& female_color,
                                           const char* no_room_text, const std::string& done_text) {
  Record fish_list = current_fish();
  // Room is needed for both fish or neither is added: with a limit of 10, eight fish pass (10 > 10
  // is false) and nine are refused.
  if (static_cast<int64_t>(fish_list.size()) + 2 >
      scene_.scene_rules().get_current_birth_limit(scene_.current_aquarium_type())) {
    show_message(no_room_text);
    return;
  }
  // The pair joins the species of the first fish that names one, so it can breed with residents;
  // an empty aquarium gets the default species.
  std::string species = FishFactory::DEFAULT_SPECIES_ID;
  for (const Record& fish : fish_list) {
    if (!rec::get_string(fish, "species_id").empty()) {
      species = rec::get_string(fish, "species_id");
      break;
    }
  }
  const std::string male = male_color.empty() ? FishColorCatalog::get_basic_color_for_species(species, "male") : male_color;
  const std::string female =
      female_color.empty() ? FishColorCatalog::get_basic_color_for_species(species, "female") : female_color;
  fish_list.push_back(make_adult(species, "male", male));
  fish_list.push_back(make_adult(species, "female", female));
  store_fish(fish_list);
  show_message(done_text.empty() ? "Basic pair: " + male + " / " + female : done_text);
}

void EventsPanelDeveloperTools::spawn_basic_pair() {
  if (breeding_tools_allowed()) spawn_pair("", "", "Нет места для debug basic pair", "");
}

void EventsPanelDeveloperTools::spawn_same_rare_pair() {
  if (!breeding_tools_allowed()) return;
  spawn_pair(SAME_RARE_PAIR_COLOR, SAME_RARE_PAIR_COLOR, "Нет места для debug rare pair",
             std::string("Rare pair: ") + SAME_RARE_PAIR_COLOR + " / " + SAME_RARE_PAIR_COLOR);
}

// Only gathers statistics: no fish is created or saved. The parents lend just their colours, so a
// pregnant female is accepted. The rolls draw from the scene's own random source.
void EventsPanelDeveloperTools::roll_100_births() {
  if (!breeding_tools_allowed()) return;
  GameState& state = *scene_.game_state();
  const Record fish_list = current_fish();
  const std::optional<Pair> pair = find_pair(fish_list, now_of(state), true);
  if (!pair) {
    show_message("Нет пары для roll 100");
    return;
  }
  const std::string a = rec::get_string(fish_list[pair->female], "color_id");
  const std::string b = rec::get_string(fish_list[pair->male], "color_id");
  const Record stats = FishColorCatalog::debug_roll_child_color_stats(a, b, ROLL_COUNT, scene_.rule_context().random);
  // A group missing from the statistics prints as an empty object instead of failing.
  const std::string counts = "colors=" + stats.value("color_counts", Record::object()).dump() +
                             " origins=" + stats.value("origin_counts", Record::object()).dump() +
                             " pools=" + stats.value("pool_counts", Record::object()).dump();
  show_message("Roll 100 " + a + " + " + b + ": " + counts);
  if (scene_.developer_switches().gate().debug_build) {
    log::info("COLOR ROLL DEBUG", "parents=" + a + "+" + b + " rolls=" + std::to_string(ROLL_COUNT) + " " + counts);
  }
}

// Reports an unknown species itself, so callers only need to stop on null.
const DeveloperSpeciesUnlock* EventsPanelDeveloperTools::unlock_row(const std::string& species_id) {
  const DeveloperSpeciesUnlock* row = developer_species_unlock(species_id);
  if (row == nullptr) show_message("⚠ Неизвестный вид: " + species_id);
  return row;
}

// Shared by the unlock button and `finish_event`; both check the gate before calling, as the game
// state is dereferenced here. Success is not reported in the panel: a caller that wants a message
// uses the returned row.
const DeveloperSpeciesUnlock* EventsPanelDeveloperTools::finish_unlock(const std::string& species_id) {
  const DeveloperSpeciesUnlock* row = unlock_row(species_id);
  if (row == nullptr) return nullptr;
  row->finish(*scene_.game_state());
  scene_.queue_fish_unlock_popup(row->species_id);
  scene_.refresh_all_ui();
  return row;
}

void EventsPanelDeveloperTools::finish_species_unlock(const std::string& species_id) {
  if (!breeding_tools_allowed()) return;
  if (const DeveloperSpeciesUnlock* row = finish_unlock(species_id)) {
    show_message(std::string(row->panel_name) + ": unlock завершён");
  }
}

// Queues no popup, unlike finishing, since nothing was gained.
void EventsPanelDeveloperTools::reset_species_unlock(const std::string& species_id) {
  if (!breeding_tools_allowed()) return;
  const DeveloperSpeciesUnlock* row = unlock_row(species_id);
  if (row == nullptr) return;
  row->reset(*scene_.game_state());
  scene_.refresh_all_ui();
  show_message(std::string(row->panel_name) + ": unlock сброшен");
}

// Needs only the panel gate: neither the breeding switch nor a slot is asked for here.
void EventsPanelDeveloperTools::show_first_cycle_page() {
  if (panel_tools_shown()) scene_.stories().first_cycle().debug_show_first_cycle_complete_popup();
}

// Completes one panel entry by moving the time it depends on, not by applying its outcome
// directly. Whatever is wrong with the entry is logged and shown, and the slot is then left
// unwritten.
void EventsPanelDeveloperTools::finish_event(const Record& event_data) {
  if (!breeding_tools_allowed()) return;
  GameState& state = *scene_.game_state();
  const std::string kind = rec::get_string(event_data, "kind");
  // Handled before the uid check because an unlock belongs to a species and carries no fish to
  // look up.
  if (kind == "fish_species_unlock") {
    // An entry that names no species stands for the third one, the first with an unlock timer.
    const std::string species = rec::get_string(event_data, "species_id");
    finish_unlock(species.empty() ? FishFactory::MOSQUITO_TAIL_SPECIES_ID : species);
    return;
  }
  const std::string uid = rec::get_string(event_data, "fish_uid");
  if (uid.empty()) {
    log::info(TAG, "У события нет fish_uid: " + event_data.dump());
    show_message("⚠ Не удалось: у события нет fish_uid.");
    return;
  }
  const FinishRule* rule = finish_rule(kind);
  if (rule == nullptr) {
    log::info(TAG, "Неизвестный тип события: " + kind);
    show_message("⚠ Неизвестный тип события: " + kind);
    return;
  }
  Record fish_list = current_fish();
  // Points into `fish_list`, so the list must not grow or shrink before the change is made through
  // it.
  Record* fish = AquariumFishRuntime::find_fish_by_uid(fish_list, uid);
  if (fish == nullptr) {
    log::info(TAG, "Рыба для события не найдена: " + event_data.dump());
    show_message("⚠ Рыба для события не найдена.");
    return;
  }
  const int64_t now = now_of(state);
  if (rule->age_hours_key == nullptr) {
    (*fish)[rule->key] = now;
  } else {
    // The extra second puts the age just past the threshold, so it counts under a strict
    // comparison too. For "aging" with 144 hours, `created_unix` becomes now - 518400 - 1.
    const Record& row = FishFactory::species_row(rec::get_string(*fish, "species_id"));
    (*fish)[rule->key] = now - hours_to_seconds(rec::get_real(row, rule->age_hours_key, rule->fallback_hours)) - 1;
  }
  // The new time has to be stored before the runtime update, which would otherwise work from the
  // old one. The timers panel and the residents are refreshed last, so they show the state after
  // the update.
  write_fish(fish_list);
  scene_.update_active_runtime();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.refresh_event_timers_panel_if_needed();
  scene_.rebuild_residents_if_visible();
  const std::string title = rec::get_string(event_data, "title", "Событие");
  const std::string subject = rec::get_string(event_data, "subject");
  // The default above covers a missing title; this test also covers one that is present but empty.
  show_message("✅ Завершено: " + (title.empty() ? std::string("Событие") : title) + " — " + subject);
  log::info(TAG, "Завершено событие: " + kind + " " + subject);
}

}  // namespace aq
