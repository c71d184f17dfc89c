/*
 * Builds the window once in ready, then refills its texts and cards at each opening and language
 * change, so prices are compared with the current coins. A pressed card locks further choices,
 * plays a short squash and only then emits the slot and aquarium ids and hides the popup.
 * open_for_slot is what releases that lock. Dragging with the mouse is handled by an input watcher
 * beside the widgets, because the cards would otherwise take the pointer from the list.
 */
#include "room/aquarium_select_popup.hpp"

#include <algorithm>
#include <cmath>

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
#include "platform/aquarium_localization.hpp"
#include "platform/popup_style.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_card_parts.hpp"
#include "room/room_popup_style.hpp"
#include "room/room_services.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// These paths must match the node names made by the window helpers and build_widgets; after a
// rename the lookups return null and the steps that use them are skipped.
constexpr const char* LIST_PATH = "Window/Margin/Box/List";
constexpr const char* CARDS_PATH = "Window/Margin/Box/List/Cards";

// Hover brightens only an affordable card, from 0.22 to 0.32 opacity; the dark face ignores it.
StyleBox card_face(bool affordable, bool hover) {
  const Color fill = affordable ? Color{1, 1, 1, hover ? 0.32 : 0.22} : Color{0.15, 0.15, 0.15, 0.35};
  return StyleBox::flat(fill, 16).set_border(room_style::BORDER, 3);
}

// Every descendant control lets the pointer through to the card.
void ignore_pointer(Node& node) {
  for (const auto& child : node.children()) {
    if (auto* control = dynamic_cast<Control*>(child.get())) control->set_mouse_filter(MouseFilter::Ignore);
    ignore_pointer(*child);
  }
}

}  // namespace

AquariumSelectPopup::AquariumSelectPopup(std::string name) : Control(std::move(name)) {
  set_z_index(POPUP_Z_INDEX);
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Stop);
  set_visible(false);
}

// Takes the target size, or the screen less a margin on both sides if that is smaller. A 1280x720
// screen gives 1040x620, and 800x480 gives 720x390. The floors of 320 and 300 win on tiny screens,
// where the window can then be larger than the screen.
Vector2 AquariumSelectPopup::window_size_for(Vector2 screen) {
  return {std::min(WINDOW_TARGET_SIZE.x, std::max(320.0, screen.x - 2 * WINDOW_SAFE_MARGIN.x)),
          std::min(WINDOW_TARGET_SIZE.y, std::max(300.0, screen.y - 2 * WINDOW_SAFE_MARGIN.y))};
}

Scroll* AquariumSelectPopup::card_list() const { return get_node_as<Scroll>(LIST_PATH); }

void AquariumSelectPopup::ready() {
  types_ = AquariumCatalog::get_all();
  while (child_count() > 0) remove_child(*child(0));
  build_widgets();
  rebuild_texts_and_cards();
  fit_to_screen();
  if (auto* l10n = room::l10n()) {
    language_link_ = ScopedListener(l10n->language_changed, [this](const std::string&) {
      // The catalog is read again before the rebuild, because the cards take their fallback texts
      // from these records.
      types_ = AquariumCatalog::get_all();
      rebuild_texts_and_cards();
    });
  }
  tree()->add_input_watcher(*this, [this](InputEvent& event) { watch_drag(event); });
}

void AquariumSelectPopup::build_widgets() {
  VBox& box = add_dimmed_window(*this, {room_style::DIMMER, room_style::window_panel(), 24, 18, 18, 18, 14}).column;
  auto& title = popup_style::add_label(box, "Title", FontFace::SemiBold, 30, room_style::INK, false);
  title.set_align(HAlign::Center);
  Scroll& list = add_growing_list(box, room_style::list_track(), room_style::list_grabber());
  auto& cards = list.add<VBox>("Cards");
  cards.set_separation(14);
  TouchScrollNormalizer::attach_to_scroll(&list);
  Button& close = add_close_row(box, {180, 50});
  room_style::style_warm_button(close, 22);
  close.pressed.connect(*this, [this] { close_popup(); });
}

void AquariumSelectPopup::rebuild_texts_and_cards() {
  if (auto* title = get_node_as<Label>("Window/Margin/Box/Title")) {
    title->set_text(room::t("shop.aquarium.title", "Выбери аквариум"));
  }
  if (auto* close = get_node_as<Button>("Window/Margin/Box/Bottom/CloseButton")) {
    close->set_text(room::t("common.close", "Закрыть"));
  }
  Node* cards = get_node(CARDS_PATH);
  if (cards == nullptr) return;
  // The loop walks the child list itself, so the cards are queued for deletion and not removed on
  // the spot.
  for (const auto& card : cards->children()) card->queue_free();
  for (const Record& type : types_) add_card(type);
}

