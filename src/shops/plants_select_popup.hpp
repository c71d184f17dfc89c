#pragma once
// The plant shop: one card per plant species for the open place, telling why a species cannot
// be bought now. A press only requests the purchase; the aquarium screen adds the plant and
// takes the coins.

#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "shops/shop_window.hpp"

namespace aq {

class PlantsSelectPopup final : public ShopWindow {
public:
  static constexpr int Z_INDEX = 22;

  PlantsSelectPopup();

  // The species whose card was pressed, after the coins were tested again.
  Signal<const std::string&> plant_bought;

  void open_for_aquarium(int64_t slot_id);
  int64_t current_slot_id() const { return current_slot_id_; }

protected:
  void build_cards(VBox& column) override;

private:
  void add_card(VBox& column, const Record& species, bool pressable, const std::string& reason);
  void request(const std::string& plant_id, int64_t price);

  int64_t current_slot_id_ = -1;
};

}  // namespace aq
