/*
 * Builds the node tree of a list window from a look and returns references to the parts a caller
 * goes on to fill or place. The other two functions append rows to the returned column. The nodes
 * belong to the tree, so the references hold only as long as the nodes do.
 */
#include "engine/ui/dimmed_window.hpp"

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/spacer.hpp"

namespace aq {

DimmedWindow add_dimmed_window(Control& owner, const DimmedWindowLook& look, const std::string& window_name) {
  auto& shade = owner.add<Dimmer>("Dimmer", look.shade);
  shade.set_anchors_preset(AnchorPreset::FullRect);
  // Added after the shade, since the order of the children puts the window above it.
  auto& window = owner.add<Panel>(window_name, look.face);
  window.set_clip_contents(true);
  auto& margin = window.add<Margin>("Margin");
  margin.set_margins(look.margin_left, look.margin_top, look.margin_right, look.margin_bottom);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& column = margin.add<VBox>("Box");
  column.set_separation(look.separation);
  return {shade, window, column};
}

Scroll& add_growing_list(VBox& column, const StyleBox& track, const StyleBox& grabber, double grabber_width) {
  auto& list = column.add<Scroll>("List");
  // SIZE_EXPAND makes the column give its spare height to the list, while rows without it stay at
  // their minimum.
  list.set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  list.set_grabber_width(grabber_width);
  list.set_track_style(track);
  list.set_grabber_style(grabber);
  return list;
}

Button& add_close_row(VBox& column, Vector2 size) {
  auto& bottom = column.add<HBox>("Bottom");
  bottom.add<Spacer>("Gap");
  auto& close = bottom.add<Button>("CloseButton");
  close.set_custom_minimum_size(size);
  return close;
}

}  // namespace aq
