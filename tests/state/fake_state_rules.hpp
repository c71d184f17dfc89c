/*
 * Answers questions about equipment and one poster from small fixed tables, and passes the rest on
 * to KeepingStateRules. Tests can thus rely on known families and factors.
 */
#pragma once
// Rules with a small equipment table, for tests of the state's use of them.

#include <map>

#include "state/state_rules.hpp"

namespace aq::testing_support {

class TableStateRules : public StateRules {
public:
  std::vector<std::string> normalize_equipment(const Record& value) const override {
    return keeping_.normalize_equipment(value);
  }
  // Only jar3l takes equipment, and only ids in the family table, so a cup refuses everything.
  bool is_equipment_compatible(const std::string& id, const std::string& aquarium_id) const override {
    return aquarium_id == "jar3l" && family_.count(id) != 0;
  }
  // An id outside the table is its own family. Both filters share water_filter, so they count as
  // the same kind of equipment.
  std::string get_equipment_family(const std::string& id) const override {
    auto it = family_.find(id);
    return it != family_.end() ? it->second : id;
  }
  double get_water_dirty_mult(const std::string& id, const std::string&) const override {
    auto it = mult_.find(id);
    // Equipment without an entry leaves the rate unchanged at 1.0; filter_small gives 0.75.
    return it != mult_.end() ? it->second : 1.0;
  }
  Record normalize_fish_dict(const Record& fish) const override { return keeping_.normalize_fish_dict(fish); }
  Record normalize_plant_dict(const Record& plant) const override { return keeping_.normalize_plant_dict(plant); }
  Record get_default_unlocked_species() const override { return keeping_.get_default_unlocked_species(); }
  Record get_decor_item(const std::string& id) const override {
    if (id == "poster_kot_01") return {{"id", id}, {"target_scene", "room"}, {"placement_group", "room_posters"}};
    return keeping_.get_decor_item(id);
  }

private:
  KeepingStateRules keeping_;
  std::map<std::string, std::string> family_{
      {"filter_small", "water_filter"}, {"filter_small_02", "water_filter"}, {"lamp_basic", "lamp_basic"}};
  std::map<std::string, double> mult_{{"filter_small", 0.75}, {"filter_small_02", 0.65}};
};

}  // namespace aq::testing_support
