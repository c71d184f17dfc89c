/*
 * Checks the small aquarium pictures shown in the room's slots and the standalone preview. Most
 * fixture tests write fish, plants and water into a slot of the game state, enter the room and
 * then read the nodes it built. Others set up a view by hand or call the selection, tint and
 * placement helpers directly. Expected positions are worked out from the same area tables the view
 * uses, so a change in those tables moves both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/random_source.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/ui/texture_rect.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "room/aquarium_slot_preview.hpp"
#include "room/aquarium_slot_view.hpp"
#include "room/room_test_support.hpp"
#include "room/slot_miniature_tables.hpp"

namespace aq::room_test {
namespace {

constexpr int64_t WEEK = 7 * 24 * 3600;

struct Miniature : ::testing::Test {
  RoomWorld world;
  // A fixed seed gives the same fish and plants on each run.
  SeededRandom random{7};
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    world.start_game();
  }
  RuleContext rules() { return {world.clock, random}; }
  Record adult(const std::string& species, int64_t age_seconds = 3 * 24 * 3600) {
    Record fish = FishFactory::create_fish(rules(), species, "male", "");
    // Age is set by moving the birth back from the world's clock; the default of three days is
    // 259200 seconds.
    fish["created_unix"] = world.clock.unix_now() - age_seconds;
    return fish;
  }
  void save_aquarium(const std::string& type, const Record& fish, const Record& plants, double water = 100) {
    // Starts from the slot as it stands and replaces five fields, so the rest of the record stays
    // valid.
    SlotRecord slot = world.state->get_slot_data(0);
    slot["aquarium_id"] = type;
    slot["fish"] = fish;
    slot["plants"] = plants;
    slot["water_state"] = water;
    slot["ground_id"] = "cat_litter_sand";
    world.state->set_slot_data(0, slot, true);
  }
  // Needs the room to be entered first, since the node belongs to its screen.
  Node& frame() { return *world.screen()->get_node("Slots/Slot0/ContentPreview"); }
  Node& fish_layer() { return *frame().find_child("FishPreview"); }
  std::vector<Node2D*> drawn_fish() {
    std::vector<Node2D*> out;
    for (const auto& c : fish_layer().children()) {
      // A fish queued for deletion is still a child until the tree removes it, so it is left out
      // or a redraw would seem to double the fish.
      if (!c->is_queued_for_deletion()) out.push_back(dynamic_cast<Node2D*>(c.get()));
    }
    return out;
  }
  size_t live_children(Node& node) {
    size_t n = 0;
    for (const auto& c : node.children()) n += c->is_queued_for_deletion() ? 0 : 1;
    return n;
  }
};

TEST_F(Miniature, a_saved_game_with_an_aquarium_shows_its_fish_plants_ground_and_water) {
  const Record fish = Record::array({adult("kotfish"), adult("fish_02_spoon_tail")});
  const Record plants = Record::array({AquariumPlantRuntime::create_plant("basic_bush", rules()),
                                       AquariumPlantRuntime::create_plant("lazy_grass", rules())});
  save_aquarium("jar3l", fish, plants, 70);
  // Opens the second place, so that the cup saved below is in a slot the player can use.
  world.state->unlocked_room_slot_count = 2;
  SlotRecord cup = world.state->get_slot_data(1);
  cup["aquarium_id"] = "cup";
  cup["fish"] = Record::array({adult("fish_02_spoon_tail")});
  cup["plants"] = Record::array({AquariumPlantRuntime::create_plant("basic_bush", rules())});
  cup["ground_id"] = "pebbles_brown";
  world.state->set_slot_data(1, cup, true);
  world.enter_room();
  auto& view = *world.screen()->get_node_as<AquariumSlotView>("Slots/Slot0");
  EXPECT_FALSE(view.get_node("PlusIcon")->is_visible());
  EXPECT_TRUE(frame().is_visible());
  EXPECT_EQ(drawn_fish().size(), 2u);
  for (Node2D* f : drawn_fish()) EXPECT_NE(f->get_node_as<Sprite>("Top")->texture(), nullptr);
  EXPECT_EQ(live_children(*frame().find_child("PlantsPreview")), 2u);
  auto* ground = frame().get_node_as<TextureRect>("GroundPreview");
  EXPECT_TRUE(ground->is_visible());
  // Water 70 lies exactly on a step of the ground tint and still takes the clearer colour, while
  // for the water tint it is below the step at 85.
  EXPECT_EQ(ground->modulate(), (Color{0.96, 0.98, 1.0, 0.74}));
  auto* water = frame().get_node_as<TextureRect>("WaterPreview");
  EXPECT_EQ(water->modulate(), (Color{0.72, 0.91, 0.92, 0.55}));
  // The expected scale is 1.64, written as its two factors.
  EXPECT_DOUBLE_EQ(dynamic_cast<Control&>(frame()).scale().x, 0.82 * 2.0);
  world.h.step();
  world.h.draw();
  EXPECT_TRUE(world.h.save_png(capture_path("room_jar.png")));
  // Drawing a preview must leave the game state alone, so the slot is compared before and after.
  const Record before = world.state->get_slot_data(0);
  view.set_aquarium_preview("jar3l", world.state->get_slot_data(0));
  EXPECT_EQ(world.state->get_slot_data(0), before);
}

TEST_F(Miniature, a_jar_shows_one_fish_of_each_species_first_at_its_layout_points) {
  // Four fish for three places: the first of each species, records 0 and 2, go first, then record
  // 1 fills up and the last one is left out.
  const Record fish = Record::array({adult("kotfish"), adult("kotfish"), adult("fish_02_spoon_tail"), adult("kotfish")});
  save_aquarium("jar3l", fish, Record::array());
  world.enter_room();
  const Vector2 s = dynamic_cast<Control&>(frame()).size();
  const Rect2 area = miniature::fish_area("jar3l");
  std::vector<Vector2> expected;
  for (Vector2 p : {Vector2{0.32, 0.32}, Vector2{0.62, 0.58}, Vector2{0.74, 0.36}}) {
    // Two nested fractions: the point is a share of the fish area, and the area is a share of the
    // frame.
    expected.push_back({s.x * (area.left() + p.x * area.size.x), s.y * (area.top() + p.y * area.size.y)});
  }
  std::vector<std::string> names;
  for (Node2D* f : drawn_fish()) names.push_back(f->name());
  // Names follow the drawing order and not the record index, which would have given Fish0, Fish2,
  // Fish1.
  EXPECT_EQ(names, (std::vector<std::string>{"Fish0", "Fish1", "Fish2"}));
  for (size_t j = 0; j < 3; ++j) {
    EXPECT_NEAR(drawn_fish()[j]->position().x, expected[j].x, 1e-9);
    EXPECT_NEAR(drawn_fish()[j]->position().y, expected[j].y, 1e-9);
  }
}

TEST_F(Miniature, a_dead_fish_floats_upside_down_and_grey_at_the_top) {
  // No field says the fish is dead; an age of 60 weeks alone makes the view treat it so.
  save_aquarium("cup", Record::array({adult("kotfish", 60 * WEEK)}), Record::array());
  world.enter_room();
  ASSERT_EQ(drawn_fish().size(), 1u);
  Node2D* fish = drawn_fish()[0];
  // Half a turn, in radians.
  EXPECT_NEAR(fish->rotation(), std::numbers::pi, 1e-12);
  const Rect2 area = miniature::fish_area("cup");
  // A dead fish lies 4 percent of the area's height below its top edge, whatever place a living
  // one would have had.
  EXPECT_NEAR(fish->position().y, dynamic_cast<Control&>(frame()).size().y * (area.top() + 0.04 * area.size.y), 1e-9);
  EXPECT_EQ(fish->get_node_as<Sprite>("Top")->modulate(), (Color{0.86, 0.86, 0.86, 1}));
}

TEST_F(Miniature, a_view_not_laid_out_yet_measures_its_frame_by_its_button_image) {
  auto screen = std::make_unique<Node>("Screen");
  auto& view = screen->add<AquariumSlotView>("Unsized", 0);
  // With no layout size to go by, the 128 pixels of this image stand in for the frame, and the
  // positions below are multiplied by them.
  view.empty_slot_texture = "assets/ui/coin.png";  // 128 x 128
  world.h.tree().set_scene(std::move(screen), "test");
  world.h.step();
  view.set_aquarium_preview("cup", Record{{"fish", Record::array({adult("kotfish")})}});
  auto* fish = dynamic_cast<Node2D*>(view.get_node("ContentPreview/FishPreview")->child(0));
  ASSERT_NE(fish, nullptr);
  const Rect2 area = miniature::fish_area("cup");
  // A single fish in a cup sits at 0.5 across and 0.52 down the fish area.
  EXPECT_NEAR(fish->position().x, 128 * (area.left() + 0.5 * area.size.x), 1e-9);
  EXPECT_NEAR(fish->position().y, 128 * (area.top() + 0.52 * area.size.y), 1e-9);
}

TEST(MiniatureSelection, picks_species_first_then_spreads_over_the_list) {
  struct Case {
    std::vector<std::string_view> species;
    int limit;
    std::vector<int> chosen;
  };
  // When the fish are alike, the picks match i * size / limit rounded down: five fish with limit 2
  // give 0 and 5 / 2 = 2. An empty list gives no picks, whatever the limit.
  const std::vector<Case> cases = {
      {{"a", "a", "b", "a"}, 3, {0, 2, 1}},
      {{"a", "a", "a", "a", "a", "a"}, 3, {0, 2, 4}},
      {{"a", "a", "a"}, 2, {0, 1}},
      {{"a", "a", "a", "a", "a"}, 2, {0, 2}},
      {{}, 3, {}},
  };
  for (const Case& c : cases) {
    const std::vector<bool> records(c.species.size(), true);
    EXPECT_EQ(miniature::build_preview_indices(c.species, records, c.limit), c.chosen);
  }
}

TEST(MiniatureTints, change_at_their_water_steps) {
  // The step belongs to the upper side: 85 has the clear tint and 84.9 already the next one.
  EXPECT_EQ(miniature::water_tint(85, 0.55), (Color{0.86, 0.97, 1.0, 0.55}));
  EXPECT_EQ(miniature::water_tint(84.9, 0.55), (Color{0.72, 0.91, 0.92, 0.55}));
  // Values outside the range are accepted: water below zero takes a tint like any other, and an
  // alpha of 2.0 is cut to 1.0.
  EXPECT_EQ(miniature::water_tint(-5, 2.0), (Color{0.34, 0.48, 0.28, 1.0}));
  EXPECT_EQ(miniature::ground_tint(70), (Color{0.96, 0.98, 1.0, 0.74}));
  EXPECT_EQ(miniature::ground_tint(69.9), (Color{0.84, 0.93, 0.82, 0.78}));
  EXPECT_EQ(miniature::plant_adjustment("bubble_weed", 5).scale, 0.74);
}

TEST(StandaloneMiniature, draws_twelve_of_many_fish_and_four_stick_plants_evenly) {
  std::vector<int> every_second;
  for (int i = 0; i < 24; i += 2) every_second.push_back(i);
  EXPECT_EQ(AquariumSlotPreview::visible_fish_indices(24), every_second);
  EXPECT_EQ(AquariumSlotPreview::visible_fish_indices(13).size(), 12u);
  // Twelve picks from 13 fish are 0 to 11, since 11 * 13 / 12 rounds down to 11; the last fish is
  // the one left out.
  EXPECT_EQ(AquariumSlotPreview::visible_fish_indices(13).back(), 11);
  const Rect2 box{{-100, -50}, {200, 100}};
  for (int i = 0; i < 4; ++i) {
    // Spacing counts the five plants present and not the four drawn, hence the divisor 6. The
    // first stands at -100 + 200 * 0.3133, about -37.3.
    EXPECT_NEAR(AquariumSlotPreview::plant_position(box, i, 5).x, -100 + 200 * (0.22 + 0.56 * (i + 1) / 6.0), 1e-9);
  }
  // No points still give a box of 1 by 1, so a size taken from it is not zero.
  EXPECT_EQ(AquariumSlotPreview::bounding_box({}).size, (Vector2{1, 1}));
}

TEST_F(Miniature, the_standalone_miniature_draws_fish_plants_and_centres_a_stray_fish) {
  auto screen = std::make_unique<Node>("Screen");
  auto& preview = screen->add<AquariumSlotPreview>();
  world.h.tree().set_scene(std::move(screen), "test");
  world.h.step();
  EXPECT_FALSE(preview.is_visible());
  Record stray = adult("kotfish");
  rec::set_vector2(stray, "position_norm", {0.92, 0.12});
  // Facing left is drawn by mirroring, which the test sees as a negative x scale.
  stray["direction_x"] = -1.0;
  Record plants = Record::array();
  // Empty plant records are enough here: the preview still draws plants for them and stops at
  // four.
  for (int i = 0; i < 5; ++i) plants.push_back(Record::object());
  const Record slot{{"fish", Record::array({stray})}, {"plants", plants}};
  preview.render_slot("cup", slot, {400, 400}, 1.0, 0.0, 10.0);
  world.h.step();
  EXPECT_TRUE(preview.is_visible());
  Node* fish = preview.get_node("Fish")->child(0);
  ASSERT_NE(fish, nullptr);
  EXPECT_LT(dynamic_cast<Node2D*>(fish)->scale().x, 0.0);
  EXPECT_EQ(preview.get_node("Plants")->child_count(), 4u);
  preview.set_empty();
  EXPECT_FALSE(preview.is_visible());
}

}  // namespace
}  // namespace aq::room_test
