/*
 * Feeds stored place records to the residents window and reads back the order, texts and buttons
 * of the cards it builds. The window tests share one path: put_slot() stores the record, open()
 * shows it, and the cards are then found by name. Two tests skip the window and ask the sorting
 * rule and the text functions directly. A card's name carries the position of its record in the
 * stored list, so FishCard_4 is the fish at index 4 wherever sorting puts it.
 */
#include <gtest/gtest.h>

#include "aquarium/residents/resident_cards.hpp"
#include "aquarium/residents/resident_fish_entries.hpp"
#include "aquarium/residents/resident_texts.hpp"
#include "aquarium/residents/residents_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/button_click_sound.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"

namespace aq::residents_test {
namespace {

const std::vector<std::string> ENVIRONMENT = {"EnvironmentSection", "GroundCard", "WaterCard", "EquipmentCard",
                                              "HungerCard"};

// The first list is taken by value and extended, so the caller's list and the shared ENVIRONMENT
// stay unchanged.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string label_text(const Node* card, const std::string& path) {
  const auto* label = card != nullptr ? card->get_node_as<Label>(path) : nullptr;
  return label != nullptr ? label->text() : "<none>";
}

std::string info_title(const ResidentsWorld& world, const std::string& card) {
  return label_text(world.item(card), "Margin/Body/Title");
}
std::string info_description(const ResidentsWorld& world, const std::string& card) {
  return label_text(world.item(card), "Margin/Body/Description");
}

// Returns null for a missing card as well as for a card without the button, so a test has to check
// the result before it reads the button.
const Button* action_button(const Node* card) {
  return card != nullptr ? card->get_node_as<Button>(ResidentCards::ACTION_BUTTON_PATH) : nullptr;
}

TEST(ResidentsList, empty_aquarium_shows_both_empty_cards_and_the_four_environment_cards) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  world.put_slot(Record::object(), "cup");
  // With no stored water value the card must fall back to 100%, which is what the water title
  // below checks.
  world.slot().erase("water_state");
  world.open();
  EXPECT_EQ(world.list_item_names(),
            joined({"FishSection", "EmptyFishCard", "PlantSection", "EmptyPlantsCard"}, ENVIRONMENT));
  EXPECT_EQ(label_text(world.item("FishSection"), "Title"), "Рыбы");
  EXPECT_EQ(info_title(world, "EmptyFishCard"), "Рыб пока нет");
  EXPECT_EQ(info_title(world, "EmptyPlantsCard"), "Растений пока нет");
  EXPECT_EQ(label_text(world.item("EnvironmentSection"), "Title"), "Среда");
  EXPECT_EQ(info_title(world, "GroundCard"), "Грунта нет");
  EXPECT_EQ(info_title(world, "WaterCard"), "Вода: 100%");
  EXPECT_EQ(info_description(world, "EquipmentCard"), "Нет оборудования");
}

TEST(ResidentsList, orders_fish_for_sale_and_lists_plants_in_stored_order) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  // The list is stored out of order on purpose: the dead fish is first and the dearest in the
  // middle. Expected is falling price with the dead fish at the end, so 4, 1, 5, 2, 0. Entry 3 is
  // not a record and gets no card, yet the entries after it keep their index.
  Record fish = Record::array();
  fish.push_back(world.fish("kotfish", "male", 500.0));                               // 0: dead
  fish.push_back(world.fish("fish_02_spoon_tail", "female", 1.0));                    // 1: adult
  fish.push_back(world.fish("kotfish", "female", 0.01, {{"starter_fish", true}}));    // 2: starter fry, 0 coins
  fish.push_back(42);                                                                 // 3: not a record
  fish.push_back(world.fish("fish_04_puddle_pancake", "male", 2.0));                  // 4: dearest adult
  fish.push_back(world.fish("fish_02_spoon_tail", "male", 0.05, {{"buy_price_paid", 20}}));  // 5: bought fry
  Record plants = Record::array();
  plants.push_back(AquariumPlantRuntime::create_plant("unsure_moss", world.rules()));
  // Skipped like the bad fish entry; the bush after it is still PlantCard_2 and not PlantCard_1.
  plants.push_back("junk");
  plants.push_back(AquariumPlantRuntime::create_basic_bush(world.rules()));
  world.put_slot({{"fish", fish}, {"plants", plants}, {"ground_id", "pebbles_brown"}});
  world.open();
  EXPECT_EQ(world.list_item_names(),
            joined({"FishSection", "FishCard_4", "FishCard_1", "FishCard_5", "FishCard_2", "FishCard_0", "PlantSection",
                    "PlantCard_0", "PlantCard_2"},
                   ENVIRONMENT));
  // Stripes follow the stored positions, not the sorted ones.
  auto background = [&](const std::string& name) { return dynamic_cast<Panel*>(world.item(name))->style().bg_color.a; };
  EXPECT_DOUBLE_EQ(background("FishCard_4"), 0.14);
  EXPECT_DOUBLE_EQ(background("FishCard_1"), 0.22);
  // Plants 0 and 2 stand next to each other but both have an even index, so they share 0.14. If
  // the shown position counted, the second would have 0.22 like the odd FishCard_1.
  EXPECT_DOUBLE_EQ(background("PlantCard_0"), 0.14);
  EXPECT_DOUBLE_EQ(background("PlantCard_2"), 0.14);
  EXPECT_EQ(info_title(world, "GroundCard"), "Грунт: Pebbles brown");
}

