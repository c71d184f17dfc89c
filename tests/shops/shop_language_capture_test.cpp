/*
 * Opens each shop in four languages on a game that is well under way, draws it and hands the frame
 * to the text check along with a picture path. The order of calls matters: language first, then
 * state, then opening, because a shop builds its texts when it opens. Long lists are looked at
 * from the top and again from the end, and the equipment shop also at its room section and with
 * the sale question shown.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/scroll.hpp"
#include "shops/shop_test_host.hpp"
#include "support/screen_text_check.hpp"

namespace aq::shop_test {
namespace {

const Color BACKGROUND{0.55, 0.72, 0.78, 1};

// A game part-way through: a jar on place 0 with fish, ground and plants, later species open,
// some decor owned and a timer running, so every shop shows its busier cards.
void set_up_busy_game(ShopWorld& world) {
  world.put_aquarium(0, "jar3l");
  world.state->fish_coins = 1000;
  for (const char* species : {"fish_02_spoon_tail", "fish_03_mosquito_tail"}) {
    world.state->unlocked_fish_species[species] = true;
  }
  Record& slot = world.slot(0);
  // Both fish are 7200 seconds, or two hours, old by the fixed clock, so their age is the same on
  // each run.
  slot["fish"].push_back(kotfish(world.clock.unix_now() - 7200));
  Record mosquito = kotfish(world.clock.unix_now() - 7200, "female");
  // kotfish() writes its own species, so the second fish gets another one here. Its uid still
  // differs from the first, because the sex is part of it.
  mosquito["species_id"] = "fish_03_mosquito_tail";
  slot["fish"].push_back(mosquito);
  slot["ground_id"] = "cat_litter_sand";
  slot["owned_ground_ids"] = {"cat_litter_sand"};
  slot["plants"].push_back({{"plant_id", "basic_bush"}, {"plant_uid", "p1"}, {"created_unix", world.clock.unix_now()}});
  slot["equipment"] = {"filter_small"};
  world.state->unlocked_decor["poster_04_pineapple_house_01"] = true;
}

class ShopsInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(ShopsInEveryLanguage, show_translated_texts_that_fit_their_boxes) {
  const std::string language = GetParam();
  ShopWorld world;
  ASSERT_TRUE(world.h.ok());
  world.set_language(language);
  set_up_busy_game(world);
  ShopHost& host = *world.host;
  // Three frames pass before drawing so that rebuilt cards can settle. The name becomes part of
  // the picture file: "fish" in English gives shop_fish_en.png.
  auto look = [&](ShopWindow& shop, const std::string& name) {
    SCOPED_TRACE(name);
    world.h.step(3);
    world.h.draw(BACKGROUND);
    test::check_frame(world.h, shop, language, capture_path("shop_" + name + "_" + language + ".png"));
  };
  // Goes back to the top afterwards, since a shop keeps its scroll position and the next look
  // would otherwise start at the end.
  auto look_down = [&](ShopWindow& shop, const std::string& name) {
    shop.card_list()->set_scroll_offset(shop.card_list()->max_scroll());
    look(shop, name + "_end");
    shop.card_list()->set_scroll_offset(0);
  };
  host.fish->open_for_aquarium(0, 5, 2);
  look(*host.fish, "fish");
  look_down(*host.fish, "fish");
  host.fish->close_popup();
  host.ground->open_for_aquarium(0);
  look(*host.ground, "ground");
  host.ground->close_popup();
  host.plants->open_for_aquarium(0);
  look(*host.plants, "plants");
  host.plants->close_popup();
  host.equipment->open_for_aquarium(0);
  look(*host.equipment, "management");
  // The room and equipment sections, from the room section's label on.
  world.h.tree().layout();
  Control* room_label = ShopWorld::card(*host.equipment, "RoomSection");
  ASSERT_NE(room_label, nullptr);
  // The list is at offset 0 here, so the distance between the two top edges is the offset needed.
  // A label at 640 in a list starting at 240 gives 400, which puts the label at the list's top
  // edge.
  host.equipment->card_list()->set_scroll_offset(room_label->global_rect().top() -
                                                 host.equipment->card_list()->global_rect().top());
  look(*host.equipment, "management_room");
  host.equipment->card_list()->set_scroll_offset(0);
  look_down(*host.equipment, "management");
  // press() scrolls to the sale button by itself. The assertion below makes sure the question is
  // up before its picture is taken.
  world.press(*host.equipment, *ShopWorld::card(*host.equipment, "SaleCard/Margin/Row/Action/Button"), 0.1);
  ASSERT_TRUE(host.equipment->is_sale_confirmation_shown());
  look(*host.equipment, "management_confirm");
  host.equipment->close_popup();
  host.decor->open();
  look(*host.decor, "decor");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopsInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::shop_test
