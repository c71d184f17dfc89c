#pragma once
// The aquarium views' test host: a game state on a fixed clock in a temporary folder, the
// headless harness, and a small screen holding the aquarium pivot with its layers, the cleaning
// tool and the feeding tool, wired to one AquariumSceneVisuals as the aquarium screen will.

#include <memory>
#include <string>
#include <vector>

#include "aquarium/views/aquarium_cleaning_overlay.hpp"
#include "aquarium/views/aquarium_feeding_overlay.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/fish_view.hpp"
#include "aquarium/views/plant_view.hpp"
#include "engine/core/node2d.hpp"
#include "engine/draw/line.hpp"
#include "engine/draw/sprite.hpp"
#include "state/game_state.hpp"
#include "support/game_screen_host.hpp"

namespace aq::views_test {

struct HostNodes {
  Node2D* pivot = nullptr;
  Sprite* back = nullptr;
  Sprite* ground = nullptr;
  Node2D* plants = nullptr;
  Node2D* fish = nullptr;
  Node2D* effects = nullptr;
  Sprite* water = nullptr;
  Sprite* front = nullptr;
  Line* swim_outline = nullptr;
  AquariumCleaningOverlay* cleaning = nullptr;
  AquariumFeedingOverlay* feeding = nullptr;
};

struct ViewsWorld : test::GameScreenHost {
  static constexpr int64_t SLOT = 0;

  SeededRandom game_random{7};
  SeededRandom visuals_random{11};
  HostNodes nodes;
  AquariumSceneVisuals visuals;
  std::string aquarium_type;

  ViewsWorld();
  ~ViewsWorld();

  // Puts an aquarium of the type on place 0 with the given record fields and enters it as the
  // screen does: type applied, equipment and decor, water, dirt forced, then a full refresh.
  void open(const std::string& type, const Record& fields = Record::object());
  void full_refresh();
  SlotRecord& slot() { return state->get_slot_data(SLOT); }
  RuleContext rules() { return state->rule_context(); }

  // Residents made by the life rules: a fish of an age in hours, a plant at a stage.
  Record make_fish(const std::string& species, const std::string& sex, const std::string& color, double age_hours,
                   Vector2 norm = {0.5, 0.5});
  Record make_plant(const std::string& plant_id, Vector2 norm, double age_seconds);
  // A full place of the type: its limit of fish of every species and sex, its limit of plants,
  // for jar3l all equipment and the side pot, and the water at the given value.
  Record full_fields(const std::string& type, double water);

  // Runs frames of the fixed step, handing the feeding tool's food points to the fish as the
  // screen does and stepping the bubbles.
  void run_frames(int frames);
  void run_seconds(double seconds) { run_frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // The feeding water as the screen hands it to the bottle: the swim area on screen, grown.
  std::vector<Vector2> screen_feed_polygon() const;
  // The feeding tool's food points handed to every fish view as the screen does.
  void hand_food_points(const std::vector<Vector2>& screen_points);

private:
  std::vector<Vector2> last_food_;
  bool food_wired_ = false;
};

}  // namespace aq::views_test
