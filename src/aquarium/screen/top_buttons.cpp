/*
 * Looks up the screen's four top buttons by path, gives them texts, a shared look and places, and
 * runs the blinking border of the goals button. The wish to blink is kept in the game state's
 * notice record, while attention_ and blink_ hold what the screen shows now. Styling and blinking
 * write the same button faces, so any restyle of the goals button has to put the attention border
 * back.
 */
#include "aquarium/screen/top_buttons.hpp"

#include <algorithm>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/button.hpp"
#include "room/room_services.hpp"
#include "state/achievement_service.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

const Color TEXT_COLOR{0.1686, 0.1686, 0.1686, 1};
const Color BUTTON_BG{0.84, 0.76, 0.61, 1};
const Color BUTTON_BG_HOVER{0.89, 0.8, 0.65, 1};
const Color BUTTON_BG_PRESSED{0.78, 0.69, 0.55, 1};
const Color BUTTON_BG_DISABLED{0.72, 0.72, 0.72, 1};
const Color TEXT_WHITE{1, 1, 1, 1};
const Color TEXT_DISABLED{0.94, 0.94, 0.94, 1};
constexpr double CORNER_RADIUS = 12;
constexpr double BORDER_WIDTH = 3;
constexpr double ATTENTION_BORDER_WIDTH = 4;

// One button's text and side: anchored to the left or to the right edge.
struct TopButtonText {
  const char* path;
  const char* key;
  const char* fallback;
};

constexpr TopButtonText BACK{"UI/BackButton", "common.back", "Назад"};
constexpr TopButtonText EVENTS{"UI/EventsButton", "aquarium.button.events", "События"};
constexpr TopButtonText GOALS{"UI/AchievementsButton", "aquarium.button.goals", "Цели"};
constexpr TopButtonText RESIDENTS{"UI/ResidentsButton", "aquarium.button.residents", "Жители"};

// The offsets are measured from the chosen edge, so those for the right edge are negative: from
// -200 to 0 is a button 200 wide that touches it. The pivot is set to the centre of the new size,
// so scaling keeps the button in place.
void place(Button* button, bool right_edge, double from, double to) {
  if (button == nullptr) return;
  const double anchor = right_edge ? 1.0 : 0.0;
  button->set_anchors_and_offsets({anchor, 0, anchor, 0}, from, TopButtons::TOP_BUTTON_TOP, to,
                                  TopButtons::TOP_BUTTON_TOP + TopButtons::TOP_BUTTON_HEIGHT);
  button->set_custom_minimum_size({to - from, TopButtons::TOP_BUTTON_HEIGHT});
  button->set_size({to - from, TopButtons::TOP_BUTTON_HEIGHT});
  button->set_pivot({(to - from) * 0.5, TopButtons::TOP_BUTTON_HEIGHT * 0.5});
}

StyleBox face(Color fill, Color border, double width) {
  return StyleBox::flat(fill, CORNER_RADIUS).set_border(border, width);
}

}  // namespace

// Searched anew on each call instead of cached, so a replaced or removed button leaves no stale
// pointer; callers must handle null.
Button* TopButtons::button(const char* path) const { return scene_.get_node_as<Button>(path); }

// Writes the plain dark border into all four states, which wipes out an attention border;
// stop_blink relies on this to restore the goals button.
void TopButtons::style_common(Button& button) {
  button.set_style(ButtonState::Normal, face(BUTTON_BG, TEXT_COLOR, BORDER_WIDTH));
  button.set_style(ButtonState::Hover, face(BUTTON_BG_HOVER, TEXT_COLOR, BORDER_WIDTH));
  button.set_style(ButtonState::Pressed, face(BUTTON_BG_PRESSED, TEXT_COLOR, BORDER_WIDTH));
  button.set_style(ButtonState::Disabled, face(BUTTON_BG_DISABLED, TEXT_COLOR, BORDER_WIDTH));
  for (ButtonState state : {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed}) {
    button.set_font_color(state, TEXT_WHITE);
  }
  button.set_font_color(ButtonState::Disabled, TEXT_DISABLED);
  // Starts from the button's present text style, so that fields not set below keep their values.
  TextStyle text = button.text_style();
  text.face = FontFace::SemiBold;
  text.size = TOP_BUTTON_FONT_SIZE;
  text.color = TEXT_WHITE;
  text.outline_size = 3;
  text.outline_color = TEXT_COLOR;
  text.h_align = HAlign::Center;
  text.v_align = VAlign::Center;
  button.set_text_style(text);
  button.set_cursor_shape(CursorShape::Hand);
  // Centres the pivot on the size at this moment; apply_group_layout sets it again when it resizes
  // the button.
  const Vector2 size = button.size();
  button.set_pivot({size.x * 0.5, size.y * 0.5});
}

void TopButtons::style_all() {
  style_back_button();
  style_events_button();
  style_achievements_button();
  style_residents_button();
}

void TopButtons::style_back_button() {
  if (Button* b = button(BACK.path)) {
    b->set_text(room::t(BACK.key, BACK.fallback));
    style_common(*b);
  }
}

void TopButtons::style_events_button() {
  if (Button* b = button(EVENTS.path)) {
    b->set_text(room::t(EVENTS.key, EVENTS.fallback));
    style_common(*b);
  }
}

