/*
 * Checks how fish, plants and rare guests in a stored aquarium record become views on screen.
 * Static helpers are tested by number first: scales, start positions and plant order. The later
 * tests open a ViewsWorld, edit the record from slot(), refresh, and compare the views with what
 * was written back to the record. A fish view is looked up by its uid and lasts while that uid
 * stays in the list, so several tests copy a list, change it, store it and refresh. The last ones
 * feed malformed records and run without a renderer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "aquarium/views/views_test_host.hpp"
#include "state/state_test_support.hpp"

namespace aq::views_test {
namespace {

constexpr double EPS = 1e-6;

// Reads the whole file so that the save can be compared before and after; a file that can't be
// opened gives an empty string.
std::string read_text(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Record fields_with(const char* key, Record list) {
  Record r = Record::object();
  r[key] = std::move(list);
  return r;
}

TEST(ResidentVisuals, FishScaleIsTheCupSizeOnScreenInEveryType) {
  EXPECT_NEAR(AquariumSceneVisuals::fish_local_scale("adult", "kotfish", "cup"), 0.6, EPS);
  // The pivot magnifies a cup by 0.72 and a jar3l by 1.36, so the jar's local scale is multiplied
  // by 0.72 / 1.36. On screen both give the same size: 0.6 * 0.72 = 0.432 and 0.3176 * 1.36 =
  // 0.432.
  EXPECT_NEAR(AquariumSceneVisuals::fish_local_scale("adult", "kotfish", "jar3l"), 0.6 * 0.72 / 1.36, EPS);
  EXPECT_NEAR(AquariumSceneVisuals::fish_local_scale("fry", "kotfish", "cup"), 0.4, EPS);
  EXPECT_NEAR(AquariumSceneVisuals::fish_local_scale("dead", "fish_04_puddle_pancake", "cup"), 0.6 * 1.05, EPS);
  // An unknown species gets factor 1, where fish_04_puddle_pancake gets 1.05.
  EXPECT_NEAR(AquariumSceneVisuals::fish_local_scale("adult", "no_such_fish", "cup"), 0.6, EPS);
  EXPECT_NEAR(AquariumSceneVisuals::rare_fish_local_scale(0.8, "cup"), 0.48, EPS);
  EXPECT_NEAR(AquariumSceneVisuals::rare_fish_local_scale(0.8, "jar3l"), 0.48 * 0.72 / 1.36, EPS);
  for (const auto& [stage, id] : std::vector<std::pair<std::string, int>>{
           {"fry", FishView::STATE_FRY}, {"adult", FishView::STATE_ADULT}, {"weak", FishView::STATE_WEAK},
           {"dead", FishView::STATE_DEAD}, {"zombie", FishView::STATE_ADULT}}) {
    EXPECT_EQ(AquariumSceneVisuals::view_state_of(stage), id) << stage;
  }
}

TEST(ResidentVisuals, StartPositionsFromTheRecord) {
  ViewsWorld w;
  w.visuals.apply_current_aquarium("jar3l");
  const auto jar = w.visuals.get_current_swim_polygon();
  Record fish = Record::object();
  rec::set_vector2(fish, "position_norm", {0.5, 0.5});
  // The jar's box runs from -132 to 132 and from -124 to 200, so 0.5 gives x 0 and y -124 + 324 *
  // 0.5 = 38.
  EXPECT_EQ(w.visuals.resolve_fish_position(fish, jar), (Vector2{0, 38}));
  rec::set_vector2(fish, "position_norm", {1.4, -0.2});
  EXPECT_TRUE(views::inside(jar, w.visuals.resolve_fish_position(fish, jar)));  // corner outside: random inside
  fish["position_norm"] = "left";
  EXPECT_TRUE(views::inside(jar, w.visuals.resolve_fish_position(fish, jar)));
  // A dead fish starts under the surface: x of ratio 0.12 for a norm x of 0.02, first try inside.
  fish["state"] = "dead";
  rec::set_vector2(fish, "position_norm", {0.02, 0.9});
  const Vector2 dead = w.visuals.resolve_fish_position(fish, jar);
  EXPECT_NEAR(dead.x, -132 + 264 * 0.12, EPS);
  // The height ignores the stored 0.9: -107.8 is -124 + 324 * 0.05, just below the top of the box.
  EXPECT_NEAR(dead.y, -107.8, EPS);
  // A rare guest always starts at the same inside point.
  const Vector2 guest = w.visuals.resolve_rare_fish_position("rare_rare_guest_uncle_bulb", jar);
  EXPECT_EQ(guest, w.visuals.resolve_rare_fish_position("rare_rare_guest_uncle_bulb", jar));
  // The bounds are box ratios, x from 0.30 to 0.66 and y from 0.34 to 0.67; for example -132 + 264
  // * 0.30 = -52.8. EPS allows for rounding at the edges.
  EXPECT_GE(guest.x, -52.8 - EPS);
  EXPECT_LE(guest.x, 42.24 + EPS);
  EXPECT_GE(guest.y, -13.84 - EPS);
  EXPECT_LE(guest.y, 93.08 + EPS);
  // Fewer than three points: the origin everywhere.
  EXPECT_EQ(w.visuals.resolve_fish_position(fish, {}), (Vector2{}));
  EXPECT_EQ(AquariumSceneVisuals::resolve_plant_position(fish, {{0, 0}, {1, 1}}), (Vector2{}));
}

TEST(ResidentVisuals, PlantDepthScoresAndLift) {
  struct Case {
    Vector2 norm;
    int score;
  };
  // The seven scores fit 1000 * y + 80 - 160 * |x - 0.5|, rounded. For (0.43, 0.91) that is 910 +
  // 80 - 11.2 = 978.8, so 979. Height weighs most and nearness to the middle adds at most 80, so
  // plants at one height and equally far from the middle tie.
  for (const Case& c : {Case{{0.28, 0.89}, 935}, Case{{0.72, 0.89}, 935}, Case{{0.5, 0.86}, 940},
                        Case{{0.43, 0.91}, 979}, Case{{0.58, 0.91}, 977}, Case{{0.0, 0.0}, 0},
                        Case{{0.5, 1.0}, 1080}}) {
    Record plant = Record::object();
    rec::set_vector2(plant, "position_norm", c.norm);
    EXPECT_EQ(AquariumSceneVisuals::plant_depth_score(plant), c.score) << c.norm.x << "," << c.norm.y;
  }
  // A plant below the jar's narrow bottom corners is lifted in steps of 0.04 of the box height.
  const auto jar = AquariumSceneVisuals::swim_polygon_of("jar3l");
  Record corner = Record::object();
  rec::set_vector2(corner, "position_norm", {0.05, 0.99});
  const Vector2 lifted = AquariumSceneVisuals::resolve_plant_position(corner, jar);
  EXPECT_TRUE(views::inside(jar, lifted));
  EXPECT_NEAR(lifted.x, -132 + 264 * 0.05, EPS);
  // Only y changes while lifting; each step is 324 * 0.04 = 12.96 units up from the start at
  // 196.76.
  EXPECT_LT(lifted.y, -124 + 324 * 0.99);
  // Nowhere inside within seven steps: the normalized point (0.5, 0.88).
  rec::set_vector2(corner, "position_norm", {0.0, 0.05});
  // From -107.8 each step goes further up along the box's left edge, so the search fails and the
  // plant lands at (0, -124 + 324 * 0.88) = (0, 161.12).
  EXPECT_EQ(AquariumSceneVisuals::resolve_plant_position(corner, jar),
            views::point_from_norm(jar, {0.5, 0.88}));
}

TEST(ResidentVisuals, PlantsDrawInDepthOrderAndFollowTheirRecords) {
  ViewsWorld w;
  Record plants = Record::array();
  const std::vector<Vector2> spots = {{0.5, 0.86}, {0.28, 0.89}, {0.58, 0.91}, {0.72, 0.89}, {0.43, 0.91}};
  for (const Vector2& spot : spots) plants.push_back(w.make_plant("basic_bush", spot, 100));
  w.open("jar3l", fields_with("plants", plants));
  std::vector<std::string> order;
  for (const auto& child : w.nodes.plants->children()) order.push_back(child->name());
  // Views are named after the stored uid, so the child order can be written as indexes into the
  // record's list.
  auto uid = [&](size_t i) { return "Plant_" + rec::get_string(w.slot()["plants"][i], "plant_uid"); };
  // Scores 940, 935, 977, 935, 979: the two 935s keep their list order.
  EXPECT_EQ(order, (std::vector<std::string>{uid(1), uid(3), uid(0), uid(2), uid(4)}));
  // Stage fields came back into the stored record.
  for (const Record& plant : w.slot()["plants"]) EXPECT_TRUE(rec::has(plant, "stage_progress"));
  // A sold plant loses its view.
  Record fewer = w.slot()["plants"];
  fewer.erase(0);
  w.slot()["plants"] = fewer;
  w.full_refresh();
  w.run_frames(1);
  EXPECT_EQ(w.nodes.plants->child_count(), 4u);
}

TEST(ResidentVisuals, FishViewsAreMadeOncePerIdAndFreedWhenTheFishLeaves) {
  ViewsWorld w;
  Record fish = Record::array({w.make_fish("kotfish", "male", "kot_green", 3.0),
                               w.make_fish("fish_02_spoon_tail", "female", "kot_sky_soft", 0.05)});
  w.open("cup", fields_with("fish", fish));
  const std::string a = rec::get_string(w.slot()["fish"][0], "fish_uid");
  const std::string b = rec::get_string(w.slot()["fish"][1], "fish_uid");
  FishView* first = w.visuals.fish_view(a);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(w.visuals.fish_view(b)->fish_state(), FishView::STATE_FRY);
  EXPECT_NEAR(w.visuals.fish_view(b)->scale().x, 0.4 * 0.95, EPS);
  // The fish swims away from its start, so a refresh that placed it again by position_norm would
  // show as a changed position.
  w.run_seconds(2);
  const Vector2 swum = first->position();
  w.full_refresh();
  EXPECT_EQ(w.visuals.fish_view(a), first);
  EXPECT_EQ(first->position(), swum);  // the renderer never moves a view it made
  // The derived fields are written back.
  for (const Record& stored : w.slot()["fish"]) {
    for (const char* key : {"state", "age_label", "sell_price_preview", "sell_hint"}) {
      EXPECT_TRUE(rec::has(stored, key)) << key;
    }
  }
  Record left = w.slot()["fish"];
  left.erase(1);
  w.slot()["fish"] = left;
  w.full_refresh();
  EXPECT_EQ(w.visuals.fish_view(b), nullptr);
  EXPECT_NE(w.visuals.fish_view(a), nullptr);
  // A paused renderer makes new views paused.
  w.visuals.set_platform_visual_paused(true);
  Record more = w.slot()["fish"];
  more.push_back(w.make_fish("kotfish", "female", "kot_green", 3.0));
  w.slot()["fish"] = more;
  w.full_refresh();
  const std::string c = rec::get_string(w.slot()["fish"][1], "fish_uid");
  ASSERT_NE(w.visuals.fish_view(c), nullptr);
  EXPECT_TRUE(w.visuals.fish_view(c)->is_platform_visual_paused());
  EXPECT_TRUE(w.visuals.fish_view(a)->is_platform_visual_paused());
}

TEST(ResidentVisuals, FishThatDiesBetweenRefreshesFloatsInItsView) {
  ViewsWorld w;
  w.open("cup", fields_with("fish", Record::array({w.make_fish("fish_02_spoon_tail", "male", "kot_sky_soft", 3.0)})));
  const std::string uid = rec::get_string(w.slot()["fish"][0], "fish_uid");
  FishView* view = w.visuals.fish_view(uid);
  // 200 hours pass with no frame run, so the death is first noticed by the refresh; the same view
  // must switch its state instead of being replaced.
  w.clock.advance(200 * 3600);  // past the species' life
  w.full_refresh();
  EXPECT_EQ(w.visuals.fish_view(uid), view);
  EXPECT_EQ(view->fish_state(), FishView::STATE_DEAD);
  EXPECT_EQ(rec::get_string(w.slot()["fish"][0], "state"), "dead");
}

TEST(ResidentVisuals, RareGuestsAreAdultUntintedAndLeaveWithTheirEntry) {
  ViewsWorld w;
  w.open("jar3l");
  Record guest = Record::object();
  guest["fish_uid"] = "rare_rare_guest_uncle_bulb";
  guest["asset_dir"] = "assets/rare_fish/rare_guest_uncle_bulb/";
  guest["visual_scale"] = 0.8;
  // The second entry is an empty record without a uid. It is skipped, which the count of one view
  // below confirms; that count also shows that guests are part of all_fish_views().
  w.visuals.refresh_rare_fish_views({guest, Record::object()}, "jar3l");
  FishView* view = w.visuals.rare_fish_view("rare_rare_guest_uncle_bulb");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->fish_state(), FishView::STATE_ADULT);
  EXPECT_EQ(view->hunger_mode(), FishView::HUNGER_MODE_NORMAL);
  // The guest's own scale 0.8 times the adult 0.6 gives 0.48; the jar correction used for ordinary
  // fish then makes it about 0.254.
  EXPECT_NEAR(view->scale().x, 0.48 * 0.72 / 1.36, EPS);
  EXPECT_NE(view->top().texture(), nullptr);
  EXPECT_EQ(w.visuals.all_fish_views().size(), 1u);
  w.visuals.refresh_rare_fish_views({}, "jar3l");
  EXPECT_EQ(w.visuals.rare_fish_view("rare_rare_guest_uncle_bulb"), nullptr);
}

// Each refresh re-reads the stored record and replaces only its own list.
TEST(ResidentVisuals, WriteBackKeepsTheOtherList) {
  ViewsWorld w;
  Record fields = Record::object();
  fields["fish"] = Record::array({w.make_fish("kotfish", "male", "kot_green", 3.0)});
  fields["plants"] = Record::array({w.make_plant("basic_bush", {0.36, 0.88}, 100)});
  w.open("cup", fields);
  const Record stale = w.slot();  // read before the changes below
  // Compared again at the end, so a change to the file by one of the four refreshes would show.
  const std::string saved_before = read_text(w.folder.file("aquarium_save_v1.json"));
  // A plant is added and refreshed; then a fish refresh runs with the record read earlier.
  Record plants = w.slot()["plants"];
  plants.push_back(w.make_plant("lazy_grass", {0.64, 0.88}, 50));
  Record with_plant = w.slot();
  with_plant["plants"] = plants;
  w.visuals.refresh_plant_views(with_plant, ViewsWorld::SLOT, "cup");
  ASSERT_EQ(w.slot()["plants"].size(), 2u);
  // The older record still lists one plant. A refresh that stored the whole record it was given
  // would lose the plant added above; it may write only the fish list.
  w.visuals.refresh_fish_views(stale, ViewsWorld::SLOT, "cup");
  EXPECT_EQ(w.slot()["plants"].size(), 2u);
  // And the other way round: a fish added, then a plant refresh from the older record.
  Record with_fish = w.slot();
  Record fish = with_fish["fish"];
  fish.push_back(w.make_fish("kotfish", "female", "kot_green", 3.0));
  with_fish["fish"] = fish;
  w.visuals.refresh_fish_views(with_fish, ViewsWorld::SLOT, "cup");
  ASSERT_EQ(w.slot()["fish"].size(), 2u);
  // The older record holds one fish and one plant, so the stored plants shrink from 2 to 1 while
  // the two fish stay.
  w.visuals.refresh_plant_views(stale, ViewsWorld::SLOT, "cup");
  EXPECT_EQ(w.slot()["fish"].size(), 2u);
  EXPECT_EQ(w.slot()["plants"].size(), 1u);  // the plant refresh writes the list it was given
  // Nothing is saved by a refresh.
  EXPECT_EQ(read_text(w.folder.file("aquarium_save_v1.json")), saved_before);
}

TEST(ResidentVisuals, OddRecordsStillDrawPlayAndKeepTheirEntries) {
  ViewsWorld w;
  testing_support::LogCapture log;
  Record odd_fish = w.make_fish("kotfish", "male", "kot_green", 3.0);
  odd_fish["species_id"] = "space_whale";
  odd_fish["color_id"] = "ultraviolet";
  Record nan_fish = w.make_fish("fish_05_bubble_loach", "female", "kot_coral_soft", 3.0);
  nan_fish["position_norm"] = "here";
  Record far_fish = w.make_fish("fish_04_puddle_pancake", "male", "kot_sand_soft", 3.0, {9.0, -4.0});
  Record fish = Record::array({odd_fish, nan_fish, far_fish});
  // The 3 odd fish and 17 ordinary ones make 20, more than the cup holds. The surplus only causes
  // a warning: no entry is dropped, and each fish gets a view.
  for (int i = 0; i < 17; ++i) fish.push_back(w.make_fish("kotfish", i % 2 ? "male" : "female", "kot_green", 3.0));
  Record plants = Record::array({w.make_plant("glowing_kelp", {0.5, 0.88}, 100)});
  plants[0]["position_norm"] = Record::array({"x", "y"});
  Record fields = Record::object();
  fields["fish"] = fish;
  fields["plants"] = plants;
  fields["water_state"] = "muddy";
  w.open("cup", fields);
  EXPECT_EQ(w.slot()["fish"].size(), 20u);
  EXPECT_EQ(w.visuals.all_fish_views().size(), 20u);
  EXPECT_EQ(w.slot()["plants"].size(), 1u);
  EXPECT_EQ(rec::get_string(w.slot()["plants"][0], "plant_id"), "glowing_kelp");
  EXPECT_TRUE(log.warned("more fish than the aquarium holds") || log.warned("More fish than the aquarium holds"));
  w.run_seconds(30);
  // After 30 s a bad start position must not have turned into a NaN or thrown a fish far out; 260
  // local units from the middle is the limit.
  const auto cup = w.visuals.get_current_swim_polygon();
  for (FishView* view : w.visuals.all_fish_views()) {
    EXPECT_TRUE(views::is_finite(view->position()));
    EXPECT_LT(views::distance(view->position(), views::polygon_center(cup)), 260.0);
  }
  // A second refresh warns nothing new.
  const size_t warnings = log.warnings.size();
  w.full_refresh();
  EXPECT_EQ(log.warnings.size(), warnings);
}


// Without a single picture the aquarium still plays: fish swim unseen, the equipment shows its
// placeholder shapes, bubbles rise, dirt is drawn and a frame draws.
TEST(ResidentVisuals, WithoutAnyPictureEverythingStillPlays) {
  ViewsWorld w;
  // The renderer is gone before open(), so the views are built with no picture to load. It comes
  // back after the run so that draw() and pixel() can work; the views already made keep their
  // empty textures.
  w.h.tree().set_renderer(nullptr);
  w.open("jar3l", w.full_fields("jar3l", 20.0));
  w.run_seconds(5);
  w.h.tree().set_renderer(&w.h.renderer());
  EXPECT_EQ(w.visuals.all_fish_views().size(), 10u);
  for (FishView* view : w.visuals.all_fish_views()) {
    EXPECT_EQ(view->top().texture(), nullptr);
    EXPECT_TRUE(views::is_finite(view->position()));
  }
  for (const char* id : {"filter_small_02", "lamp_basic", "aerator_basic"}) {
    ASSERT_NE(w.visuals.equipment_view(id), nullptr) << id;
    EXPECT_NE(w.visuals.equipment_view(id)->find_child("Placeholder"), nullptr) << id;
  }
  int rising = 0;
  for (const auto& bubble : w.visuals.bubbles()) rising += bubble.active ? 1 : 0;
  EXPECT_GT(rising, 0);
  EXPECT_FALSE(w.nodes.cleaning->spots().empty());
  w.h.draw({0, 0, 0, 1});
  const Vector2 aerator = w.visuals.equipment_view("aerator_basic")->global_position();
  // The frame was cleared to black, so a color sum above 0 at the aerator's position means
  // something was drawn there.
  const SDL_Color px = w.h.pixel(static_cast<int>(aerator.x), static_cast<int>(aerator.y));
  EXPECT_GT(px.r + px.g + px.b, 0);  // the placeholder shape is drawn
}

}  // namespace
}  // namespace aq::views_test
