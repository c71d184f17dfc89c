/*
 * Lays out a full white page with a centred column and runs its opening and closing through
 * NoticeWindow. build creates the widgets and fills the member pointers that the other methods
 * use; ready adds the logo's texture and follows size changes. open_popup first undoes what an
 * earlier closing left behind, then renews the texts, the hint and the scroll position before
 * showing the page. close_popup gives start_close two callbacks, one that disables the button and
 * one that emits closed.
 */
#include "notices/first_cycle_complete_popup.hpp"

#include <algorithm>
#include <filesystem>

#include "base/paths.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "notices/notice_text.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

constexpr double COLUMN_WIDTH = 820.0;

bool pixel_font_present() {
  std::error_code ec;
  // The error_code overload makes a failed file check return false instead of throwing, so the
  // page falls back to the ordinary font.
  return std::filesystem::is_regular_file(resource_path(FirstCycleCompletePopup::PIXEL_FONT_PATH), ec);
}

void use_title_font(Label& label, int size, bool pixel) {
  // The face is set first and the font file only when it was found, so SemiBold remains in use
  // without it.
  label.set_font(FontFace::SemiBold, size);
  if (pixel) label.set_font_file(FirstCycleCompletePopup::PIXEL_FONT_PATH);
}

// The page's continue button keeps the plain arrow over it.
class ArrowCursorButton final : public Button {
public:
  using Button::Button;
  CursorShape cursor_shape() const override { return CursorShape::Arrow; }
};

}  // namespace

FirstCycleCompletePopup::FirstCycleCompletePopup() : NoticeWindow("FirstCycleCompletePopup", notice_looks::FIRST_CYCLE_PAGE) {
  set_alpha(0.0);
  set_mouse_filter(MouseFilter::Stop);
}

void FirstCycleCompletePopup::ready() {
  NoticeWindow::ready();
  resized.connect(*this, [this] { update_hint(); });
  // The renderer is reached through tree(), so the texture is fetched here and not in build.
  // Without a logo widget or a renderer the page goes on with no picture.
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
  // A column of readable width in the middle of a wide page.
  const double side = std::max(48.0, (viewport().x - COLUMN_WIDTH) / 2.0);
  // A 1920 wide viewport gives sides of 550 and a column of 820. At 800 the formula falls to -10,
  // so the minimum of 48 applies and 704 remain.
  margin.set_margins(side, 32, side, 28);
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
  // The body takes the spare height, so a long text scrolls while the title, signature and button
  // keep their places.
  scroll.set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  body_ = &notice_style::add_label(scroll, "Text", FontFace::Regular, 19);
  body_->set_align(HAlign::Center, VAlign::Center);
  TouchScrollNormalizer::attach_to_scroll(&scroll);
  signature_ = &notice_style::add_label(column, "Signature", FontFace::SemiBold, 16);
  use_title_font(*signature_, 14, pixel);
  signature_->set_align(HAlign::Center);
  continue_ = &column.add<ArrowCursorButton>("ContinueButton");
  notice_style::style_button(*continue_, 16);
  if (pixel) {
    // The style is read back, changed and set again, so that everything style_button chose except
    // the font file survives.
    TextStyle text = continue_->text_style();
    text.font_file = PIXEL_FONT_PATH;
    continue_->set_text_style(text);
  }
  continue_->set_custom_minimum_size({320, 52});
  continue_->set_h_size_flags(SIZE_SHRINK_CENTER);
  continue_->pressed.connect(*this, [this] { close_popup(); });
  hint_ = &notice_style::add_label(column, "Hint", FontFace::Regular, 15, notice_style::MUTED_INK);
  hint_->set_align(HAlign::Center);
  // This has to follow the creation of all the labels and the button, because read_texts uses
  // their pointers unchecked.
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
  // Before the page has a size of its own its height is 0, and the viewport's height stands in. A
  // height of 680 shows the hint, 679 hides it.
  const double height = size().y > 0.0 ? size().y : viewport().y;
  hint_->set_visible(hint_shown_for(height));
}

void FirstCycleCompletePopup::open_popup() {
  ensure_built();
  clear_closing();
  // close_popup disables the button, so each opening must enable it again or the page could not be
  // continued by a press.
  continue_->set_disabled(false);
  read_texts();
  update_hint();
  // The path repeats the node names given in build; if one is renamed there, the lookup finds
  // nothing and the scroll position is no longer reset.
  if (auto* scroll = get_node_as<Scroll>("Window/Margin/Column/Body")) scroll->set_scroll_offset(0);
  show_animated();
}

void FirstCycleCompletePopup::close_popup() {
  if (!is_shown()) return;
  start_close([this] { continue_->set_disabled(true); }, [this] { closed.emit(); });
}

}  // namespace aq
