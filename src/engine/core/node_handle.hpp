#pragma once
// Weak handles to nodes: a reference that answers "gone" once its node is freed.

#include <memory>

namespace aq {

class Node;

// The shared cell a node points at itself through; the node clears it when destroyed.
struct NodeAnchor {
  Node* node = nullptr;
};

// True while the anchored node exists and is not queued for freeing (defined with Node).
bool anchor_is_live(const NodeAnchor* anchor);

// A weak reference to a node of kind T; get() is null once the node is destroyed.
template <typename T>
class Handle {
public:
  Handle() = default;
  explicit Handle(std::shared_ptr<NodeAnchor> anchor) : anchor_(std::move(anchor)) {}

  // The node, or null once it is destroyed (a node queued for freeing still answers).
  T* get() const { return anchor_ && anchor_->node ? static_cast<T*>(anchor_->node) : nullptr; }
  // True while the node exists and is not queued for freeing: the test continuations use.
  bool alive() const { return anchor_is_live(anchor_.get()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return alive(); }
  const std::shared_ptr<NodeAnchor>& anchor() const { return anchor_; }

private:
  std::shared_ptr<NodeAnchor> anchor_;
};

}  // namespace aq
