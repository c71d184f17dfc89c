/*
 * Exercises a running game through its public operations: reading and storing places, counting
 * timer speedups, applying settings and being found as a service. Place records are the source
 * from which the state derives its mirrors, slot_states and slot_aquarium_types, and the number of
 * opened places, so the tests change a record and then look at all of these. Many operations take
 * a flag that decides whether the file is written too; tests compare the state with saved() to
 * tell the two apart. The last fixture builds its own state and reaches it through a
 * ServiceRegistry.
 */
#include <memory>

#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"
#include "state/fake_audio_mixer.hpp"
#include "state/game_state_fixture.hpp"
#include "state/language_sources.hpp"

namespace aq {
namespace {

// Each test starts from a new game that is already on disk, so saved() has a file to read before
// the test stores anything.
class GameStateOperations : public testing_support::GameStateTest {
protected:
  void SetUp() override {
    state = make_state();
    state->load_or_create();
  }
  std::unique_ptr<GameState> state;
};

// The returned record can be written to, but it belongs to no place: the "cup" put into it gives
// place -1 no aquarium. Storing into place 7 is ignored in the same way, so the map keeps its four
// places.
TEST_F(GameStateOperations, places_outside_the_room_get_a_record_that_is_never_stored) {
  SlotRecord& outside = state->get_slot_data(-1);
  EXPECT_EQ(outside, SlotRecordNormalizer::make_empty());
  outside["aquarium_id"] = "cup";
  EXPECT_FALSE(state->has_aquarium(-1));
  state->set_slot_data(7, {{"aquarium_id", "cup"}});
  EXPECT_EQ(state->slot_data.size(), 4u);
  ASSERT_TRUE(state->save_now());
  EXPECT_EQ(saved()["slot_data"].size(), 4u);
  EXPECT_FALSE(saved()["slot_data"].contains("-1"));
}

// Runs two states side by side from the same live record: one gets only the changed fields, the
// other the whole record with those fields already merged in. Both must end with the same record,
// mirrors and number of opened places.
TEST_F(GameStateOperations, storing_some_fields_of_a_place_stores_what_storing_the_changed_record_would) {
  const Record fish = Record::array({{{"fish_uid", "f1"}, {"species_id", "kotfish"}}, 7});
  // Live records as direct writers may leave them: not normalized, lists missing or of the wrong kind.
  const std::vector<Record> live_records{
      {{"aquarium_id", "jar3l"}, {"fish", fish}, {"plants", Record::array({{{"plant_uid", "p1"}}})},
       {"water_state", 57}, {"ground_id", "dark_soil"}, {"mystery", {{"kept", true}}}},
      {{"zzz_first", 1}, {"aquarium_id", "cup"}, {"fish", "not a list"}, {"hunger_value", 140},
       {"equipment", Record::array({"lamp_basic"})}},
      {{"opened", true}},
  };
  const Record fields{{"hunger_value", 120.5}, {"feeding_portion_hunger_mark", 61.25}, {"first_pair_started", 1}};
  // Replaces a whole list, where the other set touches single values only.
  const Record replaced_fish{{"fish", Record::array({{{"fish_uid", "f2"}}})}, {"hunger_value", 33.0}};
  for (const Record& changes : {fields, replaced_fish}) {
    for (const Record& live : live_records) {
      // Both states load the same file, and the stores below pass false, so their results do not
      // leak into the next of the 2 x 3 = 6 combinations.
      auto fields_set = make_state(), record_set = make_state();
      for (GameState* each : {fields_set.get(), record_set.get()}) {
        each->load_or_create();
        // Writing the map directly skips the normalizing that set_slot_data would do, which leaves
        // the raw record for the call under test to deal with.
        each->slot_data[1] = live;
      }
      Record changed = live;
      // Members are replaced whole, so a new fish list takes the place of the old one and is not
      // merged with it.
      for (auto it = changes.begin(); it != changes.end(); ++it) changed[it.key()] = it.value();
      fields_set->set_slot_fields(1, changes, false);
      record_set->set_slot_data(1, changed, false);
      // Comparing the text also catches a different member order, or 1 against 1.0, which
      // comparing the values could let through.
      EXPECT_EQ(fields_set->slot_data[1].dump(), record_set->slot_data[1].dump()) << live.dump() << " with " << changes.dump();
      EXPECT_EQ(fields_set->slot_states, record_set->slot_states);
      EXPECT_EQ(fields_set->slot_aquarium_types, record_set->slot_aquarium_types);
      EXPECT_EQ(fields_set->unlocked_room_slot_count, record_set->unlocked_room_slot_count);
    }
  }
}

TEST_F(GameStateOperations, places_written_directly_outside_the_room_are_not_saved) {
  // Screens may write the public maps directly; the file still holds places 0 to 3 only.
  state->slot_data[7] = SlotRecordNormalizer::make_empty();
  state->slot_data[-1] = SlotRecordNormalizer::make_empty();
  state->slot_states[4] = true;
  state->slot_aquarium_types[-1] = "cup";
  ASSERT_TRUE(state->save_now());
  const Record file = saved();
  for (const char* key : {"slot_data", "slot_states", "slot_aquarium_types"}) {
    for (auto it = file[key].begin(); it != file[key].end(); ++it) {
      // The length check is needed because keys compare as text: "10" sorts between "0" and "3"
      // and would otherwise pass.
      EXPECT_TRUE(it.key() >= "0" && it.key() <= "3" && it.key().size() == 1) << key << " " << it.key();
    }
  }
  EXPECT_EQ(file["slot_data"].size(), 4u);
  EXPECT_EQ(file["slot_states"].size(), 4u);
  EXPECT_FALSE(file["slot_aquarium_types"].contains("-1"));
}

// Inside the room the reference points into slot_data itself, so a write through it takes effect
// without set_slot_data, and without its normalizing and mirror updates.
TEST_F(GameStateOperations, get_slot_data_is_the_live_record) {
  state->get_slot_data(0)["water_state"] = 40.0;
  EXPECT_EQ(state->slot_data[0]["water_state"], 40.0);
}

// Place 3 needs 3 + 1 = 4 opened places. The feed stock of 7 is reset to 0 because food is kept
// once for the whole game, not per place.
TEST_F(GameStateOperations, storing_a_place_normalizes_mirrors_and_widens_the_room) {
  state->set_slot_data(3, {{"aquarium_id", "jar3l"}, {"feed_stock", 7}}, false);
  EXPECT_EQ(state->unlocked_room_slot_count, 4);
  EXPECT_TRUE(state->slot_states[3]);
  EXPECT_EQ(state->slot_aquarium_types[3], "jar3l");
  EXPECT_EQ(state->get_slot_data(3)["feed_stock"], 0);
  EXPECT_TRUE(state->get_slot_data(3)["opened"].get<bool>());
  // The file still shows the one place of the new game, since the store above passed false.
  EXPECT_EQ(rec::get_int(saved(), "unlocked_room_slot_count"), 1);
  // The live record is handed back as its own replacement and has to survive that. Leaving out the
  // last argument also writes the file.
  state->set_slot_data(3, state->get_slot_data(3));
  EXPECT_EQ(rec::get_int(saved(), "unlocked_room_slot_count"), 4);
}

TEST_F(GameStateOperations, finds_equipment_in_any_place) {
  state->set_slot_data(2, {{"aquarium_id", "jar3l"}, {"equipment", {"lamp_basic"}}}, false);
  EXPECT_TRUE(state->has_equipment_anywhere("lamp_basic"));
  EXPECT_FALSE(state->has_equipment_anywhere("filter_small"));
  EXPECT_FALSE(state->has_equipment_anywhere(""));
}

// An unknown timer reads as 0. An empty key is refused: it returns 0 and adds no entry, so one
// count remains in the map.
TEST_F(GameStateOperations, speedup_counts_grow_per_timer) {
  EXPECT_EQ(state->get_timer_speedup_count("fish:a:growth"), 0);
  for (int i = 0; i < 3; ++i) state->increment_timer_speedup_count("fish:a:growth");
  EXPECT_EQ(state->get_timer_speedup_count("fish:a:growth"), 3);
  EXPECT_EQ(state->increment_timer_speedup_count(""), 0);
  EXPECT_EQ(state->timer_speedup_counts.size(), 1u);
  state->clear_timer_speedup_count("fish:a:growth");
  EXPECT_EQ(state->get_timer_speedup_count("fish:a:growth"), 0);
}

// The closing colon is part of the prefix; without it, clearing fish "a" would also remove the
// counts of fish "ab".
TEST_F(GameStateOperations, clearing_a_subject_matches_its_whole_prefix) {
  for (const char* key : {"fish:a:growth", "fish:a:pregnancy", "fish:ab:growth"}) state->increment_timer_speedup_count(key);
  state->clear_timer_speedup_counts_for_subject("fish:a:");
  EXPECT_EQ(state->timer_speedup_counts, Record::parse(R"({"fish:ab:growth": 1})"));
}

// The argument lists the timers still running, and a count missing from it is removed. An empty
// list therefore clears everything.
TEST_F(GameStateOperations, inactive_timers_lose_their_counts) {
  for (const char* key : {"fish:a:growth", "plant:p:spread"}) state->increment_timer_speedup_count(key);
  state->clear_inactive_timer_speedup_counts({"plant:p:spread", ""});
  EXPECT_EQ(state->timer_speedup_counts, Record::parse(R"({"plant:p:spread": 1})"));
  state->clear_inactive_timer_speedup_counts({});
  EXPECT_TRUE(state->timer_speedup_counts.empty());
}

// Keys are built from the residents' ids, as "fish:" or "plant:" plus the id. The entry 4 is no
// record and the last fish has an empty id; both are passed over. Fish f2 is not in this record,
// so its count stays.
TEST_F(GameStateOperations, clearing_a_place_forgets_its_residents_counts_only) {
  for (const char* key : {"fish:f1:growth", "plant:p1:spread", "fish:f2:growth"}) state->increment_timer_speedup_count(key);
  state->_clear_slot_timer_speedup_counts(Record::parse(
      R"({"fish": [{"fish_uid": "f1"}, 4, {"fish_uid": ""}], "plants": [{"plant_uid": "p1"}]})"));
  EXPECT_EQ(state->timer_speedup_counts, Record::parse(R"({"fish:f2:growth": 1})"));
}

TEST_F(GameStateOperations, speedup_counters_save_only_when_asked) {
  const std::string before = testing_support::read_file(save_path());
  // With the clock moved, a save would write a different saved_unix, so an unchanged text proves
  // that nothing was written.
  clock.advance(10);
  state->increment_timer_speedup_count("fish:a:growth");
  EXPECT_EQ(testing_support::read_file(save_path()), before);
  state->increment_timer_speedup_count("fish:a:growth", true);
  EXPECT_EQ(rec::get_int(saved()["timer_speedup_counts"], "fish:a:growth"), 2);
}

// Plays both the text source and a receiver of settings. The returned text contains the key, so a
// test can tell a lookup from a fallback, and each applied record is kept for inspection.
class RecordingTranslations : public TextLookup, public SettingsReceiver {
public:
  std::string t(std::string_view key, std::string_view) const override { return "text of " + std::string(key); }
  std::string tf(std::string_view key, const Record&, std::string_view fallback) const override { return t(key, fallback); }
  void apply_settings(const Record& settings) override { applied.push_back(settings); }
  std::vector<Record> applied;
};

// The unknown language "de" becomes "auto" before anything else sees it: the translations receive
// the normalized record, exactly once.
TEST_F(GameStateOperations, settings_are_normalized_applied_and_saved) {
  ServiceRegistry registry;
  auto translations = std::make_shared<RecordingTranslations>();
  auto mixer = std::make_shared<testing_support::FakeAudioMixer>();
  registry.add("Aqua_L10n", translations);
  registry.add("Aqua_Audio", mixer);
  // Makes the registry the one searched for services. Declared after it, the scope also ends
  // before the registry is destroyed.
  ScopedServiceRegistry scope(registry);

  state->set_app_settings({{"language_id", "de"}, {"sound_muted", true}});
  EXPECT_EQ(state->get_app_settings()["language_id"], "auto");
  EXPECT_TRUE(saved()["app_settings"]["sound_muted"].get<bool>());
  ASSERT_EQ(translations->applied.size(), 1u);
  EXPECT_EQ(translations->applied[0]["language_id"], "auto");
  EXPECT_TRUE(mixer->bus("Master").muted);

  // An empty key goes straight to the fallback, even though this lookup would return a text for
  // it.
  EXPECT_EQ(state->_l10n_t("", "запасной"), "запасной");
  EXPECT_EQ(state->_l10n_t("shop.title", "запасной"), "text of shop.title");
}

// No registry is put in scope here, so there is no lookup to ask.
TEST_F(GameStateOperations, without_translations_the_fallback_is_used) {
  EXPECT_EQ(state->_l10n_t("shop.title", "Магазин"), "Магазин");
}

}  // namespace
}  // namespace aq

