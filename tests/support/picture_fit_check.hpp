#pragma once
// Checks that a fish picture lies inside the box drawn around it: the opaque pixels of its
// picture files, fitted into its layers and carried to the screen, against the box's rectangle.

#include <optional>
#include <string>

#include "engine/core/node.hpp"
#include "engine/core/rect2.hpp"

namespace aq {
class Control;
class FishPicture;
}  // namespace aq

namespace aq::test {

// The screen rectangle the opaque pixels of the picture file cover when `layer` draws it fitted
// into its rectangle, keeping its aspect; either facing counts. None for a file that does not
// load or holds no opaque pixel.
std::optional<Rect2> drawn_opaque_rect(const Control& layer, const std::string& picture_file);

// The box around a fish picture: the nearest ancestor that clips or draws a panel.
const Control* picture_box_of(const FishPicture& picture);

// Every shown fish picture under `root` covers, with both its layers, only the inside of its box.
void check_fish_pictures_fit(Node& root);

}  // namespace aq::test
