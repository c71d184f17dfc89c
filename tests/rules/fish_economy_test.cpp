/*
 * Covers the money and breeding side of a fish: its stage from age, its sale price, the quality
 * rolled in the shop and the quality inherited at birth. Stage feeds the price together with
 * quality, colour and the sale factors for water and hunger. Births take two steps, where
 * build_breeding_quality_context scores the surroundings and roll_child_quality combines that
 * score with the parents. Times are relative to T0 and random draws are scripted, so expected
 * values are exact.
 */
#include <gtest/gtest.h>

#include "rules/fish/fish_economy.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::T0;

// A negative age is allowed and places the creation after T0, which the age test uses to imitate a
// clock that went backwards.
Record fish_of(const char* species, int64_t age_seconds, Record extra = Record::object()) {
  Record fish = {{"species_id", species}, {"created_unix", T0 - age_seconds}};
  fish.update(extra);
  return fish;
}

// A boundary second belongs to the later stage: the spoon tail is a fry at 899 seconds and an
// adult at 900. Boundaries depend on the species, as the unknown one is already adult at 400.
TEST(FishEconomy, stage_boundaries_belong_to_the_older_stage) {
  EXPECT_EQ(FishEconomy::get_state(fish_of("fish_02_spoon_tail", 899), T0), "fry");
  EXPECT_EQ(FishEconomy::get_state(fish_of("fish_02_spoon_tail", 900), T0), "adult");
  // Stress hours are added to the age by the clock, so 95 + 1 counts as 96 hours and the fish is
  // weak.
  EXPECT_EQ(FishEconomy::get_state(fish_of("kotfish", 95 * 3600, {{"stress_age_hours", 1.0}}), T0), "weak");
  EXPECT_EQ(FishEconomy::get_state(fish_of("kotfish", 168 * 3600), T0), "dead");
  EXPECT_EQ(FishEconomy::get_state(fish_of("no_such", 400), T0), "adult");
}

TEST(FishEconomy, legacy_age_hours_stand_in_when_no_origin_is_stored) {
  // A created_unix of 0 means no origin is known, and only then does the stored age_hours stand
  // in.
  const Record legacy = {{"species_id", "fish_02_spoon_tail"}, {"created_unix", 0}, {"age_hours", 30}};
  EXPECT_DOUBLE_EQ(FishEconomy::get_age_hours(legacy, T0), 30.0);
  EXPECT_EQ(FishEconomy::get_state(legacy, T0), "adult");
  EXPECT_DOUBLE_EQ(FishEconomy::get_age_hours({{"species_id", "kotfish"}}, T0), 0.0);
  // The fish was created two hours in the future. The negative span is cut to zero before the
  // stress is added, giving 2; adding first would give 0.
  EXPECT_DOUBLE_EQ(FishEconomy::get_age_hours(fish_of("kotfish", -7200, {{"stress_age_hours", 2.0}}), T0), 2.0);
}

// One sale at T0: water and hunger are the conditions at the moment of selling, and price is the
// whole number of coins expected.
struct PriceCase {
  const char* name;
  Record fish;
  double water;
  double hunger;
  int64_t price;
};

// The bubble loach has a base of 130, and 130 × 1.12 × 2.2 = 320.32 before the remaining factors
// bring it to 238. A bred fry worth 2 in full conditions still sells for 1 in poor ones because of
// a floor. That floor does not help a starter fish or a shop fish that cost nothing, which both
// stay at 0.
TEST(FishEconomy, sale_price_multiplies_the_factors) {
  const Record bred = {{"born_from_breeding", true}, {"quality", 1.0}, {"color_price_mult", 1.0}};
  const PriceCase cases[] = {
      {"bred kotfish adult", fish_of("kotfish", 3600, bred), 100, 100, 6},
      {"bred kotfish fry", fish_of("kotfish", 10, bred), 100, 100, 2},
      {"dead kotfish", fish_of("kotfish", 200 * 3600, bred), 100, 100, 0},
      {"dead spoon tail at any condition", fish_of("fish_02_spoon_tail", 200 * 3600, bred), 3, 3, 1},
      {"bubble loach", fish_of("fish_05_bubble_loach", 9 * 3600, {{"quality", 1.12}, {"color_price_mult", 2.2}, {"buy_price_paid", 420}}), 70, 50, 238},
      {"weak puddle pancake", fish_of("fish_04_puddle_pancake", 110 * 3600, {{"quality", 0.8}, {"color_price_mult", 0.7}, {"buy_price_paid", 220}}), 10, 110, 13},
      {"bred fry never below one", fish_of("kotfish", 10, bred), 10, 10, 1},
      {"starter fish", fish_of("kotfish", 3600, {{"starter_fish", true}}), 100, 100, 0},
      {"unpaid shop fry", fish_of("fish_02_spoon_tail", 10, {{"buy_price_paid", 0}}), 100, 100, 0},
  };
  for (const PriceCase& c : cases) {
    EXPECT_EQ(FishEconomy::get_sell_price(c.fish, c.water, c.hunger, T0), c.price) << c.name;
  }
}