TEST(ResidentsList, sorts_equal_prices_by_stage_then_by_stored_position) {
  // Builds an entry with just the fields the comparison is tested on; everything but "dead" counts
  // as sellable.
  auto entry = [](int index, int64_t price, const char* state) {
    ResidentFishEntry e;
    e.fish_index = index;
    e.sell_price = price;
    e.state_name = state;
    e.is_sellable = std::string(state) != "dead";
    return e;
  };
  // The adult has the higher index and still goes first, so the stage weighs more than the
  // position.
  EXPECT_TRUE(ResidentFishEntries::goes_before(entry(5, 10, "adult"), entry(1, 10, "weak")));
  EXPECT_TRUE(ResidentFishEntries::goes_before(entry(5, 10, "weak"), entry(1, 10, "fry")));
  EXPECT_TRUE(ResidentFishEntries::goes_before(entry(1, 10, "adult"), entry(2, 10, "adult")));
  // The reverse of the pair above must be false, since a sort needs an order in which two entries
  // never both go first.
  EXPECT_FALSE(ResidentFishEntries::goes_before(entry(2, 10, "adult"), entry(1, 10, "adult")));
  // A fry worth 0 goes before a dead fish priced at 3, so whether a fish can be sold is decided
  // before the price is looked at.
  EXPECT_TRUE(ResidentFishEntries::goes_before(entry(9, 0, "fry"), entry(0, 3, "dead")));
  EXPECT_TRUE(ResidentFishEntries::goes_before(entry(9, 10, "fry"), entry(0, 10, "odd")));
  // An unknown state gets priority 10, which places it behind the known living stages, as the fry
  // at the same price shows.
  EXPECT_EQ(ResidentFishEntries::state_sort_priority("odd"), 10);
}

