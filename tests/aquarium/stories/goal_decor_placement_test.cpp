/*
 * Checks what happens when the player applies unlocked decor from the goals window. A request
 * changes the applied decor in the state, saves it, refreshes the screen and reports the outcome
 * as a toast on the decor tab. A refusal gives only a toast.
 */
#include "aquarium/stories/goal_decor_placement.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/goal_rewards.hpp"
#include "aquarium/stories/story_test_host.hpp"

namespace aq::stories_test {
namespace {

struct DecorPlacementTest : testing::Test {
  StoryTestHost host;
  // Members are constructed in declaration order, so the host and the rewards must stand before
  // the placement that takes both.
  GoalRewards rewards{host};
  GoalDecorPlacement decor{host, rewards};
  StandInGoals* goals = nullptr;

  void SetUp() override {
    host.place();
    for (const char* id : {"poster_01", "poster_02", "poster_puddle_pancake_01", "poster_04_pineapple_house_01",
                           "poster_cactus_windowsill_01", "honest_moss_pot_01"}) {
      host.state->unlocked_decor[id] = true;
    }
    goals = dynamic_cast<StandInGoals*>(host.goals_window());
    // Opened with an empty object, so decor data found in the window later must have come from the
    // placement.
    goals->open_with_data(Record::object());
  }
};

TEST_F(DecorPlacementTest, APosterIsHungThenTakesAnothersPlaceWhenTheWallIsFull) {
  decor.on_decor_apply_requested("poster_01");
  EXPECT_EQ(goals->toasts, (std::vector<std::string>{"Плакат повешен."}));
  EXPECT_EQ(goals->tab, "decor");
  EXPECT_TRUE(goals->data.contains("decor"));
  EXPECT_EQ(host.refreshes, (std::vector<StoryRefresh>{StoryRefresh::Full}));
  EXPECT_TRUE(host.saved()["applied_room_decor"].dump().find("poster_01") != std::string::npos);
  // Five different posters are requested in all, and by the last one the wall is full, so it
  // replaces another instead of being added.
  for (const char* id : {"poster_02", "poster_puddle_pancake_01", "poster_04_pineapple_house_01",
                         "poster_cactus_windowsill_01"}) {
    decor.on_decor_apply_requested(id);
  }
  EXPECT_EQ(goals->toasts.back(), "Плакат заменён.") << host.state->get_applied_room_decor_map().dump();
}

TEST_F(DecorPlacementTest, DecorBesideTheAquariumIsPutThereThenTakenAwayAndARefusalIsShownWordForWord) {
  decor.on_decor_apply_requested("honest_moss_pot_01");
  // The same request works as a switch: the first puts the pot down, the second takes it away.
  decor.on_decor_apply_requested("honest_moss_pot_01");
  EXPECT_EQ(goals->toasts, (std::vector<std::string>{"Декор поставлен у аквариума.", "Декор убран."}));
  host.state->current_slot_id = 2;
  // Earlier refreshes are cleared so that the check below sees only what the refused request did.
  host.refreshes.clear();
  decor.on_decor_apply_requested("honest_moss_pot_01");
  EXPECT_EQ(goals->toasts.back(), "Нужен аквариум в слоте.");
  // The no-room reason and an empty reason both become the advice about the wall; the reason for
  // the empty slot above was shown unchanged.
  EXPECT_TRUE(host.refreshes.empty());
  EXPECT_EQ(GoalDecorPlacement::refusal_toast("Свободного места нет."),
            "Места на стене нет. Сними плакат или замени другой.");
  EXPECT_EQ(GoalDecorPlacement::refusal_toast(""), "Места на стене нет. Сними плакат или замени другой.");
}

}  // namespace
}  // namespace aq::stories_test
