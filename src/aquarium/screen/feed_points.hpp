#pragma once
// Geometry of manual feeding: each fish's own food points (shifted so a school does not crowd
// one crumb, and rotated so each fish starts at another one) and the swim polygon grown about
// its centre for the feed bottle.

#include <vector>

#include "base/vector2.hpp"

namespace aq {

inline constexpr double PERSONAL_FEED_OFFSET_X = 24.0;
inline constexpr double PERSONAL_FEED_OFFSET_Y = 18.0;
inline constexpr double FEED_BOTTLE_POLYGON_GROWTH = 50.0;

// The points of fish number `fish_index`: every point shifted by ((i mod 3) - 1) * 24 sideways
// and 18 + (i mod 2) * 18 down, the list rotated by i.
std::vector<Vector2> personal_feed_points(const std::vector<Vector2>& points, int fish_index);

// Moves every vertex `grow` further from the vertices' average; fewer than three vertices give
// none, and `grow` of 0 or less gives the polygon unchanged.
std::vector<Vector2> expand_polygon_from_center(const std::vector<Vector2>& polygon, double grow);

}  // namespace aq