// Values outside the scale act like its ends: 100.5 and 140 give the full factor, -3 the lowest.
// The lowest factor is 0.44 rather than 0, so neglect cuts the price without erasing it.
TEST(FishEconomy, condition_values_are_clamped_before_the_bands) {
  EXPECT_DOUBLE_EQ(FishEconomy::get_water_sale_factor(100.5), 1.0);
  EXPECT_DOUBLE_EQ(FishEconomy::get_water_sale_factor(-3), 0.44);
  EXPECT_DOUBLE_EQ(FishEconomy::get_hunger_sale_factor(140), 1.0);
  EXPECT_DOUBLE_EQ(FishEconomy::get_water_sale_factor(60), 0.93);
  EXPECT_DOUBLE_EQ(FishEconomy::get_hunger_sale_factor(14.99), 0.44);
}

TEST(FishEconomy, sell_hints_and_labels_by_stage) {
  // The fish is dead as well as a starter, and the starter hint has to win.
  EXPECT_EQ(FishEconomy::get_sell_hint(fish_of("kotfish", 200 * 3600, {{"starter_fish", true}}), T0),
            "Стартовая рыбка. Продавать её невыгодно.");
  EXPECT_EQ(FishEconomy::get_sell_hint(fish_of("kotfish", 3600), T0), "Пик цены. Самое выгодное время.");
  EXPECT_EQ(FishEconomy::get_age_label(fish_of("kotfish", 100 * 3600), T0), "Старая");
}

// The order of the checks matters: the sentence for both causes is tried before those for one, or
// 20 and 20 would name only the water or only the hunger.
TEST(FishEconomy, sale_condition_text_names_the_first_cause) {
  const Record adult = fish_of("kotfish", 3600);
  EXPECT_EQ(FishEconomy::get_sale_condition_text(adult, 85, 85, T0), "Цена хорошая: рыба сытая и вода приличная.");
  EXPECT_EQ(FishEconomy::get_sale_condition_text(adult, 20, 20, T0), "Цена ниже: рыба голодная и сидит в мутной воде.");
  EXPECT_EQ(FishEconomy::get_sale_condition_text(adult, 20, 90, T0), "Цена ниже: вода портит товарный вид.");
  EXPECT_EQ(FishEconomy::get_sale_condition_text(adult, 90, 20, T0), "Цена ниже: рыба голодная и смотрит в душу.");
  EXPECT_EQ(FishEconomy::get_sale_condition_text(adult, 84.9, 100, T0), "Цена немного снижена из-за условий содержания.");
  EXPECT_EQ(FishEconomy::get_sale_condition_text(fish_of("kotfish", 100 * 3600), 100, 100, T0),
            "Возраст снижает цену. Рыба с биографией.");
}

// The first draw picks the band and the second the place inside it, so the script must supply them
// in that order. Results are whole hundredths, which is why 0.996 in the lowest band gives exactly
// 1.0.
TEST(FishEconomy, shop_quality_bands) {
  struct Case {
    double band_draw;
    double value_draw;
    double quality;
    const char* key;
  };
  const Case cases[] = {
      {0.1, 0.996, 1.0, "fish.quality.shop_normal"},
      {0.1, 0.0, 0.9, "fish.quality.shop_normal"},
      {0.8, 0.5, 1.04, "fish.quality.shop_good"},
      {0.95, 0.999, 1.14, "fish.quality.shop_good"},
  };
  for (const Case& c : cases) {
    ScriptedRandom random({c.band_draw, c.value_draw});
    const Record roll = FishEconomy::roll_shop_quality(random);
    EXPECT_DOUBLE_EQ(roll["quality"].get<double>(), c.quality);
    EXPECT_EQ(roll["quality_note_key"], c.key);
    EXPECT_EQ(roll["quality_origin"], "shop");
  }
  // The draw 0.95 carries the same note key as 0.8, but its stored note speaks of a lucky
  // purchase.
  ScriptedRandom lucky({0.95, 0.5});
  EXPECT_EQ(FishEconomy::roll_shop_quality(lucky)["quality_note"], "Удачная покупка: порода выше средней.");
}

