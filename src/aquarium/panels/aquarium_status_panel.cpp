/*
 * Shows three status rows and a line of quick-action buttons in a foldable side panel. Row values
 * go through one setter that clamps them and updates bar, colour and percentage; its plain form
 * also picks a new remark when the band changes and asks for a new height. Nodes are found by
 * paths built from the row, so a language change can discard the content and rebuild it from the
 * values the bars held. Icons and remembered bands live outside the nodes. Start values are
 * applied one frame after ready() and replace whatever was pushed before that.
 */
#include "aquarium/panels/aquarium_status_panel.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "aquarium/panels/panel_action_button.hpp"
#include "aquarium/panels/panel_ui.hpp"
#include "base/rounding.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/progress_bar.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/button_click_sound.hpp"
#include "room/room_services.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

const Color TRACK = Color::from_rgba8(240, 228, 204);

struct QuickAction {
  const char* id;
  const char* title_key;
  const char* title;
  const char* hint_key;
  const char* hint;
};

// The id is at once the button's node name, the key of its icon and the text sent by
// action_pressed. The hints here are only the ones a button is built with; set_action_enabled
// replaces them.
const QuickAction QUICK_ACTIONS[] = {
    {"feed", "status.action.feed", "Кормить", "status.hint.no_feed", "Нет корма"},
    {"breed", "status.action.breed", "Пара", "status.hint.no_pair", "Нет пары"},
    {"clean", "status.action.clean", "Чистить", "status.hint.available", "Можно"},
};

ActionButtonLook quick_action_look() {
  ActionButtonLook look;
  look.column = true;
  look.height = 112;
  look.icon_box = 46;
  look.icon_size = 34;
  look.margins = {8, 8};
  look.title_size = 13;
  look.hint_size = 11;
  look.greyer_when_disabled = true;
  look.release_bounce = true;
  return look;
}

// The designers' preview steps through these values, each list on its own.
const double PREVIEW_HUNGER_BREED[] = {5, 20, 50, 85, 105};
// With four values here against five above, the pairs repeat only after 20 steps: at index 4
// hunger shows 105 while water is back at 5.
const double PREVIEW_WATER[] = {5, 20, 50, 85};

}  // namespace

AquariumStatusPanel::AquariumStatusPanel(std::string name)
    : FoldingSidePanel(std::move(name), Geometry{PANEL_WIDTH, HEADER_GAP, MIN_CONTENT_HEIGHT, 0, 12}) {
  set_rect({{PANEL_LEFT, PANEL_TOP}, {PANEL_WIDTH, START_HEIGHT}});
  header_button().pressed.connect(*this, [this] { header_toggle_requested.emit(); });
  connect_button_click_sound(header_button());
  build_content();
}

void AquariumStatusPanel::ready() {
  // These draws are used only while no outside source has been set, so a test that needs fixed
  // remarks must pass one through set_random_source.
  own_random_.seed(static_cast<uint64_t>(std::time(nullptr)));
  set_rect({{PANEL_LEFT, PANEL_TOP}, {PANEL_WIDTH, START_HEIGHT}});
  header_button().set_text(AquaL10nBridge::t("status.header", "Состояние"));
  tree()->after_frames(1, *this, [this] {
    // Unfolding comes first because request_height_refresh does nothing on a collapsed panel.
    apply_unfolded_now();
    start_values();
    request_height_refresh();
  });
}

// Gives the path below the content node, and must match the names add_row uses. The child part may
// itself be a path, as in "TitleLine/Percent".
std::string AquariumStatusPanel::row_path(StatusRow row, const char* child) const {
  return std::string("Row_") + StatusBands::row_word(row) + "/" + child;
}

void AquariumStatusPanel::build_content() {
  for (StatusRow row : StatusBands::ROWS) {
    // Starting with the colour for 0 lets bar_color agree with the new bar before any value is
    // pushed.
    colors_[index(row)] = StatusBands::fill_color(row, 0);
    add_row(row);
  }
  auto& title = panel_ui::add_label(content(), "QuickTitle", FontFace::SemiBold, 20, panel_ui::DARK_BROWN);
  title.set_text(AquaL10nBridge::t("status.quick_actions", "Быстрые действия"));
  add_quick_actions();
}

