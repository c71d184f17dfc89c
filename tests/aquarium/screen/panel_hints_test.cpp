/*
 * Checks the texts and enabled states that the status and actions panels give their buttons,
 * computed from a slot record, the aquarium type, the feed stock and the rules. Each test builds a
 * slot from fish of chosen ages plus hunger and water values, then picks one button's hint by its
 * action id. The clock is fake, so ages and waiting times are exact and the limits can be tested
 * from both sides.
 */
#include <gtest/gtest.h>

#include "aquarium/screen/panel_hints.hpp"
#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {
namespace {

// The order of the members matters: ctx is built from clock and random, and rules from ctx.
struct Hints : ::testing::Test {
  FakeClock clock{1'800'000'000};
  SeededRandom random{11};
  RuleContext ctx{clock, random};
  AquariumSceneRules rules{ctx};

  // Age is set by moving both timestamps back from the fake clock: 30 hours puts them 108000
  // seconds ago. Fractions of a second are cut off.
  Record fish_aged(double hours, const std::string& sex = "male") {
    Record f = FishFactory::create_fish(ctx, FishFactory::DEFAULT_SPECIES_ID, sex, "");
    f["created_unix"] = clock.unix_now() - static_cast<int64_t>(hours * 3600);
    f["born_unix"] = f["created_unix"];
    return f;
  }
  Record slot(std::vector<Record> fish, double hunger, double water = 100) {
    Record list = Record::array();
    for (Record& f : fish) list.push_back(std::move(f));
    return {{"fish", list}, {"plants", Record::array()}, {"hunger_value", hunger}, {"water_state", water}};
  }
  // An id that no hint carries gives a default ButtonHint, so a renamed action shows up as a
  // failed text comparison.
  ButtonHint status(const Record& s, const std::string& id, int64_t stock = 3) {
    for (const ButtonHint& h : status_button_hints({s, "cup", stock, rules, ctx})) {
      if (h.action_id == id) return h;
    }
    return {};
  }
  ButtonHint action(const Record& s, const std::string& id, const std::string& type = "cup") {
    for (const ButtonHint& h : action_button_hints({s, type, 3, rules, ctx})) {
      if (h.action_id == id) return h;
    }
    return {};
  }
};

TEST_F(Hints, the_feed_button_follows_hunger_stock_and_portion) {
  struct Case {
    double hunger;
    int64_t stock;
    bool enabled;
    std::string fallback;
  };
  // The value 35 still belongs to the hungrier band and 35.01 to the next. At 105 the fish are
  // full and the button is off, while at 50 it is the empty stock that turns it off.
  const std::vector<Case> cases = {
      {12, 3, true, "Очень голодны"}, {35, 3, true, "Пора кормить"}, {35.01, 3, true, "Можно"},
      {104, 2, true, "Можно"},        {105, 2, false, "Сыты"},       {50, 0, false, "Нет корма"},
  };
  for (const Case& c : cases) {
    const ButtonHint h = status(slot({fish_aged(30)}, c.hunger), "feed", c.stock);
    EXPECT_EQ(h.enabled, c.enabled) << c.hunger;
    EXPECT_EQ(h.fallback, c.fallback) << c.hunger;
    EXPECT_FALSE(h.key.empty()) << c.fallback;
  }
  // A portion already begun, at 60 on its way to 100, can be finished with a stock of 0.
  Record portion = slot({fish_aged(30)}, 60);
  portion["feeding_portion_active"] = true;
  portion["feeding_portion_target"] = 100.0;
  portion["feeding_portion_hunger_mark"] = 60.0;
  EXPECT_EQ(status(portion, "feed", 0).fallback, "Докормить");
  EXPECT_TRUE(status(portion, "feed", 0).enabled);
  // With no fish, neither the hunger of 50 nor the stock of 5 counts.
  EXPECT_EQ(status(slot({}, 50), "feed", 5).fallback, "Нет рыб");
}

TEST_F(Hints, the_breed_button_needs_a_ready_pair_and_sixty_five_percent) {
  EXPECT_EQ(status(slot({fish_aged(30)}, 80), "breed").fallback, "Нет пары");
  const ButtonHint ready = status(slot({fish_aged(30), fish_aged(30, "female")}, 90), "breed");
  EXPECT_TRUE(ready.enabled);
  EXPECT_EQ(ready.fallback, "Запустить");
  // The same pair that may start at 90 is refused at 50, and the message names the 65 it needs.
  const ButtonHint low = status(slot({fish_aged(30), fish_aged(30, "female")}, 50), "breed");
  EXPECT_FALSE(low.enabled);
  EXPECT_EQ(low.text(), "Нужно 65%+");
  Record resting = fish_aged(30, "female");
  // The female is ready an hour from now, so the pair is refused even at 90.
  resting["female_ready_unix"] = clock.unix_now() + 3600;
  EXPECT_EQ(status(slot({fish_aged(30), resting}, 90), "breed").fallback, "Не щас");
}

TEST_F(Hints, the_clean_button_removes_the_dead_first_then_scrubs) {
  // At 300 hours the fish counts as dead by age. Water at 40 would call for scrubbing too, but
  // removal takes precedence.
  EXPECT_EQ(status(slot({fish_aged(300)}, 80, 40), "clean").fallback, "Убрать");
  // The limit for clean water lies between 99.4 and 99.6, so slightly less than 100 already turns
  // the button off.
  EXPECT_EQ(status(slot({fish_aged(30)}, 80, 99.4), "clean").fallback, "Нужно");
  const ButtonHint clean = status(slot({fish_aged(30)}, 80, 99.6), "clean");
  EXPECT_FALSE(clean.enabled);
  EXPECT_EQ(clean.fallback, "Чисто");
}

TEST_F(Hints, the_actions_panel_counts_against_the_limits_of_the_type) {
  EXPECT_EQ(action(slot({fish_aged(30)}, 80), "fish").text(), "Рыб: 1 / 3");
  const Record full = slot({fish_aged(30), fish_aged(30), fish_aged(30)}, 80);
  const ButtonHint blocked = action(full, "fish");
  // Unlike a refused feed or breed button, this one stays enabled at the cup's limit of 3; just
  // its text tells that buying is blocked.
  EXPECT_TRUE(blocked.enabled);
  EXPECT_EQ(blocked.text(), "Купить нельзя • всего 3 / 6");
  EXPECT_EQ(action(full, "ground").fallback, "Нужен для растений");
  EXPECT_EQ(action(full, "equipment").fallback, "Пока заглушка");
  EXPECT_EQ(action(slot({fish_aged(300), fish_aged(300)}, 80), "care").text(), "Убрать мёртвых: 2");
  EXPECT_EQ(action(slot({fish_aged(30)}, 80), "care").fallback, "Вода есть всегда");
}

TEST(FeedHintKeys, every_feed_text_of_the_rules_has_a_key_and_others_pass_through) {
  EXPECT_EQ(feed_hint_key("Сыты"), "status.hint.full");
  EXPECT_EQ(feed_hint_key("Можно"), "status.hint.available");
  // A text without a key gives an empty string.
  EXPECT_EQ(feed_hint_key("something else"), "");
}

}  // namespace
}  // namespace aq