// The third argument is the free room: at 0 the note blames crowding even with perfect water and
// food. When several things are poor one cause is named, so 20 and 10 yield the note about water.
TEST(BreedingQuality, context_score_and_note) {
  const Record ideal = FishEconomy::build_breeding_quality_context(100, 100, 1);
  EXPECT_DOUBLE_EQ(ideal["breed_score"].get<double>(), 100.0);
  EXPECT_EQ(ideal["quality_note"], "Идеальные условия рождения. Мальку повезло с роддомом.");
  // The key stays the general one for births while the stored note carries the specific sentence.
  EXPECT_EQ(ideal["quality_note_key"], "fish.quality.bred_default");
  EXPECT_EQ(FishEconomy::build_breeding_quality_context(100, 100, 0)["quality_note"],
            "В аквариуме было тесно. Порода получила локтем.");
  EXPECT_EQ(FishEconomy::build_breeding_quality_context(20, 10, 1)["quality_note"],
            "Вода была мутная. Рыбная генетика кашлянула.");
  EXPECT_EQ(FishEconomy::build_breeding_quality_context(65, 100, 1)["quality_note"],
            "Пара запустилась на минимальном комфорте. Мальку могло быть уютнее.");
  // Hunger tops out at 110 rather than 100, so 120 is cut to 110.
  EXPECT_DOUBLE_EQ(FishEconomy::build_breeding_quality_context(150, 120, 2)["hunger_value"].get<double>(), 110.0);
}

// An empty context must not count as the worst conditions: it scores 75 and gets the ordinary
// note. The second parent is an empty record too, and the roll still yields a quality.
TEST(BreedingQuality, empty_context_rolls_at_score_75) {
  ScriptedRandom random({0.0, 0.5});
  const Record result = FishEconomy::roll_child_quality({{"quality", 1.0}}, Record::object(), Record::object(), random);
  EXPECT_DOUBLE_EQ(result["birth_breed_score"].get<double>(), 75.0);
  EXPECT_DOUBLE_EQ(result["quality"].get<double>(), 0.99);
  EXPECT_EQ(result["quality_note"], "Условия рождения обычные.");
  EXPECT_EQ(result["quality_origin"], "born");
}

TEST(BreedingQuality, top_parents_clamp_and_long_bad_memory_costs_the_cap) {
  const Record context = FishEconomy::build_breeding_quality_context(100, 100, 1);
  ScriptedRandom high({0.99, 0.99});
  // Both parents already sit at 1.25, the upper limit, so a high roll cannot lift the child above
  // them.
  EXPECT_DOUBLE_EQ(
      FishEconomy::roll_child_quality({{"quality", 1.25}}, {{"quality", 1.25}}, context, high)["quality"].get<double>(),
      1.25);
  ScriptedRandom mid({0.5, 0.5});
  const Record mother = {{"quality", 1.0}, {"bad_environment_hours", 96.0}};
  const Record penalized = FishEconomy::roll_child_quality(mother, mother, context, mid);
  // The penalty fits a rate of 0.12 per 72 bad hours: 0.5 hours give 0.00083 below. At that rate
  // 96 hours would give 0.16, so the 0.12 here is the cap.
  EXPECT_DOUBLE_EQ(penalized["parent_condition_penalty"].get<double>(), 0.12);
  EXPECT_DOUBLE_EQ(penalized["quality"].get<double>(), 0.92);
  EXPECT_NE(penalized["quality_note"].get<std::string>().find("Родители долго жили не идеально"), std::string::npos);
  ScriptedRandom again({0.5, 0.5});
  const Record light = {{"quality", 1.0}, {"bad_environment_hours", 0.5}};
  const Record small = FishEconomy::roll_child_quality(light, light, context, again);
  EXPECT_NEAR(small["parent_condition_penalty"].get<double>(), 0.00083, 0.00001);
  // A penalty this small leaves the note from the context untouched, whereas the large one above
  // adds a sentence about the parents.
  EXPECT_EQ(small["quality_note"], context["quality_note"]);
}

TEST(BreedingQuality, quality_words_and_source_lines) {
  EXPECT_EQ(FishEconomy::get_quality_title({{"quality", 1.15}}), "сильная порода");
  EXPECT_EQ(FishEconomy::get_quality_title({{"quality", 0.84}}), "сомнительная порода");
  // Without a stored note the line is worded from the origin.
  EXPECT_EQ(FishEconomy::get_quality_source_text({{"quality", 1.03}, {"quality_origin", "shop"}}),
            "Порода 103%: магазинная рыба с обычным разбросом.");
  EXPECT_EQ(FishEconomy::get_quality_source_text({{"quality", 0.9}, {"quality_note", "заметка"}}),
            "Порода 90%: заметка");
}

}  // namespace
}  // namespace aq