namespace aq {
namespace {

// A game state registered under its service name, as the game registers it.
struct GameStateService : ::testing::Test {
  testing_support::TempFolder folder;
  FakeClock clock;
  // The state is given the clock's address, so the clock has to be declared before it. Random
  // source and rules are null; the tests below do without them.
  std::shared_ptr<GameState> state = std::make_shared<GameState>(GameState::Setup{&clock, nullptr, folder.path(), nullptr});
  ServiceRegistry registry;
  // Declared last so that it is destroyed first, while the registry it refers to still exists.
  std::unique_ptr<ScopedServiceRegistry> scope;
  void SetUp() override {
    registry.add(GameState::SERVICE_NAME, state);
    scope = std::make_unique<ScopedServiceRegistry>(registry);
  }
};

// Registered through the constant but looked up by literal text, which pins the name itself:
// changing the constant fails here.
TEST_F(GameStateService, is_reached_by_name_in_the_registry) {
  EXPECT_EQ(find_service<GameState>("Game_State"), state.get());
}

// The object is registered once, so the view's own service name must lead to that same object.
// Writes through the view show up in the state, and reading place 9 adds no entry to the map.
TEST_F(GameStateService, rules_reach_places_through_their_view) {
  GameStateView* view = find_service<GameStateView>(GameStateView::SERVICE_NAME);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->get_slot_data(9), SlotRecordNormalizer::make_empty());
  view->set_slot_data(1, {{"aquarium_id", "cup"}}, false);
  EXPECT_EQ(view->get_slot_data(1)["aquarium_id"], "cup");
  EXPECT_TRUE(state->slot_states[1]);
  EXPECT_EQ(state->slot_data.count(9), 0u);
}

}  // namespace
}  // namespace aq
