#include <gtest/gtest.h>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "engine/ui/label.hpp"

namespace aq::screen_test {
namespace {

std::string shown_coins(ScreenWorld& world) {
  const auto* label = world.scene()->get_node_as<Label>("UI/TopBar/BarBg/CoinsLabel");
  return label != nullptr ? label->text() : "no coin label";
}

// Two worlds alive at once, the second built last: each screen shows its own game, not the one
// whose registry was installed last (a jar takes five bought fish, a cup three).
TEST(ScreenWorldsSideBySide, each_screen_shows_its_own_game_state) {
  ScreenWorld cup_world;
  cup_world.state->fish_coins = 111;
  ScreenWorld jar_world;
  jar_world.state->fish_coins = 222;
  AquariumScene& cup = cup_world.open("cup");
  AquariumScene& jar = jar_world.open("jar3l");
  cup_world.wait(1.0);
  jar_world.wait(1.0);
  EXPECT_EQ(shown_coins(cup_world), "111");
  EXPECT_EQ(shown_coins(jar_world), "222");
  EXPECT_EQ(cup.actions_panel()->remembered_states().at("fish").hint, "Рыб: 0 / 3");
  EXPECT_EQ(jar.actions_panel()->remembered_states().at("fish").hint, "Рыб: 0 / 5");
}

}  // namespace
}  // namespace aq::screen_test
