#pragma once
// A node of the scene tree: a name, ordered owned children, markers, visibility, modulate, z and processing.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "base/record.hpp"
#include "engine/core/layer_slot.hpp"
#include "engine/core/node_handle.hpp"
#include "engine/core/node_host.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/transform2d.hpp"

namespace aq {

class SceneTree;
class FontCache;
class Renderer;

// What a node is drawn with: its transform to the screen and its effective colour.
struct DrawState {
  Transform2D transform;
  Color modulate;
};

class Node {
public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Emitted just before the node leaves the tree (removed, freed, or its screen replaced).
  Signal<> tree_exiting;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  Node* parent() const { return parent_; }
  // The tree the node is in, or null; the folders below the tree reach it through host().
  SceneTree* tree() const { return host_ != nullptr ? &host_->scene_tree() : nullptr; }
  NodeHost* host() const { return host_; }
  bool is_inside_tree() const { return host_ != nullptr; }

  // Children: added as the last child; the parent owns them.
  Node& add_child(std::unique_ptr<Node> child);
  template <typename T, typename... A>
  T& add(A&&... args) {
    return static_cast<T&>(add_child(std::make_unique<T>(std::forward<A>(args)...)));
  }
  // Detaches a child and hands its ownership back (null when it is not a child).
  std::unique_ptr<Node> remove_child(Node& child);
  void move_child(Node& child, size_t index);
  void raise_to_front(Node& child) { move_child(child, children_.size() - 1); }
  // Moves a child directly after the named sibling; false when there is no such sibling.
  bool place_after(Node& child, std::string_view sibling_name);
  size_t child_count() const { return children_.size(); }
  Node* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int index_in_parent() const;

  // Lookup: a direct child by name, a path such as "AquariumPivot/Back" (".." goes up), a
  // depth-first search by name or by kind.
  Node* find_child(std::string_view name) const;
  Node* get_node(std::string_view path) const;
  template <typename T>
  T* get_node_as(std::string_view path) const {
    return dynamic_cast<T*>(get_node(path));
  }
  Node* find_descendant(std::string_view name) const;
  template <typename T>
  T* find_descendant_of_kind() const {
    for (const auto& c : children_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
      if (auto* deeper = c->find_descendant_of_kind<T>()) return deeper;
    }
    return nullptr;
  }
  template <typename T>
  void for_each_descendant_of_kind(const std::function<void(T&)>& fn) {
    for (const auto& c : children_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) fn(*typed);
      c->for_each_descendant_of_kind<T>(fn);
    }
  }
  // The path from the root, for messages.
  std::string path() const;

  // Lifetime: the node and its subtree are destroyed at the end of the frame.
  void queue_free();
  // True when this node or an ancestor is queued for freeing.
  bool is_queued_for_deletion() const;
  // True when this node itself was queued (ancestors not looked at).
  bool is_queued_self() const { return queued_; }
  template <typename T = Node>
  Handle<T> handle() const {
    return Handle<T>(anchor_);
  }
  const std::shared_ptr<NodeAnchor>& anchor() const { return anchor_; }

  // Markers: small string-keyed values any code may hang on a node.
  void set_marker(const std::string& key, Record value) { markers_[key] = std::move(value); }
  bool has_marker(std::string_view key) const { return markers_.find(key) != markers_.end(); }
  const Record* marker(std::string_view key) const;
  void remove_marker(std::string_view key);

  // Visibility and colour: modulate is inherited by the subtree, self-modulate is this node's own.
  // Hiding a node in a tree also tells the tree (SceneTree::node_hidden).
  void set_visible(bool visible);
  bool is_visible() const { return visible_; }
  bool is_visible_in_tree() const;
  void set_modulate(Color c) { assign_drawn(modulate_, c); }
  const Color& modulate() const { return modulate_; }
  void set_alpha(double a) { assign_drawn(modulate_.a, a); }
  void set_self_modulate(Color c) { assign_drawn(self_modulate_, c); }
  const Color& self_modulate() const { return self_modulate_; }

