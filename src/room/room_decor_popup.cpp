/*
 * Builds the frame of the decor window once and refills its content box whenever a view is shown.
 * open_manage makes the layer visible and shows the manage view, from which a poster leads to the
 * picker and back. Both views store their mode and the two ids in members, and the button handlers
 * read those ids later. Hanging or taking down goes to the progress service with the stored
 * placement id, then the window closes and reports the change. close wipes the ids, so whatever
 * needs them must run first.
 */
#include "room/room_decor_popup.hpp"

#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/spacer.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_popup_style.hpp"
#include "room/room_progress.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

// These are the node names given in the constructor; content() dereferences the lookup unchecked,
// so a rename there must be made here too.
constexpr const char* CONTENT_PATH = "Panel/Margin/Content";

// The texts of the manage view by kind of decor: header, hint, remove and close buttons.
struct ManageTexts {
  // Each key is followed by the fallback text that goes with it to room::t.
  const char* header_key;
  const char* header;
  const char* hint_key;
  const char* hint;
  const char* remove_key;
  const char* remove;
  const char* close_key;
  const char* close;
};

const ManageTexts POSTER_TEXTS{"room.decor.wall.title", "Плакат на стене", "room.decor.wall.hint",
                               "Можно снять плакат или выбрать другой из открытых.",
                               "room.decor.action.remove_from_wall", "Снять со стены", "common.close", "Закрыть"};
const ManageTexts PLANT_SHELF_TEXTS{"room.decor.shelf.title", "Полочка с горшком", "room.decor.shelf.hint",
                                    "Можно снять полочку со стены.", "room.decor.shelf.remove", "Снять полочку",
                                    "common.close", "Закрыть"};
const ManageTexts FEED_SHELF_TEXTS{"room.decor.shelf_feed_note_01.title", "Полка с кормом",
                                   "room.decor.shelf_feed_note_01.hint",
                                   "Можно убрать эту полку со стены или вернуть её позже через декор.",
                                   "room.decor.shelf_feed_note_01.remove", "Убрать полку",
                                   "room.decor.shelf_feed_note_01.close", "Оставить"};

const Color CARD_FILL{1, 1, 1, 0.3};
const Color CARD_DISABLED_FILL{0.55, 0.53, 0.5, 0.3};

}  // namespace

RoomDecorPopup::RoomDecorPopup() : CanvasLayer("RoomDecorPopupLayer", LAYER_ORDER) {
  set_visible(false);
  auto& blocker = add<Dimmer>("Blocker", room_style::DIMMER);
  blocker.set_anchors_preset(AnchorPreset::FullRect);
  // The blocker is added before the panel and covers the whole layer, so a press outside the panel
  // closes the window.
  blocker.pressed.connect(*this, [this] { close(); });
  auto& panel = add<Panel>("Panel", room_style::window_panel());
  panel.set_rect({{(SceneTree::VIEWPORT_WIDTH - PANEL_SIZE.x) * 0.5, (SceneTree::VIEWPORT_HEIGHT - PANEL_SIZE.y) * 0.5},
                  PANEL_SIZE});
  panel.set_clip_contents(true);
  // Tight spacing: a poster's manage view has to fit three buttons and a two-line hint.
  auto& margin = panel.add<Margin>("Margin");
  margin.set_margins(22, 14, 22, 14);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  margin.add<VBox>("Content").set_separation(6);
}

Control& RoomDecorPopup::content() const { return *get_node_as<Control>(CONTENT_PATH); }

// The nodes are queued for deletion and not destroyed at once, because the call can come from the
// press handler of a button in this very box, such as ChooseOther or Back. Deleting it straight
// away would destroy it in the middle of its own signal.
void RoomDecorPopup::clear_content() {
  for (const auto& child : content().children()) child->queue_free();
}

