#pragma once
// Runs the game: events to the window and the tree, fixed steps, a drawn and presented frame
// only when the picture changed, paced to the display (see FramePacer), until the window closes
// or the tree asks to quit; in the browser the page drives the frames.

#include "base/color.hpp"

namespace aq {

class DesktopWindow;
class SceneTree;

// Returns when the loop ends (never in the browser, where frames continue after main returns).
void run_main_loop(DesktopWindow& window, SceneTree& tree, Color background);

// One pass of the loop, without pacing; false once the game should stop.
bool run_one_frame(DesktopWindow& window, SceneTree& tree, Color background);

}  // namespace aq
