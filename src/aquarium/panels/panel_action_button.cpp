/*
 * Makes a button out of a picture box and two lines of text, laid out as a row or a column by its
 * look, with bounce feedback on touch. The constructor builds the nodes once; later changes and
 * queries find them by the fixed paths below, so those paths must match the node names given in
 * build.
 */
#include "aquarium/panels/panel_action_button.hpp"

#include "aquarium/panels/panel_ui.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"

namespace aq {

namespace {

const Color BUTTON_FILL = Color::from_rgba8(252, 243, 226);
const Color BUTTON_DISABLED_FILL = Color::from_rgba8(214, 208, 198);
constexpr const char* ICON_BOX = "Margin/Box/IconBox";
constexpr const char* TITLE = "Margin/Box/Texts/Title";
constexpr const char* HINT = "Margin/Box/Texts/Hint";

}  // namespace

// The base class is initialized before the members, so Button gets the id before it is moved into
// action_id_.
PanelActionButton::PanelActionButton(std::string action_id, const ActionButtonLook& look, const std::string& title,
                                     const std::string& hint, const std::string& placeholder,
                                     std::shared_ptr<Texture> icon)
    : Button(action_id), action_id_(std::move(action_id)), look_(look), icon_(std::move(icon)) {
  set_custom_minimum_size({0, look_.height});
  set_clip_contents(true);
  set_cursor_shape(CursorShape::Hand);
  const StyleBox normal = panel_ui::face(BUTTON_FILL, 12, 2);
  set_style(ButtonState::Normal, normal);
  set_style(ButtonState::Hover, panel_ui::face(BUTTON_FILL.lighter(0.5), 12, 2));
  set_style(ButtonState::Pressed, panel_ui::face(BUTTON_FILL.lighter(0.5), 12, 2));
  // Without `greyer_when_disabled` a disabled button keeps its normal face, and the hint colour
  // from set_available is what sets it apart.
  set_style(ButtonState::Disabled, look_.greyer_when_disabled ? panel_ui::face(BUTTON_DISABLED_FILL, 12, 2) : normal);
  build(title, hint, placeholder);
  button_down.connect(*this, [this] { press_feedback(); });
  // The press bounce always runs on touch down; this optional one follows a completed press and is
  // shallower, 0.96 against 0.94.
  if (look_.release_bounce) {
    pressed.connect(*this, [this] { feedback_ = panel_ui::bounce(*this, 0.96, 0.05, 0.09, Ease::Linear); });
  }
}

void PanelActionButton::build(const std::string& title, const std::string& hint, const std::string& placeholder) {
  auto& margin = add<Margin>("Margin");
  margin.set_margins(look_.margins.x, look_.margins.y, look_.margins.x, look_.margins.y);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  // The two box types share no common type in the conditional, so both go through Control and are
  // cast back to BoxContainer for the layout calls. `spacing` counts for a row only; a column uses
  // a fixed gap of 4.
  Control& box = look_.column ? static_cast<Control&>(margin.add<VBox>("Box")) : margin.add<HBox>("Box");
  static_cast<BoxContainer&>(box).set_separation(look_.column ? 4 : look_.spacing);
  static_cast<BoxContainer&>(box).set_alignment(BoxAlign::Center);
  auto& icon_box = box.add<Panel>("IconBox", panel_ui::icon_box_face());
  icon_box.set_custom_minimum_size({look_.icon_box, look_.icon_box});
  icon_box.set_h_size_flags(look_.column ? SIZE_SHRINK_CENTER : SIZE_FILL);
  icon_box.set_v_size_flags(SIZE_SHRINK_CENTER);
  auto& picture = icon_box.add<TextureRect>("Icon");
  // Centres the picture by an equal margin on each side: a box of 64 with an icon size of 48 gives
  // an inset of 8.
  const double inset = (look_.icon_box - look_.icon_size) * 0.5;
  picture.set_anchors_preset(AnchorPreset::FullRect, inset);
  auto& hold = panel_ui::add_label(icon_box, "Placeholder", FontFace::Regular, 9, panel_ui::MUTED_BROWN);
  hold.set_anchors_preset(AnchorPreset::FullRect);
  hold.set_align(HAlign::Center, VAlign::Center);
  hold.set_text(placeholder);
  // Replaces the size 9 given above, for the column form only.
  if (look_.column) hold.set_font(FontFace::Regular, 11);

  auto& texts = box.add<VBox>("Texts");
  texts.set_separation(1);
  texts.set_alignment(BoxAlign::Center);
  texts.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  texts.set_v_size_flags(SIZE_SHRINK_CENTER);
  auto& title_label = panel_ui::add_label(texts, "Title", FontFace::SemiBold, look_.title_size, panel_ui::INK, true);
  title_label.set_text(title);
  auto& hint_label = panel_ui::add_label(texts, "Hint", FontFace::Regular, look_.hint_size, panel_ui::MUTED_BROWN, true);
  hint_label.set_text(hint);
  if (look_.column) {
    title_label.set_align(HAlign::Center);
    hint_label.set_align(HAlign::Center);
  }
  // Must follow the creation of the picture and placeholder, because set_icon looks both up by
  // path and skips whatever it does not find.
  set_icon(icon_);
  panel_ui::ignore_pointer(*this);
}

void PanelActionButton::press_feedback() {
  // Ends a bounce that is still running, so that quick presses do not leave two tweens moving the
  // button at once.
  if (feedback_) feedback_->kill();
  feedback_ = panel_ui::bounce(*this, 0.94, 0.06, 0.12, Ease::SineOut);
}

// An empty hint changes the colour but keeps the old text, so a caller that enables the button
// again must pass a new hint to replace an earlier reason.
void PanelActionButton::set_available(bool enabled, const std::string& hint) {
  set_disabled(!enabled);
  if (auto* line = get_node_as<Label>(HINT)) {
    if (!hint.empty()) line->set_text(hint);
    line->set_color(enabled ? panel_ui::MUTED_BROWN : panel_ui::HINT_DISABLED);
  }
}

// Picture and placeholder swap here: a null icon clears the picture and brings the placeholder
// text back. The pointer is taken by value, so handing in icon_ itself, as build does, works.
void PanelActionButton::set_icon(std::shared_ptr<Texture> icon) {
  icon_ = std::move(icon);
  if (auto* picture = get_node_as<TextureRect>(std::string(ICON_BOX) + "/Icon")) picture->set_texture(icon_);
  if (auto* hold = get_node(std::string(ICON_BOX) + "/Placeholder")) hold->set_visible(icon_ == nullptr);
}

std::string PanelActionButton::title_text() const {
  const auto* label = get_node_as<Label>(TITLE);
  return label != nullptr ? label->text() : std::string();
}

std::string PanelActionButton::hint_text() const {
  const auto* label = get_node_as<Label>(HINT);
  return label != nullptr ? label->text() : std::string();
}

// Falls back to a default colour when the label is not found, as the text getters fall back to an
// empty string.
Color PanelActionButton::hint_color() const {
  const auto* label = get_node_as<Label>(HINT);
  return label != nullptr ? label->style().color : Color{};
}

bool PanelActionButton::shows_icon() const { return icon_ != nullptr; }

}  // namespace aq
