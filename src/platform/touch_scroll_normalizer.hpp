#pragma once
// The game's drag-to-scroll attachment for every scrolling list: the engine's DragToScroll
// under the name "TouchScrollNormalizer", with scroll bars for fingers also in web builds.

#include "engine/ui/drag_to_scroll.hpp"

namespace aq {

class TouchScrollNormalizer final : public DragToScroll {
public:
  // The list's attachment: an existing one gets this threshold, else a new one is added (in
  // place of a plain engine attachment, so the list keeps one gesture). No list gives null.
  static TouchScrollNormalizer* attach_to_scroll(Scroll* scroll, double threshold = DEFAULT_THRESHOLD);

  explicit TouchScrollNormalizer(double threshold = DEFAULT_THRESHOLD) : DragToScroll(threshold, "TouchScrollNormalizer") {}

protected:
  bool touch_capable() const override;
};

}  // namespace aq
