/*
 * Builds and runs a small window with a title, a line of text and two buttons. open_notice stores
 * the count, refreshes texts and size, and shows the window with a transparent panel that the
 * opening animation then brings in. The cross, both buttons and the dimmer end in close_popup,
 * whose flag decides whether later_requested is emitted before the notice is done.
 */
#include "notices/achievement_ready_popup.hpp"

#include <algorithm>

#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

constexpr double MIN_HEIGHT = 170.0;
constexpr double HEIGHT = 206.0;
constexpr double CROSS_SIZE = 36.0;

}  // namespace

AchievementReadyPopup::AchievementReadyPopup() : NoticeWindow("AchievementReadyPopup", notice_looks::WAITING_REWARD) {}

Vector2 AchievementReadyPopup::window_size_for(Vector2 viewport) {
  // The width is the viewport's less 48, held between 320 and 400: a viewport 420 wide gives 372.
  return {std::min(400.0, std::max(320.0, viewport.x - 48.0)), std::max(MIN_HEIGHT, HEIGHT)};
}

void AchievementReadyPopup::build() {
  VBox& rows = rebuild_frame_rows(18, 14, 18, 10);
  auto& head = rows.add<HBox>("Head");
  // An empty box as large as the cross on the other side, so the title stretched between them is
  // centred in the row.
  auto& reserve = head.add<Control>("Reserve");
  reserve.set_custom_minimum_size({CROSS_SIZE, CROSS_SIZE});
  reserve.set_mouse_filter(MouseFilter::Ignore);
  title_ = &notice_style::add_label(head, "Title", FontFace::SemiBold, 24, notice_style::INK, false);
  title_->set_align(HAlign::Center, VAlign::Center);
  title_->set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  Button& cross = add_button(head, "CloseButton", 20);
  cross.set_text(popup_style::CLOSE_GLYPH);
  cross.set_custom_minimum_size({CROSS_SIZE, CROSS_SIZE});
  cross.pressed.connect(*this, [this] { close_popup(true); });
  description_ = &notice_style::add_label(rows, "Description", FontFace::Regular, 17, notice_style::MUTED_INK);
  description_->set_align(HAlign::Center);
  description_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& buttons = rows.add<HBox>("Buttons");
  buttons.set_alignment(BoxAlign::Center);
  buttons.set_separation(12);
  go_ = &add_button(buttons, "GoButton", 18);
  notice_style::style_primary_button(*go_, 18);
  go_->set_custom_minimum_size({130, 44});
  go_->pressed.connect(*this, [this] { on_go(); });
  later_ = &add_button(buttons, "LaterButton", 18);
  later_->set_custom_minimum_size({130, 44});
  later_->pressed.connect(*this, [this] { close_popup(true); });
  fit_panel(window_size_for(viewport()));
  refresh_language();
}

void AchievementReadyPopup::refresh_language() {
  ensure_built();
  title_->set_text(room::t("achievement_ready.title", "Награда!"));
  description_->set_text(reward_count_ >= 2 ? room::t("achievement_ready.desc_many", "В целях ждут новые награды.")
                                            : room::t("achievement_ready.desc", "Забери её в целях."));
  go_->set_text(room::t("achievement_ready.go", "Перейти"));
  later_->set_text(room::t("achievement_ready.later", "Позже"));
}

void AchievementReadyPopup::open_notice(int reward_count) {
  ensure_built();
  // A count below 1 is taken as 1; from 2 on, refresh_language picks the plural text, so the count
  // must be stored before that call.
  reward_count_ = std::max(1, reward_count);
  // on_go and close_popup do nothing while is_closing() holds, so a reopened notice has to leave
  // that state first.
  clear_closing();
  refresh_language();
  fit_panel(window_size_for(viewport()));
  set_visible(true);
  set_alpha(1.0);
  panel()->set_alpha(0.0);
  // Without a tree there are no frames to wait for, so the animation starts at once and no sound
  // is played.
  if (tree() == nullptr) {
    play_open_animation();
    return;
  }
  // The animation and its sound start one frame after the notice is shown.
  tree()->after_frames(1, *this, [this] {
    if (panel() == nullptr) return;
    play_open_animation();
    // The tree is checked again because the window may have left it during the frame waited.
    if (auto* audio = room::audio(); audio != nullptr && is_inside_tree()) audio->play_achievement_ready();
  });
}

void AchievementReadyPopup::on_go() {
  // close_popup has the same guard, but go_requested is emitted before that call, so a second
  // press during the closing must be stopped here.
  if (is_closing() || !is_shown()) return;
  go_requested.emit();
  // false keeps later_requested silent, so one press reports one choice.
  close_popup(false);
}

void AchievementReadyPopup::close_popup(bool emit_later) {
  if (!is_shown() || is_closing()) return;
  start_close([this, emit_later] {
    if (emit_later) later_requested.emit();
  }, [this] { closed.emit(); });
}

}  // namespace aq
