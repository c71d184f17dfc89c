// The renderer's living contents: one fish view per fish, one per visiting rare guest, one plant
// view per plant in depth order, and the write-back of the fish and plant lists.

#include <algorithm>
#include <cmath>
#include <set>

#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/fish_seed.hpp"
#include "aquarium/views/fish_view.hpp"
#include "aquarium/views/plant_view.hpp"
#include "aquarium/views/view_assets.hpp"
#include "base/log.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr const char* TAG = "AquariumVisuals";

// A missing or wrongly typed list reads as empty, so callers can loop without checks. Otherwise
// the reference points into the given record, which has to outlive its use.
const Record& list_or_empty(const Record& record, const char* key) {
  static const Record EMPTY = Record::array();
  const Record* list = rec::find(record, key);
  return list != nullptr && list->is_array() ? *list : EMPTY;
}

// A normalized point stored in a record, when it is one with finite values.
std::optional<Vector2> stored_norm(const Record& record) {
  const Record* value = rec::find(record, "position_norm");
  if (value == nullptr) return std::nullopt;
  auto norm = rec::as_vector2(*value);
  if (norm && !views::is_finite(*norm)) return std::nullopt;
  return norm;
}

// Odd entries fall back as the rules say; each kind is reported once per run.
void warn_odd_fish(const Record& entry) {
  const std::string species = rec::get_string(entry, "species_id");
  // An unknown species is recognised by the row that comes back: its id differs from the one asked
  // for.
  if (!species.empty() && rec::get_string(FishFactory::species_row(species), "id") != species) {
    log::warn_once(TAG, "Unknown fish species drawn as the default species: " + species);
  }
  const std::string colour = rec::get_string(entry, "color_id");
  if (!colour.empty() && !FishColorCatalog::has_color(colour)) {
    log::warn_once(TAG, "Unknown fish colour drawn as the species' basic colour: " + colour);
  }
  // A fish without any stored position is normal and gives no warning.
  if (rec::has(entry, "position_norm") && !stored_norm(entry)) {
    log::warn_once(TAG, "A fish position that is not a point starts at a random place.");
  }
}

void warn_odd_plant(const Record& entry) {
  const std::string plant_id = rec::get_string(entry, "plant_id");
  if (!plant_id.empty() && PlantCatalog::find_row(plant_id) == nullptr) {
    log::warn_once(TAG, "Unknown plant id kept, drawn without a picture: " + plant_id);
  }
}

// Last step of a refresh: views whose uid was not seen are queued for deletion and dropped from
// the map. Entries whose node has already gone are just dropped.
template <typename View>
void free_unseen(std::map<std::string, Handle<View>>& views_by_uid, const std::set<std::string>& seen) {
  for (auto it = views_by_uid.begin(); it != views_by_uid.end();) {
    if (seen.count(it->first) != 0) {
      ++it;
      continue;
    }
    if (it->second.alive()) it->second->queue_free();
    it = views_by_uid.erase(it);
  }
}

// Gives null both for an unknown uid and for a view whose node has gone, so a refresh creates a
// new view in either case.
template <typename View>
View* live(const std::map<std::string, Handle<View>>& views_by_uid, const std::string& uid) {
  auto it = views_by_uid.find(uid);
  return it != views_by_uid.end() && it->second.alive() ? it->second.get() : nullptr;
}

}  // namespace

// ---- look-ups ----

FishView* AquariumSceneVisuals::fish_view(const std::string& fish_uid) const { return live(fish_views_, fish_uid); }
FishView* AquariumSceneVisuals::rare_fish_view(const std::string& uid) const { return live(rare_fish_views_, uid); }
PlantView* AquariumSceneVisuals::plant_view(const std::string& uid) const { return live(plant_views_, uid); }
Node2D* AquariumSceneVisuals::equipment_view(const std::string& id) const { return live(equipment_views_, id); }
Node2D* AquariumSceneVisuals::side_decor_view(const std::string& id) const { return live(side_decor_views_, id); }

// Reads the layer's children and not the maps, so rare guests are included and the order is that
// of the children. Views waiting for deletion are still children and have to be skipped.
std::vector<FishView*> AquariumSceneVisuals::all_fish_views() const {
  std::vector<FishView*> out;
  if (Node2D* layer_node = nodes_.fish.get()) {
    for (const auto& child : layer_node->children()) {
      auto* view = dynamic_cast<FishView*>(child.get());
      if (view != nullptr && !view->is_queued_for_deletion()) out.push_back(view);
    }
  }
  return out;
}

// ---- scales, stages and start positions ----

