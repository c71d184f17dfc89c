/*
 * Builds the fish shop's species cards and carries a press on a fish button through to a purchase.
 * The owner passes in the place, its fish limit and its fish count, and has_room and the coins
 * line work from these stored numbers. A press hands buy to begin_press as a callback; buy tests
 * room and coins again, takes the price, emits the fish and closes the press with finish_press.
 * The uid and price of the last purchase stay behind so that refund_fish can undo it.
 */
#include "shops/fish_select_popup.hpp"

#include <algorithm>

#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/spacer.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/fish_picture.hpp"
#include "room/room_services.hpp"
#include "rules/fish/fish_factory.hpp"
#include "shops/card_button.hpp"
#include "shops/fish_purchase.hpp"
#include "shops/shop_style.hpp"
#include "shops/shop_widgets.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr ShopFrameConfig FRAME{"shop.fish.title", "Выбери рыбку", FishSelectPopup::Z_INDEX, 0, 16, 0};
constexpr double PICTURE_HEIGHT = 120;
const Color DIMMED_PICTURE{0.6, 0.6, 0.6, 1};
constexpr double DIMMED_COIN = 0.7;

// Unlocked cards alternate between two fills by even and odd index, so that neighbours in the
// column can be told apart. A locked card looks the same at either.
StyleBox species_card_face(bool locked, int index) {
  if (locked) return shop_style::card_locked();
  return shop_style::card_face(index % 2 == 0 ? Color{1, 1, 1, 0.42} : Color{1, 0.98, 0.94, 0.26}, shop_style::TEXT);
}

StyleBox fish_button_face(bool available, bool hover) {
  if (!available) return shop_style::card_face({0.16, 0.16, 0.16, 0.36}, shop_style::TEXT);
  const Color cream = Color::from_rgba8(252, 240, 214);
  return shop_style::card_face(hover ? cream.lighter(0.45) : cream, shop_style::TEXT);
}

Record fish_for_picture(const std::string& species_id, const std::string& asset_dir, const FishShopVariant& v) {
  return {{"species_id", species_id}, {"asset_dir", asset_dir}, {"sex", v.sex}, {"color_id", v.color_id},
          {"state", "adult"}};
}

}  // namespace

FishSelectPopup::FishSelectPopup() : ShopWindow("FishSelectPopup", FRAME) {}

// The fish count and the limit are the owner's numbers, not values read from the game state, so
// the line is only as fresh as the last call that set them.
std::string FishSelectPopup::coins_text() const {
  const Record values{{"coins", coins()}, {"count", current_fish_count_}, {"max", max_fish_}};
  return room::tf("shop.fish.coins_count", values, "Монеты: {coins}   •   Рыб: {count} / {max}");
}

// Both numbers are stored before the window opens because the coins line and the buttons are made
// from them. Negative values become 0; a limit of 0 means no room, since has_room then finds 0 >=
// 0.
void FishSelectPopup::open_for_aquarium(int64_t slot_id, int64_t max_fish, int64_t current_fish_count) {
  current_slot_id_ = slot_id;
  max_fish_ = std::max<int64_t>(0, max_fish);
  current_fish_count_ = std::max<int64_t>(0, current_fish_count);
  open_window();
}

// Each button's availability is fixed when it is built, so a new count needs the cards rebuilt and
// not just the label updated.
void FishSelectPopup::set_current_fish_count(int64_t value) {
  current_fish_count_ = std::max<int64_t>(0, value);
  update_coins_label();
  rebuild_cards();
}

void FishSelectPopup::set_starter_substitutes(std::shared_ptr<Texture> base, std::shared_ptr<Texture> overlay) {
  starter_base_ = std::move(base);
  starter_overlay_ = std::move(overlay);
}

// Two tests have to pass: the owner's count against the limit, then the place's own test. With 3
// fish of 3 the first one already refuses. Without a game state only the first applies here, but
// buy refuses in that case anyway.
bool FishSelectPopup::has_room() const {
  if (current_fish_count_ >= max_fish_) return false;
  const GameState* state = game_state();
  return state == nullptr || place_has_room_for_bought_fish(*state, current_slot_id_);
}

