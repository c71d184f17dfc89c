#pragma once
// The fish shop: one card per shop species with its name, description, lock line and two fish
// buttons (male, female) with the adult fish's picture and price. A press buys the fish: the
// shop checks the room and the coins, takes the price and hands the new fish record on.

#include <memory>
#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "shops/fish_shop_cards.hpp"
#include "shops/shop_window.hpp"

namespace aq {

class Button;
class Texture;

class FishSelectPopup final : public ShopWindow {
public:
  static constexpr int Z_INDEX = 20;
  static constexpr PressAnimation FISH_PRESS{0.96, 0.06, 0.12};

  FishSelectPopup();

  // The bought fish, emitted after the price was taken; the owner adds it to the place.
  Signal<const Record&> fish_bought;

  void open_for_aquarium(int64_t slot_id, int64_t max_fish, int64_t current_fish_count);
  void set_current_fish_count(int64_t value);
  // For an owner that could not add the fish it was just handed: gives the price of that
  // purchase back, once, and saves. False for any other fish.
  bool refund_fish(const Record& fish_data);

  // The starter species' substitute pictures, used when its own files are missing.
  void set_starter_substitutes(std::shared_ptr<Texture> base, std::shared_ptr<Texture> overlay);

  int64_t current_slot_id() const { return current_slot_id_; }
  int64_t max_fish() const { return max_fish_; }
  int64_t current_fish_count() const { return current_fish_count_; }

protected:
  void build_cards(VBox& column) override;
  std::string coins_text() const override;

private:
  void add_card(VBox& column, const FishShopCard& card, int index);
  void add_fish_button(Node& row, const FishShopCard& card, int variant_index);
  void add_fish_picture(Control& box, const FishShopCard& card, const FishShopVariant& variant, bool available);
  void press_fish_button(Button& button, const FishShopCard& card, int variant_index);
  void buy(const FishShopCard& card, const FishShopVariant& variant);
  bool has_room() const;

  int64_t current_slot_id_ = -1;
  int64_t max_fish_ = 3;
  int64_t current_fish_count_ = 0;
  std::shared_ptr<Texture> starter_base_;
  std::shared_ptr<Texture> starter_overlay_;
  // The last purchase, which the owner may still hand back.
  std::string refundable_uid_;
  int64_t refundable_price_ = 0;
};

}  // namespace aq