int AquariumSceneVisuals::view_state_of(const std::string& stage) {
  if (stage == "fry") return FishView::STATE_FRY;
  if (stage == "weak") return FishView::STATE_WEAK;
  if (stage == "dead") return FishView::STATE_DEAD;
  // Any other stage, even an unknown one, is shown as an adult.
  return FishView::STATE_ADULT;
}

// Dividing by the scene scale cancels the scene's own scaling, so between aquarium types the size
// on screen differs just by the type's multiplier. Fry use a base of 0.4 and all other stages 0.6.
double AquariumSceneVisuals::fish_local_scale(const std::string& stage, const std::string& species_id,
                                              const std::string& aquarium_type) {
  const double base = stage == "fry" ? 0.4 : 0.6;
  return base * FishFactory::get_species_world_scale(species_id) * FISH_SCREEN_SCALE_REFERENCE_AQUARIUM_SCALE *
         AquariumCatalog::get_fish_screen_scale_mult(aquarium_type) / scene_scale_of(aquarium_type);
}

double AquariumSceneVisuals::rare_fish_local_scale(double visual_scale, const std::string& aquarium_type) {
  // Uses the adult base, with the guest's own scale in place of the species scale. The floor of
  // 0.01 keeps a zero or negative value from hiding or mirroring the fish.
  return 0.6 * std::max(visual_scale, 0.01) * FISH_SCREEN_SCALE_REFERENCE_AQUARIUM_SCALE *
         AquariumCatalog::get_fish_screen_scale_mult(aquarium_type) / scene_scale_of(aquarium_type);
}

// Dead fish go to the surface. The others return to their stored point if it still lies in this
// polygon, and otherwise start at a random one. The "state" field has to be up to date before the
// call.
Vector2 AquariumSceneVisuals::resolve_fish_position(const Record& fish, const views::Polygon2& polygon) {
  if (rec::get_string(fish, "state") == "dead") return resolve_dead_fish_surface_position(fish, polygon);
  if (auto norm = stored_norm(fish)) {
    const Vector2 p = views::point_from_norm(polygon, *norm);
    if (views::inside(polygon, p)) return p;
  }
  return random_point_in(polygon);
}

// Keeps the fish's stored place across the tank, held between 12 % and 88 % of the width, or takes
// the middle without one. It then looks downwards from 5 % depth in steps of 3.5 % for the first
// point in the water, as a tapering polygon may not reach the top of its box there.
Vector2 AquariumSceneVisuals::resolve_dead_fish_surface_position(const Record& fish, const views::Polygon2& polygon) {
  if (polygon.size() < 3) return {};
  const views::Box box = views::bounding_box(polygon);
  const auto norm = stored_norm(fish);
  const double ratio = norm ? std::clamp(norm->x, 0.12, 0.88) : 0.5;
  const double x = box.min_x + box.width() * ratio;
  const double h = std::max(box.height(), 1.0);
  for (int k = 0; k < 12; ++k) {
    const Vector2 candidate{x, box.min_y + h * (0.05 + 0.035 * k)};
    if (views::inside(polygon, candidate)) return candidate;
  }
  // None of the twelve depths, down to 43.5 %, was in the water, so the middle of the box at 12 %
  // depth is used untested.
  return {box.center().x, box.min_y + 0.12 * h};
}

// The place comes from the uid, so a guest whose view is rebuilt starts at the same point as long
// as that lies in the water. A hash of 100 gives x = 0.30 + 0.26 = 0.56 and y = 0.34 + 0.02 =
// 0.36; x stays within 0.30 to 0.66 and y within 0.34 to 0.67.
Vector2 AquariumSceneVisuals::resolve_rare_fish_position(const std::string& fish_uid, const views::Polygon2& polygon) {
  if (polygon.size() < 3) return {};
  const uint64_t h = views::abs_hash(fish_uid);
  const Vector2 norm{0.30 + static_cast<double>(h % 37) / 100.0, 0.34 + static_cast<double>((h / 37) % 34) / 100.0};
  const Vector2 p = views::point_from_norm(polygon, norm);
  return views::inside(polygon, p) ? p : random_point_in(polygon);
}

Vector2 AquariumSceneVisuals::resolve_plant_position(const Record& plant, const views::Polygon2& polygon) {
  if (polygon.size() < 3) return {};
  const Vector2 n = stored_norm(plant).value_or(Vector2{0.5, 0.88});
  // Raises the plant by 4 % of the height at a time until it stands in the water: a stored y of
  // 0.98 is tried as 0.98, 0.94 and so on to 0.70.
  for (int k = 0; k < 8; ++k) {
    const Vector2 p = views::point_from_norm(polygon, {n.x, std::clamp(n.y - 0.04 * k, 0.0, 1.0)});
    if (views::inside(polygon, p)) return p;
  }
  return views::point_from_norm(polygon, {0.5, 0.88});
}

