/*
 * Checks how decor is bought, owned, placed and saved, both for room decor and for decor that
 * stands beside an aquarium. Ownership and placement are separate records in the state. The
 * achievement service offers a single toggle over them, which picks the placement or uses the
 * current slot, and reports through an operation result with a message, flags and values. The last
 * tests reload a save to show how gaps and foreign entries are put right.
 */
#include "state/achievement_service.hpp"
#include "state/decor_catalog.hpp"
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;
using Decor = ProgressTest;

TEST_F(Decor, the_catalog_hands_out_copies_and_answers_unknown_ids) {
  AchievementService goals(*state, ctx());
  Record poster = goals.get_decor_item("poster_01");
  EXPECT_EQ(poster["default_placement_id"], "room_poster_left");
  // Changing the record must not reach the catalog, which is why the title is fetched again below.
  poster["title"] = "changed";
  EXPECT_EQ(goals.get_decor_item("poster_01")["title"], "Постер: первый куст");
  EXPECT_TRUE(goals.get_decor_item("no_such_decor").empty());
  EXPECT_EQ(goals.get_decor_category_title("figurines"), "Фигурки");
  EXPECT_EQ(goals.get_decor_category_title("other"), "other");
  EXPECT_EQ(DecorCatalog::items().size(), 8u);
}

// Each case passes the checks of those before it. "retired_poster" is owned but not in the
// catalog, and the moss pot is owned and known but has no current slot to stand in.
TEST_F(Decor, the_toggle_refuses_in_order_empty_unowned_and_unknown_ids_and_a_missing_place) {
  state->unlocked_decor["honest_moss_pot_01"] = true;
  state->unlocked_decor["retired_poster"] = true;
  state->current_slot_id = -1;
  AchievementService goals(*state, ctx());
  const std::pair<const char*, const char*> cases[] = {
      {"", "Декор не выбран."},
      {"no_such_decor", "Декор ещё не открыт."},
      {"retired_poster", "Декор не найден."},
      {"honest_moss_pot_01", "Слот не найден."},
  };
  for (const auto& [decor_id, message] : cases) {
    const OperationResult result = goals.apply_decor_item(decor_id);
    EXPECT_FALSE(result.changed()) << decor_id;
    EXPECT_EQ(result.message(), message) << decor_id;
  }
}

// Asking for the placement it already holds counts as a success, yet nothing is reported as
// replaced. Otherwise the poster would be named as its own predecessor.
TEST_F(Decor, a_poster_asked_for_its_own_placement_hangs_on_without_a_replacement) {
  state->unlocked_decor["poster_01"] = true;
  ASSERT_TRUE(state->apply_room_decor_to_placement("poster_01", "").changed());
  const OperationResult again = state->apply_room_decor_to_placement("poster_01", "room_poster_left");
  EXPECT_TRUE(again.changed());
  EXPECT_EQ(again.message(), "Постер повешен.");
  EXPECT_EQ(again.values()["replaced"], false);
  EXPECT_EQ(again.values()["old_decor_id"], "");
  EXPECT_EQ(state->get_room_decor_at("room_poster_left"), "poster_01");
}

