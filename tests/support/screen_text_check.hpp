#pragma once
// Checks of a drawn screen shared by the screen tests: every shown text is translated and fits
// its control, every control sits inside the box drawn around it or inside the viewport, and
// captures land in a folder the caller may name.

#include <string>

#include "base/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/node.hpp"
#include "engine/headless/headless.hpp"

namespace aq::test {

// True for a text that is a raw lookup key ("settings.title") rather than a translation.
bool looks_like_a_key(const std::string& text);
// True when `inner` lies within `outer`, allowing one pixel of rounding.
bool inside(const Rect2& inner, const Rect2& outer);

// Every shown text under `root`: measured by a font, no raw key, no text wider or taller than
// its control, none cut (an ellipsis at its line limit, a wrapped word broken), no control
// outside the box (panel or button) drawn around it, and every close cross in the one glyph.
void check_texts(Node& root, const std::string& language);
// Every shown control under `root` lies inside `area`; a control within a scroll container only
// needs its container inside, since scrolling brings it into view.
void check_controls_inside(Node& root, const Rect2& area);

// The language capture's check of the frame drawn last: every shown text under `root` as
// check_texts asks, every fish picture inside its box, every control under it inside the
// viewport, and the frame saved at `png_path`.
void check_frame(Headless& h, Node& root, const std::string& language, const std::string& png_path);
// Runs `frames` steps, draws the whole tree on `background` and checks it with check_frame.
void step_draw_and_check(Headless& h, int frames, Color background, const std::string& language,
                         const std::string& png_path);

// Where a capture named `file_name` goes: the folder in the environment variable `folder_variable`
// when it is set, else the test's temporary folder.
std::string capture_path(const char* folder_variable, const std::string& file_name);

}  // namespace aq::test
