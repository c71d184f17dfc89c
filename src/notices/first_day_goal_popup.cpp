/*
 * Shows a single goal as a card and reports how the player answered it. open_goal stores the
 * record and build_card creates the whole card from it; no widget pointers are kept, so a language
 * change just builds the card again. The cross, the OK button and the cancel key all reach
 * close_popup with the dismissed mark, while on_open_goals sends its signals itself and closes
 * without it. Once closed is emitted the window queues itself for deletion, so each object serves
 * one showing and its owner must let go of it then.
 */
#include "notices/first_day_goal_popup.hpp"

#include <algorithm>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/goal_icon_box.hpp"
#include "notices/goal_item_texts.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_services.hpp"
#include "rules/fish/fish_color_catalog.hpp"

namespace aq {

namespace {

constexpr double ICON_SIZE = 96.0;
constexpr double HEADER_HEIGHT = 40.0;
constexpr double BUTTONS_HEIGHT = 46.0;
// All the height around the scrolling body: 16 + 40 + 10 + 10 + 46 + 18 = 140. The 16, 18 and 10
// repeat numbers that build_card passes to rebuild_frame_rows, so change them in both places.
constexpr double VERTICAL_CHROME = 16 + HEADER_HEIGHT + 10 + 10 + BUTTONS_HEIGHT + 18;

Color tint_of(const std::string& color_id) {
  Color tint = FishColorCatalog::get_tint(color_id);
  // The alpha is forced to full, so a catalog tint changes a layer's colour but never makes it
  // see-through.
  tint.a = 1.0;
  return tint;
}

// A texture that did not load adds no node, so callers can pass load results straight in. The
// inset of 6 on each side turns the 96 frame into an 84 x 84 picture, and a null tint leaves the
// texture's own colours.
void add_layer(Control& frame, const char* name, std::shared_ptr<Texture> texture, const Color* tint) {
  if (!texture) return;
  auto& layer = frame.add<TextureRect>(name);
  layer.set_texture(std::move(texture));
  layer.set_stretch_mode(StretchMode::Contain);
  layer.set_rect({{6, 6}, frame.size() - Vector2{12, 12}});
  if (tint != nullptr) layer.set_self_modulate(*tint);
}

}  // namespace

FirstDayGoalPopup::FirstDayGoalPopup() : NoticeWindow("FirstDayGoalPopup", notice_looks::FIRST_DAY_GOAL) { set_alpha(0.0); }

// A viewport of 600 x 400 gives a width of 520 and a height of 140 + 140 = 280. The width never
// drops below 460, even when the viewport is narrower.
Vector2 FirstDayGoalPopup::card_size_for(Vector2 viewport) {
  return {std::min(560.0, std::max(460.0, viewport.x - 80.0)), body_height_for(viewport.y) + VERTICAL_CHROME};
}

// The result stays between 120 and 180: viewports up to 380 high give 120, 400 gives 140, and 440
// or more gives 180.
double FirstDayGoalPopup::body_height_for(double viewport_height) {
  const double h = std::max(260.0, viewport_height - 100.0);
  return std::min(180.0, std::max(120.0, h - 160.0));
}

void FirstDayGoalPopup::open_goal(const Record& goal_data) {
  ensure_built();
  goal_ = goal_data.is_object() ? goal_data : Record::object();
  clear_closing();
  build_card();
  show_animated();
}

void FirstDayGoalPopup::refresh_language() {
  // A hidden card needs no work, since open_goal builds it from scratch in the language then in
  // use.
  if (is_shown()) build_card();
}

void FirstDayGoalPopup::build_card() {
  const Vector2 size = card_size_for(viewport());
  VBox& rows = rebuild_frame_rows(20, 16, 18, 10);
  auto& header = rows.add<HBox>("Header");
  Label& heading = notice_style::add_label(header, "Title", FontFace::SemiBold, 22, notice_style::INK, false);
  heading.set_text(room::t("first_day_goal.title", "Ближайшая цель"));
  heading.set_align(HAlign::Left, VAlign::Center);
  heading.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  Button& cross = add_button(header, "CloseButton", 18);
  cross.set_text(popup_style::CLOSE_GLYPH);
  cross.set_custom_minimum_size({HEADER_HEIGHT, HEADER_HEIGHT});
  cross.pressed.connect(*this, [this] { close_popup(true); });

  auto& body = rows.add<Scroll>("Body");
  // card_size_for uses the same function for its height, which keeps the body and the card around
  // it in step.
  body.set_custom_minimum_size({0, body_height_for(viewport().y)});
  auto& row = body.add<HBox>("Row");
  row.set_separation(14);
  auto& frame = row.add<Panel>("Icon", StyleBox::flat(notice_style::ICON_BACK, 14).set_border(notice_style::BORDER, 2));
  frame.set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
  // build_icon reads the frame's size straight away to place its layers, so the size is set here
  // by hand as well as the minimum for the layout.
  frame.set_size({ICON_SIZE, ICON_SIZE});
  frame.set_clip_contents(true);
  frame.set_mouse_filter(MouseFilter::Ignore);
  frame.set_v_size_flags(SIZE_SHRINK_CENTER);
  build_icon(frame);
  auto& lines = row.add<VBox>("Lines");
  lines.set_separation(4);
  lines.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  notice_style::add_label(lines, "GoalTitle", FontFace::SemiBold, 19)
      .set_text(goal_texts::goal_text(goal_, "title", rec::get_string(goal_, "title")));
  notice_style::add_label(lines, "Description", FontFace::Regular, 16, notice_style::MUTED_INK)
      .set_text(goal_texts::goal_text(goal_, "desc", rec::get_string(goal_, "description")));
  notice_style::add_label(lines, "Condition", FontFace::Regular, 16)
      .set_text(goal_texts::goal_text(goal_, "condition", rec::get_string(goal_, "condition_hint")));
  const std::string reward = goal_texts::goal_text(goal_, "reward", rec::get_string(goal_, "reward_text"));
  notice_style::add_label(lines, "Reward", FontFace::SemiBold, 16)
      .set_text(room::tf("first_day_goal.reward", {{"reward", reward}}, "Награда: {reward}"));
  TouchScrollNormalizer::attach_to_scroll(&body);

  auto& buttons = rows.add<HBox>("Buttons");
  buttons.set_alignment(BoxAlign::End);
  buttons.set_separation(10);
  Button& open_goals = add_button(buttons, "OpenGoalsButton", 17);
  open_goals.set_text(room::t("first_day_goal.open_goals", "Открыть цели"));
  open_goals.set_custom_minimum_size({150, BUTTONS_HEIGHT});
  open_goals.pressed.connect(*this, [this] { on_open_goals(); });
  Button& ok = add_button(buttons, "OkButton", 17);
  notice_style::style_primary_button(ok, 17);
  ok.set_text(room::t("first_day_goal.ok", "Понятно"));
  ok.set_custom_minimum_size({130, BUTTONS_HEIGHT});
  ok.pressed.connect(*this, [this] { close_popup(true); });
  fit_panel(size);
}

// A fish goal draws its stage layers, the colour one tinted; when neither loads, or for any
// other goal, the plain image with its overlay.
void FirstDayGoalPopup::build_icon(Control& frame) {
  const std::string tint_id = goal_.contains("icon_tint_color_id") ? rec::get_string(goal_, "icon_tint_color_id")
                                                                   : std::string(FishColorCatalog::DEFAULT_COLOR_ID);
  if (rec::get_string(goal_, "icon_kind") == "fish") {
    std::string folder = rec::get_string(goal_, "icon_asset_dir", goal_icon::DEFAULT_FISH_DIR);
    // The default above covers only a missing key. An empty value must be replaced before the next
    // line, because back() on an empty string is undefined.
    if (folder.empty()) folder = goal_icon::DEFAULT_FISH_DIR;
    if (folder.back() != '/') folder += '/';
    const std::string stage = rec::get_string(goal_, "icon_state", "fry");
    auto colour = goal_icon::load(frame, folder + goal_icon::colour_layer_file(stage));
    auto line = goal_icon::load(frame, folder + goal_icon::line_layer_file(stage));
    // One loaded layer is enough to skip the plain image; add_layer passes over the other.
    if (colour || line) {
      const Color tint = tint_of(tint_id);
      add_layer(frame, "ColourLayer", colour, &tint);
      add_layer(frame, "LineLayer", line, nullptr);
      return;
    }
  }
  // A fish goal without a colour id falls back to the default tint, but another goal without one
  // is drawn untinted: base_tint is then empty and a null pointer goes to add_layer.
  const std::string plain_tint = rec::get_string(goal_, "icon_tint_color_id");
  const std::string base_tint = rec::get_string(goal_, "icon_kind") == "fish" ? tint_id : plain_tint;
  const Color tint = tint_of(base_tint);
  add_layer(frame, "Image", goal_icon::load(frame, rec::get_string(goal_, "icon_path")), base_tint.empty() ? nullptr : &tint);
  add_layer(frame, "Overlay", goal_icon::load(frame, rec::get_string(goal_, "icon_overlay_path")), nullptr);
}

void FirstDayGoalPopup::on_open_goals() {
  const std::string id = goal_id();
  dismissed.emit(id);
  open_goals_requested.emit(id);
  // dismissed was already emitted above, so false keeps the closing from sending it a second time.
  close_popup(false);
}

void FirstDayGoalPopup::close_popup(bool mark_dismissed) {
  // A second press while the card is closing stops here, so closed is not sent twice for one
  // showing.
  if (is_closing() || !is_shown()) return;
  // The id is copied into the callback, so the signal names the goal that was on show when closing
  // began, even if goal_ changes in between.
  const std::string id = goal_id();
  start_close([this, mark_dismissed, id] {
    if (mark_dismissed) dismissed.emit(id);
  }, [this] {
    closed.emit();
    // Deletion is requested only after closed has gone out, so listeners are called while the
    // window still exists.
    queue_free();
  });
}

}  // namespace aq
