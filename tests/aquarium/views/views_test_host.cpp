/*
 * Builds a small aquarium scene inside a started game, fills its slot with fish and plants and
 * steps it frame by frame. The constructor makes the nodes and wires them into the visuals; open
 * then writes a record to the game state and draws the views from it. The builders for fish,
 * plants and whole records only return data, which shows up once it is stored in the slot and
 * refreshed. The aquarium type set by open is shared state that later refreshes depend on, so open
 * comes before full_refresh.
 */
#include "aquarium/views/views_test_host.hpp"

#include "aquarium/screen/feed_points.hpp"
#include "engine/core/screen.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"

namespace aq::views_test {

// The views' tests run without the translation service.
ViewsWorld::ViewsWorld() : GameScreenHost(Translations::Off) {
  // Called from the body because base classes are constructed before members: inside the base
  // constructor game_random would not exist yet.
  start_game(&game_random);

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
  // Moving the unique_ptr passes on ownership without relocating the Screen, so the raw pointers
  // gathered in nodes still point at the same objects.
  show_screen(std::move(screen), "aquarium_views_host");
  h.step();
  Renderer& renderer = h.renderer();
  nodes.cleaning->sponge_texture = renderer.textures().get("assets/aquarium/sponge.png");
  // Each random user has its own fixed seed, so runs repeat and extra draws by one tool do not
  // shift the numbers another one gets.
  nodes.cleaning->seed_random(3);
  nodes.feeding->feed_bottle_texture = renderer.textures().get("assets/aquarium/feed_bottle.png");
  nodes.feeding->seed_random(5);
  visuals.heart_texture = renderer.textures().get("assets/aquarium/heart.png");
  visuals.set_random_source(&visuals_random);
  visuals.setup(nodes.pivot, nodes.back, nodes.ground, nodes.plants, nodes.fish, nodes.effects, nodes.water,
                nodes.front, nodes.swim_outline, nodes.cleaning);
}

// The random sources and the views' wiring serve the tree until it is shut down.
ViewsWorld::~ViewsWorld() { close(); }

// The given fields are laid over a deep copy of the current slot, key by key, so keys not named
// keep their old values. They are applied after opened and aquarium_id and can therefore override
// both. The state is written before the visuals are touched, since every refresh below reads it
// back through slot().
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

// Redraws from whatever the slot holds now, so a test can change the record and call this without
// entering the aquarium again. Rare fish are the exception: they come from a separate list in the
// state, not from the slot record.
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

// Age is expressed by moving both timestamps back from the fixed start: 3.0 hours puts them 10800
// seconds before START_UNIX. Fractions of a second are cut off.
Record ViewsWorld::make_fish(const std::string& species, const std::string& sex, const std::string& color,
                             double age_hours, Vector2 norm) {
  Record fish = FishFactory::create_fish(rules(), species, sex, color);
  const int64_t created = START_UNIX - static_cast<int64_t>(age_hours * 3600.0);
  fish["created_unix"] = created;
  fish["born_unix"] = created;
  rec::set_vector2(fish, "position_norm", norm);
  return fish;
}

// Only the creation time is moved back; the stage fields stay as create_plant left them, so an
// older plant does not carry a later stage in its record by itself.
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
  // Ten fish in jar3l show each of the five species twice, at i and i + 5. Those indices differ in
  // parity, so both sexes of each species appear; with six fish only the first species appears
  // twice.
  const size_t fish_count = type == "jar3l" ? 10 : 6;
  Record fish = Record::array();
  for (size_t i = 0; i < fish_count; ++i) {
    // Fry, adults and an old fish of every species, and the last one dead, floating.
    const double ages[] = {0.05, 3.0, 3.0, 100.0, 3.0};
    // Species and ages both repeat after five, so a species keeps one age, such as 100 hours for
    // index 3. The last fish is set to 300 hours instead, whatever its species.
    const double age = i + 1 == fish_count ? 300.0 : ages[i % 5];
    // The column repeats after four fish and the row after five, so no two of these fish start on
    // the same spot. Fish 5, for example, gets column 1 and row 0: (0.4, 0.3).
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
  // Ages rise by 600 seconds per plant, from 600 up to 3000 for five spots. The number of spots
  // decides how many plants are made, so plant_ids must have at least as many entries.
  for (size_t i = 0; i < spots.size(); ++i) plants.push_back(make_plant(plant_ids[i], spots[i], 600.0 * (i + 1)));
  Record fields = Record::object();
  fields["fish"] = fish;
  fields["plants"] = plants;
  fields["water_state"] = water;
  fields["hunger_value"] = 70.0;
  fields["equipment"] = type == "jar3l" ? Record::array({"filter_small_02", "lamp_basic", "aerator_basic"})
                                        : Record::array();
  // Unlike the equipment, the pot is added for every type.
  Record decor = Record::array();
  Record pot = Record::object();
  pot["decor_id"] = "honest_moss_pot_01";
  pot["placement_id"] = "aquarium_side_pot";
  pot["placement_group"] = "aquarium_side_decor";
  decor.push_back(pot);
  fields["decor"] = decor;
  return fields;
}

// The polygon is mapped to global coordinates before it is expanded, so the growth is applied at
// screen scale and not in the pivot's own units.
std::vector<Vector2> ViewsWorld::screen_feed_polygon() const {
  std::vector<Vector2> mapped;
  for (const Vector2& p : visuals.get_current_swim_polygon()) mapped.push_back(nodes.pivot->to_global(p));
  return expand_polygon_from_center(mapped, FEED_BOTTLE_POLYGON_GROWTH);
}

// Points are converted to the fish container's space once and shared by all fish; the index of
// each fish then selects its personal points. An empty list clears the targets, so fish do not
// keep chasing food that is gone.
void ViewsWorld::hand_food_points(const std::vector<Vector2>& screen_points) {
  std::vector<Vector2> local;
  for (const Vector2& p : screen_points) local.push_back(nodes.fish->to_local(p));
  const std::vector<FishView*> fish = visuals.all_fish_views();
  for (size_t i = 0; i < fish.size(); ++i) {
    if (local.empty()) {
      fish[i]->clear_feed_targets();
    } else {
      fish[i]->set_feed_targets(personal_feed_points(local, static_cast<int>(i)));
    }
  }
}

// The food signal is connected on the first call only, as a second connection would store each
// update twice. Points sent before that first call are not seen here.
void ViewsWorld::run_frames(int frames) {
  if (!food_wired_) {
    food_wired_ = true;
    nodes.feeding->food_points_changed.connect(*nodes.feeding,
                                               [this](std::vector<Vector2> points) { last_food_ = std::move(points); });
  }
  for (int i = 0; i < frames; ++i) {
    // The step comes first so that food points sent during it reach the fish in the same pass.
    h.step();
    visuals.update_bubbles(SceneTree::STEP_SECONDS);
    if (!nodes.feeding->is_active()) continue;  // the screen hands out food only while feeding
    hand_food_points(last_food_);
  }
}

}  // namespace aq::views_test