void TopButtons::style_achievements_button() {
  Button* b = button(GOALS.path);
  if (b == nullptr) return;
  b->set_text(room::t(GOALS.key, GOALS.fallback));
  b->set_tooltip(room::t("aquarium.button.goals.tooltip", "Достижения и коллекция"));
  style_common(*b);
  // style_common has just removed the white border. A middle alpha stands in until the running
  // tween writes its next value.
  if (attention_) apply_attention_alpha(RESTYLED_BLINK_ALPHA);
}

void TopButtons::style_residents_button() {
  if (Button* b = button(RESIDENTS.path)) {
    b->set_text(room::t(RESIDENTS.key, RESIDENTS.fallback));
    style_common(*b);
  }
}

// For a panel 414 wide, the gap of 14 leaves 200 for each button: back takes 0 to 200 from the
// panel's left edge and events 214 to 414. The right pair is counted back from the actions panel's
// right edge: goals from -414 to -214, residents from -200 to 0.
void TopButtons::apply_group_layout() {
  // Each pair spans the panel below it, split in two with a gap.
  const double left_width = (AquariumStatusPanel::PANEL_WIDTH - TOP_BUTTON_GAP) / 2;
  const double left = AquariumStatusPanel::PANEL_LEFT;
  place(button(BACK.path), false, left, left + left_width);
  place(button(EVENTS.path), false, left + left_width + TOP_BUTTON_GAP, left + 2 * left_width + TOP_BUTTON_GAP);
  const double right_width = (AquariumActionsPanel::PANEL_WIDTH - TOP_BUTTON_GAP) / 2;
  const double right = -AquariumActionsPanel::PANEL_RIGHT;
  place(button(GOALS.path), true, right - 2 * right_width - TOP_BUTTON_GAP, right - right_width - TOP_BUTTON_GAP);
  place(button(RESIDENTS.path), true, right - right_width, right);
}

// Remembers the wish in the game state, keeping the record's other keys, or starting a new record
// if there is no object yet. The blink follows at once without asking whether a reward is ready;
// without a game state it still changes but is not remembered.
void TopButtons::set_goals_button_attention(bool enabled) {
  if (GameState* state = scene_.game_state()) {
    Record notice = state->achievement_notice_state.is_object() ? state->achievement_notice_state : Record::object();
    notice["goals_button_blink"] = enabled;
    state->achievement_notice_state = notice;
  }
  enabled ? start_blink() : stop_blink();
}

bool TopButtons::should_goals_button_blink() const {
  const GameState* state = scene_.game_state();
  return state != nullptr && state->achievement_notice_state.is_object() &&
         rec::get_bool(state->achievement_notice_state, "goals_button_blink", false);
}

// Needs both the remembered wish and an achievement that is ready. When either is lacking the
// blink stops, but the remembered wish stays as it was, so a later call can start it again.
void TopButtons::sync_goals_button_attention_from_state() {
  GameState* state = scene_.game_state();
  const bool reward_ready =
      state != nullptr && should_goals_button_blink() && AchievementService(*state).has_ready_achievement();
  reward_ready ? start_blink() : stop_blink();
}

void TopButtons::start_blink() {
  Button* goals = button(GOALS.path);
  if (goals == nullptr) return;
  // Set before the early return, so that restyling keeps the border even when the tween is already
  // running. That tween is left alone, since a restart at each sync would throw the pulse back to
  // its dimmest point.
  attention_ = true;
  if (blink_ && blink_->is_running()) return;
  apply_attention_alpha(BLINK_MIN_ALPHA);
  blink_ = scene_.tree()->create_tween(*goals);
  // One round brightens the border from 0.2 to 1.0 in 0.75 seconds and dims it again in another
  // 0.75. It ends at the value it began with, so rounds join without a jump.
  blink_->tween_method([this](double a) { apply_attention_alpha(a); }, BLINK_MIN_ALPHA, BLINK_MAX_ALPHA,
                       BLINK_HALF_SECONDS, Ease::SineInOut);
  blink_->tween_method([this](double a) { apply_attention_alpha(a); }, BLINK_MAX_ALPHA, BLINK_MIN_ALPHA,
                       BLINK_HALF_SECONDS, Ease::SineInOut);
  blink_->set_loops(0);
}

void TopButtons::stop_blink() {
  attention_ = false;
  // The tween is killed before the restyle, or a further step could paint the white border back.
  // Dropping the pointer is what makes is_blinking() false.
  if (blink_) blink_->kill();
  blink_.reset();
  if (Button* goals = button(GOALS.path)) style_common(*goals);
}

void TopButtons::apply_attention_alpha(double alpha) {
  Button* goals = button(GOALS.path);
  if (goals == nullptr) return;
  // The fill stays opaque and only the border's alpha moves, held between 0.2 and 1.0. The
  // disabled face is not touched and keeps its dark border.
  const Color border{1, 1, 1, std::clamp(alpha, BLINK_MIN_ALPHA, BLINK_MAX_ALPHA)};
  goals->set_style(ButtonState::Normal, face(BUTTON_BG, border, ATTENTION_BORDER_WIDTH));
  goals->set_style(ButtonState::Hover, face(BUTTON_BG_HOVER, border, ATTENTION_BORDER_WIDTH));
  goals->set_style(ButtonState::Pressed, face(BUTTON_BG_PRESSED, border, ATTENTION_BORDER_WIDTH));
}

}  // namespace aq
