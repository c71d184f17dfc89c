/*
 * Shows a card for each ground and buys or lays the chosen one in the current place. build_cards
 * reads the place's data and gets a GroundCardState for each ground; look_of and texts_of turn
 * that state into colours and texts for add_card. A pressable card leads through begin_press to
 * buy, which leaves the purchase itself to the game state and emits ground_bought when something
 * changed. Every way out of buy calls finish_press, so a press that was begun is also ended.
 */
#include "shops/ground_select_popup.hpp"

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "room/room_services.hpp"
#include "shops/card_button.hpp"
#include "shops/shop_style.hpp"
#include "shops/shop_widgets.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr ShopFrameConfig FRAME{"shop.ground.title", "Выбери грунт", GroundSelectPopup::Z_INDEX, 0, 14, 0};

// What a card shows in each state.
struct StateLook {
  // Also decides whether add_card connects a press handler at all.
  bool pressable;
  // Set for Locked and Buy. An incompatible card shows its price without the coin.
  bool coin_shown;
  // Mutes the text and greys the picture and the price row.
  bool dark;
  StyleBox face;
  StyleBox hover_face;
  Color accent;  // border, the line under the price and the status line
};

// Buy leaves the switch and takes the return below it, so the function has a result on every path.
// Owned is the other pressable state: it shows no coin because the ground is already paid for.
StateLook look_of(GroundCardState state) {
  const Color owned_fill = Color::from_rgba8(250, 224, 140, 150);
  switch (state) {
    case GroundCardState::Installed: {
      // One face serves for both rest and hover, since an installed card cannot be pressed and
      // should not react to the pointer.
      const StyleBox face = shop_style::card_face(Color::from_rgba8(200, 236, 190, 170), shop_style::GREEN);
      return {false, false, false, face, face, shop_style::GREEN};
    }
    case GroundCardState::Incompatible:
      return {false, false, true, shop_style::card_locked(shop_style::MUTED), shop_style::card_locked(shop_style::MUTED),
              shop_style::MUTED};
    case GroundCardState::Locked:
      return {false, true, true, shop_style::card_locked(shop_style::MUTED), shop_style::card_locked(shop_style::MUTED),
              shop_style::MUTED};
    case GroundCardState::Owned:
      return {true, false, false, shop_style::card_face(owned_fill, shop_style::BROWN_GOLD),
              shop_style::card_face(owned_fill.lighter(0.4), shop_style::BROWN_GOLD), shop_style::BROWN_GOLD};
    case GroundCardState::Buy: break;
  }
  return {true, true, false, shop_style::card_available(), shop_style::card_available(true), shop_style::MUTED};
}

struct StateTexts {
  std::string price_line;
  std::string under_price;
  std::string status;
};

// The price line does not always hold a price: an installed ground shows its state there and an
// owned one the action of laying it. For a ground at 45, Locked gives 45 with the shortage text
// below and as the status, while Buy gives 45 with the worded price below and no status.
StateTexts texts_of(GroundCardState state, const GroundRecord& ground) {
  const std::string price = std::to_string(ground.price);
  switch (state) {
    case GroundCardState::Installed: {
      const std::string installed = room::t("shop.ground.installed", "Установлено");
      return {installed, installed, installed};
    }
    case GroundCardState::Incompatible:
      // A reason set on the ground wins over the general sentence. GroundCatalog::build sets none,
      // so its grounds get the general one.
      return {price, "",
              !ground.incompatible_reason.empty()
                  ? ground.incompatible_reason
                  : room::t("shop.ground.lock.large_layer", "Подойдёт для аквариумов побольше.")};
    case GroundCardState::Locked: {
      const std::string short_of = room::t("shop.ground.not_enough", "Не хватает");
      return {price, short_of, short_of};
    }
    case GroundCardState::Owned: {
      const std::string owned = room::t("shop.ground.owned", "Куплено");
      return {room::t("shop.ground.install", "Поставить"), owned, owned};
    }
    case GroundCardState::Buy: break;
  }
  return {price, room::tf("shop.ground.price", {{"price", ground.price}}, "{price} рыбк."), ""};
}

// These names are fixed identifiers for the card's state marker and are not translated, unlike the
// texts the player sees.
const char* state_name(GroundCardState state) {
  switch (state) {
    case GroundCardState::Installed: return "installed";
    case GroundCardState::Incompatible: return "incompatible";
    case GroundCardState::Locked: return "locked";
    case GroundCardState::Owned: return "owned";
    case GroundCardState::Buy: break;
  }
  return "buy";
}

// The line limit keeps a long translation from stretching the card.
Label& add_limited(Node& parent, const char* name, const std::string& text, FontFace face, int size, Color color,
                   int lines) {
  Label& label = shop_ui::add_label(parent, name, text, face, size, color, true);
  label.set_max_lines(lines);
  return label;
}

}  // namespace

GroundSelectPopup::GroundSelectPopup() : ShopWindow("GroundSelectPopup", FRAME) {}

// The flag is raised even when the pictures given are null, so build_cards will not replace an
// owner's choice with the default files.
void GroundSelectPopup::set_ground_icons(std::shared_ptr<Texture> sand, std::shared_ptr<Texture> pebbles) {
  icons_assigned_ = true;
  ground_1_icon_ = std::move(sand);
  ground_2_icon_ = std::move(pebbles);
}

