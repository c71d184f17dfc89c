/*
 * Shows one saving goal in a small panel: its price, the player's coins and the rest to be saved.
 * open_goal is the entry point: it makes sure the widgets exist, keeps the record, writes the
 * texts, lays the parts out for the current viewport and then shows the window. build writes only
 * the fixed texts, so the body has none until open_goal supplies it. Both buttons lead to
 * close_popup, which hands the closed signal to start_close as a callback.
 */
#include "notices/aquarium_goal_advisor_popup.hpp"

#include <algorithm>

#include "base/saturating.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

constexpr const char* JAR3L_TITLE = "Трёхлитровая банка";
constexpr double EDGE = 12.0;
constexpr double HEADER_HEIGHT = 34.0;
constexpr double BUTTON_HEIGHT = 40.0;
constexpr double BUTTON_WIDTH = 120.0;

double clamp_fit(double preferred_max, double floor, double limit) {
  // The limit itself when it is below the floor, else the preferred size within [floor, max].
  return limit < floor ? limit : std::min(preferred_max, std::max(floor, limit));
}

}  // namespace

AquariumGoalAdvisorPopup::AquariumGoalAdvisorPopup() : NoticeWindow("AquariumGoalAdvisorPopup", notice_looks::SAVE_UP_HINT) {}

AquariumGoalAdvisorPopup* AquariumGoalAdvisorPopup::create_if_enabled(Node& parent, bool enabled) {
  return enabled ? &parent.add<AquariumGoalAdvisorPopup>() : nullptr;
}

// A 360 x 640 viewport gives limits of 288 and 448, so the window is 288 x 220. At a width of 150
// the limit is 120, below the floor of 160, and the window becomes 120 wide rather than
// overflowing the screen.
Vector2 AquariumGoalAdvisorPopup::window_size_for(Vector2 viewport) {
  const double width_limit = std::min(0.8 * viewport.x, std::max(160.0, viewport.x - 48.0));
  const double height_limit = std::min(0.7 * viewport.y, std::max(130.0, viewport.y - 48.0));
  return {clamp_fit(400.0, 160.0, width_limit), clamp_fit(220.0, 130.0, height_limit)};
}

std::string AquariumGoalAdvisorPopup::body_text(const Record& goal) {
  const int64_t price = rec::get_int(goal, "price", 0);
  const int64_t coins = rec::get_int(goal, "coins", 0);
  // Price 500 with 320 coins leaves 180. With 600 coins the difference is negative and becomes 0,
  // which selects the enough text below.
  const int64_t left = std::max<int64_t>(0, sat_sub(price, coins));
  std::string title = goal.is_object() && goal.contains("title") ? rec::get_string(goal, "title") : "банка";
  // The match is exact, so JAR3L_TITLE must stay equal to the title the record carries; other
  // titles pass through unchanged.
  if (title == JAR3L_TITLE) title = room::t("goal_advisor.jar3l_short", "Банка 3л");
  if (left == 0) {
    return room::tf("goal_advisor.enough", {{"goal", title}, {"price", price}}, "{goal}: {price} монет\nНа банку уже хватает.");
  }
  return room::tf("goal_advisor.need", {{"goal", title}, {"price", price}, {"coins", coins}, {"left", left}},
                  "{goal}: {price} монет\nУ тебя: {coins} • осталось: {left}\nКопи через взрослых рыб и большие кусты.");
}

void AquariumGoalAdvisorPopup::build() {
  Panel& panel = rebuild_frame();
  panel.set_mouse_filter(MouseFilter::Stop);
  title_ = &notice_style::add_label(panel, "Title", FontFace::SemiBold, 19, notice_style::INK, false);
  title_->set_align(HAlign::Center, VAlign::Center);
  title_->set_clip_text(true);
  cross_ = &add_button(panel, "CloseButton", 16);
  cross_->set_text(popup_style::CLOSE_GLYPH);
  cross_->pressed.connect(*this, [this] { close_popup(); });
  body_ = &notice_style::add_label(panel, "Body", FontFace::Regular, 15);
  body_->set_align(HAlign::Center, VAlign::Center);
  ok_ = &add_button(panel, "OkButton", 16);
  ok_->pressed.connect(*this, [this] { close_popup(); });
  set_fixed_texts();
  layout_parts(window_size_for(viewport()));
}

// Header, cross and button keep their sizes and distances; the body takes what is left.
void AquariumGoalAdvisorPopup::layout_parts(Vector2 size) {
  fit_panel(size);
  // The left inset is as wide as the cross and its margin, which keeps the title centred. At width
  // 288 it runs from 46 to 242, just where the cross begins.
  title_->set_rect({{EDGE + HEADER_HEIGHT, EDGE}, {std::max(0.0, size.x - 2 * (EDGE + HEADER_HEIGHT)), HEADER_HEIGHT}});
  cross_->set_rect({{size.x - EDGE - HEADER_HEIGHT, EDGE}, {HEADER_HEIGHT, HEADER_HEIGHT}});
  const double button_top = size.y - EDGE - BUTTON_HEIGHT;
  ok_->set_rect({{(size.x - BUTTON_WIDTH) / 2.0, button_top}, {BUTTON_WIDTH, BUTTON_HEIGHT}});
  const double body_top = EDGE + HEADER_HEIGHT + 4;
  // At height 220 the button starts at 168 and the body at 50, so the body is 114 high. The zero
  // floors keep a tiny window from producing negative sizes.
  body_->set_rect({{EDGE, body_top}, {std::max(0.0, size.x - 2 * EDGE), std::max(0.0, button_top - 4 - body_top)}});
}

void AquariumGoalAdvisorPopup::set_fixed_texts() {
  title_->set_text(room::t("goal_advisor.title", "Ближайшая цель"));
  ok_->set_text(room::t("common.ok", "Понятно"));
}

void AquariumGoalAdvisorPopup::open_goal(const Record& goal_data) {
  ensure_built();
  // Anything but an object becomes an empty record; price and coins then read as 0 and the enough
  // text appears.
  goal_ = goal_data.is_object() ? goal_data : Record::object();
  has_goal_ = true;
  set_fixed_texts();
  body_->set_text(body_text(goal_));
  layout_parts(window_size_for(viewport()));
  show_animated();
}

void AquariumGoalAdvisorPopup::refresh_language() {
  ensure_built();
  // Reopening with the kept record rewrites the body in the new language. A hidden window needs
  // only its fixed texts, as the next open_goal writes the body anyway.
  if (is_shown() && has_goal_) {
    open_goal(goal_);
    return;
  }
  set_fixed_texts();
}

void AquariumGoalAdvisorPopup::close_popup() {
  if (is_shown()) start_close(nullptr, [this] { closed.emit(); });
}

}  // namespace aq
