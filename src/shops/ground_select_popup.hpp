#pragma once
// The ground shop: one card per ground for the open place, to buy it or to put back, free, a
// ground the place owns. Coins and ownership change inside the game state's ground operation.

#include <memory>
#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "shops/ground_catalog.hpp"
#include "shops/shop_window.hpp"

namespace aq {

class Button;

class GroundSelectPopup final : public ShopWindow {
public:
  static constexpr int Z_INDEX = 21;
  static constexpr const char* GROUND_1_ICON_PATH = "assets/catalog/ground_icons/cat_litter_sand.png";
  static constexpr const char* GROUND_2_ICON_PATH = "assets/catalog/ground_icons/pebbles_brown.png";

  GroundSelectPopup();

  // GroundPurchase: ground_id, price (paid now; 0 for a ground put back), purchased,
  // installed_from_owned. Sent only when the operation changed something.
  Signal<const Record&> ground_bought;

  void open_for_aquarium(int64_t slot_id);
  int64_t current_slot_id() const { return current_slot_id_; }

  // The two card pictures (the screen's layout may assign others; none shows the placeholder).
  void set_ground_icons(std::shared_ptr<Texture> sand, std::shared_ptr<Texture> pebbles);

protected:
  void build_cards(VBox& column) override;

private:
  void add_card(VBox& column, const GroundRecord& ground, GroundCardState state);
  void buy(const GroundRecord& ground);

  int64_t current_slot_id_ = -1;
  bool icons_assigned_ = false;
  std::shared_ptr<Texture> ground_1_icon_;
  std::shared_ptr<Texture> ground_2_icon_;
};

}  // namespace aq