void FishSelectPopup::build_cards(VBox& column) {
  GameState* state = game_state();
  const FishShopCards built = build_fish_shop_cards(state);
  // A timer the player has now seen counting down must survive a closed tab.
  if (built.timers_changed && state != nullptr) state->save_now();
  for (size_t i = 0; i < built.cards.size(); ++i) add_card(column, built.cards[i], static_cast<int>(i));
}

void FishSelectPopup::add_card(VBox& column, const FishShopCard& card, int index) {
  const bool locked = !card.locked_reason.empty();
  Margin& panel = shop_ui::add_growing_card(column, "Card_" + card.species_id, species_card_face(locked, index), 14);
  auto& box = panel.add<VBox>("Box");
  box.set_separation(8);
  box.set_mouse_filter(MouseFilter::Ignore);
  shop_ui::add_label(box, "Title", card.title, FontFace::SemiBold, 22, locked ? shop_style::MUTED : shop_style::TEXT,
                     true);
  shop_ui::add_label(box, "Description", card.desc, FontFace::Regular, 17, shop_style::MUTED, true);
  auto& row = box.add<HBox>("Variants");
  row.set_separation(14);
  for (int v = 0; v < 2; ++v) add_fish_button(row, card, v);
  if (locked) {
    shop_ui::add_label(box, "LockLine", card.locked_reason, FontFace::SemiBold, 18, shop_style::MUTED, true);
  }
}

void FishSelectPopup::add_fish_button(Node& row, const FishShopCard& card, int variant_index) {
  const FishShopVariant& variant = card.variants[variant_index];
  const bool locked = !card.locked_reason.empty();
  const bool room_left = has_room();
  // Coins equal to the price are enough: 50 coins buy a fish for 50, 49 do not. This is a snapshot
  // for the button's look and handlers; buy decides again at the press.
  const bool available = !locked && room_left && coins() >= variant.price;
  // Passing availability as the hover flag too gives an unavailable button the same face in both
  // states, so it does not light up under the pointer.
  const shop_ui::PressableCard pressable_card = shop_ui::add_pressable_card(row, variant.sex == "male" ? "Male" : "Female",
                                                     fish_button_face(available, false),
                                                     fish_button_face(available, available), available, 10);
  CardButton& button = pressable_card.button;
  Margin& inner = pressable_card.inner;
  button.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  button.set_marker("price", variant.price);
  auto& box = shop_ui::add_column(inner, "Box", 6);
  auto& picture_box = box.add<Panel>("PictureBox", shop_style::picture_box(!available));
  picture_box.set_custom_minimum_size({0, PICTURE_HEIGHT});
  picture_box.set_clip_contents(true);
  picture_box.set_mouse_filter(MouseFilter::Ignore);
  add_fish_picture(picture_box, card, variant, available);

  auto& line = box.add<HBox>("Line");
  line.set_mouse_filter(MouseFilter::Ignore);
  shop_ui::add_label(line, "Sex", variant.title, FontFace::SemiBold, 18, available ? shop_style::TEXT : shop_style::MUTED)
      .set_v_size_flags(SIZE_SHRINK_CENTER);
  line.add<Spacer>("Left");
  shop_ui::add_price_row(line, load_texture(COIN_ICON_PATH), std::to_string(variant.price), 20,
                         available ? 1.0 : DIMMED_COIN, available ? shop_style::TEXT : shop_style::MUTED);
  line.add<Spacer>("Right");
  // A locked card explains itself with its lock line, so the status is left to open species. When
  // both room and coins are short, the fish limit is the reason shown.
  if (!locked && !available) {
    const std::string status = !room_left ? room::t("shop.fish.limit", "Лимит рыб достигнут.")
                                          : room::t("common.not_enough_coins", "Не хватает монет.");
    shop_ui::add_label(box, "Status", status, FontFace::Regular, 16, shop_style::MUTED, true)
        .set_align(HAlign::Center);
  }
  // An unavailable button gets no handlers at all, so a press on it never reaches buy.
  if (!available) return;
  button.button_down.connect(button, [this, &button] {
    if (tree() == nullptr) return;
    // The pivot moves to the middle so that the button shrinks towards its centre and not towards
    // a corner.
    button.set_pivot(button.size() * 0.5);
    auto pulse = tree()->create_tween(button);
    pulse->tween_property(button, TweenProperty::Scale, Vector2{0.97, 0.97}, 0.05, Ease::SineOut);
    pulse->tween_property(button, TweenProperty::Scale, Vector2{1.0, 1.0}, 0.1, Ease::SineOut);
  });
  // The card is captured by copy: the one passed in belongs to a list local to build_cards, which
  // is gone by the time of a press.
  button.pressed.connect(button, [this, &button, card, variant_index] { press_fish_button(button, card, variant_index); });
}

