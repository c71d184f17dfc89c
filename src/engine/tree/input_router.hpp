#pragma once
// Routes an input event through its three stages: global watchers, then the control under the
// pointer (with stop, pass and ignore filters and press capture), then the unhandled handlers.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node_handle.hpp"
#include "engine/input/input_event.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Node;

class InputRouter {
public:
  using Handler = std::function<void(InputEvent&)>;

  // Watchers see every event before the controls; a watcher dies with its owner.
  void add_watcher(std::shared_ptr<NodeAnchor> owner, Handler fn);
  // Unhandled handlers see what neither a watcher nor a control handled (Esc, F11, ...).
  void add_unhandled(std::shared_ptr<NodeAnchor> owner, Handler fn);

  void dispatch(InputEvent& event, Node& root);
  // Ends the press held by a control without letting it act (a drag took over).
  void cancel_pointer_press();

  // The topmost control at a screen point that takes pointer events, or null.
  Control* control_at(Node& root, Vector2 screen) const;
  Control* captured() const { return capture_.get() && capture_.alive() ? capture_.get() : nullptr; }
  Control* hovered() const { return hover_.alive() ? hover_.get() : nullptr; }

  // The pointer as last seen: position and held mouse buttons.
  Vector2 pointer_position() const { return pointer_; }
  uint32_t button_mask() const { return buttons_; }

private:
  struct Hook {
    std::shared_ptr<NodeAnchor> owner;
    Handler fn;
  };
  static void run_hooks(std::vector<Hook>& hooks, InputEvent& event);
  void route_pointer(InputEvent& event, Node& root);
  // Hovers the control now under the pointer; true when the hovered control changed.
  bool update_hover(Control* now);
  static Control* deliver(Control* target, InputEvent& event);
  bool capture_matches(const InputEvent& event) const;

  std::vector<Hook> watchers_;
  std::vector<Hook> unhandled_;
  Handle<Control> capture_;
  int64_t capture_finger_ = -1;
  bool capture_is_touch_ = false;
  Handle<Control> hover_;
  Vector2 pointer_;
  uint32_t buttons_ = 0;
};

}  // namespace aq
