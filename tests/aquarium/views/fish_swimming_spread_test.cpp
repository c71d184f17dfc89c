#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/fish_view.hpp"
#include "base/random_source.hpp"

namespace aq::views_test {
namespace {

constexpr double STEP = 1.0 / 60.0;
constexpr int FRAMES_PER_SAMPLE = 15;

// Three shop fish swimming in a cup with a full belly, started where new shop fish start,
// sampled four times a second.
std::vector<std::vector<Vector2>> swim_three_in_a_cup(double seconds) {
  const views::Polygon2 cup = AquariumSceneVisuals::swim_polygon_of("cup");
  SeededRandom random{2027};
  std::vector<std::unique_ptr<FishView>> views;
  for (int i = 0; i < 3; ++i) {
    auto view = std::make_unique<FishView>();
    view->set_position(views::point_from_norm(cup, {random.randf_range(0.28, 0.72), random.randf_range(0.3, 0.78)}));
    view->setup("assets/fish/test_fish/", FishView::STATE_ADULT, cup, {1, 1, 1, 1},
                "1798675200_" + std::to_string(random.randi()), 100.0, i == 0 ? "male" : "female");
    views.push_back(std::move(view));
  }
  std::vector<std::vector<Vector2>> tracks(views.size());
  const int frames = static_cast<int>(seconds * 60.0);
  for (int frame = 1; frame <= frames; ++frame) {
    for (auto& view : views) view->process(STEP);
    if (frame % FRAMES_PER_SAMPLE != 0) continue;
    for (size_t i = 0; i < views.size(); ++i) tracks[i].push_back(views[i]->position());
  }
  return tracks;
}

// Mean distance between two tracks, the second read `shift` samples later.
double mean_distance(const std::vector<Vector2>& a, const std::vector<Vector2>& b, size_t shift) {
  double sum = 0.0;
  size_t n = 0;
  for (size_t i = 0; i + shift < a.size(); ++i, ++n) sum += views::distance(a[i], b[i + shift]);
  return n == 0 ? 0.0 : sum / static_cast<double>(n);
}

// Without a spacing rule each fish chases its own random targets: over minutes every fish roams
// the whole cup, and where one fish is says nothing of where another is.
TEST(FishSwimmingSpread, each_fish_roams_the_whole_cup_on_its_own_course) {
  const std::vector<std::vector<Vector2>> tracks = swim_three_in_a_cup(300.0);
  const views::Box box = views::bounding_box(AquariumSceneVisuals::swim_polygon_of("cup"));
  for (size_t i = 0; i < tracks.size(); ++i) {
    SCOPED_TRACE(i);
    double left = box.max_x, right = box.min_x, top = box.max_y, bottom = box.min_y;
    for (const Vector2& p : tracks[i]) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    EXPECT_GE(right - left, 0.6 * box.width());
    EXPECT_GE(bottom - top, 0.6 * box.height());
  }
  // Fish that moved together would stand nearer at the same moment than a minute apart.
  constexpr size_t MINUTE = 60 * 60 / FRAMES_PER_SAMPLE;
  for (size_t a = 0; a < tracks.size(); ++a) {
    for (size_t b = a + 1; b < tracks.size(); ++b) {
      SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
      const double together = mean_distance(tracks[a], tracks[b], 0);
      const double apart = mean_distance(tracks[a], tracks[b], MINUTE);
      EXPECT_GT(together, 0.8 * apart);
    }
  }
}

}  // namespace
}  // namespace aq::views_test