// Pictures are tried in order. The species' own comes first; the default species then falls back
// to the substitute textures, and any other species to the default species' picture in the same
// sex and colour. If both layers are still empty, a text label stands in.
void FishSelectPopup::add_fish_picture(Control& box, const FishShopCard& card, const FishShopVariant& variant,
                                       bool available) {
  auto& picture = box.add<FishPicture>("Fish");
  picture.set_anchors_preset(AnchorPreset::FullRect, 4);
  picture.set_fish(fish_for_picture(card.species_id, card.asset_dir, variant), "adult");
  if (!picture.has_picture() && card.species_id == FishFactory::DEFAULT_SPECIES_ID) {
    picture.line_layer().set_texture(starter_base_);
    picture.colour_layer().set_texture(starter_overlay_);
  } else if (!picture.has_picture()) {
    picture.set_fish(fish_for_picture(FishFactory::DEFAULT_SPECIES_ID, "assets/fish/test_fish/", variant), "adult");
  }
  // The lower bound keeps a zero or negative scale from hiding or mirroring the picture.
  const double zoom = std::max(0.01, card.shop_preview_scale);
  picture.set_scale({zoom, zoom});
  // The scale works around the pivot, so the pivot has to follow the centre whenever layout
  // changes the size.
  picture.resized.connect(picture, [&picture] { picture.set_pivot(picture.size() * 0.5); });
  if (!available) picture.set_modulate(DIMMED_PICTURE);
  if (!picture.line_layer().texture() && !picture.colour_layer().texture() && is_inside_tree()) {
    picture.queue_free();
    auto& text = shop_ui::add_label(box, "Placeholder", room::t("common.icon_placeholder", "иконка"), FontFace::Regular,
                                    16, shop_style::MUTED);
    text.set_anchors_preset(AnchorPreset::FullRect, 4);
    text.set_align(HAlign::Center, VAlign::Center);
  }
}

// The callback holds its own copies of the card and the variant, so it does not depend on the
// button or its handler still existing when it runs.
void FishSelectPopup::press_fish_button(Button& button, const FishShopCard& card, int variant_index) {
  const FishShopVariant variant = card.variants[variant_index];
  begin_press(button, FISH_PRESS, [this, card, variant] { buy(card, variant); });
}

void FishSelectPopup::buy(const FishShopCard& card, const FishShopVariant& variant) {
  GameState* state = game_state();
  const int64_t price = std::max<int64_t>(0, variant.price);
  // Coins and room may have changed since the button was built. A refusal here ends the press with
  // nothing taken and no fish emitted.
  if (state == nullptr || !has_room() || state->fish_coins < price) {
    finish_press(false);
    return;
  }
  if (price > 0) state->fish_coins -= price;
  room::play_coin_spend();
  const Record fish = build_bought_fish(state->rule_context(), card, variant);
  // The refund data must be in place before the signal goes out, because an owner that cannot add
  // the fish may call refund_fish from inside its handler.
  refundable_uid_ = rec::get_string(fish, "uid");
  refundable_price_ = price;
  fish_bought.emit(fish);
  finish_press(true);
}

bool FishSelectPopup::refund_fish(const Record& fish_data) {
  const std::string uid = rec::get_string(fish_data, "uid");
  // The test for an empty uid is needed because refundable_uid_ is itself empty when nothing can
  // be refunded, and two empty strings would match.
  if (uid.empty() || uid != refundable_uid_) return false;
  // Clearing the uid makes the refund a single one: a second call with the same fish no longer
  // matches and returns false.
  refundable_uid_.clear();
  if (GameState* state = game_state()) {
    state->fish_coins += refundable_price_;
    state->save_now();
  }
  refundable_price_ = 0;
  update_coins_label();
  rebuild_cards();
  return true;
}

}  // namespace aq
