/*
 * Holds fixed placement data for three equipment kinds, looked up by kind and then by aquarium
 * type, plus polygon shapes chosen by kind alone. Nothing here changes after it is built: a
 * placement comes back as a copy, the shapes as a reference to function statics. The aquarium type
 * has to match a row's text exactly, including case.
 */
#include "aquarium/views/equipment_visual_table.hpp"

namespace aq::views {

namespace {

struct Row {
  const char* type;  // null: any other type
  EquipmentVisualRecord record;
};

const Row FILTER_SMALL_VISUALS[] = {
    {"cup", {false, {0.62, 0.7}, 0.0, false, 0, false}},
    {"jar3l", {true, {0.8, 0.45}, 0.62, true, 0, false}},
    {nullptr, {true, {0.76, 0.68}, 0.58, true, 0, false}},
};
const Row LAMP_BASIC_VISUALS[] = {
    {"cup", {false, {0.5, -0.12}, 0.0, false, 0, true}},
    {"jar3l", {true, {0.5, -0.44}, 0.86, false, 0, true}},
    {nullptr, {false, {0.5, -0.31}, 0.0, false, 0, true}},
};
const Row AERATOR_BASIC_VISUALS[] = {
    {"cup", {false, {0.38, 0.78}, 0.18, false, 1, false}},
    {"jar3l", {true, {0.28, 0.66}, 0.3, false, 1, false}},
    {nullptr, {false, {0.34, 0.76}, 0.36, false, 1, false}},
};

// The null test has to come before the string comparison, which must not be given a null pointer.
// The null row must stay last because it ends the search: with the filter table, an unlisted type
// passes cup and jar3l and takes scale 0.58.
template <size_t N>
EquipmentVisualRecord find_row(const Row (&table)[N], const std::string& type) {
  for (const Row& row : table) {
    if (row.type == nullptr || type == row.type) return row.record;
  }
  return table[N - 1].record;
}

}  // namespace

EquipmentVisualRecord equipment_visual(EquipmentKind kind, const std::string& aquarium_type) {
  switch (kind) {
    case EquipmentKind::Filter: return find_row(FILTER_SMALL_VISUALS, aquarium_type);
    case EquipmentKind::Lamp: return find_row(LAMP_BASIC_VISUALS, aquarium_type);
    case EquipmentKind::Aerator: return find_row(AERATOR_BASIC_VISUALS, aquarium_type);
  }
  return {};
}

// The shapes live until the program ends, so a caller may keep the reference.
const std::vector<PlaceholderShape>& equipment_placeholder(EquipmentKind kind) {
  static const std::vector<PlaceholderShape> FILTER = {
      {{{-24, -34}, {24, -34}, {24, 34}, {-24, 34}}, {0.16, 0.19, 0.21, 0.78}},
      {{{-18, -24}, {18, -24}, {18, -14}, {-18, -14}}, {0.72, 0.83, 0.86, 0.9}},
  };
  static const std::vector<PlaceholderShape> LAMP = {
      {{{-58, -14}, {58, -14}, {46, 16}, {-46, 16}}, {0.92, 0.82, 0.46, 0.88}},
  };
  static const std::vector<PlaceholderShape> AERATOR = {
      {{{-28, -14}, {28, -14}, {22, 14}, {-22, 14}}, {0.18, 0.28, 0.35, 0.84}},
  };
  switch (kind) {
    case EquipmentKind::Filter: return FILTER;
    case EquipmentKind::Lamp: return LAMP;
    case EquipmentKind::Aerator: return AERATOR;
  }
  return FILTER;
}

}  // namespace aq::views
