#pragma once
// What the nodes and controls ask of the tree they are in: redraws, deferred frees, hidden nodes,
// and for the controls the renderer, the clock, input watchers and the press held by a control.
// The scene tree answers; the folders below it know it only by this.

#include <cstdint>
#include <functional>

#include "base/vector2.hpp"

namespace aq {

class Node;
class Renderer;
class SceneTree;
struct InputEvent;

class NodeHost {
public:
  static constexpr double VIEWPORT_WIDTH = 1280.0;
  static constexpr double VIEWPORT_HEIGHT = 720.0;
  using InputHandler = std::function<void(InputEvent&)>;

  Vector2 viewport_size() const { return {VIEWPORT_WIDTH, VIEWPORT_HEIGHT}; }
  // The tree itself, for the code above it.
  virtual SceneTree& scene_tree() = 0;
  // Asks for the picture to be drawn at the next frame; see Node::queue_redraw.
  virtual void queue_redraw() = 0;
  virtual Renderer* renderer() const = 0;
  // Milliseconds of frame-clock time since the tree began.
  virtual uint64_t ticks_msec() const = 0;
  // A watcher sees every input event before the controls; it dies with its owner.
  virtual void add_input_watcher(const Node& owner, InputHandler fn) = 0;
  // Ends the press held by a control without letting it act (a drag took over).
  virtual void cancel_pointer_press() = 0;

protected:
  ~NodeHost() = default;

private:
  friend class Node;
  // Frees the node and its subtree at the end of the frame.
  virtual void queue_free_node(Node& node) = 0;
  // The node's own visibility was turned off.
  virtual void node_was_hidden(Node& node) = 0;
};

}  // namespace aq
