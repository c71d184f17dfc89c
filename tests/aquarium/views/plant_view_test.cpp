#include "aquarium/views/plant_view.hpp"

#include <gtest/gtest.h>

#include "aquarium/views/views_test_host.hpp"
#include "engine/draw/texture.hpp"

namespace aq::views_test {
namespace {

Record plant_at(const std::string& id, int64_t stage, double progress, bool flip = false) {
  Record plant = Record::object();
  plant["plant_uid"] = "plant_test";
  plant["plant_id"] = id;
  plant["created_unix"] = ViewsWorld::START_UNIX;
  plant["stage_index"] = stage;
  plant["stage_progress"] = progress;
  plant["flip_h"] = flip;
  return plant;
}

TEST(PlantView, RestScaleByStageProgressAndZoom) {
  struct Case {
    int64_t stage;
    double progress;
    const char* type;
    double scale;
  };
  for (const Case& c : {Case{0, 0.0, "cup", 0.36}, Case{0, 1.0, "cup", 0.395}, Case{1, 0.5, "cup", 0.4975},
                        Case{1, 0.5, "jar3l", 0.4975 * 0.72 / 1.36}, Case{2, 1.0, "cup", 0.595},
                        Case{7, 1.0, "cup", 0.595}, Case{-3, -1.0, "cup", 0.36}, Case{1, 0.5, "bathtub", 0.4975 * 0.72}}) {
    EXPECT_NEAR(PlantView::visual_scale(c.stage, c.progress, c.type), c.scale, 1e-9) << c.stage << " " << c.type;
  }
  // Smoothstep within a stage: a quarter of the way gives 0.15625 of the bonus.
  EXPECT_NEAR(PlantView::visual_scale(0, 0.25, "cup"), 0.36 + 0.035 * 0.15625, 1e-12);
}

TEST(PlantView, StandsOnItsBaseMirroredAndPulsesOnAStageChange) {
  ViewsWorld w;
  auto& view = w.nodes.plants->add<PlantView>("Plant_test");
  view.setup(plant_at("basic_bush", 0, 0.2, true), "cup");
  ASSERT_NE(view.picture().texture(), nullptr);
  const auto first = view.picture().texture();
  EXPECT_TRUE(view.picture().flip_h());
  EXPECT_FALSE(view.is_pulsing());
  EXPECT_NEAR(view.scale().x, PlantView::visual_scale(0, 0.2, "cup"), 1e-12);
  // Same stage: no pulse, the plant only grows a little.
  view.refresh_stage(plant_at("basic_bush", 0, 0.8, true), "cup");
  EXPECT_FALSE(view.is_pulsing());
  EXPECT_NEAR(view.scale().x, PlantView::visual_scale(0, 0.8, "cup"), 1e-12);
  // Next stage: squash first, the picture swaps 0.1 s in, then it settles on the new rest scale.
  view.refresh_stage(plant_at("basic_bush", 1, 0.0, true), "cup");
  EXPECT_TRUE(view.is_pulsing());
  EXPECT_EQ(view.stage_index(), 1);
  w.run_frames(4);
  EXPECT_EQ(view.picture().texture(), first);
  EXPECT_LT(view.scale().x, PlantView::visual_scale(1, 0.0, "cup"));
  w.run_frames(4);
  EXPECT_NE(view.picture().texture(), first);
  w.run_seconds(0.4);
  EXPECT_FALSE(view.is_pulsing());
  EXPECT_NEAR(view.scale().x, PlantView::visual_scale(1, 0.0, "cup"), 1e-12);
  // The picture's bottom centre sits on the view's origin.
  const double width = view.picture().texture()->width();
  const double height = view.picture().texture()->height();
  EXPECT_EQ(view.picture().local_rect().position, (Vector2{-width / 2, -height}));
}

TEST(PlantView, SpawnPopOvershootsAndAStageChangeCutsIt) {
  ViewsWorld w;
  auto& view = w.nodes.plants->add<PlantView>("Plant_test");
  view.setup(plant_at("lazy_grass", 0, 0.0), "jar3l");
  const double rest = view.base_scale();
  view.play_spawn_pulse();
  EXPECT_EQ(view.scale().x, 0.0);
  double biggest = 0.0;
  for (int i = 0; i < 14; ++i) {
    w.run_frames(1);
    biggest = std::max(biggest, view.scale().x);
  }
  EXPECT_GT(biggest, rest * 1.12);  // the back curve overshoots its target
  EXPECT_LT(biggest, rest * 1.3);
  view.refresh_stage(plant_at("lazy_grass", 2, 0.0), "jar3l");
  w.run_seconds(0.5);
  EXPECT_NEAR(view.scale().x, PlantView::visual_scale(2, 0.0, "jar3l"), 1e-12);
}

TEST(PlantView, UnknownPlantDrawsNothingAndStaysUsable) {
  ViewsWorld w;
  auto& view = w.nodes.plants->add<PlantView>("Plant_test");
  view.setup(plant_at("glowing_kelp", 0, 0.5), "cup");
  EXPECT_EQ(view.picture().texture(), nullptr);
  view.refresh_stage(plant_at("glowing_kelp", 1, 0.5), "cup");
  w.run_seconds(0.5);
  EXPECT_EQ(view.picture().texture(), nullptr);
  // The rules know no stages of an unknown plant and keep it at its first.
  EXPECT_EQ(view.stage_index(), 0);
  EXPECT_NEAR(view.scale().x, PlantView::visual_scale(0, 0.5, "cup"), 1e-12);
}

}  // namespace
}  // namespace aq::views_test
