/*
 * Takes saves of older games through two starts in a row and checks that repairs are made once and
 * then stay. A test writes the file, calls restart() to load it, and compares the state with the
 * file; some restart again to compare with the first load. What is filled in at the first load has
 * to be written back, since a value invented only in memory would differ at the next start.
 */
#include "state/progress_fixture.hpp"

namespace aq {
namespace {

using testing_support::ProgressTest;
using MigratedSave = ProgressTest;

// An older game: a fish without its species or runtime id and a plant without its id, a shop
// poster that no longer exists, a claimed decor goal whose poster was never owned, and the
// upgraded filter bought before its progress flag existed.
constexpr const char* OLD_SAVE = R"({
  "schema_version": 1, "saved_unix": 1700000000, "fish_coins": 80,
  "slot_data": {"0": {"aquarium_id": "cup", "ground_id": "dark_soil",
                      "fish": [{"sex": "female", "created_unix": 1699990000}],
                      "plants": [{"plant_id": "basic_bush", "created_unix": 1699990000}]}},
  "claimed_achievements": {"first_room_decor": true},
  "unlocked_decor": {"poster_shop_01": true},
  "applied_room_decor": {"room_poster_left": "poster_shop_01"}
})";

// The fish has neither id nor species and the plant has no id, so the first load supplies them.
// The second load must find the same values in the file, or counts and references tied to an id
// would lose their owner.
TEST_F(MigratedSave, fish_and_plants_keep_the_identity_they_were_given_at_the_first_load) {
  write_save(OLD_SAVE);
  restart();
  const Record fish = state->get_slot_data(0)["fish"][0];
  const Record plant = state->get_slot_data(0)["plants"][0];
  EXPECT_FALSE(rec::get_string(fish, "fish_uid").empty());
  EXPECT_FALSE(rec::get_string(fish, "species_id").empty());
  EXPECT_FALSE(rec::get_string(plant, "plant_uid").empty());
  EXPECT_EQ(saved()["slot_data"]["0"]["fish"][0]["fish_uid"], fish["fish_uid"]);

  restart();
  const Record fish_again = state->get_slot_data(0)["fish"][0];
  EXPECT_EQ(fish_again["fish_uid"], fish["fish_uid"]);
  EXPECT_EQ(fish_again["species_id"], fish["species_id"]);
  EXPECT_EQ(fish_again["sex"], fish["sex"]);
  EXPECT_EQ(rec::get_vector2(fish_again, "position_norm"), rec::get_vector2(fish, "position_norm"));
  EXPECT_EQ(state->get_slot_data(0)["plants"][0]["plant_uid"], plant["plant_uid"]);
}

// The ids are given and only the birth times are missing. They are filled in at the first load and
// stored.
TEST_F(MigratedSave, residents_without_their_birth_time_are_dated_once_and_then_age) {
  write_save(R"({"schema_version": 1, "saved_unix": 1700000000,
    "slot_data": {"0": {"aquarium_id": "cup",
                        "fish": [{"fish_uid": "f1", "species_id": "kotfish", "sex": "male"}],
                        "plants": [{"plant_uid": "p1", "plant_id": "basic_bush"}]}}})");
  restart();
  const Record first_fish = state->get_slot_data(0)["fish"][0];
  const Record first_plant = state->get_slot_data(0)["plants"][0];
  ASSERT_TRUE(rec::has(first_fish, "created_unix"));
  ASSERT_TRUE(rec::has(first_plant, "created_unix"));
  EXPECT_EQ(first_fish["fish_uid"], "f1");
  EXPECT_EQ(first_plant["plant_uid"], "p1");

  // An hour later the stored time must still be the first one. Dating the residents again at each
  // start would keep them newborn.
  clock.advance(3600);
  restart();
  EXPECT_EQ(rec::get_int(state->get_slot_data(0)["fish"][0], "created_unix"), rec::get_int(first_fish, "created_unix"));
  EXPECT_EQ(rec::get_int(state->get_slot_data(0)["plants"][0], "created_unix"),
            rec::get_int(first_plant, "created_unix"));
}

// Two posters come from different sources: the old shop poster is exchanged for the pineapple
// house one, and the claimed decor goal adds poster_01, which the save never listed. The exchange
// also reaches the poster on the wall, and the former ground gets its present id.
TEST_F(MigratedSave, former_posters_grounds_and_unowned_rewards_are_brought_up_to_date) {
  write_save(OLD_SAVE);
  restart();
  EXPECT_EQ(state->unlocked_decor,
            Record::parse(R"({"poster_04_pineapple_house_01": true, "poster_01": true})"));
  EXPECT_EQ(state->get_room_decor_at("room_poster_left"), "poster_04_pineapple_house_01");
  EXPECT_EQ(state->get_slot_data(0)["ground_id"], "cat_litter_sand");
  EXPECT_EQ(state->get_first_day_guide_slot_id(), 0);
  // The granted reward must be in the file too, not only in memory.
  EXPECT_TRUE(rec::get_bool(saved()["unlocked_decor"], "poster_01"));
}

}  // namespace
}  // namespace aq
