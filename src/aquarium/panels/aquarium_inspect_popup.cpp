/*
 * Builds a modal report window and fills it from a record handed in by the caller. The constructor
 * creates the whole node tree once, hidden; each opening stores a copy of the report, writes its
 * texts into nodes found by path, lays the bands out by hand and plays a short tween. Updates and
 * language changes reuse those same nodes. The stored action id ties the text pass to the buttons:
 * it decides whether the action button is shown, it is what the outgoing signal carries, and
 * closing clears it.
 */
#include "aquarium/panels/aquarium_inspect_popup.hpp"

#include <algorithm>

#include "aquarium/panels/panel_ui.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/spacer.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_popup_style.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

struct BlockSpec {
  const char* node;
  const char* title_key;
  const char* title;
  const char* info_key;
  const char* default_key;
  const char* default_text;
};

// The table's order is the order on screen. The node field serves twice, as the child's name when
// the tree is built and as the end of its path when the text is filled in.
const BlockSpec BLOCKS[] = {
    {"Summary", "inspect.summary.title", "Сейчас", "summary", "inspect.summary.fallback",
     "Аквариум осмотрен. Он смотрел в ответ."},
    {"Advice", "inspect.advice.title", "Следующий ход", "advice", "inspect.advice.fallback",
     "Пока можно ничего не делать."},
    {"Return", "inspect.return.title", "Когда вернуться", "return_hint", "inspect.return.fallback",
     "Можно вернуться позже. Рыбы не требуют ночной смены."},
    {"Money", "inspect.economy.title", "Цель по монетам", "economy_hint", "inspect.economy.fallback",
     "Копим, продаём, делаем вид, что это был план."},
};

// A key present in the report keeps its text, even an empty one; a missing one takes the default.
std::string info_text(const Record& info, const char* key, const std::string& fallback) {
  // An explicit null counts as missing. A value of another type is converted, so a number in the
  // report is still shown as text.
  const Record* value = rec::find(info, key);
  if (value == nullptr || value->is_null()) return fallback;
  return value->is_string() ? value->get<std::string>() : rec::to_text(*value);
}

void style_footer_button(Button& button, Vector2 minimum) {
  button.set_custom_minimum_size(minimum);
  room_style::style_warm_button(button, 20);
}

}  // namespace

AquariumInspectPopup::AquariumInspectPopup(std::string name) : Control(std::move(name)) {
  set_z_index(POPUP_Z_INDEX);
  set_anchors_preset(AnchorPreset::FullRect);
  // Covering the full screen and stopping the mouse keeps presses from reaching the controls
  // underneath while the window is open.
  set_mouse_filter(MouseFilter::Stop);
  set_visible(false);
  build_widgets();
}

// Each side is the screen less a margin at both edges, held between the limits. 1280x720 leaves
// 1224x664 and is cut to 1160x660; 800x600 gives 744x544. On a screen 300 wide the minimum of 320
// wins over the margin.
Vector2 AquariumInspectPopup::window_size_for(Vector2 screen) {
  return {std::min(MAX_WINDOW_SIZE.x, std::max(MIN_WINDOW_SIZE.x, screen.x - 2 * SAFE_MARGIN)),
          std::min(MAX_WINDOW_SIZE.y, std::max(MIN_WINDOW_SIZE.y, screen.y - 2 * SAFE_MARGIN))};
}

void AquariumInspectPopup::ready() { fit_to_screen(); }

void AquariumInspectPopup::build_widgets() {
  auto& dimmer = add<Dimmer>("Dimmer", room_style::DIMMER);
  dimmer.pressed.connect(*this, [this] { close_popup(); });
  auto& window = add<Panel>("Window", panel_ui::window_face());
  window.set_clip_contents(true);
  // The window stops the mouse itself, so a press inside it does not fall through to the dimmer
  // and close the popup.
  window.set_mouse_filter(MouseFilter::Stop);
  auto& title = panel_ui::add_label(window, "Title", FontFace::SemiBold, 30, room_style::INK);
  title.set_align(HAlign::Center, VAlign::Center);
  title.set_clip_text(true);
  auto& scroll = window.add<Scroll>("Scroll");
  scroll.set_grabber_width(12);
  scroll.set_track_style(room_style::list_track());
  scroll.set_grabber_style(room_style::list_grabber());
  auto& blocks = scroll.add<VBox>("Blocks");
  blocks.set_separation(10);
  // The labels are created empty and in the table's order; apply_info writes their texts later.
  for (const BlockSpec& block : BLOCKS) panel_ui::add_label(blocks, block.node, FontFace::Regular, 20, room_style::MUTED, true);
  TouchScrollNormalizer::attach_to_scroll(&scroll);
  auto& footer = window.add<HBox>("Footer");
  footer.set_separation(12);
  footer.set_alignment(BoxAlign::End);
  footer.add<Spacer>("Gap");
  auto& close = footer.add<Button>("CloseButton");
  style_footer_button(close, {180, 48});
  close.pressed.connect(*this, [this] { close_popup(); });
  connect_button_click_sound(close);
  auto& action = footer.add<Button>("ActionButton");
  style_footer_button(action, {240, 48});
  action.pressed.connect(*this, [this] { press_action(); });
  connect_button_click_sound(action);
  // There is no tree yet during construction, so this pass uses the default viewport size; ready()
  // repeats it with the real one.
  fit_to_screen();
}

