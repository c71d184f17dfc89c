/*
 * Builds the modal care window once in the constructor and refills its texts and cards from a
 * fresh snapshot at each rebuild. A card press locks the selection and starts a short bounce; the
 * end of the bounce reads the figures again and runs the action chosen by the card's id. An action
 * either closes the popup or leaves it open and rebuilds it, and both ways release the lock.
 */
#include "aquarium/panels/care_popup.hpp"

#include "aquarium/panels/panel_ui.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmed_window.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_card_parts.hpp"
#include "room/room_popup_style.hpp"
#include "room/room_services.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// `hover` matters for an available card only: its white fill goes from 0.24 to 0.36 opacity, while
// an unavailable card keeps one dark fill in all states.
StyleBox card_face(bool available, bool hover) {
  const Color fill = available ? Color{1, 1, 1, hover ? 0.36 : 0.24} : Color{0.15, 0.15, 0.15, 0.35};
  return StyleBox::flat(fill, 16).set_border(room_style::BORDER, 3);
}

std::string card_text(const CareCardDefinition& card) {
  std::string text = card.title + "\n" + card.desc;
  if (!card.hint.empty()) text += "\n" + card.hint;
  return text;
}

}  // namespace

CarePopup::CarePopup(std::string name) : Control(std::move(name)) {
  set_z_index(POPUP_Z_INDEX);
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Stop);
  set_visible(false);
  build_widgets();
}

void CarePopup::ready() { fit_to_screen(); }

// Only stores the picture; it appears when the cards are next rebuilt. A null icon counts as not
// set, so the card goes back to its own picture paths.
void CarePopup::set_card_icon(const std::string& card_id, std::shared_ptr<Texture> icon) {
  icons_[card_id] = std::move(icon);
}

void CarePopup::build_widgets() {
  VBox& box = add_dimmed_window(*this, {room_style::DIMMER, panel_ui::window_face(), 24, 18, 24, 18, 12}).column;
  panel_ui::add_label(box, "Title", FontFace::SemiBold, 30, room_style::INK).set_align(HAlign::Center);
  panel_ui::add_label(box, "Status", FontFace::Regular, 18, room_style::MUTED).set_align(HAlign::Center);
  Scroll& list = add_growing_list(box, room_style::list_track(), room_style::list_grabber());
  list.add<VBox>("Cards").set_separation(12);
  TouchScrollNormalizer::attach_to_scroll(&list);
  Button& close = add_close_row(box, {180, 50});
  room_style::style_warm_button(close, 22);
  close.pressed.connect(*this, [this] { close_popup(); });
  connect_button_click_sound(close);
}

// Without a game state there is no rule context to read with, so the default figures stand in: no
// coins, feed or fish, hunger and water at 100.
CareSnapshot CarePopup::snapshot() const {
  const GameState* state = room::game_state();
  if (state == nullptr) return {};
  return CareMenuRules::read(state, current_slot_id_, state->rule_context());
}

// Texts are set here and not in build_widgets, so that a rebuild is enough to follow a change of
// language. The old cards are removed before new ones are added, which keeps a single card per id
// in the list.
void CarePopup::rebuild() {
  if (auto* title = get_node_as<Label>("Window/Margin/Box/Title")) title->set_text(AquaL10nBridge::t("care.title", "Уход за аквариумом"));
  if (auto* close = get_node_as<Button>("Window/Margin/Box/Bottom/CloseButton")) close->set_text(AquaL10nBridge::t("common.close", "Закрыть"));
  const CareSnapshot now = snapshot();
  if (auto* status = get_node_as<Label>("Window/Margin/Box/Status")) status->set_text(CareMenuRules::status_line(now));
  Node* cards = get_node(CARDS_PATH);
  if (cards == nullptr) return;
  panel_ui::clear_children_now(*cards);
  for (const CareCardDefinition& card : CareMenuRules::build_cards(now)) add_card(card);
}

// Needs the card list to exist: the lookup is used unchecked, because rebuild has already returned
// when the list is missing.
void CarePopup::add_card(const CareCardDefinition& def) {
  auto& card = get_node(CARDS_PATH)->add<Button>("Card_" + def.id);
  card.set_custom_minimum_size({0, CARD_MIN_HEIGHT});
  for (ButtonState s : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled}) card.set_style(s, card_face(def.available, false));
  card.set_style(ButtonState::Hover, card_face(def.available, def.available));
  card.set_disabled(!def.available);
  card.set_marker("available", def.available);

  auto& margin = card.add<Margin>("Margin", 14);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& row = margin.add<HBox>("Row");
  row.set_separation(16);
  Panel& icon_box = room_card::add_picture_box(row, "IconBox", {150, 130}, def.available);
  auto set_icon = icons_.find(def.id);
  // The icon set by the screen comes first, then the first texture found among the card's paths;
  // with neither, a text placeholder fills the box.
  auto picture = set_icon != icons_.end() && set_icon->second ? set_icon->second : panel_ui::first_texture(*this, def.icon_paths);
  if (picture) {
    auto& icon = icon_box.add<TextureRect>("Icon");
    icon.set_anchors_preset(AnchorPreset::FullRect, 10);
    icon.set_texture(picture);
    if (!def.available) icon.set_modulate(room_card::GREYED);
  } else {
    auto& placeholder = panel_ui::add_label(icon_box, "Placeholder", FontFace::Regular, 16, room_style::MUTED);
    placeholder.set_anchors_preset(AnchorPreset::FullRect);
    placeholder.set_align(HAlign::Center, VAlign::Center);
    placeholder.set_text(AquaL10nBridge::t("common.preview_placeholder", "preview"));
  }

  const std::string price_word =
      def.price > 0 ? AquaL10nBridge::t("common.fishcoins", "рыбкоинов") : AquaL10nBridge::t("common.free", "бесплатно");
  room_card::add_price_block(row, room::texture(*this, COIN_ICON_PATH), def.price, price_word, 26, def.available);

  auto& text = panel_ui::add_label(row, "Text", FontFace::Regular, 22, def.available ? room_style::INK : room_style::MUTED, true);
  text.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  text.set_v_size_flags(SIZE_SHRINK_CENTER);
  text.set_text(card_text(def));
  panel_ui::ignore_pointer(card);
  // The id is copied because `def` belongs to a list that rebuild drops when it is done, while the
  // press handler lives on with the card.
  const std::string id = def.id;
  card.pressed.connect(card, [this, &card, id] { press_card(card, id); });
}

