/*
 * Announces a species by filling a prepared window and popping its picture. open_for_species
 * builds the widgets if needed, fills the texts and preview from the species record, sets up the
 * shop button, then shows the window and starts the pop. The shop button emits its request and
 * then goes through the same close_popup as the other ways out.
 */
#include "notices/fish_unlock_popup.hpp"

#include <algorithm>

#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "notices/notice_text.hpp"
#include "platform/fish_picture.hpp"
#include "room/room_services.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {

namespace {

const Vector2 PREVIEW_SIZE{220, 150};
constexpr double WINDOW_WIDTH = 480.0;
constexpr double WINDOW_HEIGHT = 500.0;

// A key given in the species record wins; otherwise one is formed from the id. For id "neon" with
// no title_key the result is "catalog.fish.neon.title".
std::string key_or_format(const Record& species, const char* field, const std::string& id, const char* suffix) {
  const std::string given = rec::get_string(species, field);
  return given.empty() ? "catalog.fish." + id + suffix : given;
}

}  // namespace

FishUnlockPopup::FishUnlockPopup() : NoticeWindow("FishUnlockPopup", notice_looks::NEW_SPECIES) {}

void FishUnlockPopup::build() {
  VBox& rows = rebuild_frame_rows(24, 20, 20, 8);
  title_ = &notice_style::add_label(rows, "Title", FontFace::SemiBold, 26);
  title_->set_align(HAlign::Center);
  subtitle_ = &notice_style::add_label(rows, "Subtitle", FontFace::Regular, 17, notice_style::MUTED_INK);
  subtitle_->set_align(HAlign::Center);
  // A plain Control rather than a row or column, so the picture and the placeholder can lie over
  // each other, both placed by hand over the full 220 by 150.
  preview_box_ = &rows.add<Control>("Preview");
  preview_box_->set_mouse_filter(MouseFilter::Ignore);
  preview_box_->set_custom_minimum_size(PREVIEW_SIZE);
  preview_box_->set_h_size_flags(SIZE_SHRINK_CENTER);
  // The pivot is the middle, (110, 75), so the pop in play_preview_pop grows evenly in all
  // directions instead of from a corner.
  preview_box_->set_pivot(PREVIEW_SIZE * 0.5);
  preview_ = &preview_box_->add<FishPicture>("Fish");
  preview_->set_rect({{0, 0}, PREVIEW_SIZE});
  placeholder_ = &notice_style::add_label(*preview_box_, "Placeholder", FontFace::SemiBold, 18, notice_style::MUTED_INK);
  placeholder_->set_rect({{0, 0}, PREVIEW_SIZE});
  placeholder_->set_align(HAlign::Center, VAlign::Center);
  name_ = &notice_style::add_label(rows, "Name", FontFace::SemiBold, 22);
  name_->set_align(HAlign::Center);
  description_ = &notice_style::add_label(rows, "Description", FontFace::Regular, 16, notice_style::MUTED_INK);
  description_->set_align(HAlign::Center);
  description_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& buttons = rows.add<HBox>("Buttons");
  buttons.set_separation(12);
  buttons.set_alignment(BoxAlign::Center);
  close_ = &add_button(buttons, "CloseButton", 19);
  close_->set_custom_minimum_size({150, 46});
  close_->pressed.connect(*this, [this] { close_popup(); });
  shop_ = &add_button(buttons, "ShopButton", 19);
  notice_style::style_primary_button(*shop_, 19);
  shop_->set_custom_minimum_size({170, 46});
  // The request goes out while the window is still open, so a listener runs before closing begins.
  shop_->pressed.connect(*this, [this] {
    shop_requested.emit();
    close_popup();
  });
  const Vector2 screen = viewport();
  // Width is held to 320..480, while height has an upper limit of 500 and no floor: a 400 by 500
  // screen gives 352 by 468.
  fit_panel({std::min(WINDOW_WIDTH, std::max(320.0, screen.x - 48.0)), std::min(WINDOW_HEIGHT, screen.y - 32.0)});
}

void FishUnlockPopup::open_for_species(const std::string& species_id, bool can_open_shop) {
  ensure_built();
  // The window may be reopened while an earlier close is under way, so that state is cleared
  // before new content goes in.
  clear_closing();
  fill(species_id);
  shop_->set_visible(can_open_shop);
  // Hidden and disabled go together, so the button cannot act where no shop can be opened.
  shop_->set_disabled(!can_open_shop);
  show_animated();
  play_preview_pop();
}

// All texts are looked up again at each opening, so they follow the language in force at that
// time.
void FishUnlockPopup::fill(const std::string& species_id) {
  const Record species = FishFactory::get_species(species_id);
  const std::string placeholder = room::t("fish_unlock.preview_placeholder", "новая рыбка");
  title_->set_text(room::t("fish_unlock.title", "Открыта новая рыбка!"));
  subtitle_->set_text(room::t("fish_unlock.subtitle", "Теперь её можно купить в магазине рыб."));
  const std::string title = rec::get_string(species, "title");
  // The name falls back in steps: the translation, then the title in the species record, then the
  // placeholder wording, so the line is not left blank for a species without a title.
  name_->set_text(room::t(key_or_format(species, "title_key", species_id, ".title"), title.empty() ? placeholder : title));
  description_->set_text(
      notice_text::t_or_blank(key_or_format(species, "desc_key", species_id, ".desc"), rec::get_string(species, "desc")));
  close_->set_text(room::t("fish_unlock.close", "Класс"));
  shop_->set_text(room::t("fish_unlock.open_shop", "К покупкам"));
  rebuild_preview(species_id, species);
}

// Describes a sample fish, an adult male in the species' default male colour, and lets the picture
// load its layers.
void FishUnlockPopup::rebuild_preview(const std::string& species_id, const Record& species) {
  Record fish = Record::object();
  fish["species_id"] = species_id;
  fish["asset_dir"] = rec::get_string(species, "asset_dir");
  fish["sex"] = "male";
  fish["state"] = "adult";
  fish["color_id"] = rec::get_string(species, "default_male_color_id", DEFAULT_COLOR_ID);
  preview_->set_fish(fish, "adult");
  // One layer is enough to show the picture, whether it is the line drawing or the colour beneath
  // it.
  const bool any_layer = preview_->has_picture() || preview_->colour_layer().texture() != nullptr;
  // Pictures load only inside a drawn tree; outside one the placeholder waits for them.
  const bool can_load = tree() != nullptr && tree()->renderer() != nullptr;
  placeholder_->set_text(room::t("fish_unlock.preview_placeholder", "новая рыбка"));
  // The placeholder appears when loading was possible and gave no layer. Where nothing can load,
  // both it and the picture stay hidden.
  placeholder_->set_visible(can_load && !any_layer);
  preview_->set_visible(any_layer);
}

void FishUnlockPopup::play_preview_pop() {
  preview_box_->set_scale({0.75, 0.75});
  // A tween needs the tree; without one the box would stay at 0.75, so full size is set at once.
  if (tree() == nullptr) {
    preview_box_->set_scale({1, 1});
    return;
  }
  auto tween = tree()->create_tween(*preview_box_);
  tween->tween_property(*preview_box_, TweenProperty::Scale, Vector2{1.1, 1.1}, 0.18, Ease::SineOut);
  tween->tween_property(*preview_box_, TweenProperty::Scale, Vector2{1.0, 1.0}, 0.12, Ease::SineInOut);
}

void FishUnlockPopup::close_popup() {
  if (is_shown()) start_close(nullptr, [this] { closed.emit(); });
}

}  // namespace aq
