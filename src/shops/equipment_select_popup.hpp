#pragma once
// The management shop of the open place: the aquarium (current type, upgrades, sale of the
// whole place with its confirmation), the next room place, and the equipment. Equipment and
// room places are bought through the game state here; an upgrade and a sale are requests
// that the aquarium screen carries out.

#include <optional>
#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "shops/shop_window.hpp"

namespace aq {

class Button;
class Control;

class EquipmentSelectPopup final : public ShopWindow {
public:
  static constexpr int Z_INDEX = 23;

  EquipmentSelectPopup();

  // The target aquarium type id, after the upgrade button's squash.
  Signal<const std::string&> aquarium_upgrade_requested;
  // The sale confirmation was accepted.
  Signal<> aquarium_slot_sell_requested;
  // RoomSlotUnlockResult: the room-place operation's result plus equipment_id, room_slot_unlock.
  Signal<const Record&> room_slot_unlocked;
  // EquipmentPurchase: equipment_id and price (the catalog price read at the press).
  Signal<const Record&> equipment_bought;

  void open_for_aquarium(int64_t slot_id);
  // The sale confirmation closed, the coins line and all sections rebuilt; the title is kept.
  void refresh();
  // The message in the title's place; an empty one restores the shop's title.
  void show_status_message(const std::string& message);
  void close_popup() override;

  int64_t current_slot_id() const { return current_slot_id_; }
  bool is_sale_confirmation_shown() const;
  const std::optional<Record>& pending_sale_preview() const { return pending_sale_; }

protected:
  void build_cards(VBox& column) override;
  void after_open_texts() override;

private:
  // Aquarium section.
  void add_aquarium_section(VBox& column, const Record& slot);
  void add_current_card(VBox& column, const Record& type);
  void add_upgrade_card(VBox& column, const std::string& current_id, const Record& target);
  void add_sale_card(VBox& column);
  void press_upgrade(Button& button, const std::string& target_id);
  // Room section.
  void add_room_section(VBox& column);
  void press_room_slot(Button& button, const std::string& entry_id, int64_t price);
  // Equipment section.
  void add_equipment_section(VBox& column, const Record& slot);
  void add_equipment_card(VBox& column, const Record& item, const Record& slot);
  void buy_equipment(const std::string& equipment_id);
  // Sale confirmation: built with the window, hidden until a sale is asked for.
  void build_sale_confirmation();
  void open_sale_confirmation(const Record& preview);
  void close_sale_confirmation();
  void accept_sale();

  int64_t current_slot_id_ = -1;
  std::optional<Record> pending_sale_;
  Control* confirmation_ = nullptr;
};

}  // namespace aq
