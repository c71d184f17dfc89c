#pragma once
// The decor shop: the room decor sold for coins, each with its picture, texts, price and a buy
// button. It belongs to no place; the purchase runs inside the game state's decor operation.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "shops/shop_window.hpp"

namespace aq {

class DecorSelectPopup final : public ShopWindow {
public:
  static constexpr int Z_INDEX = 23;
  static constexpr double LOCKED_PICTURE = 0.45;

  // `catalog` (decor id -> item) stands in for the game's decor catalog when given; it must
  // outlive the window.
  explicit DecorSelectPopup(const Record* catalog = nullptr);

  // DecorPurchase: decor_id and price (the catalog's price, at least 0); after a purchase.
  Signal<const Record&> decor_bought;

  void open();

  // The shop items of a decor catalog (id -> item), locked ones last, each group by id.
  static std::vector<Record> shop_items(const Record& catalog);

protected:
  void build_cards(VBox& column) override;
  std::string coins_text() const override;

private:
  void add_card(VBox& column, const Record& item);
  void buy(const std::string& decor_id);

  const Record* catalog_;
};

}  // namespace aq