TEST(ResidentsList, fish_cards_show_details_sale_row_hint_and_the_right_button) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Record fish = Record::array();
  // A quality of 1.0 is a share and appears as 100% in the details line below.
  fish.push_back(world.fish("fish_02_spoon_tail", "female", 1.0, {{"quality", 1.0}, {"color_id", "kot_lavender_soft"}}));
  fish.push_back(world.fish("kotfish", "male", 500.0));
  fish.push_back(world.fish("kotfish", "female", 0.01, {{"starter_fish", true}}));
  fish.push_back(world.fish("kotfish", "female", 0.01));
  fish.push_back(world.fish("fish_02_spoon_tail", "male", 0.05, {{"buy_price_paid", 20}}));
  // Water and satiety are both at 90 so that the adult's hint speaks of a good price.
  world.put_slot({{"fish", fish}, {"water_state", 90}, {"hunger_value", 90}});
  world.open();

  // Cards are fetched by stored index, so the sorted display order plays no part in this test.
  const Node* adult = world.item("FishCard_0");
  EXPECT_EQ(label_text(adult, "Margin/Body/Top/Info/Title"), "Ложкохвост");
  EXPECT_EQ(label_text(adult, "Margin/Body/Top/Info/Details"), "Самка  •  Взрослая  •  Лавандовый тихушник  •  Порода 100%");
  // rfind() from position 0 can match only at the very start, so this tests a prefix and leaves
  // the amount, which the price rules decide, open.
  EXPECT_EQ(label_text(adult, "Margin/Body/Top/Info/SaleRow/Price").rfind("Продажа: ", 0), 0u);
  EXPECT_EQ(label_text(adult, "Margin/Body/Hint"),
            "Можно продать и получить рыбкоины.\nЦена хорошая: рыба сытая и вода приличная.");
  ASSERT_NE(action_button(adult), nullptr);
  EXPECT_EQ(action_button(adult)->text(), "Продать");
  // The sell button is marked to go without the common click sound, while the remove button of the
  // dead fish is connected to it.
  EXPECT_TRUE(action_button(adult)->has_marker(SKIP_BUTTON_CLICK_SOUND));

  const Node* dead = world.item("FishCard_1");
  EXPECT_EQ(label_text(dead, "Margin/Body/Top/Info/SaleRow/Price"), "Уборка: мёртвая рыбка");
  // A dead fish brings no coins, so the coin picture is hidden and the price label speaks of
  // cleaning up.
  EXPECT_FALSE(dead->get_node("Margin/Body/Top/Info/SaleRow/Coin")->is_visible());
  EXPECT_EQ(action_button(dead)->text(), "Убрать мёртвую");
  EXPECT_TRUE(action_button(dead)->has_marker(BUTTON_CLICK_SOUND_CONNECTED));
  EXPECT_EQ(label_text(dead, "Margin/Body/Hint").rfind("Мёртвая рыбка больше не продаётся.", 0), 0u);

  const Node* starter = world.item("FishCard_2");
  EXPECT_EQ(label_text(starter, "Margin/Body/Top/Info/Title"), "Думал, что дохлая — оказалось живая, отнял у кота");
  EXPECT_EQ(label_text(starter, "Margin/Body/Top/Info/SaleRow/Price"), "Продажа: 0 рыбкоинов");
  // A price of 0 does not block the sale: the starter fish must keep a button that can be pressed.
  EXPECT_FALSE(action_button(starter)->is_disabled());
  EXPECT_EQ(label_text(starter, "Margin/Body/Hint").rfind("Стартовая рыбка продаётся за 0 рыбкоинов.", 0), 0u);
  // Cards 3 and 4 are both fry but differ in the price paid: without one the hint begins with the
  // zero price, while the fry bought for 20 is offered for sale.
  EXPECT_EQ(label_text(world.item("FishCard_3"), "Margin/Body/Hint").rfind("Цена 0.", 0), 0u);
  EXPECT_EQ(label_text(world.item("FishCard_4"), "Margin/Body/Hint").rfind("Малька уже можно продать", 0), 0u);
}

