/*
 * Builds a node's transform so that rotation and scale leave its pivot in place.
 */
#include "engine/core/node2d.hpp"

namespace aq {

Transform2D Node2D::local_transform() const {
  Transform2D t = Transform2D::translation(position_ + pivot_);
  if (rotation_ != 0.0) t = t * Transform2D::rotation(rotation_);
  t = t * Transform2D::scaling(scale_);
  // The rightmost factor acts first: the pivot goes to the origin, then back.
  return t * Transform2D::translation(pivot_ * -1.0);
}

void Node2D::set_global_position(Vector2 screen) {
  const Node* p = parent();
  set_position(p == nullptr ? screen : p->to_local(screen));
}

}  // namespace aq