void AquariumSelectPopup::add_card(const Record& type) {
  const std::string id = rec::get_string(type, "id");
  const int64_t price = rec::get_int(type, "price");
  const GameState* state = room::game_state();
  // Without a game state the player counts as having 0 coins. A price equal to the coins is
  // affordable: 500 coins cover a price of 500.
  const bool affordable = (state != nullptr ? state->fish_coins : 0) >= price;
  auto& card = get_node(CARDS_PATH)->add<Button>("Card_" + id);
  card.set_custom_minimum_size({0, 145});
  card.set_h_size_flags(SIZE_FILL);
  for (ButtonState s : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled}) {
    card.set_style(s, card_face(affordable, false));
  }
  // The second argument is the hover flag, so a card that is too expensive keeps the same face
  // under the pointer.
  card.set_style(ButtonState::Hover, card_face(affordable, affordable));
  card.set_disabled(!affordable);
  card.set_marker("affordable", affordable);
  // The pivot follows the size, so scaling shrinks the card towards its middle and not towards a
  // corner.
  card.resized.connect(card, [&card] { card.set_pivot(card.size() * 0.5); });

  auto& margin = card.add<Margin>("Margin", 14);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& row = margin.add<HBox>("Row");
  row.set_separation(16);
  Panel& picture_box = room_card::add_picture_box(row, "PictureBox", {132, 112}, affordable);
  auto& picture = picture_box.add<TextureRect>("Picture");
  picture.set_anchors_preset(AnchorPreset::FullRect, 10);
  picture.set_texture(room::texture(*this, rec::get_string(type, "mini_path")));
  if (!affordable) picture.set_modulate(room_card::GREYED);
  room_card::add_price_block(row, room::texture(*this, COIN_ICON_PATH), price, room::t("common.fishcoins", "рыбкоинов"), 24,
                             affordable);

  auto& texts = row.add<VBox>("Texts");
  texts.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  texts.set_alignment(BoxAlign::Center);
  auto& title = popup_style::add_label(texts, "Title", FontFace::SemiBold, 22, room_style::MUTED, false);
  title.set_text(room::t(rec::get_string(type, "title_key"), rec::get_string(type, "title")));
  title.set_wrap(true);
  auto& desc = popup_style::add_label(texts, "Description", FontFace::Regular, 22, room_style::MUTED, false);
  desc.set_text(room::t(rec::get_string(type, "desc_key"), rec::get_string(type, "desc")));
  desc.set_wrap(true);
  // Has to run after the last child is added, since it reaches only the nodes present now; a later
  // one could catch the press meant for the card.
  ignore_pointer(card);
  card.pressed.connect(card, [this, &card, id] { press_card(card, id); });
}

void AquariumSelectPopup::press_card(Button& card, const std::string& aquarium_id) {
  // Lets one press through per opening, so a second card tapped during the animation cannot report
  // another choice.
  if (selection_locked_ || tree() == nullptr) return;
  selection_locked_ = true;
  card.set_mouse_filter(MouseFilter::Ignore);
  card.set_pivot(card.size() * 0.5);
  auto squash = tree()->create_tween(*this);
  squash->tween_property(card, TweenProperty::Scale, Vector2{0.98, 0.98}, 0.08);
  squash->tween_property(card, TweenProperty::Scale, Vector2{1.0, 1.0}, 0.14);
  // The id is captured by value, because a rebuild during the animation may delete the card whose
  // handler owns the original.
  squash->finished.connect([this, aquarium_id] {
    aquarium_selected.emit(current_slot_id_, aquarium_id);
    set_visible(false);
  });
}

void AquariumSelectPopup::open_for_slot(int slot_id) {
  current_slot_id_ = slot_id;
  // Coins may have changed since the last opening, so the affordable state is worked out anew.
  rebuild_texts_and_cards();
  selection_locked_ = false;
  fit_to_screen();
  set_visible(true);
  if (Node* up = parent()) up->raise_to_front(*this);
}

void AquariumSelectPopup::close_popup() {
  // Read before hiding, which would make it false. After a card press the lock is set, so closing
  // no longer counts as leaving without a choice.
  const bool without_choice = is_visible() && !selection_locked_;
  set_visible(false);
  if (without_choice) closed_without_choice.emit();
}

void AquariumSelectPopup::fit_to_screen() {
  // Outside a tree there is no viewport to ask, so a 1280x720 screen is assumed.
  const Vector2 screen = tree() != nullptr ? tree()->viewport_size() : Vector2{1280, 720};
  const Vector2 size = window_size_for(screen);
  if (auto* window = get_node_as<Control>("Window")) {
    window->set_rect({{(screen.x - size.x) * 0.5, (screen.y - size.y) * 0.5}, size});
  }
}

void AquariumSelectPopup::watch_drag(InputEvent& event) {
  // Touch is left to the normalizer attached to the list; handling it here too would scroll twice.
  if (!is_visible_in_tree() || event.kind == InputKind::Key || event.is_touch()) return;
  Scroll* list = card_list();
  auto* window = get_node_as<Control>("Window");
  if (list == nullptr || window == nullptr) return;
  if (event.kind == InputKind::MouseButton && event.button == MOUSE_LEFT) {
    // Only a press inside the window arms a drag. A release, or a press elsewhere, disarms it.
    if (event.pressed && window->global_rect().has_point(event.position)) {
      drag_armed_ = true;
      drag_passed_ = false;
      drag_start_y_ = event.position.y;
      drag_start_scroll_ = list->scroll_offset();
    } else {
      drag_armed_ = false;
      drag_passed_ = false;
    }
    return;
  }
  if (event.kind != InputKind::MouseMotion || !drag_armed_) return;
  const double d = event.position.y - drag_start_y_;
  // Stays set until the button changes, so moving back near the start still scrolls. Small
  // movements before that count as part of a click.
  if (std::abs(d) > DRAG_THRESHOLD) drag_passed_ = true;
  // Measured from the start of the drag, so rounding does not add up. With a start at y 300 and
  // offset 100, moving to 280 gives d = -20 and offset 120.
  if (drag_passed_) list->set_scroll_offset(std::trunc(drag_start_scroll_ - d));
}

}  // namespace aq
