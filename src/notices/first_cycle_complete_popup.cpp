#include "notices/first_cycle_complete_popup.hpp"

#include <filesystem>

#include "base/paths.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/notice_style.hpp"
#include "notices/notice_text.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

NoticeLook page_look() {
  NoticeLook look;
  look.draw_order = 0;  // its own layer draws it above everything
  look.dimmer_alpha = -1.0;
  look.click_sound = false;
  look.listens_to_language = false;
  look.open_part = AnimatedPart::Window;
  look.open_from_scale = 1.0;
  look.open_scale_seconds = 0.35;
  look.open_fade_seconds = 0.35;
  look.close_seconds = 0.25;
  look.close_part = AnimatedPart::Window;
  return look;
}

bool pixel_font_present() {
  std::error_code ec;
  return std::filesystem::is_regular_file(resource_path(FirstCycleCompletePopup::PIXEL_FONT_PATH), ec);
}

void use_title_font(Label& label, int size, bool pixel) {
  label.set_font(FontFace::SemiBold, size);
  if (pixel) label.set_font_file(FirstCycleCompletePopup::PIXEL_FONT_PATH);
}

}  // namespace

FirstCycleCompletePopup::FirstCycleCompletePopup() : NoticeWindow("FirstCycleCompletePopup", page_look()) {
  set_alpha(0.0);
  set_mouse_filter(MouseFilter::Stop);
}

void FirstCycleCompletePopup::ready() {
  NoticeWindow::ready();
  resized.connect(*this, [this] { update_hint(); });
  if (logo_ != nullptr && tree()->renderer() != nullptr) {
    logo_->set_texture(tree()->renderer()->textures().get(LOGO_PATH, TextureFilter::Nearest));
  }
}

void FirstCycleCompletePopup::build() {
  Panel& page = rebuild_frame();
  page.set_style(StyleBox::flat({1, 1, 1, 1}, 0));
  page.set_anchors_preset(AnchorPreset::FullRect);
  page.set_mouse_filter(MouseFilter::Stop);
  const bool pixel = pixel_font_present();
  auto& margin = page.add<Margin>("Margin");
  margin.set_margins(48, 32, 48, 28);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& column = margin.add<VBox>("Column");
  column.set_separation(14);
  logo_ = &column.add<TextureRect>("Logo");
  logo_->set_custom_minimum_size({0, 150});
  logo_->set_stretch_mode(StretchMode::Contain);
  title_ = &notice_style::add_label(column, "Title", FontFace::SemiBold, 26);
  use_title_font(*title_, 24, pixel);
  title_->set_align(HAlign::Center);
  auto& scroll = column.add<Scroll>("Body");
  scroll.set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  body_ = &notice_style::add_label(scroll, "Text", FontFace::Regular, 19);
  body_->set_align(HAlign::Center);
  TouchScrollNormalizer::attach_to_scroll(&scroll);
  signature_ = &notice_style::add_label(column, "Signature", FontFace::SemiBold, 16);
  use_title_font(*signature_, 14, pixel);
  signature_->set_align(HAlign::Center);
  continue_ = &add_button(column, "ContinueButton", 16);
  if (pixel) {
    TextStyle text = continue_->text_style();
    text.font_file = PIXEL_FONT_PATH;
    continue_->set_text_style(text);
  }
  continue_->set_cursor_shape(CursorShape::Arrow);
  continue_->set_custom_minimum_size({320, 52});
  continue_->set_h_size_flags(SIZE_SHRINK_CENTER);
  continue_->pressed.connect(*this, [this] { close_popup(); });
  hint_ = &notice_style::add_label(column, "Hint", FontFace::Regular, 15, notice_style::MUTED_INK);
  hint_->set_align(HAlign::Center);
  read_texts();
  update_hint();
}

void FirstCycleCompletePopup::read_texts() {
  title_->set_text(room::t("progress.first_cycle.title", "Первый цикл завершён"));
  body_->set_text(notice_text::t_or_blank("progress.first_cycle.body"));
  signature_->set_text(room::t("progress.first_cycle.signature", "— Jorvan Tirel / TirelGame"));
  continue_->set_text(room::t("progress.first_cycle.action", "Продолжить играть"));
  hint_->set_text(room::t("progress.first_cycle.action_hint", "Буду ждать обновления"));
}

void FirstCycleCompletePopup::update_hint() {
  if (hint_ == nullptr) return;
  const double height = size().y > 0.0 ? size().y : viewport().y;
  hint_->set_visible(hint_shown_for(height));
}

void FirstCycleCompletePopup::open_popup() {
  ensure_built();
  clear_closing();
  continue_->set_disabled(false);
  read_texts();
  update_hint();
  if (auto* scroll = get_node_as<Scroll>("Window/Margin/Column/Body")) scroll->set_scroll_offset(0);
  show_animated();
}

void FirstCycleCompletePopup::close_popup() {
  if (!is_shown()) return;
  start_close([this] { continue_->set_disabled(true); }, [this] { closed.emit(); });
}

}  // namespace aq
