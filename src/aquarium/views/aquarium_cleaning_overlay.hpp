#pragma once
// The sponge of the aquarium screen: dirt spots on the glass whose number and size follow the
// water value, and, during a cleaning run, a sponge at the pointer that scrubs them away while
// the water value rises with the share of dirt removed, to 100 when the glass is clean.
//
// A child of the aquarium pivot, working in the pivot's units; only the sponge picture is in
// screen pixels, on its own layer. It never writes game state: it reports values by signals.
// Reported values are whole numbers rounded up and never below the value the run started
// from, so the value the screen stores is never dirtier than the dirt the tool keeps.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "aquarium/views/swim_geometry.hpp"
#include "base/random_source.hpp"
#include "engine/core/node2d.hpp"

namespace aq {

class CanvasLayer;
class Sprite;
class Texture;
struct InputEvent;

class AquariumCleaningOverlay : public Node2D {
public:
  static constexpr double CLEAN_WATER_DONE_EPSILON = 0.5;
  static constexpr double FINISH_WATER_VALUE = 99.4;

  struct DirtSpot {
    Vector2 position;
    double radius = 0.0;
    double alpha = 0.0;
    int color_kind = 0;
  };

  // Settings a layout may change.
  std::shared_ptr<Texture> sponge_texture;
  bool debug_show_clean_area = false;
  double clean_area_expand = 0.1;
  double clean_area_padding_px = 18.0;
  double sponge_radius = 46.0;
  double clean_power_per_second = 1.8;
  double sponge_visual_scale = 0.34;
  double touch_sponge_scale_mult = 1.35;
  Vector2 touch_sponge_offset{34.0, -42.0};
  double clean_threshold = 99.5;
  double clean_ticks_per_second = 20.0;
  double progress_emit_interval = 0.1;
  bool hide_mouse_cursor_during_cleaning = true;
  int cursor_canvas_layer = 100;

  Signal<double> cleaning_progress_changed;
  Signal<double> cleaning_finished;
  Signal<std::string> cleaning_cancelled;

  explicit AquariumCleaningOverlay(std::string name = "CleaningOverlay");

  void sync_dirt(const views::Polygon2& swim_polygon, double water_value, bool force_regenerate = false);
  bool start_cleaning(const views::Polygon2& swim_polygon, double water_value);
  void stop_cleaning(bool emit_cancelled = false, const std::string& reason = "manual");
  bool is_cleaning_active() const { return active_; }

  // The dirty bucket of a water value: 0 above 92, 12 at 0.
  static int dirty_bucket(double water_value);
  static double dirt_ratio(double water_value);
  // The whole number a run reports for a value: rounded up, at most 100.
  static double reported_value(double water_value);
  double clean_enough_value() const;

  // Read-outs.
  const std::vector<DirtSpot>& spots() const { return spots_; }
  double dirt_amount() const;
  double current_water_value() const { return current_water_; }
  int last_dirty_bucket() const { return last_bucket_; }
  const views::Polygon2& clean_polygon() const { return clean_polygon_; }
  bool is_inside_clean_area(Vector2 local) const { return views::inside(clean_polygon_, local); }
  bool is_dragging() const { return dragging_; }
  Sprite& sponge() const { return *sponge_; }
  void seed_random(uint64_t seed) { random_.seed(seed); }

  // One scrub at a local point with a time step (the per-frame update calls it at its rate).
  void scrub_at(Vector2 local, double step);

  void process(double dt) override;
  void draw(Renderer& renderer, const DrawState& state) override;
  void ready() override;
  void on_exit_tree() override;

private:
  void build_clean_polygon(const views::Polygon2& swim_polygon);
  std::string polygon_signature() const;
  Vector2 random_clean_point();
  void clear_spots();
  void generate_spots(double water_value);
  void add_growth_spots(int bucket_rise, double water_value);
  void add_cluster(Vector2 center, int count, double spread_x, double spread_y, double ratio);
  void add_spot(Vector2 position, bool clustered, double ratio);
  void recompute_water_value();
  void finish_cleaning();
  void end_run();
  void place_sponge();
  void read_mouse();
  void handle_input(InputEvent& event);
  void set_pointer(Vector2 screen);
  void set_system_pointer_visible(bool visible);

  views::Polygon2 clean_polygon_;
  std::vector<DirtSpot> spots_;
  bool active_ = false;
  bool dragging_ = false;
  bool using_touch_ = false;
  Vector2 pointer_screen_;
  Vector2 pointer_local_;
  double tick_accumulator_ = 0.0;
  double emit_accumulator_ = 0.0;
  double start_water_ = 100.0;
  double current_water_ = 100.0;
  double initial_dirt_ = 0.0;
  double last_emitted_ = 100.0;
  int last_bucket_ = -1;
  std::string last_signature_;
  std::optional<Vector2> last_sound_position_;
  SeededRandom random_;
  CanvasLayer* cursor_layer_ = nullptr;
  Sprite* sponge_ = nullptr;
};

}  // namespace aq
