/*
 * Exercises the fish shop from opening to the finished purchase: which species are locked, short
 * of coins or out of room, what record a bought fish carries, and how refunds and unlock timers
 * behave. Tests prepare the place, coins, unlocks and clock directly in the state, then open the
 * popup or push it a new fish count to make it redraw. The room and the coins are judged when the
 * cards are drawn and again when the press animation ends, so several tests change the state
 * between those two moments. The last fixture adds an owner that stores the fish, closing the loop
 * from purchase back to the shop's count.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/texture_rect.hpp"
#include "engine/ui/label.hpp"
#include "base/log.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "platform/fish_picture.hpp"
#include "shops/shop_test_host.hpp"
#include "support/picture_fit_check.hpp"

namespace aq::shop_test {
namespace {

constexpr const char* SPOON = "fish_02_spoon_tail";
constexpr const char* MOSQUITO = "fish_03_mosquito_tail";
constexpr const char* PANCAKE = "fish_04_puddle_pancake";
constexpr const char* LOACH = "fish_05_bubble_loach";

class FishShop : public ::testing::Test {
protected:
  FishSelectPopup& shop() { return *world.host->fish; }
  // A negative count means the number of fish really in slot 0. Passing one explicitly lets a test
  // give the shop a count that disagrees with the place.
  void open(int64_t max_fish = 3, int64_t count = -1) {
    const int64_t fish = count >= 0 ? count : static_cast<int64_t>(world.slot(0)["fish"].size());
    shop().open_for_aquarium(0, max_fish, fish);
    world.h.step(2);
  }
  Control* card(const std::string& species) { return ShopWorld::card(shop(), "Card_" + species); }
  Button* fish_button(const std::string& species, const char* sex) {
    return dynamic_cast<Button*>(ShopWorld::card(shop(), "Card_" + species + "/Margin/Box/Variants/" + sex));
  }
  std::string lock_line(const std::string& species) {
    auto* line = card(species)->get_node_as<Label>("Margin/Box/LockLine");
    return line != nullptr ? line->text() : "";
  }
  // A missing line and a blank one both come back as an empty string, so a check against ""
  // accepts either. The button itself must exist, since it is used without a null check.
  std::string status(const std::string& species, const char* sex) {
    auto* line = fish_button(species, sex)->get_node_as<Label>("Margin/Box/Status");
    return line != nullptr ? line->text() : "";
  }
  void fill_place(int count) {
    // Each fish is dated one second earlier than the one before it, starting two hours back, so no
    // two added by one call share a time.
    for (int i = 0; i < count; ++i) world.slot(0)["fish"].push_back(kotfish(world.clock.unix_now() - 7200 - i));
  }
  void unlock(const std::string& species) { world.state->unlocked_fish_species[species] = true; }
  void buy(const std::string& species, const char* sex) { world.press(shop(), *fish_button(species, sex)); }

  ShopWorld world;
};

TEST_F(FishShop, a_new_game_offers_the_starter_fish_free_and_shows_why_the_others_are_locked) {
  open();
  EXPECT_EQ(shop().title_label()->text(), "Выбери рыбку");
  EXPECT_EQ(shop().coins_label()->text(), "Монеты: 55   •   Рыб: 0 / 3");
  EXPECT_EQ(shop().cards()->child_count(), 5u);
  for (const char* sex : {"Male", "Female"}) {
    Button* starter = fish_button("kotfish", sex);
    ASSERT_NE(starter, nullptr);
    EXPECT_FALSE(starter->is_disabled());
    EXPECT_EQ(starter->marker("price")->get<int64_t>(), 0);
    EXPECT_TRUE(shows_text(*starter, "0"));
    EXPECT_TRUE(starter->has_marker("skip_button_click_sound"));
  }
  EXPECT_TRUE(shows_text(*card("kotfish"), "Думал, что дохлая — оказалось живая, отнял у кота"));
  EXPECT_TRUE(shows_text(*card("kotfish"), "Базовая рыбка. С неё всё начинается."));
  EXPECT_TRUE(shows_text(*card("kotfish"), "Самец"));
  EXPECT_TRUE(shows_text(*card("kotfish"), "Самка"));
  EXPECT_EQ(lock_line("kotfish"), "");
  const std::pair<const char*, const char*> locked[] = {
      {SPOON, "shop.fish.lock.spoon_tail_requirements"},
      {MOSQUITO, "catalog.fish.fish_03_mosquito_tail.locked"},
      {PANCAKE, "catalog.fish.fish_04_puddle_pancake.locked"},
      {LOACH, "catalog.fish.fish_05_bubble_loach.locked"},
  };
  for (const auto& [species, key] : locked) {
    SCOPED_TRACE(species);
    EXPECT_EQ(lock_line(species), world.l10n->t(key));
    // Guards the check above it: if the translation lookup merely handed the key back, both sides
    // would be equal and a missing text would go unnoticed.
    EXPECT_NE(lock_line(species), key);
    for (const char* sex : {"Male", "Female"}) {
      EXPECT_TRUE(fish_button(species, sex)->is_disabled());
      EXPECT_EQ(status(species, sex), "");
    }
  }
  EXPECT_TRUE(shows_text(*card(SPOON), "20"));
  EXPECT_TRUE(shows_text(*card(LOACH), "420"));
  // Opening the shop can start this timer, so the test makes sure a new game, which does not meet
  // the conditions, leaves it alone. A missing key reads as false.
  EXPECT_FALSE(world.state->progression_state.value("fish_04_puddle_pancake_unlock_started", false));
}

TEST_F(FishShop, buying_the_starter_fish_takes_nothing_and_hands_on_an_adult_record) {
  world.state->fish_coins = 0;
  open();
  // With no coins at all the free fish still goes through, and it makes the coin sound even though
  // the balance stays at 0.
  buy("kotfish", "Male");
  ASSERT_EQ(world.host->received.fish.size(), 1u);
  const Record& fish = world.host->received.fish[0];
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(world.coin_sounds(), 1);
  EXPECT_EQ(world.click_sounds(), 0);
  EXPECT_EQ(rec::get_string(fish, "species_id"), "kotfish");
  EXPECT_EQ(rec::get_string(fish, "sex"), "male");
  EXPECT_EQ(rec::get_string(fish, "color_id"), "kot_lime_soft");
  EXPECT_EQ(rec::get_int(fish, "buy_price_paid", -1), 0);
  EXPECT_TRUE(rec::get_bool(fish, "starter_fish"));
  EXPECT_EQ(rec::get_string(fish, "state"), "adult");
  // The fish is dated 360 seconds back so that it arrives already grown. The exact comparison
  // relies on the test clock reading the same here as at the purchase; the loach in the next test
  // is dated 28800 seconds, or eight hours, back.
  EXPECT_EQ(rec::get_int(fish, "born_unix"), world.clock.unix_now() - 360);
  EXPECT_EQ(rec::get_int(fish, "created_unix"), world.clock.unix_now() - 360);
  EXPECT_EQ(rec::get_string(fish, "asset_dir"), "assets/fish/test_fish/");
  EXPECT_TRUE(shop().is_open());
  EXPECT_FALSE(shop().is_selection_locked());
}

TEST_F(FishShop, a_bubble_loach_bought_with_exactly_its_price_leaves_no_coins_for_any_other_paid_fish) {
  world.put_aquarium(0, "jar3l");
  for (const char* species : {SPOON, MOSQUITO, PANCAKE, LOACH}) unlock(species);
  world.state->fish_coins = 420;
  open(5);
  buy(LOACH, "Female");
  ASSERT_EQ(world.host->received.fish.size(), 1u);
  const Record& fish = world.host->received.fish[0];
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(rec::get_string(fish, "color_id"), "kot_clay_soft");
  EXPECT_EQ(rec::get_int(fish, "buy_price_paid"), 420);
  EXPECT_FALSE(rec::get_bool(fish, "starter_fish"));
  EXPECT_EQ(rec::get_int(fish, "created_unix"), world.clock.unix_now() - 28800);
  // After 420 - 420 = 0 the loach itself is among the fish that cannot be paid for. The starter
  // fish costs nothing, so it stays on sale.
  for (const char* species : {SPOON, MOSQUITO, PANCAKE, LOACH}) {
    EXPECT_EQ(status(species, "Male"), "Не хватает монет.") << species;
  }
  EXPECT_FALSE(fish_button("kotfish", "Male")->is_disabled());
}

TEST_F(FishShop, a_full_cup_disables_every_fish_with_the_limit_line_even_where_coins_are_short) {
  unlock(SPOON);
  // 10 coins do not cover the spoon tail's 20, so both reasons apply to it at once. The limit line
  // has to win over the coin line, and it also closes the free starter fish.
  world.state->fish_coins = 10;
  fill_place(3);
  open();
  EXPECT_EQ(shop().coins_label()->text(), "Монеты: 10   •   Рыб: 3 / 3");
  for (const char* species : {"kotfish", SPOON}) {
    for (const char* sex : {"Male", "Female"}) {
      EXPECT_TRUE(fish_button(species, sex)->is_disabled());
      EXPECT_EQ(status(species, sex), "Лимит рыб достигнут.");
    }
  }
}

TEST_F(FishShop, short_coins_disable_only_the_fish_they_do_not_cover) {
  unlock(SPOON);
  // One coin below the spoon tail's price of 20, to pin the boundary; the loach test covers the
  // other side, where the exact price is enough.
  world.state->fish_coins = 19;
  open();
  EXPECT_EQ(status(SPOON, "Male"), "Не хватает монет.");
  EXPECT_EQ(status(SPOON, "Female"), "Не хватает монет.");
  EXPECT_FALSE(fish_button("kotfish", "Female")->is_disabled());
}

TEST_F(FishShop, a_newborn_that_fills_the_cup_during_the_squash_stops_the_purchase) {
  fill_place(2);
  open();
  // A wait of 0 leaves the purchase in its animation. The place then goes from 2 to 3 fish and the
  // shop is told, so by the time the 0.3 seconds have passed there is no room and nothing may be
  // sent or sounded.
  world.press(shop(), *fish_button("kotfish", "Male"), 0);
  fill_place(1);
  shop().set_current_fish_count(3);
  world.wait_seconds(0.3);
  EXPECT_TRUE(world.host->received.fish.empty());
  EXPECT_EQ(world.coin_sounds(), 0);
  EXPECT_EQ(status("kotfish", "Male"), "Лимит рыб достигнут.");
}

TEST_F(FishShop, the_room_is_checked_against_the_place_itself_before_any_coin_is_taken) {
  unlock(SPOON);
  fill_place(3);
  open(3, 1);  // an owner whose count fell behind the place
  // The shop believes 1 of 3 places is taken, so the button can be pressed, while slot 0 already
  // holds 3 fish. The purchase must look at the slot itself, keep all 55 coins and correct the
  // status line.
  world.press(shop(), *fish_button(SPOON, "Male"));
  EXPECT_TRUE(world.host->received.fish.empty());
  EXPECT_EQ(world.state->fish_coins, 55);
  EXPECT_EQ(status(SPOON, "Male"), "Лимит рыб достигнут.");
}

TEST_F(FishShop, a_fish_the_owner_refuses_is_refunded_once) {
  unlock(SPOON);
  open();
  buy(SPOON, "Male");
  ASSERT_EQ(world.host->received.fish.size(), 1u);
  EXPECT_EQ(world.state->fish_coins, 35);
  // Kept as a copy so that the same record can be handed in twice. The first refund brings 35 + 20
  // back to 55; the second, and one for an unknown uid, must return false and add nothing, or
  // coins could be gained from nowhere.
  const Record fish = world.host->received.fish[0];
  EXPECT_TRUE(shop().refund_fish(fish));
  EXPECT_EQ(world.state->fish_coins, 55);
  EXPECT_FALSE(shop().refund_fish(fish));
  EXPECT_FALSE(shop().refund_fish({{"uid", "someone_else"}}));
  EXPECT_EQ(world.state->fish_coins, 55);
}

TEST_F(FishShop, a_second_press_during_the_squash_is_ignored) {
  unlock(SPOON);
  open();
  world.press(shop(), *fish_button(SPOON, "Male"), 0);
  // The second button differs in sex, so the record shows which press counted. 55 - 20 = 35
  // confirms that one fish was paid for.
  world.press(shop(), *fish_button(SPOON, "Female"), 0.4);
  ASSERT_EQ(world.host->received.fish.size(), 1u);
  EXPECT_EQ(rec::get_string(world.host->received.fish[0], "sex"), "male");
  EXPECT_EQ(world.state->fish_coins, 35);
}

TEST_F(FishShop, closing_during_the_squash_still_completes_the_purchase_on_the_hidden_window) {
  open();
  world.press(shop(), *fish_button("kotfish", "Female"), 0.05);
  // Hiding the window must not cancel a purchase already under way. The selection lock has to be
  // released as well, or the shop would refuse presses the next time it opens.
  shop().close_popup();
  EXPECT_FALSE(shop().is_open());
  world.wait_seconds(0.25);
  EXPECT_EQ(world.host->received.fish.size(), 1u);
  EXPECT_FALSE(shop().is_selection_locked());
}

// The three timed species as the shop shows them, and the timers its opening starts.
TEST_F(FishShop, opening_starts_the_puddle_pancake_timer_once_its_conditions_hold_and_saves_it) {
  unlock(SPOON);
  unlock(MOSQUITO);
  // The timer's conditions are built by hand: both earlier species unlocked, an hour-old mosquito
  // tail in the place and one plant beside it. The kotfish record is reused with its species
  // changed.
  Record adult_mosquito = kotfish(world.clock.unix_now() - 3600);
  adult_mosquito["species_id"] = MOSQUITO;
  world.slot(0)["fish"].push_back(adult_mosquito);
  world.slot(0)["plants"].push_back({{"plant_id", "basic_bush"}, {"plant_uid", "p1"}});
  open();
  // Debug builds shorten the timer to a minute.
  EXPECT_EQ(lock_line(PANCAKE), log::is_debug_build() ? "Лужеблин через: 1м 0с" : "Лужеблин через: 12ч 0м");
  // The start was written at once: a fresh game from the save keeps the running timer.
  GameState::Setup setup;
  // The second game state shares the clock and the folder, so it reads the same save file at the
  // same moment. Without the shared clock a difference in time could hide whether the start was
  // saved.
  setup.clock = &world.clock;
  setup.data_folder = world.folder.path();
  GameState reloaded(setup);
  reloaded.load_or_create();
  EXPECT_TRUE(rec::get_bool(reloaded.get_fish_04_puddle_pancake_unlock_status(), "started"));
}

TEST_F(FishShop, the_bubble_loach_counts_down_a_day_and_the_mosquito_tail_what_is_left_of_its_day) {
  for (const char* species : {SPOON, MOSQUITO, PANCAKE}) unlock(species);
  world.put_aquarium(0, "jar3l");
  world.state->claimed_achievements["filter_small_02_purchased"] = true;
  open(5);
  EXPECT_EQ(lock_line(LOACH), "Пузыревьюн приплывёт через: 1д 0ч");

  // A second world keeps this countdown apart from the unlocks made above. The timer runs 24 hours
  // and the clock moves on by 2, so the line has to show 22 hours when the shop is opened.
  ShopWorld other;
  other.state->unlocked_fish_species[SPOON] = true;
  Record spoon = kotfish(other.clock.unix_now() - 3600);
  spoon["species_id"] = SPOON;
  other.slot(0)["fish"].push_back(spoon);
  ASSERT_TRUE(other.state->start_fish_03_mosquito_tail_unlock_timer(false));
  other.clock.advance(2 * 3600);
  other.host->fish->open_for_aquarium(0, 3, 1);
  other.h.step();
  auto* line = ShopWorld::card(*other.host->fish, std::string("Card_") + MOSQUITO + "/Margin/Box/LockLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(dynamic_cast<Label*>(line)->text(), "Мушкохвост через: 22ч 0м");
}

TEST_F(FishShop, a_timer_that_ran_out_unlocks_its_species_which_waits_for_its_notice_before_it_is_sold) {
  unlock(SPOON);
  Record spoon = kotfish(world.clock.unix_now() - 3600);
  spoon["species_id"] = SPOON;
  world.slot(0)["fish"].push_back(spoon);
  ASSERT_TRUE(world.state->start_fish_03_mosquito_tail_unlock_timer(false));
  // Moves the clock by exactly one day, the full length of the timer, so the species must unlock
  // at the boundary and not a second later.
  world.clock.advance(86400);
  world.state->fish_coins = 500;
  open(3, 1);
  EXPECT_EQ(lock_line(MOSQUITO), "Мушкохвост готов к открытию!");
  EXPECT_TRUE(world.state->is_fish_species_unlocked(MOSQUITO));
  EXPECT_EQ(world.state->peek_pending_fish_species_unlocks(), std::vector<std::string>{MOSQUITO});
  // 500 coins and free room rule out the other reasons for a closed button. What holds the sale
  // back is the pending notice, and the empty status line shows that no other reason is given.
  EXPECT_TRUE(fish_button(MOSQUITO, "Male")->is_disabled());
  EXPECT_EQ(status(MOSQUITO, "Male"), "");
  shop().set_current_fish_count(1);
  EXPECT_EQ(lock_line(MOSQUITO), "Мушкохвост готов к открытию!");
  world.state->mark_fish_species_unlock_popup_seen(MOSQUITO, false);
  // Marking the notice as seen changes the state but not the cards. Setting the same fish count
  // again is what makes the shop redraw and put the fish on sale.
  shop().set_current_fish_count(1);
  EXPECT_EQ(lock_line(MOSQUITO), "");
  EXPECT_FALSE(fish_button(MOSQUITO, "Male")->is_disabled());
}

TEST_F(FishShop, a_spoon_tail_still_pending_its_notice_can_be_bought_at_once) {
  unlock(SPOON);
  // Unlike the mosquito tail above, a pending notice does not hold back the spoon tail.
  world.state->pending_fish_species_unlocks.push_back(SPOON);
  open();
  EXPECT_FALSE(fish_button(SPOON, "Male")->is_disabled());
}

TEST_F(FishShop, a_timed_species_whose_conditions_do_not_hold_shows_its_requirement_and_starts_nothing) {
  unlock(SPOON);
  unlock(MOSQUITO);
  open();
  EXPECT_EQ(lock_line(PANCAKE), world.l10n->t("catalog.fish.fish_04_puddle_pancake.locked"));
  EXPECT_FALSE(rec::get_bool(world.state->get_fish_04_puddle_pancake_unlock_status(), "started"));
}

TEST_F(FishShop, the_fish_pictures_are_two_tinted_layers_zoomed_per_species) {
  open();
  auto* starter = fish_button("kotfish", "Male")->get_node_as<FishPicture>("Margin/Box/PictureBox/Fish");
  ASSERT_NE(starter, nullptr);
  EXPECT_TRUE(starter->has_picture());
  EXPECT_NE(starter->colour_layer().texture(), nullptr);
  EXPECT_NE(starter->line_layer().texture(), nullptr);
  const Color tint = starter->colour_layer().modulate();
  // A tint of pure white would leave the layer as drawn, so at least one channel has to differ
  // from 1.
  EXPECT_FALSE(tint.r == 1.0 && tint.g == 1.0 && tint.b == 1.0);
  auto* spoon = fish_button(SPOON, "Male")->get_node_as<FishPicture>("Margin/Box/PictureBox/Fish");
  auto* mosquito = fish_button(MOSQUITO, "Male")->get_node_as<FishPicture>("Margin/Box/PictureBox/Fish");
  EXPECT_DOUBLE_EQ(spoon->scale().x, 2.0);
  EXPECT_DOUBLE_EQ(mosquito->scale().x, 0.85);
  EXPECT_DOUBLE_EQ(spoon->modulate().r, 0.6);  // a locked species' fish are dimmed
}

TEST_F(FishShop, every_species_of_both_sexes_lies_inside_its_picture_box_at_its_zoom) {
  open();
  // The boxes need their final sizes before the pictures can be measured against them.
  world.h.tree().layout();
  int pictures = 0;
  shop().for_each_descendant_of_kind<FishPicture>([&pictures](FishPicture& picture) {
    pictures += picture.has_picture() ? 1 : 0;
  });
  // Five species in two sexes make ten pictures. Counting them first makes sure that the fit check
  // has every picture to look at.
  EXPECT_EQ(pictures, 10);
  test::check_fish_pictures_fit(shop());
}

TEST_F(FishShop, without_the_translation_service_the_russian_texts_fill_their_placeholders) {
  // The service has to go before the shop opens, since the texts are filled in while the cards are
  // built. The 4 in the lock line shows that the placeholder was replaced in the fallback text
  // too.
  world.services.remove("Aqua_L10n");
  fill_place(2);
  world.state->fish_coins = 0;
  open();
  EXPECT_EQ(shop().coins_label()->text(), "Монеты: 0   •   Рыб: 2 / 3");
  EXPECT_EQ(lock_line(MOSQUITO), "Откроется после первого малька и 4 занятых рыбных мест.");
}

TEST_F(FishShop, the_close_button_hides_with_a_click_and_the_dimmer_keeps_it_open) {
  open();
  world.h.click({20, 20});
  world.h.step();
  EXPECT_TRUE(shop().is_open());
  ASSERT_TRUE(world.h.press("UI/FishSelectPopup/Window/Margin/Box/Bottom/CloseButton"));
  EXPECT_FALSE(shop().is_open());
  // One sound in total covers both steps: the close button clicks, and the press on the dimmer
  // stays silent.
  EXPECT_EQ(world.click_sounds(), 1);
}


// An owner that handles a bought fish the way the aquarium screen does: the shared room test,
// the fish appended, the next species' timer started after a spoon tail, the count handed back;
// a fish that does not fit is handed back for its price.
class FishShopWithOwner : public FishShop {
protected:
  FishShopWithOwner() {
    // The base fixture is fully built by now, so the world and its shop can be used here. The shop
    // has already taken the coins when this runs, which is why a refusal must hand the fish back
    // instead of just returning.
    shop().fish_bought.connect(*world.host, [this](const Record& fish) {
      Record& place = world.slot(0);
      if (!AquariumSceneRules::has_room_for_bought_fish(place, world.state->current_aquarium_type)) {
        refunded = shop().refund_fish(fish);
        return;
      }
      place["fish"].push_back(fish);
      if (rec::get_string(fish, "species_id") == SPOON) world.state->start_fish_03_mosquito_tail_unlock_timer(true);
      // Comes last because it redraws the cards: the new fish and a timer started just above must
      // already be in the state, or the countdown would not show at once.
      shop().set_current_fish_count(static_cast<int64_t>(place["fish"].size()));
    });
  }
  bool refunded = false;
};

TEST_F(FishShopWithOwner, a_bought_spoon_tail_starts_the_mosquito_countdown_shown_at_once) {
  unlock(SPOON);
  open();
  buy(SPOON, "Female");
  EXPECT_EQ(world.slot(0)["fish"].size(), 1u);
  EXPECT_EQ(shop().coins_label()->text(), "Монеты: 35   •   Рыб: 1 / 3");
  EXPECT_EQ(lock_line(MOSQUITO), "Мушкохвост через: 1д 0ч");
}

TEST_F(FishShopWithOwner, the_third_fish_fills_the_cup_and_a_fish_that_stopped_fitting_is_never_paid_for) {
  unlock(SPOON);
  fill_place(2);
  open();
  buy(SPOON, "Male");
  EXPECT_EQ(status("kotfish", "Male"), "Лимит рыб достигнут.");
  EXPECT_TRUE(shop().is_open());
  EXPECT_FALSE(refunded);
  // A place that fills behind the shop's back during the squash: the shop's own room test stops
  // the purchase before the coins are taken, so the owner has nothing to refuse.
  world.slot(0)["fish"].erase(0);
  shop().set_current_fish_count(2);
  // 35 coins are left after the first spoon tail, enough for another at 20, so a stopped purchase
  // cannot be put down to missing coins.
  const int64_t coins = world.state->fish_coins;
  world.press(shop(), *fish_button(SPOON, "Female"), 0.05);
  // The shop is not told about this fish. Its count still says 2 while the place holds 3.
  world.slot(0)["fish"].push_back(kotfish(world.clock.unix_now() - 100));
  world.wait_seconds(0.3);
  EXPECT_EQ(world.state->fish_coins, coins);  // the shop's own test stopped it before paying
  EXPECT_FALSE(refunded);
}

}  // namespace
}  // namespace aq::shop_test