void AquariumStatusPanel::add_row(StatusRow row) {
  auto& box = content().add<VBox>(std::string("Row_") + StatusBands::row_word(row));
  box.set_separation(3);
  auto& line = box.add<HBox>("TitleLine");
  line.set_separation(6);
  auto& title = panel_ui::add_label(line, "Title", FontFace::SemiBold, 18, panel_ui::INK);
  title.set_text(AquaL10nBridge::t(StatusBands::title_key(row), StatusBands::title_fallback(row)));
  // The percentage takes the room beside the title and keeps to its right edge: a new value
  // changes neither the title's place nor its size.
  auto& percent = panel_ui::add_label(line, "Percent", FontFace::SemiBold, 17, panel_ui::INK);
  percent.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  percent.set_align(HAlign::Right);
  percent.set_text("0%");
  auto& bar = box.add<ProgressBar>("Bar");
  bar.set_custom_minimum_size({0, 18});
  // The bar's range ends at the same maximum set_row clamps to, so a clamped value fits it.
  bar.set_range(0, StatusBands::BAR_MAX);
  bar.set_background_style(StyleBox::flat(TRACK, 8).set_border(panel_ui::BORDER, 2));
  bar.set_fill_style(StyleBox::flat(StatusBands::fill_color(row, 0), 7));
  // The bar and percentage change at every feeding or cleaning step: they keep a picture of
  // their own, so a step leaves the picture of the panel's still parts as it is.
  percent.set_cached_layer(true);
  bar.share_cached_layer(percent);
  auto& remark = panel_ui::add_label(box, "Remark", FontFace::Regular, 12, panel_ui::MUTED_BROWN, true);
  // The minimum height holds the space even for an empty remark, so the rows below do not shift
  // when the first one arrives.
  remark.set_custom_minimum_size({0, 34});
}

void AquariumStatusPanel::add_quick_actions() {
  auto& row = content().add<HBox>("QuickActions");
  row.set_separation(8);
  const std::string placeholder = AquaL10nBridge::t("common.icon_placeholder", "иконка");
  for (const QuickAction& action : QUICK_ACTIONS) {
    // Icons come from the map, so those set earlier return after a rebuild. An action without one
    // gets a null texture along with the placeholder text.
    auto icon = icons_.find(action.id);
    auto& button = row.add<PanelActionButton>(action.id, quick_action_look(),
                                              AquaL10nBridge::t(action.title_key, action.title),
                                              AquaL10nBridge::t(action.hint_key, action.hint), placeholder,
                                              icon != icons_.end() ? icon->second : nullptr);
    button.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
    // The handler keeps its own copy of the id, which it needs long after this loop has ended.
    const std::string id = action.id;
    button.pressed.connect(button, [this, id] { action_pressed.emit(id); });
    connect_button_click_sound(button);
  }
}

PanelActionButton* AquariumStatusPanel::quick_action(const std::string& action_id) const {
  return content().get_node_as<PanelActionButton>("QuickActions/" + action_id);
}

// The setter kind decides how far an update goes. All three change bar, colour and percentage;
// only Plain touches the remark and the height. QuietWater also caps the value at 100, so 104
// shows as 100%.
void AquariumStatusPanel::set_row(StatusRow row, double value, Setter setter) {
  const double top = setter == Setter::QuietWater ? 100.0 : StatusBands::BAR_MAX;
  // NaN is caught first because clamp would let it through to the bar and the rounding. A negative
  // value such as -3 shows as 0%.
  const double shown = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, top);
  auto* bar = content().get_node_as<ProgressBar>(row_path(row, "Bar"));
  auto* percent = content().get_node_as<Label>(row_path(row, "TitleLine/Percent"));
  if (bar == nullptr || percent == nullptr) return;
  bar->set_value(shown);
  colors_[index(row)] = StatusBands::fill_color(row, shown);
  bar->set_fill_color(colors_[index(row)]);
  percent->set_text(std::to_string(round_to_int(shown)) + "%");
  // Quiet updates leave the remembered band alone, so the next plain call compares with the band
  // from before them and picks a remark if the value has ended up in a different one.
  if (setter != Setter::Plain) return;
  const std::string band = StatusBands::band(row, shown);
  // Within one band the remark stays, so frequent small changes do not keep swapping the sentence.
  if (band != bands_[index(row)]) {
    bands_[index(row)] = band;
    pick_remark(row, band);
  }
  request_height_refresh();
}

void AquariumStatusPanel::pick_remark(StatusRow row, const std::string& band) {
  const std::string key = StatusBands::remark_key(row, band);
  const std::vector<std::string>& builtin = StatusBands::builtin_remarks(key);
  std::vector<std::string> remarks = builtin;
  // The localized list replaces the built-in one when the service exists. If it comes back empty
  // the built-in list is used again, and if both are empty the old remark stays on screen.
  if (const auto* l10n = room::l10n()) remarks = l10n->ta(key, builtin);
  if (remarks.empty()) remarks = builtin;
  if (remarks.empty()) return;
  RandomSource& random = random_ != nullptr ? *random_ : own_random_;
  // Both ends of the range can be drawn: four remarks ask for 0 to 3. The return above rules out
  // an empty list, which would ask for 0 to -1.
  const auto pick = static_cast<size_t>(random.randi_range(0, static_cast<int64_t>(remarks.size()) - 1));
  if (auto* remark = content().get_node_as<Label>(row_path(row, "Remark"))) remark->set_text(remarks[pick]);
}

void AquariumStatusPanel::force_refresh_phrases(double hunger_value, double breed_value, double water_value) {
  // An empty string differs from any named band, so each plain setter below picks a remark even
  // when its value has not changed. Chance may still give the same sentence.
  for (std::string& band : bands_) band.clear();
  set_hunger(hunger_value);
  set_breed(breed_value);
  set_water(water_value);
}

