/*
 * Answers a miniature's sizing, placing and colouring questions from constant tables, keeping no
 * other state between calls. Lookups by aquarium, plant or fish stage fall back to a default row
 * for unknown names, and numeric stages and water quality are clamped. The one real algorithm
 * picks which fish of a list to show, in three passes over indices, so the caller's list is never
 * copied or reordered.
 */
#include "room/slot_miniature_tables.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace aq::miniature {

namespace {

// Both areas are {left, top}, {width, height} in fractions of the frame, and plant_scales is
// indexed by growth stage 0 to 2.
struct TypeRow {
  int fish_limit;
  Rect2 fish_area;
  Rect2 plant_area;
  double plant_scales[3];
};

// The rows are function statics, so the returned reference stays valid after the call. An id
// without its own row gets OTHER.
const TypeRow& type_row(std::string_view aquarium_id) {
  static const TypeRow CUP{2, {{0.34, 0.46}, {0.32, 0.2}}, {{0.36, 0.6}, {0.28, 0.26}}, {0.06, 0.078, 0.096}};
  static const TypeRow JAR{3, {{0.39, 0.33}, {0.25, 0.34}}, {{0.27, 0.49}, {0.46, 0.36}}, {0.095, 0.12, 0.145}};
  static const TypeRow OTHER{3, {{0.38, 0.34}, {0.25, 0.32}}, {{0.3, 0.5}, {0.42, 0.34}}, {0.095, 0.12, 0.145}};
  if (aquarium_id == "cup") return CUP;
  if (aquarium_id == "jar3l") return JAR;
  return OTHER;
}

struct TintStep {
  double from;
  Color color;
};

// Takes the first step whose threshold is reached, so steps must be non-empty and run from the
// highest threshold down. With water quality 70, the 85 step fails and the 65 step gives the
// colour.
Color by_steps(const std::vector<TintStep>& steps, double w) {
  for (const TintStep& step : steps) {
    if (w >= step.from) return step.color;
  }
  return steps.back().color;
}

}  // namespace

Color water_tint(double water_state, double water_alpha) {
  static const std::vector<TintStep> steps = {{85, {0.86, 0.97, 1.0, 1}},
                                              {65, {0.72, 0.91, 0.92, 1}},
                                              {45, {0.62, 0.82, 0.68, 1}},
                                              {25, {0.5, 0.68, 0.46, 1}},
                                              {-1, {0.34, 0.48, 0.28, 1}}};
  // Clamping to 0 keeps the value above the last threshold, -1, so the darkest step catches the
  // rest. The table's alpha of 1 is then replaced by the caller's.
  Color c = by_steps(steps, std::clamp(water_state, 0.0, 100.0));
  c.a = std::clamp(water_alpha, 0.0, 1.0);
  return c;
}

Color ground_tint(double water_state) {
  static const std::vector<TintStep> steps = {
      {70, {0.96, 0.98, 1.0, 0.74}}, {40, {0.84, 0.93, 0.82, 0.78}}, {-1, {0.64, 0.79, 0.56, 0.82}}};
  return by_steps(steps, std::clamp(water_state, 0.0, 100.0));
}

int fish_limit(std::string_view aquarium_id) { return type_row(aquarium_id).fish_limit; }
Rect2 fish_area(std::string_view aquarium_id) { return type_row(aquarium_id).fish_area; }
Rect2 plant_area(std::string_view aquarium_id) { return type_row(aquarium_id).plant_area; }

double plant_stage_scale(std::string_view aquarium_id, int stage) {
  return type_row(aquarium_id).plant_scales[std::clamp(stage, 0, 2)];
}

// Returns one row holding as many points as fish, since each count has its own arrangement. A
// count past the last row gets that row, so asking for 3 in a cup yields 2 points: go by the size
// of the result, not by count.
std::vector<Vector2> fish_layout_points(std::string_view aquarium_id, int count) {
  static const std::vector<std::vector<Vector2>> CUP = {{{0.5, 0.52}}, {{0.34, 0.42}, {0.7, 0.62}}};
  static const std::vector<std::vector<Vector2>> OTHER = {
      {{0.5, 0.48}}, {{0.35, 0.38}, {0.66, 0.63}}, {{0.32, 0.32}, {0.62, 0.58}, {0.74, 0.36}}};
  const auto& rows = aquarium_id == "cup" ? CUP : OTHER;
  if (count <= 0) return {};
  return rows[std::min<size_t>(static_cast<size_t>(count), rows.size()) - 1];
}

double fish_stage_scale(std::string_view stage) {
  static const std::map<std::string, double, std::less<>> scales = {
      {"fry", 0.1}, {"adult", 0.135}, {"weak", 0.125}, {"dead", 0.115}};
  const auto it = scales.find(stage);
  return it != scales.end() ? it->second : 0.135;
}

// Plants without an adjustment get the struct's defaults, which change nothing: no offset, scale
// 1, no pull.
PlantAdjustment plant_adjustment(std::string_view plant_id, int stage) {
  static const PlantAdjustment BUBBLE_WEED[] = {{{0, 4}, 0.9, 0.2}, {{0, 8}, 0.82, 0.32}, {{0, 12}, 0.74, 0.44}};
  if (plant_id != "bubble_weed") return {};
  return BUBBLE_WEED[std::clamp(stage, 0, 2)];
}

// is_record must be at least as long as species_of_entries. For species A, A, B, A, A, A and limit
// 3, the species pass takes 0 and 2, then the spread visits 0, 2 and 4 and adds 4, giving 0, 2, 4.
std::vector<int> build_preview_indices(const std::vector<std::string_view>& species_of_entries,
                                       const std::vector<bool>& is_record, int limit) {
  const int n = static_cast<int>(species_of_entries.size());
  std::vector<int> taken;
  if (n == 0 || limit <= 0) return taken;
  auto has = [&taken](int i) { return std::find(taken.begin(), taken.end(), i) != taken.end(); };
  std::vector<std::string_view> species_taken;
  for (int i = 0; i < n && static_cast<int>(taken.size()) < limit; ++i) {
    if (!is_record[i]) continue;
    if (std::find(species_taken.begin(), species_taken.end(), species_of_entries[i]) != species_taken.end()) continue;
    species_taken.push_back(species_of_entries[i]);
    taken.push_back(i);
  }
  if (static_cast<int>(taken.size()) >= limit) return taken;
  // When the whole list fits, the rest follows in list order, including entries that are not
  // records: A, A, B with limit 5 gives 0, 2, 1.
  if (n <= limit) {
    for (int i = 0; i < n; ++i) {
      if (!has(i)) taken.push_back(i);
    }
    return taken;
  }
  // n is greater than limit here, so the step is above 1 and the visited indices differ from one
  // another.
  const double step = static_cast<double>(n) / limit;
  for (int i = 0; i < limit && static_cast<int>(taken.size()) < limit; ++i) {
    const int at = std::clamp(static_cast<int>(std::floor(i * step)), 0, n - 1);
    if (!has(at)) taken.push_back(at);
  }
  for (int i = 0; i < n && static_cast<int>(taken.size()) < limit; ++i) {
    if (!has(i)) taken.push_back(i);
  }
  return taken;
}

}  // namespace aq::miniature