TEST(ResidentsList, environment_cards_read_ground_water_equipment_and_satiety) {
  ResidentsWorld world;  // for the translation tables
  struct Case {
    Record slot;
    const char* ground;
    const char* water;
    const char* equipment;
    const char* satiety;
  };
  // The second case keeps the ground as a nested record with an id, which must read the same as a
  // plain ground_id. Water 54.5 rounds to 55%, while a text value falls back to 100%. Satiety may
  // reach 110% but -7 is raised to 0%. The unknown equipment id is left out, and the two known
  // ones take a line each. An id of underscores alone leaves no name, so the title says so.
  const Case cases[] = {
      {{{"ground_id", "cat_litter_sand"}, {"water_state", 54.5}, {"hunger_value", 110}, {"equipment", {"aerator_basic"}}},
       "Грунт: Cat litter sand", "Вода: 55%", "Простой аэратор", "Сытость аквариума: 110%"},
      {{{"ground", {{"id", "pebbles_brown"}}}, {"equipment", {"filter_small", "lamp_basic", "nonsense"}}},
       "Грунт: Pebbles brown", "Вода: 100%",
       "Маленький фильтр — Вода портится на 25% медленнее.\nПростая лампа — Растения растут на 20% быстрее.",
       "Сытость аквариума: 100%"},
      {{{"ground_id", "___"}, {"water_state", "wet"}, {"hunger_value", -7}}, "Грунт: Без названия", "Вода: 100%",
       "Нет оборудования", "Сытость аквариума: 0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground);
    EXPECT_EQ(ResidentTexts::ground_card(c.slot).title, c.ground);
    EXPECT_EQ(ResidentTexts::water_card(c.slot).title, c.water);
    EXPECT_EQ(ResidentTexts::equipment_card(c.slot).description, c.equipment);
    EXPECT_EQ(ResidentTexts::satiety_card(c.slot).title, c.satiety);
  }
}

TEST(ResidentsList, plant_cards_show_title_stage_info_and_a_price_of_at_least_one_coin) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Record plants = Record::array();
  Record moss = AquariumPlantRuntime::create_plant("unsure_moss", world.rules());
  moss["flip_h"] = true;
  plants.push_back(moss);
  // A plant with an unknown id and a word for its stage number; the record is still an object, so
  // it must get a card, unlike the plain text entry in the sorting test.
  plants.push_back({{"plant_uid", "odd"}, {"plant_id", "no_such_plant"}, {"stage_index", "big"}});
  world.put_slot({{"plants", plants}, {"ground_id", "pebbles_brown"}, {"water_state", 40}});
  world.open();
  const Node* card = world.item("PlantCard_0");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(label_text(card, "Margin/Body/Top/Info/Title"), "Мох-неувереныш");
  EXPECT_EQ(label_text(card, "Margin/Body/Top/Info/Stage"), "Стадия: Росток мха");
  // The water value of 40 set above is what brings the murky water remark into the info text.
  EXPECT_NE(label_text(card, "Margin/Body/Top/Info/InfoText").find("вода мутная"), std::string::npos);
  EXPECT_NE(card->get_node_as<TextureRect>("Margin/Body/Top/Preview/PlantPicture")->texture(), nullptr);
  const Node* odd = world.item("PlantCard_1");
  ASSERT_NE(odd, nullptr) << "an unknown plant still gets its card";
  EXPECT_EQ(label_text(odd, "Margin/Body/Top/Info/SaleRow/Price").rfind("Продажа: ", 0), 0u);
  // Together with the prefix check, this shows that even an unknown plant has a price and that it
  // is not 0.
  EXPECT_NE(label_text(odd, "Margin/Body/Top/Info/SaleRow/Price"), "Продажа: 0 рыбкоинов");
}

TEST(ResidentsList, bad_place_records_open_the_window_without_inventing_residents) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Record crowd = Record::array();
  // Ages run from 0 to 9.5 h in half-hour steps, all with an unknown species, an empty sex and an
  // unknown colour.
  for (int i = 0; i < 20; ++i) crowd.push_back(world.fish("no_such_species", "", 0.5 * i, {{"color_id", "plaid"}}));
  crowd.push_back({{"species_id", 17}, {"created_unix", "yesterday"}, {"quality", "high"}, {"sex", 3}});
  // An age of -1,000,000 hours puts the birth 3.6 billion seconds after now, so the computed age
  // is far below zero.
  crowd.push_back(world.fish("kotfish", "male", -1e6));  // born far in the future
  crowd.push_back({{"species_id", "kotfish"}, {"created_unix", 1}, {"pregnancy_finish_unix", 9e15}});
  world.put_slot({{"fish", crowd}, {"plants", "not a list"}, {"equipment", 5}, {"ground", "gravel"}}, "cup");
  world.slot()["fish"] = crowd;  // keep the crowd as stored, past the cup's limits
  world.slot()["plants"] = "not a list";
  world.open();
  int fish_cards = 0;
  for (const std::string& name : world.list_item_names()) fish_cards += name.rfind("FishCard_", 0) == 0 ? 1 : 0;
  // The 20 fish from the loop and the three odd ones make 23: bad fields do not cost a record its
  // card as long as it is an object.
  EXPECT_EQ(fish_cards, 23);
  EXPECT_NE(world.item("EmptyPlantsCard"), nullptr);
  const int64_t coins = world.state->fish_coins;
  // The handlers are called with a plant that is not there, an index past the end and a negative
  // one. Each must return without changing the coins or sending a signal.
  world.popup->_on_sell_plant_pressed("anything");
  world.popup->_on_sell_fish_pressed(99);
  world.popup->_on_remove_dead_fish_pressed(-1);
  EXPECT_EQ(world.state->fish_coins, coins);
  EXPECT_TRUE(world.signals.empty());
  // No expectation follows; the steps and the drawing make the open window run with these records,
  // so a crash there would fail the test.
  world.h.step(20);
  world.h.draw();
}

}  // namespace
}  // namespace aq::residents_test
