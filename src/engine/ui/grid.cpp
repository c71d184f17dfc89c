/*
 * Lays children out row by row in cells sized by the largest minimum size in their column and row.
 * measure() finds those sizes for both the grid's own minimum and the placing of children, so the
 * two agree. Space beyond the minimum is not shared out among the cells.
 */
#include "engine/ui/grid.hpp"

#include <algorithm>
#include <numeric>

#include "engine/ui/container_children.hpp"

namespace aq {

void Grid::measure(std::vector<double>& widths, std::vector<double>& heights) const {
  const auto children = arranged_children(*this);
  widths.assign(static_cast<size_t>(columns_), 0.0);
  // Rounds up to whole rows: 5 children in 2 columns give (5 + 1) / 2 = 3. columns_ is kept at 1
  // or more, so the division is valid.
  heights.assign((children.size() + static_cast<size_t>(columns_) - 1) / static_cast<size_t>(columns_), 0.0);
  for (size_t i = 0; i < children.size(); ++i) {
    const Vector2 m = children[i]->minimum_size();
    auto& w = widths[i % static_cast<size_t>(columns_)];
    auto& h = heights[i / static_cast<size_t>(columns_)];
    w = std::max(w, m.x);
    h = std::max(h, m.y);
  }
}

Vector2 Grid::content_minimum_size() const {
  std::vector<double> widths, heights;
  measure(widths, heights);
  const double w = std::accumulate(widths.begin(), widths.end(), 0.0) + h_separation_ * (widths.size() - 1);
  // Without children there are no rows, and size() - 1 would wrap around to a huge unsigned
  // number.
  const double h = heights.empty() ? 0.0 : std::accumulate(heights.begin(), heights.end(), 0.0) + v_separation_ * (heights.size() - 1);
  return {w, h};
}

void Grid::layout_children() {
  std::vector<double> widths, heights;
  measure(widths, heights);
  const auto children = arranged_children(*this);
  double y = 0.0;
  for (size_t row = 0; row < heights.size(); ++row) {
    double x = 0.0;
    for (size_t col = 0; col < widths.size(); ++col) {
      const size_t i = row * widths.size() + col;
      // The last row may be short.
      if (i >= children.size()) break;
      fit_child(*children[i], {{x, y}, {widths[col], heights[row]}});
      x += widths[col] + h_separation_;
    }
    y += heights[row] + v_separation_;
  }
}

}  // namespace aq
