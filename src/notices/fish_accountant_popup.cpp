/*
 * Shows one advice record as a small card, with stock wording where a field is absent. open_advice
 * fills the widgets that build made and keeps the advice's target in action_id_; on_jump closes
 * the card first and then emits that target through primary_action_requested. An empty action_id_
 * means the advice leads nowhere, so the jump button is hidden.
 */
#include "notices/fish_accountant_popup.hpp"

#include <algorithm>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

constexpr const char* DEFAULT_TITLE = "Рыбный бухгалтер";
constexpr const char* DEFAULT_BODY = "Пока всё спокойно. Это подозрительно, но приятно.";
constexpr const char* DEFAULT_BUTTON = "Понятно";

// The fallback covers a missing key or a record that is not an object; a key that is present wins
// even when its text is empty.
std::string field_or(const Record& advice, const char* key, const char* fallback) {
  return advice.is_object() && advice.contains(key) ? rec::get_string(advice, key) : std::string(fallback);
}

}  // namespace

FishAccountantPopup::FishAccountantPopup() : NoticeWindow("FishAccountantPopup", notice_looks::ACCOUNTANT) {}

// Both sides are the viewport less 48, held to 320..480 wide and 220..260 high: a 400 by 300
// viewport gives 352 by 252. On a viewport narrower than 368 the 320 floor wins over the margin.
Vector2 FishAccountantPopup::window_size_for(Vector2 viewport) {
  return {std::min(480.0, std::max(320.0, viewport.x - 48.0)), std::min(260.0, std::max(220.0, viewport.y - 48.0))};
}

void FishAccountantPopup::build() {
  VBox& rows = rebuild_frame_rows(22, 16, 18, 10);
  title_ = &notice_style::add_label(rows, "Title", FontFace::SemiBold, 24);
  title_->set_align(HAlign::Center);
  title_->set_text(room::t("fish_accountant.title", DEFAULT_TITLE));
  body_ = &notice_style::add_label(rows, "Body", FontFace::Regular, 17);
  body_->set_align(HAlign::Center, VAlign::Center);
  body_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& buttons = rows.add<HBox>("Buttons");
  buttons.set_alignment(BoxAlign::Center);
  buttons.set_separation(12);
  close_ = &add_button(buttons, "CloseButton", 18);
  close_->set_custom_minimum_size({140, 44});
  close_->set_text(room::t("common.close", "Закрыть"));
  close_->pressed.connect(*this, [this] { close_popup(); });
  jump_ = &add_button(buttons, "JumpButton", 18);
  notice_style::style_primary_button(*jump_, 18);
  jump_->set_custom_minimum_size({160, 44});
  jump_->set_text(room::t("inspect.primary", "Перейти"));
  jump_->pressed.connect(*this, [this] { on_jump(); });
  fit_panel(window_size_for(viewport()));
}

void FishAccountantPopup::open_advice(const Record& advice) {
  ensure_built();
  action_id_ = field_or(advice, "action_id", "");
  title_->set_text(field_or(advice, "title", DEFAULT_TITLE));
  body_->set_text(field_or(advice, "body", DEFAULT_BODY));
  jump_->set_text(field_or(advice, "button_text", DEFAULT_BUTTON));
  jump_->set_visible(!action_id_.empty());
  close_->set_text(room::t("common.close", "Закрыть"));
  fit_panel(window_size_for(viewport()));
  show_animated();
}

void FishAccountantPopup::close_popup() {
  action_id_.clear();
  if (is_shown()) start_close(nullptr, nullptr);
}

void FishAccountantPopup::on_jump() {
  // close_popup clears action_id_, so the target must be copied before that call or there would be
  // nothing left to emit.
  const std::string action = action_id_;
  close_popup();
  if (!action.empty()) primary_action_requested.emit(action);
}

// Title and body arrived as ready text in the advice, so they keep their wording until the next
// open_advice; the jump label is replaced only when blank.
void FishAccountantPopup::on_language_changed() {
  close_->set_text(room::t("common.close", "Закрыть"));
  if (jump_->text().empty()) jump_->set_text(room::t("inspect.primary", "Перейти"));
}

}  // namespace aq
