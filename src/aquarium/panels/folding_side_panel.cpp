/*
 * Moves a panel between folded and unfolded by changing the panel height, the height of the
 * clipped content and its opacity together. collapsed_ takes the target state as soon as a fold
 * starts and toggling_ stays set until it ends, so a second fold cannot overlap the first.
 * Subclasses start the fold and hook in at its beginning and end.
 */
#include "aquarium/panels/folding_side_panel.hpp"

#include <algorithm>

#include "aquarium/panels/panel_ui.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"

namespace aq {

namespace {
constexpr const char* HEADER_PATH = "Root/HeaderButton";
constexpr const char* CLIP_PATH = "Root/ContentClip";
constexpr const char* CONTENT_PATH = "Root/ContentClip/Content";
}  // namespace

FoldingSidePanel::FoldingSidePanel(std::string name, const Geometry& geometry)
    : Panel(std::move(name), panel_ui::side_panel_face()), geometry_(geometry) {
  set_clip_contents(true);
  auto& root = add<Control>("Root");
  root.set_anchors_preset(AnchorPreset::FullRect);
  root.set_mouse_filter(MouseFilter::Pass);
  const double inner_width = geometry_.width - 2 * INNER_PADDING_X;
  auto& header = root.add<Button>("HeaderButton");
  header.set_rect({{INNER_PADDING_X, INNER_PADDING_TOP}, {inner_width, HEADER_HEIGHT}});
  panel_ui::style_header(header);
  auto& clip = root.add<Control>("ContentClip");
  clip.set_clip_contents(true);
  clip.set_mouse_filter(MouseFilter::Pass);
  // The clip and its column start with height 0 although collapsed_ is false; apply_unfolded_now
  // or refresh_height gives them their height once the content is in.
  clip.set_rect({{INNER_PADDING_X, INNER_PADDING_TOP + HEADER_HEIGHT + geometry_.header_gap}, {inner_width, 0}});
  auto& content = clip.add<VBox>("Content");
  content.set_separation(geometry_.content_spacing);
  content.set_rect({{0, 0}, {inner_width, 0}});
  set_size({geometry_.width, std::max(geometry_.min_panel_height, COLLAPSED_HEIGHT)});
}

Button& FoldingSidePanel::header_button() const { return *get_node_as<Button>(HEADER_PATH); }
VBox& FoldingSidePanel::content() const { return *get_node_as<VBox>(CONTENT_PATH); }
Control& FoldingSidePanel::content_clip() const { return *get_node_as<Control>(CLIP_PATH); }

double FoldingSidePanel::content_area_height() const {
  return std::max(content().minimum_size().y, geometry_.min_content_height);
}

double FoldingSidePanel::get_expanded_height() const {
  // With a header gap of 6 and a content area of 100 this is 10 + 38 + 6 + 100 + 12 = 166, unless
  // the geometry asks for a taller panel.
  const double total = INNER_PADDING_TOP + HEADER_HEIGHT + geometry_.header_gap + content_area_height() + INNER_PADDING_BOTTOM;
  return std::max(geometry_.min_panel_height, total);
}

void FoldingSidePanel::set_panel_height(double height) { set_size({geometry_.width, height}); }

void FoldingSidePanel::set_content_area_height(double height) {
  Control& clip = content_clip();
  clip.set_size({clip.size().x, height});
  VBox& column = content();
  // The column never gets lower than its minimum, so a closing clip cuts the content off instead
  // of squeezing it.
  column.set_size({column.size().x, std::max(height, column.minimum_size().y)});
}

bool FoldingSidePanel::start_fold(bool collapsed) {
  if (toggling_ || collapsed == collapsed_) return false;
  toggling_ = true;
  collapsed_ = collapsed;
  // Runs before the targets are computed, so content that a subclass changes here is part of the
  // measured height.
  fold_started(collapsed);
  const double panel_target = collapsed ? COLLAPSED_HEIGHT : get_expanded_height();
  const double area_target = collapsed ? 0.0 : content_area_height();
  // Without a tree there is no tween: the end state is set at once and fold_finished runs before
  // this returns.
  if (tree() == nullptr) {
    set_panel_height(panel_target);
    set_content_area_height(area_target);
    content_clip().set_alpha(collapsed ? 0.0 : 1.0);
    toggling_ = false;
    fold_finished(collapsed_);
    return true;
  }
  fold_tween_ = tree()->create_tween(*this);
  // The three tweens run side by side from the current sizes. The fade is shorter than the height
  // moves, so `finished` comes with the end of the heights.
  fold_tween_->set_parallel(true);
  fold_tween_->tween_method([this](double h) { set_panel_height(h); }, size().y, panel_target, FOLD_SECONDS, Ease::SineInOut);
  fold_tween_->tween_method([this](double h) { set_content_area_height(h); }, content_clip().size().y, area_target,
                            FOLD_SECONDS, Ease::SineInOut);
  fold_tween_->tween_property(content_clip(), TweenProperty::Alpha, collapsed ? 0.0 : 1.0, FADE_SECONDS, Ease::SineInOut);
  fold_tween_->finished.connect([this] {
    toggling_ = false;
    fold_finished(collapsed_);
  });
  return true;
}

// Changes no flags, so it belongs to a panel whose collapsed_ is already false.
void FoldingSidePanel::apply_unfolded_now() {
  content_clip().set_alpha(1.0);
  set_content_area_height(content_area_height());
  set_panel_height(get_expanded_height());
}

void FoldingSidePanel::refresh_height() {
  // During an animation the tween would overwrite these heights. toggling_ is cleared before
  // fold_finished is called, so a refresh from that hook takes effect.
  if (collapsed_ || toggling_) return;
  set_content_area_height(content_area_height());
  set_panel_height(get_expanded_height());
}

}  // namespace aq