// Plants lower in the tank score higher, with a bonus for standing near the middle: full at x =
// 0.5, half at 0.25, none at the edges. Rounding to whole steps lets plants of nearly the same
// depth tie.
int AquariumSceneVisuals::plant_depth_score(const Record& plant) {
  const Vector2 n = stored_norm(plant).value_or(Vector2{0.5, 0.88});
  const double d = std::clamp(n.y, 0.0, 1.0);
  const double c = 1.0 - std::clamp(std::abs(n.x - 0.5) * 2.0, 0.0, 1.0);
  return static_cast<int>(std::lround(d * PLANT_DEPTH_Y_STEPS + c * PLANT_CENTER_DEPTH_BONUS));
}

// ---- refreshes ----

void AquariumSceneVisuals::refresh_fish_views(const Record& slot_data, int64_t slot_id,
                                              const std::string& aquarium_type) {
  views::ViewRules rules;
  const RuleContext ctx = rules.context();
  // Read once, so that all ages, stages and prices in this pass refer to the same moment.
  const int64_t now = ctx.now();
  const views::Polygon2 polygon = swim_polygon_of(aquarium_type);
  const Record& entries = list_or_empty(slot_data, "fish");
  const double water = std::clamp(rec::get_real(slot_data, "water_state", 100.0), 0.0, 100.0);
  // An aquarium without fish counts as having no satiety, whatever is stored.
  const double satiety = entries.empty() ? 0.0 : std::clamp(rec::get_real(slot_data, "hunger_value", 100.0), 0.0, 110.0);
  if (static_cast<int64_t>(entries.size()) > AquariumCatalog::get_birth_fish_limit(aquarium_type)) {
    log::warn_once(TAG, "More fish than the aquarium holds; every one is kept and drawn.");
  }
  Node2D* layer_node = nodes_.fish.get();
  Record kept = Record::array();
  std::set<std::string> seen;
  for (const Record& entry : entries) {
    // Such an entry does not reach "kept", so the write-back also removes it from the stored list.
    if (!entry.is_object()) {
      log::warn_once(TAG, "A fish entry that is not a record was dropped.");
      continue;
    }
    warn_odd_fish(entry);
    Record fish = FishFactory::normalize_fish_dict(entry, ctx);
    AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, ctx);
    const std::string stage = FishEconomy::get_state(fish, now);
    // Stored before the view is made, because resolve_fish_position() reads this field to tell
    // dead fish from living ones.
    fish["state"] = stage;
    fish["age_label"] = FishEconomy::get_age_label(fish, now);
    fish["sell_price_preview"] = FishEconomy::get_sell_price(fish, water, satiety, now);
    fish["sell_hint"] = FishEconomy::get_sell_hint(fish, now);
    // Collected before the checks on uid and layer: a fish that cannot be drawn still stays in the
    // stored list.
    kept.push_back(fish);
    const std::string uid = rec::get_string(fish, "fish_uid");
    if (uid.empty() || layer_node == nullptr) continue;
    seen.insert(uid);
    const std::string folder = rec::get_string(fish, "asset_dir");
    const std::string sex = rec::get_string(fish, "sex");
    const Color tint = FishColorCatalog::get_tint(rec::get_string(fish, "color_id"));
    const double scale = fish_local_scale(stage, rec::get_string(fish, "species_id"), aquarium_type);
    FishView* view = fish_view(uid);
    // An existing view gets new data but no new position here, so a refresh does not send it back
    // to its stored point. Only a new view is placed.
    if (view != nullptr) {
      view->sync_runtime_data(folder, view_state_of(stage), polygon, tint, satiety, scale, sex);
    } else {
      view = &layer_node->add<FishView>("Fish_" + uid);
      view->set_position(resolve_fish_position(fish, polygon));
      view->set_scale({scale, scale});
      view->setup(folder, view_state_of(stage), polygon, tint, uid, satiety, sex);
      fish_views_[uid] = view->handle<FishView>();
    }
    // Set for new and old views alike, so a fish created during a pause starts paused.
    view->set_platform_visual_paused(paused_);
  }
  free_unseen(fish_views_, seen);
  write_back_list(slot_id, "fish", kept);
}

