/*
 * Shows a rare fish either as an offer with accept and later buttons or as a farewell that can
 * only be closed. Both openings go through open_in, which stores the id, mode and permission
 * before the texts and picture are filled from the catalog record. The texts are read again from
 * that stored state, so a language change needs no new arguments. Accept and later emit their
 * signal first and then join the close button in close_popup, which emits closed from the callback
 * of the closing step.
 */
#include "notices/rare_fish_offer_popup.hpp"

#include <algorithm>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/goal_icon_box.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "notices/notice_text.hpp"
#include "room/room_services.hpp"
#include "rules/rare/rare_fish_catalog.hpp"

namespace aq {

namespace {

// A minimum size for the picture box; Contain scales the texture inside it without cropping or
// stretching.
const Vector2 PICTURE_SIZE{220, 140};

// The record holds text keys, not texts, so the field is read first and its value is then looked
// up.
std::string text_of(const Record& record, const char* key_field, const char* fallback) {
  return notice_text::t_or_blank(rec::get_string(record, key_field), fallback);
}

}  // namespace

RareFishOfferPopup::RareFishOfferPopup() : NoticeWindow("RareFishOfferPopup", notice_looks::RARE_GUEST) {}

// Sets every child pointer of the window, so code that touches them has to call ensure_built
// first.
void RareFishOfferPopup::build() {
  VBox& rows = rebuild_frame_rows(22, 18, 18, 10);
  title_ = &notice_style::add_label(rows, "Title", FontFace::SemiBold, 24);
  title_->set_align(HAlign::Center);
  picture_ = &rows.add<TextureRect>("Picture");
  picture_->set_custom_minimum_size(PICTURE_SIZE);
  picture_->set_h_size_flags(SIZE_SHRINK_CENTER);
  picture_->set_stretch_mode(StretchMode::Contain);
  description_ = &notice_style::add_label(rows, "Description", FontFace::Regular, 17);
  description_->set_align(HAlign::Center, VAlign::Center);
  // The description takes the spare height, which keeps the meta line and the buttons at the
  // bottom when the text is short.
  description_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  meta_ = &notice_style::add_label(rows, "Meta", FontFace::SemiBold, 14, notice_style::MUTED_INK);
  meta_->set_align(HAlign::Center);
  auto& buttons = rows.add<HBox>("Buttons");
  buttons.set_alignment(BoxAlign::Center);
  buttons.set_separation(10);
  accept_ = &add_button(buttons, "AcceptButton", 17);
  notice_style::style_primary_button(*accept_, 17);
  accept_->set_custom_minimum_size({150, 46});
  accept_->pressed.connect(*this, [this] { on_accept(); });
  later_ = &add_button(buttons, "LaterButton", 17);
  later_->set_custom_minimum_size({110, 46});
  later_->pressed.connect(*this, [this] { on_later(); });
  close_ = &add_button(buttons, "CloseButton", 17);
  close_->set_custom_minimum_size({110, 46});
  close_->pressed.connect(*this, [this] { on_close(); });
  const Vector2 screen = viewport();
  // A 400x700 screen gives 352x440: 400 - 48 = 352 lies within 320..560, while 700 - 40 = 660 is
  // cut to 440. Below the lower bound 320 wins, so a 360 wide screen still gets a 320 wide panel.
  fit_panel({std::min(560.0, std::max(320.0, screen.x - 48.0)), std::min(440.0, std::max(320.0, screen.y - 40.0))});
}

void RareFishOfferPopup::open_offer(const std::string& rare_id, bool can_accept) { open_in(Mode::Offer, rare_id, can_accept); }

void RareFishOfferPopup::open_left_notice(const std::string& rare_id) { open_in(Mode::Farewell, rare_id, false); }

void RareFishOfferPopup::open_in(Mode mode, const std::string& rare_id, bool can_accept) {
  ensure_built();
  rare_id_ = rare_id;
  mode_ = mode;
  can_accept_ = can_accept;
  clear_closing();
  fill_texts();
  rebuild_picture();
  show_animated();
}

// Refills the texts only, since the picture does not depend on the language. A hidden window can
// skip this, because open_in fills the texts again.
void RareFishOfferPopup::refresh_language() {
  ensure_built();
  fill_texts();
}

void RareFishOfferPopup::fill_texts() {
  const Record record = RareFishCatalog::get_data(rare_id_);
  close_->set_text(room::t("common.close", "Закрыть"));
  const bool offer = mode_ == Mode::Offer;
  accept_->set_visible(offer);
  later_->set_visible(offer);
  // The early return leaves the accept and later buttons with their old texts, which do not show
  // because both were hidden above.
  if (!offer) {
    title_->set_text(text_of(record, "left_title_key", "Дядя Пузырь уплыл дальше"));
    description_->set_text(text_of(record, "left_desc_key", "Он провёл у тебя 7 дней и оставил запись в редкостях."));
    meta_->set_text(room::t("goals.rare.status.gone", "Гостила"));
    return;
  }
  title_->set_text(text_of(record, "popup_title_key", "Редкая гостья? Нет, редкий дядя."));
  description_->set_text(text_of(record, "popup_desc_key", ""));
  meta_->set_text(text_of(record, "popup_meta_key", "Одноразовая редкость"));
  // A refused offer keeps the button visible but disabled, and its label then tells the player
  // why.
  accept_->set_disabled(!can_accept_);
  accept_->set_text(can_accept_ ? text_of(record, "accept_key", "Подселить")
                                : text_of(record, "need_aquarium_key", "Сначала нужен аквариум."));
  later_->set_text(text_of(record, "reject_key", "Позже"));
}

void RareFishOfferPopup::rebuild_picture() {
  picture_->set_texture(goal_icon::load(*this, rec::get_string(RareFishCatalog::get_data(rare_id_), "texture_path")));
}

void RareFishOfferPopup::on_accept() {
  // Repeats the conditions of the button's state, so accepted is never emitted for a farewell, an
  // empty id or a refused offer.
  if (rare_id_.empty() || !can_accept_ || mode_ != Mode::Offer) return;
  accepted.emit(rare_id_);
  close_popup();
}

void RareFishOfferPopup::on_later() {
  if (!rare_id_.empty()) postponed.emit(rare_id_);
  close_popup();
}

// Closing records no choice; the window's owner decides what a closed offer means.
void RareFishOfferPopup::on_close() { close_popup(); }

void RareFishOfferPopup::close_popup() {
  // A window that is not shown returns without emitting closed.
  if (is_shown()) start_close(nullptr, [this] { closed.emit(); });
}

}  // namespace aq
