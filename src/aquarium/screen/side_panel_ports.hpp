#pragma once
// What the aquarium screen's side-panel coordination needs of the status panel and of the
// events panel: their states, their requests and their geometry. The real panels are adapted
// to these, and tests drive the coordination with small fakes.

#include <string>

#include "base/vector2.hpp"

namespace aq {

class StatusPanelPort {
public:
  virtual ~StatusPanelPort() = default;
  virtual bool is_collapsed() const = 0;
  virtual bool is_toggling() const = 0;
  // Ignored while toggling; reports the toggle's end (at once when already in that state).
  virtual void set_collapsed(bool collapsed) = 0;
  virtual Vector2 panel_position() const = 0;
  virtual double get_panel_width() const = 0;
  virtual double get_expanded_height() const = 0;
  virtual double get_collapsed_height() const = 0;
};

class EventsPanelPort {
public:
  virtual ~EventsPanelPort() = default;
  // Opening or open.
  virtual bool is_open() const = 0;
  // Opening or closing.
  virtual bool is_animating() const = 0;
  virtual void open_panel() = 0;
  virtual void close_panel() = 0;
  virtual void sync_layout(double left, double top, double width, double expanded_height, double header_height) = 0;
  virtual void set_panel_visible(bool visible) = 0;
  virtual std::string debug_state() const = 0;
};

}  // namespace aq