void GroundSelectPopup::open_for_aquarium(int64_t slot_id) {
  current_slot_id_ = slot_id;
  open_window();
}

void GroundSelectPopup::build_cards(VBox& column) {
  // The default pictures are loaded on the first build inside the tree; the flag set by the call
  // spares later rebuilds from loading them again.
  if (!icons_assigned_ && is_inside_tree()) {
    set_ground_icons(load_texture(GROUND_1_ICON_PATH), load_texture(GROUND_2_ICON_PATH));
  }
  GameState* state = game_state();
  // Without a game state or a valid place the slot stays an empty object and the type an empty
  // string. Both grounds then come out as Incompatible, because an empty type is not in their
  // lists.
  Record slot = Record::object();
  std::string type;
  if (state != nullptr && GameState::is_place_id(current_slot_id_)) {
    // Going through a const reference picks the read-only lookup, as drawing the cards must not
    // alter the place.
    slot = static_cast<const GameState&>(*state).get_slot_data(current_slot_id_);
    const Record* aquarium = rec::find(slot, "aquarium_id");
    type = aquarium != nullptr ? rec::get_string(slot, "aquarium_id") : state->current_aquarium_type;
  }
  for (const GroundRecord& ground : GroundCatalog::build(ground_1_icon_, ground_2_icon_)) {
    add_card(column, ground, ground_card_state(ground, slot, type, coins()));
  }
}

void GroundSelectPopup::add_card(VBox& column, const GroundRecord& ground, GroundCardState state) {
  const StateLook look = look_of(state);
  const StateTexts texts = texts_of(state, ground);
  const Color text_color = look.dark ? shop_style::MUTED : shop_style::TEXT;
  const shop_ui::PressableCard pressable_card = shop_ui::add_pressable_card(column, "Card_" + ground.id, look.face, look.hover_face,
                                                   look.pressable, 14);
  CardButton& card = pressable_card.button;
  Margin& inner = pressable_card.inner;
  card.set_custom_minimum_size({0, 140});
  card.set_marker("state", state_name(state));
  auto& row = shop_ui::add_row(inner, "Row", 16);
  shop_ui::PictureBoxLook picture{{140, 118}, look.dark, look.face.border_color, look.dark ? shop_style::GREYED : 1.0};
  shop_ui::add_picture_box(row, "PictureBox", ground.icon, room::t("common.preview_placeholder", "preview"), picture);

  auto& price_block = row.add<VBox>("PriceBlock");
  price_block.set_custom_minimum_size({150, 0});
  price_block.set_alignment(BoxAlign::Center);
  price_block.set_mouse_filter(MouseFilter::Ignore);
  auto coin = look.coin_shown ? load_texture(COIN_ICON_PATH) : nullptr;
  shop_ui::add_price_row(price_block, coin, texts.price_line, 22, look.dark ? shop_style::GREYED : 1.0, text_color);
  shop_ui::add_label(price_block, "UnderPrice", texts.under_price, FontFace::Regular, 16, look.accent)
      .set_align(HAlign::Left);

  auto& description = row.add<VBox>("Description");
  description.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  description.set_alignment(BoxAlign::Center);
  description.set_mouse_filter(MouseFilter::Ignore);
  add_limited(description, "Title", ground.title, FontFace::SemiBold, 21, text_color, 1);
  add_limited(description, "Desc", ground.desc, FontFace::Regular, 17, shop_style::MUTED, 2);
  add_limited(description, "Effect", ground.effect_desc, FontFace::Regular, 16, shop_style::MUTED, 2);
  // Buy is the state with no status text, so its card gets no empty label.
  if (!texts.status.empty()) add_limited(description, "Status", texts.status, FontFace::SemiBold, 16, look.accent, 2);

  if (!look.pressable) return;
  // The ground is captured by value in both callbacks, because the list it comes from lives only
  // as long as the loop in build_cards.
  card.pressed.connect(card, [this, &card, ground] { begin_press(card, CARD_PRESS, [this, ground] { buy(ground); }); });
}

void GroundSelectPopup::buy(const GroundRecord& ground) {
  GameState* state = game_state();
  if (state == nullptr) {
    finish_press();
    return;
  }
  // The same call serves a purchase and the laying of an owned ground; the flags in its result
  // tell which one happened. No coins are taken in this method.
  const OperationResult result =
      state->buy_or_install_ground_for_slot(current_slot_id_, ground.id, std::max<int64_t>(0, ground.price), true);
  // An operation that changed nothing makes no sound and sends no signal; the press is simply
  // ended.
  if (!result.changed()) {
    finish_press();
    return;
  }
  const Record& values = result.values();
  const int64_t price = std::max<int64_t>(0, rec::get_int(values, "price", 0));
  const bool purchased = result.has(OperationFlag::Purchased);
  // The sound belongs to spending, so laying an owned ground or getting one for 0 coins is silent.
  if (purchased && rec::get_int(values, "price", ground.price) > 0) room::play_coin_spend();
  // The signal goes out after the game state has changed, so a listener that reads the place finds
  // the new ground there.
  ground_bought.emit(Record{{"ground_id", ground.id},
                            {"price", price},
                            {"purchased", purchased},
                            {"installed_from_owned", result.has(OperationFlag::InstalledFromOwned)}});
  finish_press();
}

}  // namespace aq