void AquariumInspectPopup::apply_info(const Record& info) {
  // With no action id in the report this becomes empty, which hides the action button at the end
  // of this method.
  primary_action_id_ = info_text(info, "action_id", "");
  if (auto* close = get_node_as<Button>("Window/Footer/CloseButton")) close->set_text(AquaL10nBridge::t("common.close", "Закрыть"));
  if (auto* title = get_node_as<Label>("Window/Title")) {
    title->set_text(info_text(info, "title", AquaL10nBridge::t("inspect.title", "Осмотр аквариума")));
  }
  for (const BlockSpec& block : BLOCKS) {
    auto* label = get_node_as<Label>(std::string(BLOCKS_PATH) + "/" + block.node);
    if (label == nullptr) continue;
    // The fallback is looked up on each call, so it follows the current language, while text taken
    // from the report is shown as it was stored.
    const std::string text = info_text(info, block.info_key, AquaL10nBridge::t(block.default_key, block.default_text));
    label->set_text(AquaL10nBridge::tf("inspect.block", {{"title", AquaL10nBridge::t(block.title_key, block.title)}, {"text", text}},
                                       "{title}:\n{text}"));
  }
  if (auto* action = get_node_as<Button>("Window/Footer/ActionButton")) {
    action->set_text(info_text(info, "button_text", AquaL10nBridge::t("inspect.primary", "Перейти")));
    action->set_visible(!primary_action_id_.empty());
  }
}

void AquariumInspectPopup::fit_to_screen() {
  auto* window = get_node_as<Control>("Window");
  if (window == nullptr) return;
  // Outside a tree the engine's default viewport size stands in for the real one.
  const Vector2 screen = tree() != nullptr ? tree()->viewport_size() : Vector2{SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT};
  const Vector2 size = window_size_for(screen);
  // Half the leftover space goes on each side: a 1160x660 window on 1280x720 starts at (60, 30).
  window->set_rect({(screen - size) * 0.5, size});
  const double inner = std::max(1.0, size.x - 2 * SIDE_MARGIN);
  const double scroll_top = TOP_MARGIN + TITLE_HEIGHT + BAND_GAP;
  // The scroll gets what the fixed bands leave. At height 660 it starts at 18 + 48 + 10 = 76 and
  // is 660 - 76 - 10 - 56 - 18 = 500 high, so the footer runs from 586 to 642 with 18 below it. At
  // the minimum height of 260 it still gets 100, above the floor of 80.
  const double scroll_height = std::max(MIN_SCROLL_HEIGHT, size.y - scroll_top - BAND_GAP - FOOTER_HEIGHT - TOP_MARGIN);
  if (auto* title = get_node_as<Control>("Window/Title")) title->set_rect({{SIDE_MARGIN, TOP_MARGIN}, {inner, TITLE_HEIGHT}});
  if (auto* scroll = get_node_as<Control>("Window/Scroll")) scroll->set_rect({{SIDE_MARGIN, scroll_top}, {inner, scroll_height}});
  if (auto* footer = get_node_as<Control>("Window/Footer")) {
    footer->set_rect({{SIDE_MARGIN, scroll_top + scroll_height + BAND_GAP}, {inner, FOOTER_HEIGHT}});
  }
  // The pivot depends on the size, so it is set on each refit; it makes the opening animation grow
  // from the window's centre.
  window->set_pivot(size * 0.5);
}

void AquariumInspectPopup::update_info(const Record& info_data) {
  // The deep copy keeps later changes in the caller's record out of the window and lets
  // refresh_language reuse the report. Anything but an object becomes an empty record, which shows
  // the default texts and no action button.
  last_info_ = info_data.is_object() ? rec::deep_copy(info_data) : Record::object();
  apply_info(last_info_);
  fit_to_screen();
}

void AquariumInspectPopup::open_info(const Record& info_data) {
  update_info(info_data);
  // Only opening returns to the top; update_info leaves the reader's scroll position alone.
  if (auto* scroll = get_node_as<Scroll>("Window/Scroll")) scroll->set_scroll_offset(0);
  set_visible(true);
  if (Node* up = parent()) up->raise_to_front(*this);
  auto* window = get_node_as<Control>("Window");
  // This return comes before the starting scale and alpha are set: with no tree there is no tween
  // to bring them back, and the window would stay shrunk and transparent.
  if (window == nullptr || tree() == nullptr) return;
  window->set_scale({0.96, 0.96});
  window->set_alpha(0.0);
  auto appear = tree()->create_tween(*window);
  // Scale and alpha run together, so the whole animation takes OPEN_SECONDS rather than twice
  // that.
  appear->set_parallel(true);
  appear->tween_property(*window, TweenProperty::Scale, Vector2{1, 1}, OPEN_SECONDS, Ease::SineOut);
  appear->tween_property(*window, TweenProperty::Alpha, 1.0, OPEN_SECONDS, Ease::SineOut);
}

void AquariumInspectPopup::close_popup() {
  set_visible(false);
  // The report itself stays in last_info_; only the action is forgotten.
  primary_action_id_.clear();
}

void AquariumInspectPopup::refresh_language() {
  if (auto* close = get_node_as<Button>("Window/Footer/CloseButton")) close->set_text(AquaL10nBridge::t("common.close", "Закрыть"));
  // A hidden window needs no rewriting here, because the next opening looks up its texts again.
  if (is_visible() && !last_info_.empty()) apply_info(last_info_);
}

void AquariumInspectPopup::press_action() {
  // The id is copied first because close_popup clears the member. Closing before the signal lets a
  // listener open another window without this one still showing.
  const std::string action_id = primary_action_id_;
  close_popup();
  if (!action_id.empty()) action_requested.emit(action_id);
}

}  // namespace aq
