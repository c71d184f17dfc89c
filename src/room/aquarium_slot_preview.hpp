#pragma once
// A self-contained aquarium miniature: a type's art with a place's ground, up to four stick
// plants and up to twelve fish, fitted into a box its owner gives. Empty and hidden until the
// owner calls render_slot.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "engine/core/node2d.hpp"
#include "engine/core/rect2.hpp"

namespace aq {

class AquariumSlotPreview : public Node2D {
public:
  static constexpr int MAX_VISIBLE_FISH = 12;
  static constexpr int MAX_VISIBLE_PLANTS = 4;
  static constexpr double PREVIEW_WATER_ALPHA_FALLBACK = 0.55;
  static constexpr double FISH_SCREEN_SCALE_REFERENCE_AQUARIUM_SCALE = 0.72;

  explicit AquariumSlotPreview(std::string name = "AquariumSlotPreview");

  void ready() override;

  void render_slot(const std::string& aquarium_id, const Record& slot_data, Vector2 slot_size, double preview_scale,
                   double preview_offset_y, double preview_margin);
  void set_empty();
  void set_platform_visual_paused(bool paused);

  // The swim polygon's bounding box, at least 1 x 1.
  static Rect2 bounding_box(const std::vector<Vector2>& polygon);
  // Which entries of a list of n fish are drawn, in order.
  static std::vector<int> visible_fish_indices(int n);
  // Where the i-th of n stick plants stands in the box.
  static Vector2 plant_position(const Rect2& box, int i, int n);
  static double fish_stage_scale(const std::string& stage);
  static bool polygon_has_point(const std::vector<Vector2>& polygon, Vector2 p);

private:
  void ensure_children();
  void set_image(const char* name, const std::string& path);
  void draw_plants(const Record& slot_data, const Rect2& box);
  void draw_fish(const Record& slot_data, const Record& type, const std::vector<Vector2>& polygon, const Rect2& box);
};

}  // namespace aq
