#pragma once
// Reading and writing the animatable properties of nodes by name, for tweens.

#include <optional>

#include "engine/core/node.hpp"
#include "engine/tree/tween.hpp"

namespace aq::tween_access {

// The property's current value, or nothing when the node lacks it.
std::optional<TweenValue> read(Node& node, TweenProperty property);
void write(Node& node, TweenProperty property, const TweenValue& value);
// Linear blend of two values of the same kind; `to` when the kinds differ.
TweenValue lerp(const TweenValue& from, const TweenValue& to, double weight);

}  // namespace aq::tween_access
