#pragma once
// Fits controls before drawing and hit-testing: anchors against the parent, sizes up to their
// minimum, then containers place their children, top-down. Returns true when any control moved
// or changed size, since a wrapped label's height depends on the width the pass gave it.

#include "engine/core/node.hpp"

namespace aq {

bool run_layout(Node& root, Vector2 viewport_size);

// Before a layout: has the font cache measure, font by font, the lines the layout of the visible
// controls will measure (see Node::request_measures), with the viewport's width as the widest a
// wrapped line may be.
void request_text_measures(const Node& root, FontCache& fonts, Vector2 viewport_size);

}  // namespace aq
