/*
 * Follows a coin speed-up from a row of the residents window to the offer popup and back: the
 * request goes to the flow, the flow opens the popup, its coin button pays, and the applied signal
 * leads to a refreshed coin chip. A second test opens the window in each language with fish in
 * different stages and checks the texts. Both install the row set before opening the window.
 */
#include <gtest/gtest.h>

#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/aquarium_timer_speedup_service.hpp"
#include "aquarium/timers/resident_timer_row_set.hpp"
#include "aquarium/timers/speedup_offer_flow.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace aq::timers_test {
namespace {

constexpr int64_t NOW = TimersWorld::NOW;

// Walks the tree depth first. Rows queued for deletion can still hang in the tree, and counting
// them would mix the rows of a rebuilt window with the old ones.
void find_rows(Node& node, std::vector<ResidentTimerRow*>& out) {
  for (const auto& child : node.children()) {
    if (auto* row = dynamic_cast<ResidentTimerRow*>(child.get()); row != nullptr && !row->is_queued_for_deletion()) {
      out.push_back(row);
    }
    find_rows(*child, out);
  }
}

// The residents window with its timer rows, wired to the speed-up flow as the aquarium screen
// wires them: a coin speed-up from a row refreshes the window's coin chip.
TEST(ResidentTimerRowSet, gives_the_residents_window_rows_whose_coin_speed_up_refreshes_its_chip) {
  TimersWorld world;
  world.set_language("ru");
  world.set_place({fish("mum", "female", 7200, {{"pregnancy_finish_unix", NOW + 3600}}), fish("kid", "male", 60)});
  world.state->fish_coins = 50;
  AquariumTimerSpeedupService rules(*world.state);
  auto& residents = world.ui().add<ResidentsPopup>("Residents");
  auto& offer = world.ui().add<AquariumSpeedupOfferPopup>("Offer");
  SpeedupOfferFlow flow({*world.state, rules, offer, nullptr});
  ResidentTimerRowSet& set = ResidentTimerRowSet::install(residents, world.state.get(), &flow.speedup_applied);
  residents.speedup_requested.connect([&](const Record& request) { flow.request_speedup(request); });
  residents.open_for_slot(TimersWorld::SLOT);
  world.h.step(2);

  std::vector<ResidentTimerRow*> rows;
  find_rows(residents, rows);
  // Two fish with a growth, a breed and an age row each.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(set.row_count(), 6u);
  ResidentTimerRow* breed = nullptr;
  for (ResidentTimerRow* row : rows) {
    // Both fish have a breed row, but the kid is not adult yet, so only mum's shows the button.
    if (row->timer_kind() == "breed" && row->is_speedup_shown()) breed = row;
  }
  ASSERT_NE(breed, nullptr);
  breed->get_node_as<Button>("SpeedupButton")->pressed.emit();
  ASSERT_TRUE(offer.is_open());
  EXPECT_EQ(rec::get_string(offer.request(), "timer_key"), "fish:mum:pregnancy");

  world.state->fish_coins = 40;  // the chip shows 50 until something refreshes it
  offer.get_node_as<Button>("Window/Margin/Rows/Buttons/CoinButton")->pressed.emit();
  // The first coin speed-up of this key costs 6, and 40 - 6 = 34.
  EXPECT_EQ(world.state->fish_coins, 34);
  ASSERT_NE(residents.feedback().balance_label(), nullptr);
  EXPECT_EQ(residents.feedback().balance_label()->text(), "34");

  // The window's relabel reaches the rows: the birth's countdown runs on.
  world.clock.advance(60);
  residents._refresh_live_timer_labels();
  // The speed-up cut 3600 s to 1800 and 60 s have passed, so 1740 remain. breed was found before
  // the payment, so this read relies on the window relabelling its rows in place instead of
  // replacing them.
  EXPECT_EQ(breed->get_node_as<Label>("Value")->text(), "Малёк появится через 29м 0с");
}


class ResidentsRowsInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(ResidentsRowsInEveryLanguage, fit_the_fish_cards_of_the_residents_window) {
  const std::string language = GetParam();
  TimersWorld world;
  ASSERT_TRUE(world.h.ok());
  world.set_language(language);
  world.set_place({fish("mum", "female", 7200, {{"pregnancy_finish_unix", NOW + 3600}}), fish("kid", "male", 60),
                   fish("old", "male", 100 * 3600)});
  auto& residents = world.ui().add<ResidentsPopup>("Residents");
  // No applied signal is passed, since this test speeds nothing up.
  ResidentTimerRowSet::install(residents, world.state.get(), nullptr);
  residents.open_for_slot(TimersWorld::SLOT);
  world.h.step(3);
  world.h.draw({0.55, 0.75, 0.80, 1});
  test::check_texts(residents, language);
  // The picture only has to be written; this test does not compare it. The language in its name
  // keeps the four runs from overwriting one another.
  EXPECT_TRUE(world.h.save_png(capture_path("residents_timer_rows_" + language + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ResidentsRowsInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::timers_test
