/*
 * Checks the aquarium scene's visuals against fixed numbers: scale and layers of each aquarium
 * type, water color, ground, cleaning spots, equipment with its bubbles, and side decor that can
 * be pressed. Most tests build a ViewsWorld, open a type with a small record, change slot() and
 * refresh, then read the nodes. Positions are local to the pivot, so a screen point is the pivot's
 * position plus the local point times its scale. The main bubble test calls update_bubbles()
 * directly to control time, while the press tests go in either through the screen press method or
 * through a simulated click.
 */
#include "aquarium/views/aquarium_scene_visuals.hpp"

#include <gtest/gtest.h>

#include "aquarium/views/views_test_host.hpp"

namespace aq::views_test {
namespace {

constexpr double EPS = 1e-6;

void expect_near(Vector2 actual, Vector2 expected, double eps = EPS) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

TEST(AquariumSceneVisuals, PivotScaleAndSwimAreaPerType) {
  ViewsWorld w;
  struct Case {
    const char* type;
    Vector2 pivot;
    double scale;
    size_t corners;
  };
  for (const Case& c : {Case{"cup", {640, 400}, 0.72, 4}, Case{"jar3l", {640, 412}, 1.36, 8}}) {
    SCOPED_TRACE(c.type);
    w.visuals.apply_current_aquarium(c.type);
    expect_near(w.nodes.pivot->position(), c.pivot);
    expect_near(w.nodes.pivot->scale(), {c.scale, c.scale});
    EXPECT_EQ(w.visuals.get_current_swim_polygon().size(), c.corners);
    EXPECT_DOUBLE_EQ(w.visuals.current_water_alpha(), 0.55);
    EXPECT_TRUE(w.nodes.back->texture() && w.nodes.water->texture() && w.nodes.front->texture());
    EXPECT_FALSE(w.nodes.swim_outline->is_visible());
  }
  // jar3l box x -132..132, y -124..200.
  expect_near(w.visuals.point_from_norm({0.5, 0.5}), {0, 38});
  // Norm values are clamped to the range 0 to 1 first, so this is the box's top right corner. The
  // jar's eight-cornered outline is narrower than its box there, so the corner lies outside the
  // swim area.
  expect_near(w.visuals.point_from_norm({1.4, -0.2}), {132, -124});
  EXPECT_FALSE(views::inside(w.visuals.get_current_swim_polygon(), {132, -124}));
  // The unclamped form can reach places above the water, such as the lamp's: -124 + 324 * -0.44 =
  // -266.56.
  expect_near(w.visuals.point_from_norm_unclamped({0.5, -0.44}), {0, -266.56});
}

TEST(AquariumSceneVisuals, UnknownTypeClearsPicturesAndEmptiesTheSwimArea) {
  ViewsWorld w;
  w.visuals.apply_current_aquarium("jar3l");
  // Kept to show that an unknown type leaves the pivot where the jar put it, though pictures, swim
  // area and water alpha are all reset.
  const Vector2 pivot_before = w.nodes.pivot->position();
  w.visuals.apply_current_aquarium("bathtub");
  EXPECT_TRUE(w.visuals.get_current_swim_polygon().empty());
  EXPECT_DOUBLE_EQ(w.visuals.current_water_alpha(), 1.0);
  EXPECT_FALSE(w.nodes.back->texture() || w.nodes.water->texture() || w.nodes.front->texture());
  EXPECT_FALSE(w.nodes.ground->is_visible());
  expect_near(w.nodes.pivot->position(), pivot_before);
  expect_near(w.visuals.point_from_norm({0.3, 0.3}), {0, 0});
  expect_near(w.visuals.random_point_in_polygon(), {0, 0});
}

TEST(AquariumSceneVisuals, LayersKeepTheirDrawOrderAndChildPositions) {
  ViewsWorld w;
  w.visuals.apply_current_aquarium("cup");
  const std::vector<std::pair<std::string, int>> expected = {
      {"Back", 0},     {"Ground", 10}, {"EquipmentContainer", 20}, {"PlantsContainer", 30},
      {"FishContainer", 40}, {"EffectsContainer", 50}, {"Water", 70}, {"Front", 80},
      {"EquipmentOverheadContainer", 90}, {"AquariumSideDecorContainer", 95}, {"CleaningOverlay", 100}};
  // The list index is also the expected child index, so child order and z must rise together. z is
  // absolute: a layer's value isn't added to the pivot's.
  for (size_t i = 0; i < expected.size(); ++i) {
    Node* layer = w.nodes.pivot->find_child(expected[i].first);
    ASSERT_NE(layer, nullptr) << expected[i].first;
    EXPECT_EQ(layer->index_in_parent(), static_cast<int>(i)) << expected[i].first;
    EXPECT_EQ(layer->z_index(), expected[i].second) << expected[i].first;
    EXPECT_FALSE(layer->is_z_relative()) << expected[i].first;
  }
  // A second set-up keeps the layers it holds and makes none.
  const size_t children = w.nodes.pivot->child_count();
  Node* equipment = w.nodes.pivot->find_child("EquipmentContainer");
  // The equipment and side decor containers aren't among the arguments, so setup() has to find the
  // ones made the first time by itself. A second set of nodes would raise the child count.
  w.visuals.setup(w.nodes.pivot, w.nodes.back, w.nodes.ground, w.nodes.plants, w.nodes.fish, w.nodes.effects,
                  w.nodes.water, w.nodes.front, w.nodes.swim_outline, w.nodes.cleaning);
  EXPECT_EQ(w.nodes.pivot->child_count(), children);
  EXPECT_EQ(w.nodes.pivot->find_child("EquipmentContainer"), equipment);
}

TEST(AquariumSceneVisuals, WaterTintFollowsItsBandsAndTheTypeAlpha) {
  struct Case {
    double water;
    Color tint;
  };
  // Each band includes its lower edge: 85 still has the clearest tint and 84.99 the next one down.
  // The edges are 85, 65, 45 and 25; values outside 0 to 100 take the nearest end band.
  const Case cases[] = {
      {100, {0.86, 0.97, 1.0, 0.55}}, {85, {0.86, 0.97, 1.0, 0.55}},  {84.99, {0.72, 0.91, 0.92, 0.55}},
      {65, {0.72, 0.91, 0.92, 0.55}}, {64.99, {0.62, 0.82, 0.68, 0.55}}, {45, {0.62, 0.82, 0.68, 0.55}},
      {44.99, {0.5, 0.68, 0.46, 0.55}}, {25, {0.5, 0.68, 0.46, 0.55}}, {24.99, {0.34, 0.48, 0.28, 0.55}},
      {0, {0.34, 0.48, 0.28, 0.55}},  {-20, {0.34, 0.48, 0.28, 0.55}}, {140, {0.86, 0.97, 1.0, 0.55}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AquariumSceneVisuals::water_tint(c.water, 0.55), c.tint) << c.water;
  }
  ViewsWorld w;
  w.visuals.apply_current_aquarium("jar3l");
  Record slot = Record::object();
  w.visuals.apply_water_visual_state(slot);  // a missing value counts as clean
  EXPECT_EQ(w.nodes.water->modulate(), (Color{0.86, 0.97, 1.0, 0.55}));
  slot["water_state"] = 30.0;
  w.visuals.apply_water_visual_state(slot);
  EXPECT_EQ(w.nodes.water->modulate(), (Color{0.5, 0.68, 0.46, 0.55}));
}

TEST(AquariumSceneVisuals, GroundWithoutAPictureIsHidden) {
  ViewsWorld w;
  w.visuals.apply_current_aquarium("jar3l");
  Record slot = Record::object();
  slot["ground_id"] = "pebbles_brown";
  w.visuals.refresh_ground_view(slot, "jar3l");
  // The ground pictures are not among the assets: the ground stays hidden, nothing breaks.
  EXPECT_EQ(w.nodes.ground->is_visible(), w.nodes.ground->texture() != nullptr);
  slot["ground_id"] = "";
  w.visuals.refresh_ground_view(slot, "jar3l");
  EXPECT_FALSE(w.nodes.ground->is_visible());
  EXPECT_EQ(w.nodes.ground->texture(), nullptr);
}

TEST(AquariumSceneVisuals, CleaningSyncIsSkippedDuringARun) {
  ViewsWorld w;
  w.open("jar3l", [] {
    Record r = Record::object();
    r["water_state"] = 40.0;
    return r;
  }());
  ASSERT_FALSE(w.nodes.cleaning->spots().empty());
  ASSERT_TRUE(w.nodes.cleaning->start_cleaning(w.visuals.get_current_swim_polygon(), 40.0));
  const size_t spots = w.nodes.cleaning->spots().size();
  // A new water value would give the sync something to act on; the true argument marks a run in
  // progress, so the spots of that run must stay.
  w.slot()["water_state"] = 5.0;
  w.visuals.sync_cleaning_overlay(w.slot(), true);
  EXPECT_EQ(w.nodes.cleaning->spots().size(), spots);
}

// ---- equipment and bubbles ----

Record equipment_fields(std::vector<std::string> ids) {
  Record r = Record::object();
  Record list = Record::array();
  for (const auto& id : ids) list.push_back(id);
  r["equipment"] = list;
  return r;
}

TEST(AquariumEquipmentVisuals, JarPlacesEachItemAtItsRowAndScale) {
  ViewsWorld w;
  w.open("jar3l", equipment_fields({"filter_small", "filter_small_02", "lamp_basic", "aerator_basic"}));
  struct Case {
    const char* id;
    const char* layer;
    Vector2 at;
    double scale;
    int z;
  };
  // Positions come from ratios of the jar's box: the filter at (0.8, 0.45) is -132 + 264 * 0.8 =
  // 79.2 and -124 + 324 * 0.45 = 21.8. The first number of each scale is the size wanted on
  // screen, so it is divided by the pivot's 1.36.
  for (const Case& c : {Case{"filter_small_02", "EquipmentContainer", {79.2, 21.8}, 0.62 / 1.36, 0},
                        Case{"lamp_basic", "EquipmentOverheadContainer", {0, -266.56}, 0.86 / 1.36, 0},
                        Case{"aerator_basic", "EquipmentContainer", {-58.08, 89.84}, 0.3 / 1.36, 1}}) {
    SCOPED_TRACE(c.id);
    Node2D* view = w.visuals.equipment_view(c.id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parent()->name(), c.layer);
    expect_near(view->position(), c.at, 1e-6);
    EXPECT_NEAR(view->scale().x, c.scale, 1e-9);
    EXPECT_EQ(view->z_index(), c.z);
  }
  EXPECT_EQ(w.visuals.equipment_view("filter_small"), nullptr);  // the better filter wins
  auto* filter_picture = w.visuals.equipment_view("filter_small_02")->get_node_as<Sprite>("Sprite");
  ASSERT_NE(filter_picture, nullptr);
  EXPECT_TRUE(filter_picture->flip_h());
  EXPECT_TRUE(w.visuals.bubbles_enabled());
  // Bubbles start 18 units above the aerator's own point (89.84 - 18 = 71.84) and end at ratio
  // 0.16 of the box height: -124 + 324 * 0.16 = -72.16.
  expect_near(w.visuals.bubble_origin(), {-58.08, 71.84}, 1e-6);
  EXPECT_NEAR(w.visuals.bubble_top_y(), -72.16, 1e-9);
}

TEST(AquariumEquipmentVisuals, CupShowsNoEquipmentAndNoBubbles) {
  ViewsWorld w;
  // Three ids the jar can show and one unknown: the cup shows none of them, and with no aerator in
  // view no bubble may start in 2 s.
  w.open("cup", equipment_fields({"filter_small", "lamp_basic", "aerator_basic", "mystery_pump"}));
  for (const char* id : {"filter_small", "lamp_basic", "aerator_basic", "mystery_pump"}) {
    EXPECT_EQ(w.visuals.equipment_view(id), nullptr) << id;
  }
  EXPECT_FALSE(w.visuals.bubbles_enabled());
  w.run_frames(120);
  for (const auto& bubble : w.visuals.bubbles()) EXPECT_FALSE(bubble.active);
}

TEST(AquariumEquipmentVisuals, MissingPicturesGiveThePlaceholderShapes) {
  ViewsWorld w;
  w.open("jar3l", equipment_fields({"aerator_basic"}));
  // With the picture cache emptied and the file path made unreadable the shape stands in: the
  // placeholder is what a view built without its picture holds.
  w.slot()["equipment"] = Record::array();
  // Removes the view that was built with its picture, so that the later refresh has to make a new
  // one.
  w.full_refresh();
  ASSERT_EQ(w.visuals.equipment_view("aerator_basic"), nullptr);
  w.h.renderer().textures().clear();
  w.h.tree().set_renderer(nullptr);  // no renderer: no picture loads
  w.slot()["equipment"] = Record::array({"aerator_basic", "lamp_basic"});
  w.full_refresh();
  w.h.tree().set_renderer(&w.h.renderer());
  for (const char* id : {"aerator_basic", "lamp_basic"}) {
    Node2D* view = w.visuals.equipment_view(id);
    ASSERT_NE(view, nullptr) << id;
    EXPECT_EQ(view->get_node_as<Sprite>("Sprite"), nullptr) << id;
    EXPECT_NE(view->find_child("Placeholder"), nullptr) << id;
  }
}

TEST(AquariumEquipmentVisuals, BubblesRiseThreeAtATimeAndStopWithTheAerator) {
  ViewsWorld w;
  w.open("jar3l", equipment_fields({"aerator_basic"}));
  ASSERT_EQ(w.visuals.bubbles().size(), 5u);
  auto active = [&] {
    int n = 0;
    for (const auto& b : w.visuals.bubbles()) n += b.active ? 1 : 0;
    return n;
  };
  w.visuals.update_bubbles(1.0 / 60.0);
  EXPECT_EQ(active(), 1);  // the first starts at once
  int most = 0;
  // 720 steps of 1/60 s are 12 s, several bubble lives of 2 to 3.5 s, which is enough for the
  // count to reach its limit.
  for (int i = 0; i < 60 * 12; ++i) {
    w.visuals.update_bubbles(1.0 / 60.0);
    most = std::max(most, active());
    for (const auto& b : w.visuals.bubbles()) {
      if (!b.active) continue;
      EXPECT_GE(b.duration, 2.0);
      EXPECT_LE(b.duration, 3.5);
      EXPECT_NEAR(b.end_pos.y, -72.16, 1e-9);
      // Bubble scales are local, so they are multiplied by 1.36 to compare them with the screen
      // limits 0.048 and 0.128. The 1e-9 only absorbs rounding.
      EXPECT_GE(b.start_scale * 1.36, 0.048 - 1e-9);
      EXPECT_LE(b.end_scale * 1.36, 0.128 + 1e-9);
    }
  }
  EXPECT_EQ(most, AquariumSceneVisuals::MAX_ACTIVE_BUBBLES);
  // Paused: nothing moves.
  w.visuals.set_platform_visual_paused(true);
  std::vector<double> elapsed;
  for (const auto& b : w.visuals.bubbles()) elapsed.push_back(b.elapsed);
  w.visuals.update_bubbles(0.5);
  for (size_t i = 0; i < elapsed.size(); ++i) EXPECT_EQ(w.visuals.bubbles()[i].elapsed, elapsed[i]);
  w.visuals.set_platform_visual_paused(false);
  // A long frame ends a bubble at its end point.
  w.visuals.update_bubbles(5.0);
  // 5 s is longer than the longest life of 3.5 s, so a running bubble passes its end. The test on
  // elapsed leaves out slots whose bubble has not run out, as one started during the same call
  // would not have.
  for (const auto& b : w.visuals.bubbles()) {
    if (b.elapsed >= b.duration) {
      EXPECT_FALSE(b.active);
    }
  }
  // Removing the aerator hides every bubble; adding it again starts one at once.
  w.slot()["equipment"] = Record::array();
  w.full_refresh();
  EXPECT_EQ(active(), 0);
  for (const auto& b : w.visuals.bubbles()) EXPECT_FALSE(b.sprite->is_visible());
  w.slot()["equipment"] = Record::array({"aerator_basic"});
  w.full_refresh();
  w.visuals.update_bubbles(1.0 / 60.0);
  EXPECT_EQ(active(), 1);
}

// ---- side decor ----

Record pot_fields(const char* placement) {
  Record r = Record::object();
  Record pot = Record::object();
  pot["decor_id"] = "honest_moss_pot_01";
  pot["placement_id"] = placement;
  pot["placement_group"] = "aquarium_side_decor";
  r["decor"] = Record::array({pot});
  return r;
}

TEST(AquariumSideDecorVisuals, PotStandsBesideEachTypeAtItsScreenScale) {
  struct Case {
    const char* type;
    const char* placement;
    Vector2 local;
    double local_scale;
    Vector2 screen;
  };
  // The cup's pot lands at 640 + 0.72 * 285 = 845.2 and 400 + 0.72 * 105 = 475.6. The third case
  // shows that the placement id alone moves and rescales the pot within one aquarium type.
  for (const Case& c : {Case{"cup", "aquarium_side_pot", {285, 105}, 0.76 / 0.72, {845.2, 475.6}},
                        Case{"jar3l", "aquarium_side_pot", {252, 85}, 0.7 / 1.36, {982.72, 527.6}},
                        Case{"jar3l", "shelf_top", {300, 190}, 0.56 / 1.36, {1048, 670.4}}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.placement);
    ViewsWorld w;
    w.open(c.type, pot_fields(c.placement));
    Node2D* view = w.visuals.side_decor_view("honest_moss_pot_01");
    ASSERT_NE(view, nullptr);
    expect_near(view->position(), c.local, 1e-9);
    EXPECT_NEAR(view->scale().x, c.local_scale, 1e-9);
    expect_near(view->global_position(), c.screen, 1e-6);
  }
}

TEST(AquariumSideDecorVisuals, PressSelectsPulsesReportsAndClears) {
  ViewsWorld w;
  w.open("jar3l", pot_fields("aquarium_side_pot"));
  std::vector<std::string> reported;
  bool allowed = true;
  // The first callback receives the pressed item's id; the second is asked for permission at the
  // press, so a change of allowed takes effect at once.
  w.visuals.aquarium_side_decor_clicked = [&](const std::string& id) { reported.push_back(id); };
  w.visuals.aquarium_side_decor_input_allowed = [&] { return allowed; };
  Node2D* view = w.visuals.side_decor_view("honest_moss_pot_01");
  const double base = view->scale().x;
  EXPECT_FALSE(w.visuals.try_handle_aquarium_side_decor_screen_press({100, 100}));
  allowed = false;
  EXPECT_FALSE(w.visuals.try_handle_aquarium_side_decor_screen_press({982.72, 527.6}));
  allowed = true;
  EXPECT_TRUE(w.visuals.try_handle_aquarium_side_decor_screen_press({982.72, 527.6}));
  EXPECT_EQ(reported, std::vector<std::string>{"honest_moss_pot_01"});
  EXPECT_EQ(w.visuals.selected_side_decor(), view);
  w.run_seconds(0.42);
  EXPECT_NEAR(view->scale().x, base * 1.06, base * 0.01);
  w.visuals.clear_aquarium_side_decor_selection();
  EXPECT_EQ(w.visuals.selected_side_decor(), nullptr);
  // Clearing during the pulse must restore the exact starting scale, or repeated selections would
  // let the pot's size drift.
  EXPECT_DOUBLE_EQ(view->scale().x, base);
  // Removing the item from the place frees its view and clears a selection first.
  EXPECT_TRUE(w.visuals.try_handle_aquarium_side_decor_screen_press({982.72, 527.6}));
  w.slot()["decor"] = Record::array();
  // Without the clearing, selected_side_decor() would go on pointing at a freed node.
  w.full_refresh();
  EXPECT_EQ(w.visuals.selected_side_decor(), nullptr);
  EXPECT_EQ(w.visuals.side_decor_view("honest_moss_pot_01"), nullptr);
  EXPECT_FALSE(w.visuals.try_handle_aquarium_side_decor_screen_press({982.72, 527.6}));
}

TEST(AquariumSideDecorVisuals, PointerPickingReachesTheHitArea) {
  ViewsWorld w;
  w.open("cup", pot_fields("aquarium_side_pot"));
  std::vector<std::string> reported;
  bool allowed = false;
  w.visuals.aquarium_side_decor_clicked = [&](const std::string& id) { reported.push_back(id); };
  w.visuals.aquarium_side_decor_input_allowed = [&] { return allowed; };
  // This click travels through the tree's pointer picking instead of calling the press method
  // directly, and it must respect the same permission.
  w.h.click({845.2, 475.6});
  EXPECT_TRUE(reported.empty());
  allowed = true;
  w.h.click({845.2 + 70, 475.6 + 70});  // inside the 160 px box, beyond the picture
  EXPECT_EQ(reported, std::vector<std::string>{"honest_moss_pot_01"});
  EXPECT_NE(w.visuals.selected_side_decor(), nullptr);
}

TEST(AquariumSideDecorVisuals, MossPotPressRectangleReachesPastThePicture) {
  ViewsWorld w;
  w.open("jar3l", pot_fields("aquarium_side_pot"));
  Node2D* view = w.visuals.side_decor_view("honest_moss_pot_01");
  const auto* sprite = view->get_node_as<Sprite>("Sprite");
  // 0.7 is the pot's scale on screen: 0.7 / 1.36 locally, times the pivot's 1.36. The press
  // offsets below are fractions of the picture's screen size measured from the pot's position, so
  // 0.5 would be the edge of a centered picture.
  const double w_px = sprite->texture()->width() * 0.7;
  const double h_px = sprite->texture()->height() * 0.7;
  const Vector2 c{982.72, 527.6};
  EXPECT_TRUE(w.visuals.try_handle_aquarium_side_decor_screen_press(c + Vector2{0.61 * w_px, 0.67 * h_px}));
  w.visuals.clear_aquarium_side_decor_selection();
  EXPECT_TRUE(w.visuals.try_handle_aquarium_side_decor_screen_press(c + Vector2{-0.61 * w_px, -0.59 * h_px}));
  w.visuals.clear_aquarium_side_decor_selection();
  // The hits above and these two misses bracket the edges: the right one lies between 0.61 and
  // 0.64 of the width, the lower one between 0.67 and 0.70 of the height.
  EXPECT_FALSE(w.visuals.try_handle_aquarium_side_decor_screen_press(c + Vector2{0.64 * w_px, 0}));
  EXPECT_FALSE(w.visuals.try_handle_aquarium_side_decor_screen_press(c + Vector2{0, 0.7 * h_px}));
  // The hit box is at least 160 screen pixels.
  auto* area = view->get_node_as<Control>("ClickArea");
  ASSERT_NE(area, nullptr);
  // The area's size is in the pot's own units, so 160 screen pixels need at least 160 / 0.7 =
  // 228.6 of them.
  EXPECT_GE(area->size().x * 0.7, 160.0 - 1e-6);
}

}  // namespace
}  // namespace aq::views_test
