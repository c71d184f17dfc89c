/*
 * Checks what selling a fish or plant, or removing a dead fish, does to the coins, the slot
 * record, the sounds and the coin feedback. A test fills the slot, opens the window, then sells by
 * clicking a card's button or by calling the popup's handler directly. The fixture writes each
 * popup signal down as text together with the coin count at that moment, so comparing the signal
 * list checks the order of steps as well as the amounts. Time moves in two separate ways: the
 * world's clock ages fish and plants, while advancing the harness runs the animations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/residents/coin_impact_arc.hpp"
#include "aquarium/residents/resident_cards.hpp"
#include "aquarium/residents/residents_world.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_economy.hpp"
#include "state/state_test_support.hpp"

namespace aq::residents_test {
namespace {

// A slot whose fish entry is absent or not an array counts as 0, so the helper can be called
// whatever the slot holds.
size_t fish_count(ResidentsWorld& world) {
  const Record* fish = rec::find(world.slot(), "fish");
  return fish != nullptr && fish->is_array() ? fish->size() : 0;
}

// Counts the arcs still alive in the coin box, giving 0 when there is no box. An arc that is
// queued for deletion is still among the children, so it has to be left out or a finished pair
// would be counted as flying.
int arcs_in_flight(const ResidentsWorld& world) {
  int count = 0;
  if (Control* box = world.popup->feedback().coin_box()) {
    for (const auto& child : box->children()) {
      if (dynamic_cast<CoinImpactArc*>(child.get()) != nullptr && !child->is_queued_for_deletion()) ++count;
    }
  }
  return count;
}

// A jar with an adult spoon-tail at index 0 and a starter fry at index 1.
struct SaleWorld : ResidentsWorld {
  // The slot has to be filled before the window opens, because opening builds the cards from it.
  // The speed-up counters hold a key for each fish and one for a plant, so a test can tell
  // dropping one resident's counter from clearing the whole record.
  SaleWorld() {
    Record fish = Record::array();
    fish.push_back(this->fish("fish_02_spoon_tail", "female", 1.0, {{"fish_uid", "f_adult"}}));
    fish.push_back(this->fish("kotfish", "female", 0.01, {{"fish_uid", "f_starter"}, {"starter_fish", true}}));
    put_slot({{"fish", fish}, {"water_state", 90}, {"hunger_value", 90}});
    state->fish_coins = 100;
    state->timer_speedup_counts = {{"fish:f_adult:growth", 2}, {"fish:f_starter:growth", 1}, {"plant:p1:growth", 3}};
    open();
  }
  // The two 90s repeat the water state and hunger put into the slot above; change one place and
  // the other must follow, or the expected price drifts from the one the sale credits. The stored
  // fish is normalized first, and the clock is read at the call, so the price holds for the
  // present age.
  int64_t price_of(int index) {
    const Record fish = FishFactory::normalize_fish_dict(slot()["fish"][static_cast<size_t>(index)], rules());
    return FishEconomy::get_sell_price(fish, 90, 90, clock.unix_now());
  }
};

TEST(ResidentsSales, a_fish_sale_signals_before_crediting_then_saves_rebuilds_celebrates_and_reports) {
  SaleWorld world;
  ASSERT_TRUE(world.h.ok());
  // The price must be taken before the press: once the adult is sold, index 0 holds the starter
  // fry, which sells for 0.
  const int64_t price = world.price_of(0);
  ASSERT_GT(price, 0);
  ASSERT_TRUE(world.press_in_card("FishCard_0", ResidentCards::ACTION_BUTTON_PATH));
  // The first entry still shows 100 coins, which proves that listeners hear of the sale before the
  // credit. The second shows the sum and one fish left, so the data is complete by the time the
  // change is announced.
  EXPECT_EQ(world.signals,
            (std::vector<std::string>{"sale_completed:" + std::to_string(price) + " coins=100",
                                      "data_changed coins=" + std::to_string(100 + price) + " fish=1"}));
  EXPECT_EQ(world.state->fish_coins, 100 + price);
  // Cards are named by stored position, so after the rebuild the fry moves from FishCard_1 to
  // FishCard_0 and the old last name disappears.
  EXPECT_EQ(world.item("FishCard_1"), nullptr);
  ASSERT_NE(world.item("FishCard_0"), nullptr) << "the remaining fish, now at stored position 0";
  EXPECT_TRUE(world.item("FishCard_0")->get_node_as<Label>("Margin/Body/Top/Info/SaleRow/Price")->text() ==
              "Продажа: 0 рыбкоинов");
  EXPECT_EQ(world.plays("coin_gain"), 1);
  EXPECT_EQ(world.plays("button"), 0) << "a sale plays the coin sound instead of the click";
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), std::to_string(100 + price));
  EXPECT_EQ(world.popup->feedback().reward_label()->text(), "+" + std::to_string(price));
  // The sold fish takes its speed-up counter with it, while the counter of the fish that stays
  // must survive.
  EXPECT_FALSE(rec::has(world.state->timer_speedup_counts, "fish:f_adult:growth"));
  EXPECT_TRUE(rec::has(world.state->timer_speedup_counts, "fish:f_starter:growth"));

  // The sale was saved with its coins: a game loaded from the folder holds it.
  GameState::Setup setup;
  // The second game state shares the clock and folder but no memory with the first, so whatever it
  // reports was read from disk.
  setup.clock = &world.clock;
  setup.data_folder = world.folder.path();
  GameState reloaded(setup);
  reloaded.load_or_create();
  EXPECT_EQ(reloaded.fish_coins, 100 + price);
  EXPECT_EQ(rec::get_array(reloaded.get_slot_data(ResidentsWorld::SLOT), "fish").size(), 1u);
}

// Follows one sale along the animation's timeline. The steps add up to 0.16, 0.32, 0.62, 0.82 and
// 2.07 s, placed on either side of the 0.30 s landing and the 2.02 s end; changing one step shifts
// every later check.
TEST(ResidentsSales, the_feedback_pops_up_for_two_seconds_and_bounces_the_coin_back_to_rest) {
  SaleWorld world;
  ASSERT_TRUE(world.h.ok());
  const CoinBalanceFeedback& feedback = world.popup->feedback();
  world.popup->_on_sell_fish_pressed(0);
  Panel* reward = feedback.reward_panel();
  TextureRect* coin = feedback.balance_coin();
  ASSERT_NE(reward, nullptr);
  ASSERT_NE(coin, nullptr);
  // The position is read before any time passes, so it is the resting place that the rise and the
  // return are measured against.
  const Vector2 coin_rest = coin->position();
  EXPECT_TRUE(reward->is_visible());
  EXPECT_EQ(reward->pivot(), (Vector2{120, 30}));
  // The pivot of the pop-up's coin is checked after an explicit layout pass.
  world.h.tree().layout();
  EXPECT_EQ(feedback.reward_coin()->pivot(), (Vector2{15, 15})) << "the pop-up's coin hops about its centre";
  world.h.advance_seconds(0.16);
  EXPECT_LT(coin->position().y, coin_rest.y - 15) << "the balance coin rises 22 px in its first phase";
  EXPECT_NEAR(reward->modulate().a, 1.0, 1e-6);
  world.h.advance_seconds(0.16);
  EXPECT_EQ(arcs_in_flight(world), 2) << "a pair of arcs as the coin lands at 0.30 s";
  world.h.advance_seconds(0.3);
  EXPECT_GE(arcs_in_flight(world), 2);
  world.h.advance_seconds(0.2);
  EXPECT_EQ(coin->position(), coin_rest);
  EXPECT_EQ(coin->scale(), (Vector2{1, 1}));
  EXPECT_DOUBLE_EQ(coin->rotation(), 0.0);
  EXPECT_EQ(arcs_in_flight(world), 0);
  EXPECT_TRUE(reward->is_visible());
  world.h.advance_seconds(1.25);
  EXPECT_FALSE(reward->is_visible()) << "the pop-up is gone 2.02 s after the sale";
}

// The second sale comes 1.6 s into the first feedback, while the pop-up is still up. At 1.9 s
// after it, 3.5 s after the first, the pop-up must still show; at 2.1 s it must be gone. A timer
// left over from the first sale would hide it too early.
TEST(ResidentsSales, a_second_sale_restarts_the_feedback_from_rest) {
  SaleWorld world;
  ASSERT_TRUE(world.h.ok());
  const CoinBalanceFeedback& feedback = world.popup->feedback();
  world.popup->_on_sell_fish_pressed(0);
  TextureRect* coin = feedback.balance_coin();
  Label* amount = feedback.balance_label();
  world.h.advance_seconds(0.6);
  // Taken during the first run and compared after the second, so an offset left behind by the
  // restart would show up here.
  const Vector2 label_rest = amount->position();
  world.h.advance_seconds(1.0);
  world.popup->_on_sell_fish_pressed(0);  // the starter, now at index 0
  EXPECT_EQ(feedback.reward_label()->text(), "+0");
  EXPECT_EQ(world.plays("coin_gain"), 2) << "a sale of 0 coins celebrates all the same";
  world.h.advance_seconds(1.9);
  EXPECT_TRUE(feedback.reward_panel()->is_visible()) << "2.02 s counted from the second sale";
  world.h.advance_seconds(0.2);
  EXPECT_FALSE(feedback.reward_panel()->is_visible());
  EXPECT_EQ(coin->position(), (Vector2{2, 2}));
  EXPECT_EQ(amount->position(), label_rest);
  EXPECT_EQ(amount->scale(), (Vector2{1, 1}));
  EXPECT_EQ(world.signals.back(), "data_changed coins=" + std::to_string(world.state->fish_coins) + " fish=0");
  EXPECT_NE(world.item("EmptyFishCard"), nullptr);
}

// Both handlers must judge the fish by the clock at the time of the press, not by the card that
// was drawn earlier. The 200 hours pass without a rebuild, so the card still offers a sale that
// has to be refused without a signal, a coin or a lost fish.
TEST(ResidentsSales, a_fish_that_died_since_the_list_was_built_is_not_sold_but_can_be_removed) {
  SaleWorld world;
  ASSERT_TRUE(world.h.ok());
  world.clock.advance(200 * 3600);
  world.popup->_on_sell_fish_pressed(0);
  EXPECT_TRUE(world.signals.empty());
  EXPECT_EQ(fish_count(world), 2u);
  EXPECT_EQ(world.state->fish_coins, 100);

  // After the rebuild the same action button on the card removes the dead fish instead of selling
  // it. That emits the data change alone, with the coins still at 100.
  world.popup->_rebuild_content();
  ASSERT_TRUE(world.press_in_card("FishCard_1", ResidentCards::ACTION_BUTTON_PATH));
  EXPECT_EQ(world.signals, (std::vector<std::string>{"data_changed coins=100 fish=1"}));
  EXPECT_EQ(world.plays("coin_gain"), 0);
  EXPECT_EQ(world.plays("button"), 1) << "only the removal button's click is heard";
  EXPECT_FALSE(world.popup->feedback().reward_panel()->is_visible());
  EXPECT_FALSE(rec::has(world.state->timer_speedup_counts, "fish:f_starter:growth"));
  EXPECT_EQ(world.item("FishCard_1"), nullptr);

  // Setting the clock back makes the remaining adult a living fish again, so the removal handler
  // has to refuse it and the count stays at 1.
  world.clock.set(ResidentsWorld::START_UNIX);
  world.popup->_on_remove_dead_fish_pressed(0);
  EXPECT_EQ(fish_count(world), 1u) << "a living fish is never removed for nothing";
}

// Covers the normal plant sale, a sale attempted during another one, and a sale of a plant that no
// longer exists. The sell lock must be open again after both the successful and the failed path,
// or no later sale could start.
TEST(ResidentsSales, a_plant_sale_credits_its_price_and_a_gone_plant_only_rebuilds) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Record plants = Record::array();
  Record bush = AquariumPlantRuntime::create_basic_bush(world.rules());
  bush["plant_uid"] = "p1";
  bush["created_unix"] = world.clock.unix_now() - 6 * 3600;
  plants.push_back(bush);
  Record moss = AquariumPlantRuntime::create_plant("unsure_moss", world.rules());
  moss["plant_uid"] = "p2";
  plants.push_back(moss);
  world.put_slot({{"plants", plants}, {"ground_id", "pebbles_brown"}});
  world.state->fish_coins = 10;
  world.state->timer_speedup_counts = {{"plant:p1:growth", 3}, {"plant:p2:growth", 1}};
  world.open();
  // Growth is brought up to the present before pricing, since the bush was stored with a creation
  // time six hours back.
  const Record grown = AquariumPlantRuntime::update_growth_fields_with_context(world.slot()["plants"][0], world.slot(),
                                                                              world.rules(), 1.0, world.clock.unix_now());
  const int64_t price = PlantEconomy::get_sell_price(grown, world.slot(), "jar3l", world.rules());
  ASSERT_GE(price, 1);

  // A second sale started from inside the first one's signal is turned away.
  world.popup->sale_completed.connect(*world.popup, [&](int64_t) { world.popup->_on_sell_plant_pressed("p2"); });
  world.popup->_on_sell_plant_pressed("p1");
  EXPECT_EQ(world.signals, (std::vector<std::string>{"sale_completed:" + std::to_string(price) + " coins=10",
                                                     "data_changed coins=" + std::to_string(10 + price) + " fish=0"}));
  EXPECT_FALSE(world.popup->is_sell_locked());
  ASSERT_EQ(rec::get_array(world.slot(), "plants").size(), 1u);
  EXPECT_EQ(rec::get_string(world.slot()["plants"][0], "plant_uid"), "p2");
  EXPECT_FALSE(rec::has(world.state->timer_speedup_counts, "plant:p1:growth"));
  EXPECT_TRUE(rec::has(world.state->timer_speedup_counts, "plant:p2:growth"));

  testing_support::LogCapture log;
  world.signals.clear();
  // Emptying the stored plants behind the window's back leaves a card for p2 with no plant to
  // match it.
  world.slot()["plants"] = Record::array();
  world.popup->_on_sell_plant_pressed("p2");
  EXPECT_TRUE(log.warned("Не удалось продать растение: plant_uid не найден: p2"));
  EXPECT_TRUE(world.signals.empty());
  EXPECT_EQ(world.state->fish_coins, 10 + price);
  EXPECT_NE(world.item("EmptyPlantsCard"), nullptr) << "the stale card is gone";
  EXPECT_FALSE(world.popup->is_sell_locked());
}

// Four bushes stand in a place with a limit of 2, so selling one leaves 3, still over it. The
// warning is expected in debug builds and must be absent otherwise, hence the comparison with the
// build kind; the sale itself goes through in both.
TEST(ResidentsSales, selling_from_an_overgrown_place_notes_the_excess_in_a_debug_build) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Record plants = Record::array();
  for (const char* uid : {"a", "b", "c", "d"}) {
    Record bush = AquariumPlantRuntime::create_basic_bush(world.rules());
    bush["plant_uid"] = uid;
    plants.push_back(bush);
  }
  world.put_slot(Record::object(), "cup");
  world.slot()["plants"] = plants;
  world.open();
  testing_support::LogCapture log;
  world.popup->_on_sell_plant_pressed("b");
  EXPECT_EQ(log.warned("Plant count exceeded birth limit after sell: aquarium_id=cup count=3 limit=2"),
            log::is_debug_build());
  EXPECT_EQ(world.signals.size(), 2u);
}

TEST(ResidentsSales, coins_never_overflow_and_a_negative_amount_shows_as_zero) {
  SaleWorld world;
  ASSERT_TRUE(world.h.ok());
  // One coin of room is left, so a price of 2 or more would pass the end of the range. The balance
  // has to stop at the maximum rather than wrap to a negative number.
  world.state->fish_coins = INT64_MAX - 1;
  world.popup->_on_sell_fish_pressed(0);
  EXPECT_EQ(world.state->fish_coins, INT64_MAX);
  world.popup->_show_coin_reward_feedback(-5);
  EXPECT_EQ(world.popup->feedback().reward_label()->text(), "+0");
  // Had the flag been ignored, the label would read +70; the text from the call before must stay.
  world.popup->_show_coin_reward_feedback(70, false);
  EXPECT_EQ(world.popup->feedback().reward_label()->text(), "+0") << "no pop-up unless it was a sale";
}

}  // namespace
}  // namespace aq::residents_test