// Works like the fish refresh, but has its own map and writes nothing back. Guests are drawn as
// untinted adults with a fixed satiety of 100.
void AquariumSceneVisuals::refresh_rare_fish_views(const std::vector<Record>& rare_fish_list,
                                                   const std::string& aquarium_type) {
  Node2D* layer_node = nodes_.fish.get();
  const views::Polygon2 polygon = swim_polygon_of(aquarium_type);
  std::set<std::string> seen;
  for (const Record& entry : rare_fish_list) {
    const std::string uid = rec::get_string(entry, "fish_uid");
    if (uid.empty() || layer_node == nullptr) continue;
    seen.insert(uid);
    const std::string folder = rec::get_string(entry, "asset_dir");
    const double scale = rare_fish_local_scale(rec::get_real(entry, "visual_scale", 1.0), aquarium_type);
    FishView* view = rare_fish_view(uid);
    if (view != nullptr) {
      view->sync_runtime_data(folder, FishView::STATE_ADULT, polygon, {}, 100.0, scale, "male");
    } else {
      view = &layer_node->add<FishView>("Rare_" + uid);
      view->set_position(resolve_rare_fish_position(uid, polygon));
      view->set_scale({scale, scale});
      view->setup(folder, FishView::STATE_ADULT, polygon, {}, uid, 100.0, "male");
      rare_fish_views_[uid] = view->handle<FishView>();
    }
    view->set_platform_visual_paused(paused_);
  }
  free_unseen(rare_fish_views_, seen);
}

void AquariumSceneVisuals::refresh_plant_views(const Record& slot_data, int64_t slot_id,
                                               const std::string& aquarium_type, double time_scale,
                                               bool animate_new) {
  Node2D* layer_node = nodes_.plants.get();
  // Without the layer this returns before any growth is worked out or stored, whereas the fish
  // refresh still writes its list back.
  if (layer_node == nullptr) return;
  views::ViewRules rules;
  const RuleContext ctx = rules.context();
  const int64_t now = ctx.now();
  // Every plant is grown against this one snapshot, so results already computed in the loop do not
  // affect later plants. "entries" points into it, so it has to live as long as the loop.
  const Record copy = rec::deep_copy(slot_data);
  const Record& entries = list_or_empty(copy, "plants");
  const views::Polygon2 polygon = swim_polygon_of(aquarium_type);
  if (static_cast<int64_t>(entries.size()) > AquariumCatalog::get_plant_birth_limit(aquarium_type)) {
    log::warn_once(TAG, "More plants than the aquarium holds; every one is kept and drawn.");
  }
  Record kept = Record::array();
  std::set<std::string> seen;
  std::vector<std::pair<PlantView*, int>> depth;
  for (const Record& entry : entries) {
    if (!entry.is_object()) {
      log::warn_once(TAG, "A plant entry that is not a record was dropped.");
      continue;
    }
    warn_odd_plant(entry);
    const Record plant = AquariumPlantRuntime::update_growth_fields_with_context(entry, copy, ctx, time_scale, now);
    const std::string uid = rec::get_string(plant, "plant_uid");
    // A plant without a uid is neither drawn nor kept in the list that is written back.
    if (uid.empty()) continue;
    kept.push_back(plant);
    seen.insert(uid);
    PlantView* view = plant_view(uid);
    const bool is_new = view == nullptr;
    if (is_new) {
      view = &layer_node->add<PlantView>("Plant_" + uid);
      plant_views_[uid] = view->handle<PlantView>();
    }
    view->set_position(resolve_plant_position(plant, polygon));
    // With equal depth values the order of the children decides which plant covers which, and the
    // sort below sets that order.
    view->set_z_index(0);
    depth.emplace_back(view, plant_depth_score(plant));
    if (is_new) {
      view->setup(plant, aquarium_type);
      // The pulse is for new plants, and just when the caller asks for it; a tank shown for the
      // first time can appear without it.
      if (animate_new) view->play_spawn_pulse();
    } else {
      view->refresh_stage(plant, aquarium_type);
    }
  }
  free_unseen(plant_views_, seen);
  // Low scores come first and so lie behind: scores of 70, 40 and 55 put the second plant at the
  // back and the first in front. The stable sort leaves plants with equal scores in list order, so
  // they do not swap places between refreshes.
  std::stable_sort(depth.begin(), depth.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  for (size_t i = 0; i < depth.size(); ++i) {
    // Only a child of this layer can be moved within it, so a view that sits elsewhere is passed
    // over.
    if (depth[i].first->parent() == layer_node) layer_node->move_child(*depth[i].first, i);
  }
  write_back_list(slot_id, "plants", kept);
}

// The stored record is read again and only this list replaced, so a fish refresh and a plant
// refresh that follow each other keep each other's changes.
void AquariumSceneVisuals::write_back_list(int64_t slot_id, const char* key, const Record& list) const {
  GameState* state = views::game_state();
  // Without a game state or a valid place id the views are still refreshed, but nothing is stored.
  if (state == nullptr || !GameState::is_place_id(slot_id)) return;
  // Editing a copy leaves the stored record untouched until the complete one is handed over.
  Record stored = rec::deep_copy(state->get_slot_data(slot_id));
  stored[key] = list;
  state->set_slot_data(slot_id, stored, false);
}

}  // namespace aq