void AquariumStatusPanel::set_action_enabled(const std::string& action_id, bool is_enabled, const std::string& hint_text) {
  if (auto* button = quick_action(action_id)) button->set_available(is_enabled, hint_text);
}

void AquariumStatusPanel::set_action_icon(const std::string& action_id, std::shared_ptr<Texture> icon) {
  // Storing the icon before looking for the button means it is kept even if no such button exists
  // at the moment, and the next build uses it.
  icons_[action_id] = icon;
  if (auto* button = quick_action(action_id)) button->set_icon(std::move(icon));
}

void AquariumStatusPanel::set_collapsed(bool collapsed) {
  // A request made during a running fold is dropped without a signal of its own; the caller hears
  // only the end of the fold in progress.
  if (is_toggling()) return;
  if (collapsed == is_collapsed()) {
    // No fold will run here, so the signal is sent at once; a caller waiting for it would
    // otherwise wait for nothing.
    panel_toggle_finished.emit(collapsed);
    return;
  }
  start_fold(collapsed);
}

void AquariumStatusPanel::fold_finished(bool collapsed) { panel_toggle_finished.emit(collapsed); }

// Merges requests: hunger, breed and water set in a row lead to one deferred refresh, not three.
// Without a tree nothing can be deferred, so the height is refreshed on the spot.
void AquariumStatusPanel::request_height_refresh() {
  if (is_collapsed() || height_refresh_pending_) return;
  if (tree() == nullptr) return refresh_height();
  height_refresh_pending_ = true;
  tree()->call_deferred(*this, [this] {
    // Clearing the flag before the work lets a request made during the refresh queue another one.
    height_refresh_pending_ = false;
    refresh_height();
  });
}

void AquariumStatusPanel::refresh_language() {
  // The bars are the only store of the values, so they must be read before the content is cleared.
  // What comes back is the clamped value, not necessarily the one pushed. Quick-action states are
  // not saved, so the screen has to push them again.
  const double values[] = {row_value(StatusRow::Hunger), row_value(StatusRow::Breed), row_value(StatusRow::Water)};
  header_button().set_text(AquaL10nBridge::t("status.header", "Состояние"));
  panel_ui::clear_children_now(content());
  for (std::string& band : bands_) band.clear();
  build_content();
  force_refresh_phrases(values[0], values[1], values[2]);
  if (tree() != nullptr) tree()->after_frames(1, *this, [this] { refresh_height(); });
}

void AquariumStatusPanel::start_values() {
  if (!preview_cycle_texts_) {
    // Outside the preview the panel shows zeros and disabled buttons with a dash until the screen
    // pushes real data.
    force_refresh_phrases(0, 0, 0);
    for (const char* id : QUICK_ACTION_IDS) set_action_enabled(id, false, "—");
    return;
  }
  force_refresh_phrases(72, 38, 84);
  set_action_enabled("feed", false, AquaL10nBridge::t("status.hint.no_feed", "Нет корма"));
  set_action_enabled("breed", false, AquaL10nBridge::t("status.hint.no_pair", "Нет пары"));
  set_action_enabled("clean", true, AquaL10nBridge::t("status.hint.available", "Можно"));
  tree()->call_deferred(*this, [this] { tree()->after(preview_step_seconds_, *this, [this] { preview_step(); }); });
}

void AquariumStatusPanel::preview_step() {
  // The flag is checked on each tick, and a tick that finds it off does not schedule the next,
  // which ends the chain. Only start_values begins a chain, so the preview must be switched on
  // before that runs.
  if (!preview_cycle_texts_) return;
  const double cycle = PREVIEW_HUNGER_BREED[preview_index_ % std::size(PREVIEW_HUNGER_BREED)];
  set_hunger(cycle);
  set_breed(cycle);
  set_water(PREVIEW_WATER[preview_index_ % std::size(PREVIEW_WATER)]);
  ++preview_index_;
  tree()->after(preview_step_seconds_, *this, [this] { preview_step(); });
}

double AquariumStatusPanel::row_value(StatusRow row) const {
  // Returns the clamped value on the bar, or 0 when the row has no bar.
  const auto* bar = content().get_node_as<ProgressBar>(row_path(row, "Bar"));
  return bar != nullptr ? bar->value() : 0.0;
}

std::string AquariumStatusPanel::percent_text(StatusRow row) const {
  const auto* label = content().get_node_as<Label>(row_path(row, "TitleLine/Percent"));
  return label != nullptr ? label->text() : std::string();
}

std::string AquariumStatusPanel::remark_text(StatusRow row) const {
  const auto* label = content().get_node_as<Label>(row_path(row, "Remark"));
  return label != nullptr ? label->text() : std::string();
}

Color AquariumStatusPanel::bar_color(StatusRow row) const { return colors_[index(row)]; }

}  // namespace aq
