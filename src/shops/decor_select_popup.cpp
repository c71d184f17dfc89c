/*
 * Builds the decor shop's cards from a catalog and carries out purchases through the game state.
 * The window base calls build_cards, which filters and sorts the catalog and turns each item into
 * a card whose look and button depend on ownership, lock and coins. A press on an available card
 * goes through begin_press to buy, which announces a successful purchase and then ends the press.
 */
#include "shops/decor_select_popup.hpp"

#include <algorithm>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "room/room_services.hpp"
#include "shops/shop_style.hpp"
#include "shops/shop_widgets.hpp"
#include "state/decor_catalog.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr ShopFrameConfig FRAME{"shop.decor.title", "Декор", DecorSelectPopup::Z_INDEX, 930, 14, 18};

// An item without an unlock state counts as available.
bool is_locked(const Record& item) { return rec::get_string(item, "shop_unlock_state", "available") == "locked"; }

// A missing or negative price becomes 0, so such an item is never short of coins.
int64_t price_of(const Record& item) { return std::max<int64_t>(0, rec::get_int(item, "shop_price")); }

struct DecorCardState {
  bool owned;
  bool locked;
  bool short_of_coins;
};

// The buy button's text for the first condition that holds.
std::string button_text(const DecorCardState& s) {
  if (s.owned) return room::t("shop.decor.owned", "Куплено");
  if (s.locked) return room::t("shop.decor.soon", "Скоро");
  if (s.short_of_coins) return room::t("shop.decor.not_enough", "Не хватает");
  return room::t("shop.decor.buy", "Купить");
}

// The lock is tested first here, while the button text tests ownership first: an item both owned
// and locked has the locked look with the owned text.
StyleBox card_look(const DecorCardState& s) {
  if (s.locked) return shop_style::card_locked(shop_style::MUTED);
  if (s.owned || s.short_of_coins) return shop_style::card_face({1, 1, 1, 0.14}, shop_style::TEXT);
  return shop_style::card_available();
}

}  // namespace

// The catalog is kept as a pointer and not copied; null selects the game's own catalog.
DecorSelectPopup::DecorSelectPopup(const Record* catalog)
    : ShopWindow("DecorSelectPopup", FRAME), catalog_(catalog != nullptr ? catalog : &DecorCatalog::items()) {}

std::string DecorSelectPopup::coins_text() const {
  return room::tf("shop.decor.coins_count", Record{{"coins", coins()}}, "Монеты: {coins}");
}

void DecorSelectPopup::open() { open_window(); }

// Copies the sellable items out of the catalog. A catalog that is not an object gives an empty
// list, and entries that are not objects are skipped.
std::vector<Record> DecorSelectPopup::shop_items(const Record& catalog) {
  std::vector<Record> items;
  if (!catalog.is_object()) return items;
  for (const auto& [id, item] : catalog.items()) {
    if (item.is_object() && DecorCatalog::is_shop_item(item)) items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(), [](const Record& a, const Record& b) {
    // Items with different lock states are ordered by the lock alone; the id decides within a
    // group. The id compared is the item's own field, not its key in the catalog.
    if (is_locked(a) != is_locked(b)) return !is_locked(a);
    return rec::get_string(a, "id") < rec::get_string(b, "id");
  });
  return items;
}

void DecorSelectPopup::build_cards(VBox& column) {
  for (const Record& item : shop_items(*catalog_)) add_card(column, item);
}

