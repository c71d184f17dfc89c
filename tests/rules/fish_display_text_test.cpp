/*
 * Checks the labels and sentences shown to the player for a fish record. The service derives a
 * stage, colour or quality from the record, then looks for a text under a matching key and falls
 * back to a built-in Russian sentence. WithTexts installs texts for a test, so checks of the
 * fallbacks run without it or before it is constructed. Time is passed in as T0 or through a
 * clock, which keeps the stages repeatable.
 */
#include <gtest/gtest.h>

#include "rules/fish/fish_display_text_service.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules_test_support.hpp"

namespace aq {
namespace {

using testing::T0;

// Ages are set through created_unix, so a fish is this old only when asked at T0. Fields in extra
// are merged last and replace the defaults on a clash.
Record fish_aged(int64_t seconds, Record extra = Record::object()) {
  Record fish = {{"species_id", "kotfish"}, {"created_unix", T0 - seconds}};
  fish.update(extra);
  return fish;
}

TEST(FishTexts, quality_line_without_the_service_uses_the_stored_note) {
  const Record shop = {{"quality", 1.03},
                       {"quality_note_key", "fish.quality.shop_good"},
                       {"quality_note", "Хорошая магазинная порода. Продавец почти не привирал."}};
  EXPECT_EQ(FishDisplayTextService::get_quality_note(shop),
            "Порода 103%: Хорошая магазинная порода. Продавец почти не привирал.");
  // With no quality stored the line assumes 1.0, shown as 100%, and an empty note gives way to the
  // sentence for unknown origin.
  EXPECT_EQ(FishDisplayTextService::get_quality_note({{"quality_note_key", ""}, {"quality_note", ""}}),
            "Порода 100%: Происхождение туманное, как вода после перекорма.");
}

// The key is built from origin and quality: shop with 0.95 selects shop_normal, and without an
// origin the key is unknown. The result then fills {note} in the line template, next to the
// quality as a percentage.
TEST(FishTexts, the_note_key_follows_the_origin_when_none_is_stored) {
  testing::WithTexts texts{{"fish.quality.shop_normal", "normal"},
                           {"fish.quality.unknown", "unknown"},
                           {"fish.quality.line", "Breed {quality}%: {note}"}};
  EXPECT_EQ(FishDisplayTextService::get_quality_note({{"quality", 0.95}, {"quality_origin", "shop"}}),
            "Breed 95%: normal");
  EXPECT_EQ(FishDisplayTextService::get_quality_note({{"quality", 0.95}}), "Breed 95%: unknown");
}

TEST(FishTexts, sex_and_stage_labels) {
  EXPECT_EQ(FishDisplayTextService::get_sex_label("female"), "Самка");
  EXPECT_EQ(FishDisplayTextService::get_sex_label(""), "Без пола");
  // A record without a creation time has no age to speak of and reads as a fry.
  EXPECT_EQ(FishDisplayTextService::get_state_label("", Record::object(), T0), "Малёк");
  EXPECT_EQ(FishDisplayTextService::get_state_label("legacy"), "Неизвестно");
  EXPECT_EQ(FishDisplayTextService::get_state_label("", fish_aged(200 * 3600), T0), "Мёртвая");
  // Constructed only now, because the assertions above expect the built-in wording.
  testing::WithTexts texts{{"fish.state.weak", "Old"}, {"residents.sex.unknown", "No sex"}};
  EXPECT_EQ(FishDisplayTextService::get_state_label("weak"), "Old");
  EXPECT_EQ(FishDisplayTextService::get_sex_label("x"), "No sex");
}

TEST(FishTexts, an_empty_stage_is_taken_at_the_clocks_present_time) {
  FakeClock clock(T0);
  EXPECT_EQ(FishDisplayTextService::get_state_label("", fish_aged(200 * 3600), clock), "Мёртвая");
  EXPECT_EQ(FishDisplayTextService::get_state_label("", fish_aged(3600), clock), "Взрослая");
  EXPECT_EQ(FishDisplayTextService::get_state_label("", Record::object(), clock), "Малёк");
  // A stage that is given wins over the record: this fish has age zero and is still labelled old.
  EXPECT_EQ(FishDisplayTextService::get_state_label("weak", fish_aged(0), clock), "Старая");
}

TEST(FishTexts, colours_of_unknown_ids_read_as_green) {
  EXPECT_EQ(FishDisplayTextService::get_color_title_from_id("nope"), "Зелёный");
  EXPECT_EQ(FishDisplayTextService::get_color_rarity({{"color_id", "kot_cosmic"}}), "Легендарный");
  EXPECT_EQ(FishDisplayTextService::get_rarity_text({{"color_id", "kot_cosmic"}}), "Легендарный окрас");
  testing::WithTexts texts{{"fish.color.kot_green.title", "Green"}};
  // The unknown id is turned into kot_green before the text key is formed, so the translated green
  // title is found.
  EXPECT_EQ(FishDisplayTextService::get_color_title({{"color_id", "nope"}}), "Green");
}

// Water comes before hunger in the arguments, and a low hunger value means a hungry fish. Both
// must reach 85 for the good sentence, so 84.9 beside a perfect 100 already gives the reduced one.
// Age counts even when both conditions are full.
TEST(FishTexts, sale_condition_sentences) {
  const Record adult = fish_aged(3600);
  EXPECT_EQ(FishDisplayTextService::get_sale_condition_text(adult, 85, 85, T0), "Цена хорошая: рыба сытая и вода приличная.");
  EXPECT_EQ(FishDisplayTextService::get_sale_condition_text(adult, 84.9, 100, T0), "Цена немного снижена из-за условий содержания.");
  EXPECT_EQ(FishDisplayTextService::get_sale_condition_text(adult, 20, 20, T0), "Цена ниже: рыба голодная и сидит в мутной воде.");
  EXPECT_EQ(FishDisplayTextService::get_sale_condition_text(adult, 90, 20, T0), "Цена ниже: рыба голодная.");
  EXPECT_EQ(FishDisplayTextService::get_sale_condition_text(fish_aged(100 * 3600), 100, 100, T0), "Возраст снижает цену.");
}

// At 200 hours this fish is also dead, so the first check proves that the starter flag is looked
// at before the stage.
TEST(FishTexts, sell_hints_put_the_starter_first) {
  EXPECT_EQ(FishDisplayTextService::get_sell_hint(fish_aged(200 * 3600, {{"starter_fish", true}}), T0),
            "Стартовая рыбка продаётся за 0 рыбкоинов. Это аварийный выход, если игрок накосячил с составом аквариума.");
  EXPECT_EQ(FishDisplayTextService::get_sell_hint(fish_aged(200 * 3600), T0),
            "Мёртвая рыбка больше не продаётся. Её можно только убрать, чтобы освободить место.");
  EXPECT_EQ(FishDisplayTextService::get_sell_hint(fish_aged(3600), T0), "Можно продать и получить рыбкоины.");
}

}  // namespace
}  // namespace aq
