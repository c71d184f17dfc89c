#include "aquarium/views/views_test_host.hpp"

#include "engine/core/scene_tree.hpp"
#include "engine/core/screen.hpp"
#include "engine/draw/renderer.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"

namespace aq::views_test {

ViewsWorld::ViewsWorld() {
  h.tree().set_services(&services);
  GameState::Setup setup;
  setup.clock = &clock;
  setup.random = &game_random;
  setup.data_folder = folder.path();
  state = std::make_shared<GameState>(setup);
  services.add(GameState::SERVICE_NAME, state);
  state->load_or_create();

  auto screen = std::make_unique<Screen>("AquariumViewsHost");
  auto& pivot = screen->add<Node2D>("AquariumPivot");
  nodes.pivot = &pivot;
  nodes.back = &pivot.add<Sprite>("Back");
  nodes.ground = &pivot.add<Sprite>("Ground");
  nodes.plants = &pivot.add<Node2D>("PlantsContainer");
  nodes.fish = &pivot.add<Node2D>("FishContainer");
  nodes.effects = &pivot.add<Node2D>("EffectsContainer");
  nodes.water = &pivot.add<Sprite>("Water");
  nodes.front = &pivot.add<Sprite>("Front");
  nodes.swim_outline = &pivot.add<Line>("SwimDebug");
  nodes.cleaning = &pivot.add<AquariumCleaningOverlay>("CleaningOverlay");
  auto& tools = screen->add<CanvasLayer>("Tools", 50);
  nodes.feeding = &tools.add<AquariumFeedingOverlay>("FeedingOverlay");
  nodes.feeding->set_touch_device(false);
  h.tree().set_scene(std::move(screen), "aquarium_views_host");
  h.step();
  Renderer& renderer = h.renderer();
  nodes.cleaning->sponge_texture = renderer.textures().get("assets/aquarium/sponge.png");
  nodes.cleaning->seed_random(3);
  nodes.feeding->feed_bottle_texture = renderer.textures().get("assets/aquarium/feed_bottle.png");
  nodes.feeding->seed_random(5);
  visuals.heart_texture = renderer.textures().get("assets/aquarium/heart.png");
  visuals.set_random_source(&visuals_random);
  visuals.setup(nodes.pivot, nodes.back, nodes.ground, nodes.plants, nodes.fish, nodes.effects, nodes.water,
                nodes.front, nodes.swim_outline, nodes.cleaning);
}

ViewsWorld::~ViewsWorld() {
  h.tree().shutdown();
  h.tree().set_services(nullptr);
}

void ViewsWorld::open(const std::string& type, const Record& fields) {
  aquarium_type = type;
  Record record = rec::deep_copy(slot());
  record["opened"] = true;
  record["aquarium_id"] = type;
  for (auto it = fields.begin(); it != fields.end(); ++it) record[it.key()] = it.value();
  state->set_slot_data(SLOT, record, false);
  state->current_slot_id = SLOT;
  state->current_aquarium_type = type;
  visuals.apply_current_aquarium(type);
  visuals.refresh_equipment_view(slot(), type);
  visuals.refresh_aquarium_side_decor_view(slot(), type);
  visuals.apply_water_visual_state(slot());
  visuals.sync_cleaning_overlay(slot(), true);
  full_refresh();
}

void ViewsWorld::full_refresh() {
  visuals.refresh_ground_view(slot(), aquarium_type);
  visuals.refresh_equipment_view(slot(), aquarium_type);
  visuals.refresh_aquarium_side_decor_view(slot(), aquarium_type);
  visuals.apply_water_visual_state(slot());
  visuals.sync_cleaning_overlay(slot());
  visuals.refresh_plant_views(slot(), SLOT, aquarium_type);
  visuals.refresh_fish_views(slot(), SLOT, aquarium_type);
  visuals.refresh_rare_fish_views(state->get_active_rare_fish_for_slot(SLOT), aquarium_type);
}

Record ViewsWorld::make_fish(const std::string& species, const std::string& sex, const std::string& color,
                             double age_hours, Vector2 norm) {
  Record fish = FishFactory::create_fish(rules(), species, sex, color);
  const int64_t created = START_UNIX - static_cast<int64_t>(age_hours * 3600.0);
  fish["created_unix"] = created;
  fish["born_unix"] = created;
  rec::set_vector2(fish, "position_norm", norm);
  return fish;
}

Record ViewsWorld::make_plant(const std::string& plant_id, Vector2 norm, double age_seconds) {
  Record plant = AquariumPlantRuntime::create_plant(plant_id, rules(), rec::from_vector2(norm));
  plant["created_unix"] = START_UNIX - static_cast<int64_t>(age_seconds);
  return plant;
}

Record ViewsWorld::full_fields(const std::string& type, double water) {
  const std::vector<std::string> species = {"kotfish", "fish_02_spoon_tail", "fish_03_mosquito_tail",
                                            "fish_04_puddle_pancake", "fish_05_bubble_loach"};
  const std::vector<std::string> colours = {"kot_green", "kot_sky_soft", "kot_berry_soft", "kot_sand_soft",
                                            "kot_coral_soft"};
  const size_t fish_count = type == "jar3l" ? 10 : 6;
  Record fish = Record::array();
  for (size_t i = 0; i < fish_count; ++i) {
    const double age = (i % 4 == 0) ? 0.05 : 3.0;  // some fry among the adults
    fish.push_back(make_fish(species[i % species.size()], i % 2 == 0 ? "male" : "female",
                             colours[(i * 3) % colours.size()], age,
                             {0.2 + 0.6 * static_cast<double>(i % 4) / 3.0, 0.3 + 0.12 * static_cast<double>(i % 5)}));
  }
  Record plants = Record::array();
  const std::vector<std::string> plant_ids = {"basic_bush", "lazy_grass", "bubble_weed", "unsure_moss", "basic_bush"};
  const std::vector<Vector2> spots = type == "jar3l"
                                         ? std::vector<Vector2>{{0.28, 0.89}, {0.43, 0.91}, {0.58, 0.91}, {0.72, 0.89},
                                                                {0.5, 0.86}}
                                         : std::vector<Vector2>{{0.36, 0.88}, {0.64, 0.88}};
  for (size_t i = 0; i < spots.size(); ++i) plants.push_back(make_plant(plant_ids[i], spots[i], 600.0 * (i + 1)));
  Record fields = Record::object();
  fields["fish"] = fish;
  fields["plants"] = plants;
  fields["water_state"] = water;
  fields["hunger_value"] = 70.0;
  fields["equipment"] = type == "jar3l" ? Record::array({"filter_small_02", "lamp_basic", "aerator_basic"})
                                        : Record::array();
  Record decor = Record::array();
  Record pot = Record::object();
  pot["decor_id"] = "honest_moss_pot_01";
  pot["placement_id"] = "aquarium_side_pot";
  pot["placement_group"] = "aquarium_side_decor";
  decor.push_back(pot);
  fields["decor"] = decor;
  return fields;
}

std::vector<Vector2> ViewsWorld::screen_feed_polygon(double margin) const {
  std::vector<Vector2> out;
  const auto& polygon = visuals.get_current_swim_polygon();
  Vector2 center;
  std::vector<Vector2> mapped;
  for (const Vector2& p : polygon) mapped.push_back(nodes.pivot->to_global(p));
  center = views::polygon_center(mapped);
  for (const Vector2& p : mapped) {
    const Vector2 out_dir = p - center;
    const double d = views::length(out_dir);
    out.push_back(d > 0.0 ? p + out_dir * (margin / d) : p);
  }
  return out;
}

void ViewsWorld::run_frames(int frames) {
  if (!food_wired_) {
    food_wired_ = true;
    nodes.feeding->food_points_changed.connect(*nodes.feeding,
                                               [this](std::vector<Vector2> points) { last_food_ = std::move(points); });
  }
  for (int i = 0; i < frames; ++i) {
    h.step();
    visuals.update_bubbles(SceneTree::STEP_SECONDS);
    const std::vector<FishView*> fish = visuals.all_fish_views();
    for (size_t index = 0; index < fish.size(); ++index) {
      if (last_food_.empty()) {
        fish[index]->clear_feed_targets();
        continue;
      }
      std::vector<Vector2> own;
      for (size_t k = 0; k < last_food_.size(); ++k) {
        const Vector2 local = nodes.fish->to_local(last_food_[(k + index) % last_food_.size()]);
        own.push_back(local + Vector2{(static_cast<double>(index % 3) - 1.0) * 24.0, 18.0 + (index % 2) * 18.0});
      }
      fish[index]->set_feed_targets(own);
    }
  }
}

}  // namespace aq::views_test
