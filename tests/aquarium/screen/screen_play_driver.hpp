#pragma once
// Drives the aquarium screen as a player does: presses on controls found by path (scrolled into
// view first), drags of the feed bottle and the sponge over the water, and waits on the fake clock.

#include <string>

#include "aquarium/screen/screen_test_world.hpp"
#include "base/vector2.hpp"

namespace aq {
class Control;
class Node;
}

namespace aq::screen_test {

class ScreenPlayDriver {
public:
  explicit ScreenPlayDriver(ScreenWorld& world) : world_(world) {}

  // Scrolls every list around `control` until it is in view, then clicks its middle.
  bool press(Control* control);
  // A control by its path under the current screen, or null when it is missing or hidden.
  Control* find(const std::string& path) const;
  bool press(const std::string& path) { return press(find(path)); }
  // The first shown control called `name` anywhere under the node at `under`, or null.
  Control* find_named(const std::string& under, const std::string& name) const;
  Control* find_named(Node* under, const std::string& name) const;
  // Closes the story windows (rewards, goals, notices) that came up, as a player does before
  // going on; the presses on the screen's own buttons below do it first.
  void settle();
  // Presses a button of the top row below the coin-bar strip, which lies over the buttons' upper
  // part (56 px high while the bar is away).
  bool press_top_button(const std::string& path);
  // Both open their panel first when it is folded away.
  bool press_status_action(const std::string& id);
  bool press_actions_panel(const std::string& id);

  // Holds the bottle down over the water and shakes it, frame by frame, while the tool pours or
  // until `max_seconds` have passed; lets go at the end.
  void pour_until_done(double max_seconds);
  // Scrubs the water with the sponge in sweeps across it while the tool runs or until
  // `max_seconds` have passed; lets go at the end.
  void scrub_until_done(double max_seconds);

  // A point over the middle of the water, and one above it where the bottle is held.
  Vector2 water_middle() const;
  Vector2 above_water() const;

private:
  ScreenWorld& world_;
};

}  // namespace aq::screen_test