  // Draw order: z relative to the parent's by default, or absolute; ties follow child order.
  void set_z_index(int z) { assign_drawn(z_index_, z); }
  int z_index() const { return z_index_; }
  void set_z_relative(bool relative) { assign_drawn(z_relative_, relative); }
  bool is_z_relative() const { return z_relative_; }

  // Per-frame processing at the fixed step; on by default.
  void set_process(bool on) { processing_ = on; }
  bool is_processing() const { return processing_; }

  // Redrawing: the tree draws a frame only when something asked for it. The engine's setters
  // ask when a value changes; a node that draws itself from its own state calls this when that
  // state changes. A Node2D that overrides both process() and draw() is taken to move: every
  // step it processes while visible asks for a frame.
  void queue_redraw();
  // A cached layer: the node and its subtree are drawn into a picture of their own, drawn afresh
  // only when something in the subtree asks for a redraw or the layer's placement changes, and
  // otherwise put on the screen as one copy. The subtree is drawn at the node's place in the
  // draw order, in its own z order (so no node outside it should fall between its z values).
  // A layer inside a layer is not part of the outer picture: it keeps its own, drawn right after
  // the outer one (so it should not overlap what the outer one draws after it in tree order).
  void set_cached_layer(bool cached);
  // Draws this node's subtree into the same picture as another node's layer (made if it has
  // none): nodes next to each other in the draw order, with no other node between, share one
  // picture and one copy. The picture goes where the first of them is drawn.
  void share_cached_layer(Node& with);
  bool is_cached_layer() const { return cached_layer_ != nullptr; }
  // The slot of the layer's picture, shared by the nodes drawn into it (see cached_layer_of), or null.
  LayerSlot* cached_layer_slot() const { return cached_layer_.get(); }
  // True for a node whose own process() and draw() both do something (see above).
  bool redraws_when_processed() const { return own_process_ && own_draw_; }
  // False once the node was drawn and had nothing of its own to draw.
  bool has_own_drawing() const { return own_draw_; }
  // False once the base process() ran: the node has nothing to do at a step.
  bool has_own_process() const { return own_process_; }

  // Hooks for subclasses.
  virtual void process(double /*dt*/) { own_process_ = false; }
  virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) { own_draw_ = false; }
  // Before a layout: notes the texts the layout will measure, at widths up to `widest`, so that
  // they are measured together (font by font).
  virtual void request_measures(FontCache& /*fonts*/, double /*widest*/) const {}
  // Before a frame draws: asks the renderer for what the coming draw() under the clip will need,
  // so that the frame's new pictures are made together (text lines font by font).
  virtual void request_drawing(Renderer& /*renderer*/, const DrawState& /*state*/, const std::optional<Rect2>& /*clip*/) {}
  virtual void ready() {}
  virtual void on_enter_tree() {}
  virtual void on_exit_tree() {}
  // The transform from this node's space to its parent's (identity for plain nodes).
  virtual Transform2D local_transform() const { return {}; }
  // A canvas layer starts its own draw list and resets transform and modulate.
  virtual bool is_canvas_layer() const { return false; }

  // The transform from this node's space to the screen (up to its canvas layer).
  Transform2D global_transform() const;
  Vector2 to_global(Vector2 local) const { return global_transform().xform(local); }
  Vector2 to_local(Vector2 screen) const { return global_transform().inverse().xform(screen); }

protected:
  // Stores a value the picture depends on, asking for a redraw when it differs.
  template <typename T, typename V>
  void assign_drawn(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    queue_redraw();
  }

private:
  friend class SceneTree;
  void set_tree(NodeHost* host);
  void propagate_ready();

  std::string name_;
  Node* parent_ = nullptr;
  NodeHost* host_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::shared_ptr<NodeAnchor> anchor_;
  std::map<std::string, Record, std::less<>> markers_;
  std::shared_ptr<LayerSlot> cached_layer_;
  Color modulate_;
  Color self_modulate_;
  int z_index_ = 0;
  bool z_relative_ = true;
  bool visible_ = true;
  bool processing_ = true;
  bool queued_ = false;
  bool ready_done_ = false;
  // Cleared the first time the base hook runs: the subclass has no process() or draw() of its own.
  bool own_process_ = true;
  bool own_draw_ = true;
};

}  // namespace aq
