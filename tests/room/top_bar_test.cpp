/*
 * Checks the coin bar at the top of the room: its short number format, its sliding in and out, its
 * settings button and the hop of its coin. The fixture puts a bar alone on a bare screen with
 * 12345 coins and records each change of the expanded state. Tests then call the bar or press its
 * button and let time pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "engine/ui/texture_button.hpp"
#include "room/room_test_support.hpp"
#include "room/top_bar.hpp"

namespace aq::room_test {
namespace {

TEST(CoinBarFormat, writes_the_coins_short_from_ten_thousand_on) {
  // Whole thousands have no decimal, others below 100K get one, rounded: 10001 gives 10.0K and
  // 99950 gives 100.0K. From 100K on the rest is cut off, so 999999 is 999K. Millions follow the
  // same pattern.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},          {55, "55"},          {9999, "9999"},        {10000, "10K"},      {10001, "10.0K"},
      {12345, "12.3K"},  {99949, "99.9K"},    {99950, "100.0K"},     {99999, "100.0K"},   {100000, "100K"},
      {123456, "123K"},  {999999, "999K"},    {1000000, "1M"},       {1500000, "1.5M"},   {1234567, "1.2M"},
      {99999999, "100.0M"}, {123456789, "123M"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(TopBar::format_fish_coins(coins), text) << coins;
}

struct CoinBar : ::testing::Test {
  RoomWorld world;
  TopBar* bar = nullptr;
  std::vector<bool> changes;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    world.start_game();
    world.state->fish_coins = 12345;
    auto screen = std::make_unique<Node>("Screen");
    bar = &screen->add<TopBar>();
    world.h.tree().set_scene(std::move(screen), "test");
    world.h.step();
    // Connected after the first frame, so the list holds what a test causes and nothing from the
    // set-up.
    bar->expanded_changed.connect([this](bool expanded) { changes.push_back(expanded); });
  }
};

TEST_F(CoinBar, shows_the_short_coins_and_the_unit_word) {
  EXPECT_EQ(bar->get_node_as<Label>("BarBg/CoinsLabel")->text(), "12.3K");
  EXPECT_EQ(bar->get_node_as<Label>("BarBg/HintLabel")->text(), "рыбкоины");
  world.l10n->set_language("en");
  EXPECT_EQ(bar->get_node_as<Label>("BarBg/HintLabel")->text(), "fishcoins");
}

TEST_F(CoinBar, a_temporary_showing_hides_again_after_three_seconds) {
  bar->show_temporarily();
  // The bar starts expanded, so showing it sends no change and just starts the timer.
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(bar->is_auto_hide_running());
  world.wait_seconds(3.1);
  EXPECT_FALSE(bar->is_expanded());
  EXPECT_EQ(changes, std::vector<bool>{false});
  world.wait_seconds(0.3);
  EXPECT_DOUBLE_EQ(bar->position().y, -128.0);
}

TEST_F(CoinBar, hiding_while_collapsed_sends_no_change) {
  bar->hide_temporarily();
  // The second hide finds the bar collapsed already and must stay silent.
  bar->hide_temporarily();
  EXPECT_EQ(changes, std::vector<bool>{false});
  bar->toggle_from_hot_zone();
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(bar->is_auto_hide_running());
}

TEST_F(CoinBar, two_quick_settings_presses_send_one_signal_and_stop_the_auto_hide) {
  int presses = 0;
  bar->settings_pressed.connect([&presses] { ++presses; });
  bar->show_temporarily();
  ASSERT_TRUE(world.h.press("TopBar/BarBg/SettingsButton"));
  world.h.step(3);
  world.h.press("TopBar/BarBg/SettingsButton");
  // The signal waits for the button's press to play out, and a second press in that time does not
  // add another.
  EXPECT_EQ(presses, 0);
  world.wait_seconds(0.3);
  EXPECT_EQ(presses, 1);
  // Past the three seconds after which the bar would have hidden, had the press not stopped the
  // timer.
  world.wait_seconds(3.0);
  EXPECT_TRUE(bar->is_expanded());
}

TEST_F(CoinBar, a_second_hop_starts_from_the_base_and_the_icon_never_drifts) {
  Node2D* icon = bar->get_node_as<Node2D>("BarBg/CoinIcon");
  const Vector2 base = icon->position();
  bar->pulse_coins();
  // Five frames in, the icon is in mid-hop; a second hop that took this as its base would leave
  // the icon displaced.
  world.h.step(5);
  bar->pulse_coins();
  world.wait_seconds(0.6);
  EXPECT_EQ(icon->position(), base);
  EXPECT_EQ(icon->scale(), (Vector2{1, 1}));
}

}  // namespace
}  // namespace aq::room_test
