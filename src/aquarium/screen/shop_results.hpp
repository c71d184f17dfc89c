#pragma once
// Opening the aquarium screen's five shops and applying what they report: a bought fish joins
// the place (or its price goes back when the place has no room), a chosen plant is checked,
// charged and planted by the screen, and ground, equipment, room places and decor, which the
// game state has already bought, only refresh what they change.

#include <string>

#include "base/record.hpp"

namespace aq {

class AquariumScene;

class ShopResults {
public:
  explicit ShopResults(AquariumScene& scene) : scene_(scene) {}

  // Connects the shops' reports once.
  void connect();

  void open_fish_popup();
  void open_plants_popup();
  void open_ground_popup();
  void open_equipment_popup();
  void open_decor_popup();

  void on_fish_bought(const Record& fish_data);
  void on_plant_bought(const std::string& plant_id);
  void on_ground_bought(const Record& ground_data);
  void on_equipment_bought(const Record& equipment_data);
  void on_room_slot_unlocked(const Record& result);
  void on_decor_bought(const Record& decor_data);

private:
  // Whether the plant may go into the current place now; every refusal is silent.
  bool plant_allowed(const std::string& plant_id, int64_t price) const;
  void before_opening(const char* reason);

  AquariumScene& scene_;
};

}  // namespace aq