TEST_F(Decor, a_bought_poster_is_owned_hung_by_the_toggle_and_never_taken_down_by_it) {
  // The price is 900, so one coin less is refused and the exact sum leaves 0.
  state->fish_coins = 899;
  EXPECT_FALSE(state->buy_decor("poster_04_pineapple_house_01"));
  state->fish_coins = 900;
  ASSERT_TRUE(state->buy_decor("poster_04_pineapple_house_01"));
  EXPECT_EQ(state->fish_coins, 0);
  // Buying this poster gives ownership alone; it hangs once the toggle is used.
  EXPECT_FALSE(state->is_room_decor_applied("poster_04_pineapple_house_01"));
  EXPECT_FALSE(state->buy_decor("poster_04_pineapple_house_01"));

  AchievementService goals(*state, ctx());
  const OperationResult hung = goals.apply_decor_item("poster_04_pineapple_house_01");
  ASSERT_TRUE(hung.changed());
  EXPECT_EQ(hung.message(), "Постер повешен.");
  EXPECT_EQ(hung.values()["placement_id"], "room_poster_shop_upper_left");
  EXPECT_EQ(state->get_room_decor_at("room_poster_shop_upper_left"), "poster_04_pineapple_house_01");
  // For a poster the toggle works one way: a second call leaves it on the wall and says so.
  EXPECT_EQ(goals.apply_decor_item("poster_04_pineapple_house_01").message(), "Этот плакат уже висит.");

  const auto owned = goals.get_unlocked_decor_items();
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_TRUE(owned[0]["is_applied"].get<bool>());
  EXPECT_EQ(owned[0]["applied_placement_id"], "room_poster_shop_upper_left");
  EXPECT_EQ(saved()["applied_room_decor"]["room_poster_shop_upper_left"], "poster_04_pineapple_house_01");
}

// The shelf differs from a poster on both counts: buying it also sets it up, and the toggle takes
// it down again. Setting it up once more returns it to the same placement.
TEST_F(Decor, the_feed_shelf_is_set_up_when_bought_and_toggled_down_and_up) {
  state->fish_coins = 2200;
  ASSERT_TRUE(state->buy_decor("shelf_feed_note_01"));
  EXPECT_EQ(state->get_room_decor_at("room_shelf_feed_note"), "shelf_feed_note_01");
  AchievementService goals(*state, ctx());
  EXPECT_EQ(goals.apply_decor_item("shelf_feed_note_01").message(), "Постер снят.");
  EXPECT_FALSE(state->is_room_decor_applied("shelf_feed_note_01"));
  EXPECT_TRUE(goals.apply_decor_item("shelf_feed_note_01").changed());
  EXPECT_EQ(state->get_room_decor_placement_for_item("shelf_feed_note_01"), "room_shelf_feed_note");
}

TEST_F(Decor, posters_look_for_a_free_placement_and_replace_the_right_one_when_all_are_taken) {
  for (const char* id : {"poster_01", "poster_02", "poster_puddle_pancake_01", "poster_04_pineapple_house_01"}) {
    state->unlocked_decor[id] = true;
  }
  // With no placement named, this poster takes the right one, which is why it is the one replaced
  // further down.
  ASSERT_TRUE(state->apply_room_decor_to_placement("poster_puddle_pancake_01").changed());
  EXPECT_EQ(state->apply_room_decor_to_placement("poster_02").values()["placement_id"], "room_poster_shop_upper_left");
  EXPECT_EQ(state->apply_room_decor_to_placement("poster_01").values()["placement_id"], "room_poster_left");
  // All three poster placements are taken by now, the shop one by poster_02. The right one gives
  // way, and its former poster is reported as the old decor.
  const OperationResult replaced = state->apply_room_decor_to_placement("poster_04_pineapple_house_01");
  EXPECT_TRUE(replaced.has(OperationFlag::Replaced));
  EXPECT_EQ(replaced.message(), "Плакат заменён.");
  EXPECT_EQ(replaced.values()["old_decor_id"], "poster_puddle_pancake_01");
  EXPECT_EQ(state->get_room_decor_at("room_poster_right"), "poster_04_pineapple_house_01");
  EXPECT_EQ(state->apply_room_decor_to_placement("poster_01", "room_shelf_plant_left").message(),
            "Этот плакат уже висит в другом месте.");
  // This poster was just taken down, so it gets past the "hangs elsewhere" refusal that poster_01
  // met and fails on the placement itself.
  EXPECT_EQ(state->apply_room_decor_to_placement("poster_puddle_pancake_01", "room_shelf_plant_left").message(),
            "Это место не подходит для декора.");
}

