/*
 * Gives a scrolling list its single drag attachment and decides whether the build counts as touch
 * capable, which a web build does without asking the system.
 */
#include "platform/touch_scroll_normalizer.hpp"

#include "engine/input/touch_screen.hpp"
#include "engine/ui/scroll.hpp"
#include "platform/build_flags.hpp"

namespace aq {

TouchScrollNormalizer* TouchScrollNormalizer::attach_to_scroll(Scroll* scroll, double threshold) {
  if (scroll == nullptr) return nullptr;
  DragToScroll* existing = DragToScroll::of(*scroll);
  if (auto* normalizer = dynamic_cast<TouchScrollNormalizer*>(existing)) {
    normalizer->set_drag_threshold(threshold);
    return normalizer;
  }
  // An attachment of another type is retired first, so that two do not answer the same drag.
  if (existing != nullptr) existing->retire();
  auto& attachment = scroll->add<TouchScrollNormalizer>(threshold);
  attachment.configure_list(*scroll);
  return &attachment;
}

bool TouchScrollNormalizer::touch_capable() const { return BuildFlags::of_this_build().web || os::has_touchscreen(); }

}  // namespace aq