void DecorSelectPopup::add_card(VBox& column, const Record& item) {
  const std::string id = rec::get_string(item, "id");
  const int64_t price = price_of(item);
  GameState* state = game_state();
  // Without a game state nothing counts as owned. A price equal to the coins held is still
  // affordable, as the comparison is strict.
  const DecorCardState s{state != nullptr && state->has_decor(id), is_locked(item), coins() < price};
  const bool available = !s.owned && !s.locked && !s.short_of_coins;

  Margin& card = shop_ui::add_growing_card(column, "Card_" + id, card_look(s), 14);
  card.set_marker("button_text", button_text(s));
  auto& row = card.add<HBox>("Row");
  row.set_separation(16);
  row.set_mouse_filter(MouseFilter::Ignore);
  // The item's own placeholder comes first, and the common one is used when that turns out empty.
  std::string placeholder = room::t(rec::get_string(item, "placeholder_text_key"), rec::get_string(item, "placeholder_text"));
  if (placeholder.empty()) placeholder = room::t("common.icon_placeholder", "иконка");
  shop_ui::add_picture_box(row, "PictureBox", load_texture(rec::get_string(item, "icon_path")), placeholder,
                           {{130, 110}, false, shop_style::TEXT, s.locked ? LOCKED_PICTURE : 1.0});

  auto& texts = row.add<VBox>("Texts");
  texts.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  texts.set_alignment(BoxAlign::Center);
  texts.set_separation(4);
  texts.set_mouse_filter(MouseFilter::Ignore);
  shop_ui::add_label(texts, "Title", room::t(rec::get_string(item, "title_key"), rec::get_string(item, "title", "Декор")),
                     FontFace::SemiBold, 21, s.locked ? shop_style::MUTED : shop_style::TEXT, true);
  std::string description = room::t(rec::get_string(item, "desc_key"), rec::get_string(item, "description"));
  // A locked item gets a second line in its description: its own reason when it names a key, else
  // a general text.
  if (s.locked) {
    const std::string reason_key = rec::get_string(item, "shop_locked_reason_key");
    description += "\n" + (reason_key.empty() ? std::string("Откроется позже") : room::t(reason_key, "Откроется позже"));
  }
  shop_ui::add_label(texts, "Description", description, FontFace::Regular, 16, shop_style::MUTED, true);

  auto& action = row.add<VBox>("Action");
  action.set_custom_minimum_size({190, 0});
  action.set_alignment(BoxAlign::Center);
  action.set_separation(8);
  action.set_mouse_filter(MouseFilter::Ignore);
  const std::string price_text = room::tf("shop.decor.price", {{"price", price}}, "{price} рыбк.");
  auto& price_row = shop_ui::add_price_row(action, load_texture(COIN_ICON_PATH), price_text, 20,
                                           s.locked ? shop_style::GREYED : 1.0, s.locked ? shop_style::MUTED : shop_style::TEXT);
  price_row.set_h_size_flags(SIZE_SHRINK_CENTER);
  auto& buy_button = action.add<Button>("BuyButton", button_text(s));
  buy_button.set_custom_minimum_size({170, 48});
  shop_style::style_button(buy_button, shop_style::ButtonLook::Green, 20);
  buy_button.set_disabled(!available);
  // The usual click sound is skipped on this button; buy plays the coin sound when the purchase
  // succeeds.
  buy_button.set_marker("skip_button_click_sound", true);
  // Cards that cannot be bought get no press handler, besides having their button disabled.
  if (!available) return;
  // The id is captured by value because `item` belongs to a temporary list in build_cards that is
  // gone before anyone can press the button.
  buy_button.pressed.connect(buy_button, [this, &buy_button, id] {
    begin_press(buy_button, CARD_PRESS, [this, id] { buy(id); });
  });
}

void DecorSelectPopup::buy(const std::string& decor_id) {
  GameState* state = game_state();
  // buy_decor has the final say at the time of the press, whatever the card showed when it was
  // built. If it refuses, there is no signal and no sound.
  if (state != nullptr && state->buy_decor(decor_id)) {
    // The announced price is looked up by catalog key, and is 0 when no entry has that key.
    const Record* item = rec::find(*catalog_, decor_id);
    decor_bought.emit(Record{{"decor_id", decor_id}, {"price", item != nullptr ? price_of(*item) : 0}});
    room::play_coin_spend();
  }
  // Runs after success and failure alike, to close what begin_press opened.
  finish_press();
}

}  // namespace aq