// The id forms the key, so shelf_feed_note_01 looks up goals.decor.shelf_feed_note_01.title. The
// fallback is the catalog's title, or a general word for a poster when the item has none, and it
// is returned directly when there is no id to look up.
std::string RoomDecorPopup::item_title(const Record& item) {
  const std::string id = rec::get_string(item, "id");
  const std::string fallback = rec::has(item, "title") ? rec::get_string(item, "title")
                                                       : room::t("room.decor.poster.fallback_title", "Плакат");
  if (id.empty()) return fallback;
  return room::t("goals.decor." + id + ".title", fallback);
}

std::string RoomDecorPopup::item_description(const Record& item) {
  const std::string id = rec::get_string(item, "id");
  const std::string fallback = rec::get_string(item, "description");
  if (id.empty()) return fallback;
  const std::string key = "goals.decor." + id + ".desc";
  const std::string text = room::t(key, fallback);
  // A lookup that hands back the key itself found no text, and the raw key must not appear on the
  // card.
  return text == key ? "" : text;
}

Label& RoomDecorPopup::add_text(Control& parent, const std::string& name, const std::string& text, int size,
                                bool semibold, bool muted) {
  auto& label = parent.add<Label>(name, text);
  label.set_font(semibold ? FontFace::SemiBold : FontFace::Regular, size);
  label.set_color(muted ? room_style::MUTED : room_style::INK);
  label.set_wrap(true);
  label.set_align(HAlign::Center);
  label.set_mouse_filter(MouseFilter::Ignore);
  return label;
}

Button& RoomDecorPopup::add_button(Control& parent, const std::string& name, const std::string& text) {
  auto& button = parent.add<Button>(name, text);
  button.set_custom_minimum_size({0, 46});
  button.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  room_style::style_paper_button(button, 16);
  connect_button_click_sound(button);
  return button;
}

// Builds a square frame with the picture, or with a short text when no texture is found for the
// path. The inner control is inset by 7 on each side and clips, so a side of 122 leaves 108 for
// the picture.
Control& RoomDecorPopup::add_preview(Control& parent, const std::string& name, const Record& item, double side,
                                     double alpha) {
  auto& frame = parent.add<Panel>(name, StyleBox::flat({1, 1, 1, 0.5}, 10).set_border(room_style::BORDER, 2));
  frame.set_custom_minimum_size({side, side});
  frame.set_h_size_flags(SIZE_SHRINK_CENTER);
  frame.set_v_size_flags(SIZE_SHRINK_CENTER);
  frame.set_mouse_filter(MouseFilter::Ignore);
  frame.set_alpha(alpha);
  auto& inner = frame.add<Control>("Inner");
  inner.set_anchors_preset(AnchorPreset::FullRect, 7);
  inner.set_clip_contents(true);
  inner.set_mouse_filter(MouseFilter::Ignore);
  const std::string path = rec::has(item, "icon_path") ? rec::get_string(item, "icon_path")
                                                        : rec::get_string(item, "full_path");
  if (auto picture = room::texture(*this, path)) {
    auto& image = inner.add<TextureRect>("Image");
    image.set_anchors_preset(AnchorPreset::FullRect);
    image.set_stretch_mode(StretchMode::Cover);
    image.set_texture(picture);
  } else {
    auto& label = inner.add<Label>("Placeholder", rec::get_string(item, "placeholder_text", "арт"));
    label.set_anchors_preset(AnchorPreset::FullRect);
    label.set_font(FontFace::SemiBold, 12);
    label.set_color(room_style::MUTED);
    label.set_align(HAlign::Center, VAlign::Center);
    label.set_wrap(true);
  }
  return frame;
}

// Only this method shows the layer; show_manage_view and show_picker just swap the content, so
// calling them on a closed window leaves it hidden.
void RoomDecorPopup::open_manage(const std::string& placement_id, const std::string& decor_id) {
  set_visible(true);
  show_manage_view(placement_id, decor_id);
}

