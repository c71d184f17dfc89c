/*
 * Keeps the scene tree consistent while nodes are added, moved, hidden and freed. Parents own
 * their children; the parent and host pointers are plain back links that add_child, remove_child
 * and set_tree keep in step. A subtree gets its host before its ready hooks run, and freeing
 * inside a tree is handed to the host. Changes to the picture go through queue_redraw, which tells
 * both the host and the nearest cached layer.
 */
#include "engine/core/node.hpp"

#include <algorithm>
#include <cassert>

namespace aq {

bool anchor_is_live(const NodeAnchor* anchor) {
  // The check looks at ancestors too, so a handle goes dead as soon as anything above its node is
  // queued, before the node is destroyed.
  return anchor != nullptr && anchor->node != nullptr && !anchor->node->is_queued_for_deletion();
}

const std::shared_ptr<NodeAnchor>& anchor_of(const Node& node) { return node.anchor(); }

Node::Node(std::string name) : name_(std::move(name)), anchor_(std::make_shared<NodeAnchor>()) { anchor_->node = this; }

Node::~Node() {
  // Cleared before the children go, so code run by their destructors finds this node gone through
  // its anchor.
  anchor_->node = nullptr;
  children_.clear();
}

Node& Node::add_child(std::unique_ptr<Node> child) {
  assert(child != nullptr && child.get() != this);
  Node& ref = *child;
  ref.parent_ = this;
  children_.push_back(std::move(child));
  // For a subtree built outside a tree, these steps wait until the subtree is added to one.
  if (host_ != nullptr) {
    ref.set_tree(host_);
    ref.propagate_ready();
    queue_redraw();
  }
  return ref;
}

std::unique_ptr<Node> Node::remove_child(Node& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  queue_redraw();
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  // The exit hooks run here with the host still set but the parent link already cut.
  owned->set_tree(nullptr);
  return owned;
}

void Node::move_child(Node& child, size_t index) {
  const int from = child.index_in_parent();
  if (from < 0 || child.parent_ != this) return;
  std::unique_ptr<Node> owned = std::move(children_[static_cast<size_t>(from)]);
  children_.erase(children_.begin() + from);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), std::move(owned));
  if (static_cast<size_t>(from) != index) queue_redraw();
}

bool Node::place_after(Node& child, std::string_view sibling_name) {
  Node* sibling = find_child(sibling_name);
  if (sibling == nullptr || sibling == &child || child.parent_ != this) return false;
  const int from = child.index_in_parent();
  const int to = sibling->index_in_parent();
  // move_child takes the child out first, which shifts later siblings down. Moving 0 after 2, the
  // sibling drops to 1 and the child goes to 2; moving 3 after 1, the sibling stays and the child
  // goes to 2.
  move_child(child, static_cast<size_t>(from < to ? to : to + 1));
  return true;
}

int Node::index_in_parent() const {
  if (parent_ == nullptr) return -1;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

Node* Node::find_child(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

Node* Node::get_node(std::string_view path) const {
  const Node* at = this;
  // An empty path gives the node itself, and going up from the root gives null. Empty parts are
  // skipped, so "A//B" equals "A/B" and a leading slash does not restart at the root.
  while (at != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part == "..") {
      at = at->parent_;
    } else if (!part.empty() && part != ".") {
      at = at->find_child(part);
    }
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node* Node::find_descendant(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* deeper = c->find_descendant(name)) return deeper;
  }
  return nullptr;
}

std::string Node::path() const { return parent_ == nullptr ? "/" + name_ : parent_->path() + "/" + name_; }

void Node::queue_free() {
  if (queued_) return;
  queued_ = true;
  if (host_ != nullptr) {
    host_->queue_free_node(*this);
  } else if (parent_ != nullptr) {
    // The returned owner is dropped at once, which destroys this node, so no member may be touched
    // afterwards.
    parent_->remove_child(*this);  // outside a tree nothing can be running in it: free now
  }
}

bool Node::is_queued_for_deletion() const {
  for (const Node* at = this; at != nullptr; at = at->parent_) {
    if (at->queued_) return true;
  }
  return false;
}

void Node::queue_redraw() {
  if (host_ == nullptr) return;
  host_->queue_redraw();
  // The nearest cached layer holds the node in its picture; the layers and canvas layers above
  // it do not.
  for (Node* at = this; at != nullptr; at = at->parent_) {
    // Tested before the canvas layer stop, so a canvas layer that is itself cached still has its
    // picture marked.
    if (at->cached_layer_) {
      at->cached_layer_->mark_changed();
      break;
    }
    if (at->is_canvas_layer()) break;
  }
}

void Node::set_cached_layer(bool cached) {
  if (cached == (cached_layer_ != nullptr)) return;
  if (parent_ != nullptr) parent_->queue_redraw();  // the picture that held the subtree, or will
  cached_layer_ = cached ? std::make_shared<LayerSlot>() : nullptr;
  queue_redraw();
}

void Node::share_cached_layer(Node& with) {
  with.set_cached_layer(true);
  if (cached_layer_ == with.cached_layer_) return;
  if (parent_ != nullptr) parent_->queue_redraw();
  cached_layer_ = with.cached_layer_;
  cached_layer_->mark_changed();
  queue_redraw();
}

const Record* Node::marker(std::string_view key) const {
  auto it = markers_.find(key);
  return it == markers_.end() ? nullptr : &it->second;
}

void Node::remove_marker(std::string_view key) {
  auto it = markers_.find(key);
  if (it != markers_.end()) markers_.erase(it);
}

void Node::set_visible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  queue_redraw();
  if (!visible && host_ != nullptr) host_->node_was_hidden(*this);
}

bool Node::is_visible_in_tree() const {
  for (const Node* at = this; at != nullptr; at = at->parent_) {
    if (!at->visible_) return false;
  }
  return true;
}

Transform2D Node::global_transform() const {
  Transform2D result = local_transform();
  // A canvas layer's own transform already leads to the screen, so its parents are left out; for
  // other nodes the nearest canvas layer above is the last one applied.
  for (const Node* at = parent_; at != nullptr && !is_canvas_layer(); at = at->parent_) {
    result = at->local_transform() * result;
    if (at->is_canvas_layer()) break;
  }
  return result;
}

void Node::set_tree(NodeHost* host) {
  if (host_ == host) return;
  // Leaving runs parent first, with host_ still the old one; entering runs children first, with
  // host_ already the new one.
  if (host_ != nullptr) {
    tree_exiting.emit();
    on_exit_tree();
  }
  host_ = host;
  // A picture kept for another tree's renderer (or none) is of no use here.
  if (cached_layer_) cached_layer_->forget();
  for (auto& c : children_) c->set_tree(host);
  if (host_ != nullptr) on_enter_tree();
}

void Node::propagate_ready() {
  // Goes by index because a child's ready() may add to children_ and invalidate iterators.
  // Children become ready before their parent, and ready_done_ keeps ready() to one run even when
  // the node is removed and added again.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
  if (!ready_done_) {
    ready_done_ = true;
    ready();
  }
}

}  // namespace aq
