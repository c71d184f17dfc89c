#pragma once
// Fits controls before drawing and hit-testing: anchors against the parent, sizes up to their
// minimum, then containers place their children, top-down.

#include "engine/core/node.hpp"

namespace aq {

void run_layout(Node& root, Vector2 viewport_size);

}  // namespace aq