void RoomDecorPopup::show_manage_view(const std::string& placement_id, const std::string& decor_id) {
  mode_ = "manage";
  placement_id_ = placement_id;
  decor_id_ = decor_id;
  clear_content();
  RoomProgress* progress = room::progress();
  const Record item = progress != nullptr ? progress->get_decor_item(decor_id) : Record::object();
  // The plant shelf is known by its item's group, the feed shelf by its id, and everything else
  // counts as a poster. An id that the catalog lacks, or a missing service, gives an empty record
  // and so the poster texts, unless the id is the feed shelf's.
  const bool plant_shelf = rec::get_string(item, "placement_group") == "room_plants";
  const bool feed_shelf = decor_id == "shelf_feed_note_01";
  const bool poster = !plant_shelf && !feed_shelf;
  const ManageTexts& texts = feed_shelf ? FEED_SHELF_TEXTS : plant_shelf ? PLANT_SHELF_TEXTS : POSTER_TEXTS;
  Control& box = content();
  add_text(box, "Header", room::t(texts.header_key, texts.header), 24, true, false);
  if (poster) add_text(box, "ItemTitle", item_title(item), 16, false, true);
  add_preview(box, "Preview", item, MANAGE_PREVIEW_SIZE, 1.0);
  add_text(box, "Hint", room::t(texts.hint_key, texts.hint), 15, false, false);
  box.add<Spacer>("Stretch");
  if (poster) {
    add_button(box, "ChooseOther", room::t("room.decor.action.choose_other", "Выбрать другой плакат"))
        .pressed.connect(*this, [this] {
          // show_picker takes references and assigns to these two members, so it gets copies that
          // do not alias them.
          const std::string placement = placement_id_, current = decor_id_;
          show_picker(placement, current);
        });
  }
  add_button(box, "Remove", room::t(texts.remove_key, texts.remove)).pressed.connect(*this, [this] { remove_here(); });
  add_button(box, "Close", room::t(texts.close_key, texts.close)).pressed.connect(*this, [this] { close(); });
}

void RoomDecorPopup::show_picker(const std::string& placement_id, const std::string& current_decor_id) {
  mode_ = "picker";
  // Both ids are stored before the list is built, because add_candidate and the check for free
  // posters compare against the members.
  placement_id_ = placement_id;
  decor_id_ = current_decor_id;
  clear_content();
  Control& box = content();
  add_text(box, "Header", room::t("room.decor.picker.title", "Выбрать плакат"), 24, true, false);
  const Record category{{"category", room::t("goals.decor_category.posters.title", "Плакаты")}};
  add_text(box, "Category", room::tf("room.decor.picker.category", category, "Категория: {category}"), 15, false, true);
  auto& list = box.add<Scroll>("List");
  list.set_custom_minimum_size({0, 220});
  list.set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& rows = list.add<VBox>("Rows");
  rows.set_separation(8);
  TouchScrollNormalizer::attach_to_scroll(&list);
  RoomProgress* progress = room::progress();
  // Without the service the list is empty, so the loop below does not run and can use progress
  // unchecked.
  const std::vector<Record> items =
      progress != nullptr ? progress->get_unlocked_decor_items_for_group("room_posters") : std::vector<Record>{};
  bool any_free = false;
  for (const Record& item : items) {
    add_candidate(rows, item);
    const std::string id = rec::get_string(item, "id");
    const std::string where = progress->get_room_decor_placement_for_item(id);
    // A poster is free if it is not the current one and hangs nowhere or at this place. With one
    // poster hanging here and a second one elsewhere, both cards are disabled, any_free stays
    // false and the Empty text follows them.
    any_free = any_free || (id != decor_id_ && (where.empty() || where == placement_id_));
  }
  if (!any_free) {
    add_text(rows, "Empty",
             room::t("room.decor.picker.empty",
                     "Других свободных плакатов пока нет. Рыбы ещё не заслужили дизайнерский ремонт."),
             14, false, true);
  }
  auto& buttons = box.add<HBox>("Buttons");
  buttons.set_separation(10);
  add_button(buttons, "Back", room::t("common.back", "Назад")).pressed.connect(*this, [this] {
    const std::string placement = placement_id_, current = decor_id_;
    show_manage_view(placement, current);
  });
  add_button(buttons, "Close", room::t("common.close", "Закрыть")).pressed.connect(*this, [this] { close(); });
}