// The lock lasts from the press until run_action ends, so presses on this or another card are
// dropped while the bounce plays. The tree is checked before locking, because only the end of the
// bounce leads to the release.
void CarePopup::press_card(Button& card, const std::string& card_id) {
  if (selection_locked_ || tree() == nullptr) return;
  selection_locked_ = true;
  card.set_mouse_filter(MouseFilter::Ignore);
  // Buying feed has its own coin sound in buy_feed, so the click is left out for it.
  if (card_id != "buy_feed") panel_ui::play_click();
  auto squash = panel_ui::bounce(card, 0.98, 0.08, 0.14, Ease::Linear);
  squash->finished.connect([this, card_id] { run_action(card_id); });
}

void CarePopup::run_action(const std::string& card_id) {
  // Read again because the figures may have changed between building the card and the end of the
  // bounce.
  const CareSnapshot now = snapshot();
  if (card_id == "buy_feed") {
    buy_feed(now);
  } else if (card_id == "feed_fish") {
    if (!CareMenuRules::can_feed(now)) return release_and_rebuild();
    care_action_applied.emit("feed_fish", Record{{"manual_feeding", true}});
    close_popup();
    selection_locked_ = false;
  } else if (card_id == "clean_water") {
    clean_or_remove(now);
  } else {
    // Any id not handled above counts as inspection. Here the popup is hidden and unlocked before
    // the signal goes out, so a listener that opens it again is not undone; the feeding and
    // cleaning paths emit first and close afterwards.
    close_popup();
    selection_locked_ = false;
    care_action_applied.emit("inspect", rec::object());
  }
}

void CarePopup::buy_feed(const CareSnapshot& now) {
  GameState* state = room::game_state();
  // Exactly the price is enough: 12 coins buy a pack of 10 units, 11 only rebuild the cards. The
  // signal below follows the booking, so its listeners see the state already changed.
  if (state == nullptr || now.coins < CareMenuRules::FEED_PACK_PRICE) return release_and_rebuild();
  state->fish_coins -= CareMenuRules::FEED_PACK_PRICE;
  room::play_coin_spend();
  state->add_feed(CareMenuRules::FEED_PACK_UNITS, true);
  care_action_applied.emit("buy_feed", Record{{"feed_added", CareMenuRules::FEED_PACK_UNITS}, {"price", CareMenuRules::FEED_PACK_PRICE}});
  release_and_rebuild();
}

// One press does one job. If dead fish were removed, the popup stays open and the rebuilt card can
// offer cleaning next; only when nothing was removed is the water looked at. A slot below 0 means
// that no aquarium has been opened, so nothing is removed.
void CarePopup::clean_or_remove(const CareSnapshot& now) {
  GameState* state = room::game_state();
  const int64_t removed = state != nullptr && current_slot_id_ >= 0
                              ? CareMenuRules::remove_dead_fish(*state, current_slot_id_, state->rule_context())
                              : 0;
  if (removed > 0) {
    care_action_applied.emit("remove_dead_fish", Record{{"removed_count", removed}});
    return release_and_rebuild();
  }
  if (CareMenuRules::water_is_clean(now)) return release_and_rebuild();
  care_action_applied.emit("clean_water", Record{{"manual_cleaning", true}});
  close_popup();
  selection_locked_ = false;
}

// The lock goes even when the popup is hidden, but the rebuild is skipped then, since opening does
// one anyway.
void CarePopup::release_and_rebuild() {
  selection_locked_ = false;
  if (is_visible()) rebuild();
}

// Also clears a lock left from an earlier showing. The content is rebuilt and the window placed
// before it becomes visible, so the previous aquarium's figures never show.
void CarePopup::open_for_aquarium(int64_t slot_id) {
  current_slot_id_ = slot_id;
  selection_locked_ = false;
  rebuild();
  fit_to_screen();
  set_visible(true);
  if (Node* up = parent()) up->raise_to_front(*this);
}

// Does not touch the selection lock: the actions that close the popup release it themselves, and
// the next opening clears it.
void CarePopup::close_popup() {
  if (auto* sound = room::audio()) sound->stop_care_loops();
  set_visible(false);
}

void CarePopup::refresh_language() {
  if (is_visible()) rebuild();
}

void CarePopup::fit_to_screen() {
  // Outside a tree a 1280x720 screen is assumed: the centre (640, 360) minus the half size (560,
  // 315) puts the corner at (80, 45), with a window of 1120x630.
  const Vector2 screen = tree() != nullptr ? tree()->viewport_size() : Vector2{1280, 720};
  if (auto* window = get_node_as<Control>("Window")) {
    window->set_rect({screen * 0.5 - WINDOW_HALF_SIZE, WINDOW_HALF_SIZE * 2.0});
  }
}

}  // namespace aq