TEST_F(Decor, the_moss_pot_stands_beside_one_aquarium_at_a_time) {
  state->unlocked_room_slot_count = 2;
  state->set_slot_aquarium(0, "jar3l");
  state->unlocked_decor["honest_moss_pot_01"] = true;
  AchievementService goals(*state, ctx());
  state->current_slot_id = -1;
  EXPECT_EQ(goals.apply_decor_item("honest_moss_pot_01").message(), "Слот не найден.");
  // The second place is open but has no aquarium to stand beside.
  EXPECT_TRUE(state->apply_aquarium_decor_to_slot(1, "honest_moss_pot_01").has(OperationFlag::NeedsAquarium));
  state->current_slot_id = 0;
  EXPECT_EQ(goals.apply_decor_item("honest_moss_pot_01").message(), "Декор поставлен у аквариума.");
  state->set_slot_aquarium(1, "cup");
  // The pot is not moved over from the first place. The refusal names the slot that holds it, so a
  // caller can point the player there.
  const OperationResult elsewhere = state->apply_aquarium_decor_to_slot(1, "honest_moss_pot_01");
  EXPECT_TRUE(elsewhere.has(OperationFlag::AlreadyUsed));
  EXPECT_EQ(elsewhere.values()["slot_id"], 0);
  EXPECT_TRUE(state->apply_aquarium_decor_to_slot(0, "honest_moss_pot_01").has(OperationFlag::AlreadyInstalled));
  // The toggle works on the current slot, so it has to be the one where the pot stands for the pot
  // to be removed.
  state->current_slot_id = 0;
  EXPECT_EQ(goals.apply_decor_item("honest_moss_pot_01").message(), "Декор убран.");
  // -1 means that the pot stands beside no aquarium.
  EXPECT_EQ(state->get_decor_applied_slot_id("honest_moss_pot_01"), -1);
}

TEST_F(Decor, an_owned_id_the_catalog_lacks_is_listed_as_a_placeholder_poster) {
  state->unlocked_decor["poster_from_an_old_game"] = true;
  // An entry set to false is not ownership, so it must not show up in the list.
  state->unlocked_decor["poster_02"] = false;
  AchievementService goals(*state, ctx());
  const auto owned = goals.get_unlocked_decor_items();
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0]["title"], "Открытый декор");
  // No placement is known for a placeholder, yet it is still listed among the room posters, so the
  // player keeps sight of what is owned.
  EXPECT_EQ(owned[0]["default_placement_id"], "");
  EXPECT_EQ(goals.get_unlocked_decor_items_for_group("room_posters").size(), 1u);
  EXPECT_TRUE(goals.get_unlocked_decor_items_for_group("").empty());
  EXPECT_EQ(goals.apply_decor_item("poster_01").message(), "Декор ещё не открыт.");
}

// The goal is marked as claimed without its reward, as an incomplete save could have it. The load
// grants the poster, and the second check shows that it reaches the save file too.
TEST_F(Decor, a_claimed_decor_goal_whose_poster_is_missing_gets_it_at_the_next_start) {
  state->claimed_achievements["first_room_decor"] = true;
  state->save_now();
  restart();
  EXPECT_TRUE(state->has_decor("poster_01"));
  EXPECT_TRUE(rec::get_bool(saved()["unlocked_decor"], "poster_01"));
}

// The older map has the decor id as key and true as value, so poster_01 moves to its default
// placement. The others are dropped: a poster on a plant shelf, a pot that belongs beside an
// aquarium, and an id that the catalog does not know.
TEST_F(Decor, an_older_placement_map_and_foreign_entries_load_as_the_room_allows) {
  write_save(R"({"schema_version": 1, "saved_unix": 1700000000,
                 "applied_room_decor": {"poster_01": true, "room_shelf_plant_left": "poster_02",
                                        "aquarium_side_pot": "honest_moss_pot_01", "room_poster_right": "nope"}})");
  restart();
  EXPECT_EQ(state->applied_room_decor, Record::parse(R"({"room_poster_left": "poster_01"})"));
}

}  // namespace
}  // namespace aq