// Puts the poster into one of three states, current, elsewhere or free, and derives the card's
// colours, texts and button from it. With the window open for room_poster_left, a poster found at
// room_poster_right is elsewhere: its card is greyed, its preview has alpha 0.56 and its button is
// disabled.
void RoomDecorPopup::add_candidate(Control& list, const Record& item) {
  const std::string id = rec::get_string(item, "id");
  RoomProgress* progress = room::progress();
  const std::string where = progress != nullptr ? progress->get_room_decor_placement_for_item(id) : "";
  const bool current = id == decor_id_;
  const bool elsewhere = !current && !where.empty() && where != placement_id_;
  const bool disabled = current || elsewhere;
  // The card grows with its texts: a face drawn behind, the row laid out over it.
  auto& card = list.add<Margin>("Card_" + id);
  // The preview of 74 and two margins of 8 need 90, which fits the minimum of 96.
  card.set_custom_minimum_size({0, 96});
  card.add<Panel>("Face", StyleBox::flat(disabled ? CARD_DISABLED_FILL : CARD_FILL, 12).set_border(room_style::BORDER, 2))
      .set_mouse_filter(MouseFilter::Ignore);
  auto& margin = card.add<Margin>("Margin", 8);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& row = margin.add<HBox>("Row");
  row.set_separation(10);
  add_preview(row, "Preview", item, CARD_PREVIEW_SIZE, disabled ? 0.56 : 1.0);
  auto& texts = row.add<VBox>("Texts");
  texts.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  texts.set_separation(2);
  add_text(texts, "Title", item_title(item), 16, true, false);
  add_text(texts, "Description", item_description(item), 12, false, true);
  const char* status = current     ? "Сейчас висит здесь"
                       : elsewhere ? "Уже висит в другом месте"
                                   : "Можно повесить";
  const char* status_key = current     ? "room.decor.status.current_here"
                           : elsewhere ? "room.decor.status.used_elsewhere"
                                       : "room.decor.status.can_hang";
  add_text(texts, "Status", room::t(status_key, status), 13, true, false);
  const char* action = current ? "Выбран" : elsewhere ? "Уже висит" : "Поставить сюда";
  const char* action_key = current     ? "room.decor.action.selected"
                           : elsewhere ? "room.decor.action.already_hanging"
                                       : "room.decor.action.place_here";
  auto& button = add_button(row, "Action", room::t(action_key, action));
  // Replaces the full-width sizing from add_button, so the texts get the spare width of the row.
  button.set_custom_minimum_size({126, 44});
  button.set_h_size_flags(SIZE_SHRINK_CENTER);
  button.set_v_size_flags(SIZE_SHRINK_CENTER);
  button.set_disabled(disabled);
  // The id is captured by value because the press comes long after this call has returned.
  if (!disabled) button.pressed.connect(*this, [this, id] { hang_here(id); });
}

// The service call comes first, as close clears placement_id_. Listeners hear closed before
// decor_changed, so the old selection can go before the decor is built again.
void RoomDecorPopup::remove_here() {
  if (RoomProgress* progress = room::progress()) progress->remove_room_decor_from_placement(placement_id_, true);
  close();
  decor_changed.emit();
}

void RoomDecorPopup::hang_here(const std::string& decor_id) {
  if (RoomProgress* progress = room::progress()) progress->replace_room_decor_at(placement_id_, decor_id, true);
  close();
  decor_changed.emit();
}

// The content stays in the hidden layer until the next view clears it. The ids are emptied before
// closed goes out, so a listener that reads them gets empty strings.
void RoomDecorPopup::close() {
  set_visible(false);
  mode_.clear();
  placement_id_.clear();
  decor_id_.clear();
  closed.emit();
}

void RoomDecorPopup::refresh_language() {
  // A closed window has no view to rebuild, and the next opening fetches its texts anew.
  if (!is_open()) return;
  const std::string placement = placement_id_, decor = decor_id_;
  if (mode_ == "picker") {
    show_picker(placement, decor);
  } else if (mode_ == "manage") {
    show_manage_view(placement, decor);
  }
}

}  // namespace aq
