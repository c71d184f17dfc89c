/*
 * Builds a full-screen popup for one piece of aquarium decor: a shade, a centred panel and a
 * column of texts and buttons. The constructor makes the lasting frame and leaves it hidden;
 * rebuild() then fills the column for a given decor and fits the frame to the viewport. Presses
 * only emit remove_pressed or close_requested, so taking the decor away and hiding the popup are
 * up to the listeners.
 */
#include "aquarium/stories/aquarium_decor_popup_layer.hpp"

#include "aquarium/stories/story_look.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/spacer.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/popup_style.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {
namespace {

const Color PANEL_FILL{0.96, 0.91, 0.8, 1.0};
const Color SHADE{0.0, 0.0, 0.0, 0.28};

// The key's own text, or empty when no table has one.
std::string own_text(const std::string& key) {
  // An answer equal to the key counts as no text; otherwise title_for would stop at its first
  // lookup and show the raw key.
  std::string text = AquaL10nBridge::t(key, "");
  return text == key ? std::string() : text;
}

Button& add_button(VBox& column, const char* name, const std::string& text) {
  auto& button = column.add<Button>(name, text);
  story_look::style_screen_button(button, 16);
  // Zero leaves the width to the column, which the fill flag stretches the button across; only the
  // height has a floor.
  button.set_custom_minimum_size({0, 44});
  button.set_h_size_flags(SIZE_FILL);
  connect_button_click_sound(button);
  return button;
}

}  // namespace

AquariumDecorPopupLayer::AquariumDecorPopupLayer() : Control("AquariumDecorPopupLayer") {
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Ignore);
  set_z_index(DRAW_ORDER);
  set_visible(false);
  auto& blocker = add<Dimmer>("Blocker", SHADE);
  blocker.set_anchors_preset(AnchorPreset::FullRect);
  blocker.pressed.connect(*this, [this] { close_requested.emit(); });
  panel_ = &add<Panel>("Panel", StyleBox::flat(PANEL_FILL, 12).set_border(story_look::TEXT_COLOR, 3));
  // Keeps presses on the panel's bare areas from reaching the blocker behind it, which would ask
  // to close the popup.
  panel_->set_mouse_filter(MouseFilter::Stop);
  auto& margin = panel_->add<Margin>("Margin");
  margin.set_margins(18, 16, 18, 16);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  content_ = &margin.add<VBox>("Content");
  content_->set_separation(10);
}

// Goes from the most specific text to the most general: for an id "castle" it tries
// aquarium.decor.castle.title, then goals.decor.castle.title, then the title of the whole
// category.
std::string AquariumDecorPopupLayer::title_for(const std::string& decor_id) {
  std::string title = own_text("aquarium.decor." + decor_id + ".title");
  if (title.empty()) title = own_text("goals.decor." + decor_id + ".title");
  if (title.empty()) title = AquaL10nBridge::t("goals.decor_category.aquarium_decor.title", "Декор аквариума");
  return title;
}

std::string AquariumDecorPopupLayer::hint_for(const std::string& decor_id) {
  return AquaL10nBridge::t("aquarium.decor." + decor_id + ".hint",
                           "Можно убрать декор и поставить его рядом с другим аквариумом.");
}

void AquariumDecorPopupLayer::rebuild(const std::string& decor_id) {
  while (content_->child_count() > 0) content_->remove_child(*content_->child(0));
  // The column has just been emptied, so repeated calls do not stack up texts and buttons; the new
  // buttons need their listeners connected each time.
  auto& title = popup_style::add_label(*content_, "Title", FontFace::SemiBold, 22, story_look::TEXT_COLOR);
  title.set_align(HAlign::Center);
  title.set_text(title_for(decor_id));
  auto& hint = popup_style::add_label(*content_, "Hint", FontFace::Regular, 15, story_look::TEXT_COLOR);
  hint.set_align(HAlign::Center);
  hint.set_text(hint_for(decor_id));
  content_->add<Spacer>("Gap");
  add_button(*content_, "RemoveButton", AquaL10nBridge::t("goals.action.remove", "Убрать")).pressed.connect(*this, [this] {
    remove_pressed.emit();
  });
  add_button(*content_, "CloseButton", AquaL10nBridge::t("common.close", "Закрыть")).pressed.connect(*this, [this] {
    close_requested.emit();
  });
  // Outside a tree there is no viewport to ask, so the default size is used.
  const Vector2 viewport = tree() != nullptr ? tree()->viewport_size()
                                             : Vector2{SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT};
  set_rect({{0, 0}, viewport});
  const Vector2 size{PANEL_WIDTH, PANEL_HEIGHT};
  // Half of the leftover space goes on each side: a panel of 400 by 300 in a viewport of 1000 by
  // 600 would start at 300, 150. The place is worked out only here, so a changed viewport needs
  // another rebuild.
  panel_->set_rect({(viewport - size) * 0.5, size});
}

}  // namespace aq
