#pragma once
// What the aquarium screen does when the management shop asks to upgrade or sell the place and
// when the care menu reports the card the player chose: the game state does the work, the screen
// shows the new aquarium, starts the tool, or goes back to the room after a sale.

#include <string>

#include "base/record.hpp"

namespace aq {

class AquariumScene;

class PlaceActions {
public:
  static constexpr double SALE_RETURN_DELAY = 0.55;

  explicit PlaceActions(AquariumScene& scene) : scene_(scene) {}

  // Connects the management shop's and the care menu's reports once.
  void connect();

  void open_care_popup();
  void on_aquarium_upgrade_requested(const std::string& target_aquarium_id);
  void on_aquarium_slot_sell_requested();
  void on_care_action_applied(const std::string& action_id, const Record& payload);

private:
  void go_to_room_after_sale();

  AquariumScene& scene_;
};

}  // namespace aq
