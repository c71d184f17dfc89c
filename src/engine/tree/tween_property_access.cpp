/*
 * Maps each animatable property to a getter and a setter in one table, so a tween can read a start
 * value, blend it and write the result back without knowing the node's class. read and write pick
 * a table row, while lerp works on the values alone. A node of the wrong class reads as nothing,
 * and writing to it, or writing a value of the wrong type, changes nothing.
 */
#include "engine/tree/tween_property_access.hpp"

#include "engine/core/node2d.hpp"
#include "engine/ui/control.hpp"

namespace aq::tween_access {

namespace {

struct Accessor {
  std::optional<TweenValue> (*get)(Node&);
  void (*set)(Node&, const TweenValue&);
};

template <typename T>
const T* as(const TweenValue& v) {
  // Null when the variant holds another type, which lets the setters test the type before they
  // dereference.
  return std::get_if<T>(&v);
}

// Indexed by the TweenProperty enumerators in order.
const Accessor ACCESSORS[] = {
    {[](Node& n) -> std::optional<TweenValue> {
       if (auto* n2 = dynamic_cast<Node2D*>(&n)) return n2->position();
       return std::nullopt;
     },
     [](Node& n, const TweenValue& v) {
       auto* n2 = dynamic_cast<Node2D*>(&n);
       if (n2 && as<Vector2>(v)) n2->set_position(*as<Vector2>(v));
     }},
    {[](Node& n) -> std::optional<TweenValue> {
       if (auto* n2 = dynamic_cast<Node2D*>(&n)) return n2->scale();
       return std::nullopt;
     },
     [](Node& n, const TweenValue& v) {
       auto* n2 = dynamic_cast<Node2D*>(&n);
       if (n2 && as<Vector2>(v)) n2->set_scale(*as<Vector2>(v));
     }},
    {[](Node& n) -> std::optional<TweenValue> {
       if (auto* n2 = dynamic_cast<Node2D*>(&n)) return n2->rotation();
       return std::nullopt;
     },
     [](Node& n, const TweenValue& v) {
       auto* n2 = dynamic_cast<Node2D*>(&n);
       if (n2 && as<double>(v)) n2->set_rotation(*as<double>(v));
     }},
    {[](Node& n) -> std::optional<TweenValue> { return n.modulate().a; },
     [](Node& n, const TweenValue& v) {
       // Takes a double to match the getter above, which returns just the alpha channel; a Color
       // written to Alpha is ignored.
       if (as<double>(v)) n.set_alpha(*as<double>(v));
     }},
    {[](Node& n) -> std::optional<TweenValue> { return n.modulate(); },
     [](Node& n, const TweenValue& v) {
       if (as<Color>(v)) n.set_modulate(*as<Color>(v));
     }},
    {[](Node& n) -> std::optional<TweenValue> {
       if (auto* c = dynamic_cast<Control*>(&n)) return c->size();
       return std::nullopt;
     },
     [](Node& n, const TweenValue& v) {
       auto* c = dynamic_cast<Control*>(&n);
       if (c && as<Vector2>(v)) c->set_size(*as<Vector2>(v));
     }},
};

// The weight is not clamped, so one above 1 carries past the target: mix(10, 20, 1.1) gives 21.
double mix(double a, double b, double w) { return a + (b - a) * w; }

}  // namespace

std::optional<TweenValue> read(Node& node, TweenProperty property) {
  // The enumerator's value is the row number, so a new TweenProperty needs its row at the same
  // position.
  return ACCESSORS[static_cast<int>(property)].get(node);
}

void write(Node& node, TweenProperty property, const TweenValue& value) {
  ACCESSORS[static_cast<int>(property)].set(node, value);
}

TweenValue lerp(const TweenValue& from, const TweenValue& to, double w) {
  // Past this check both variants hold the same type, so the std::get calls on `to` below cannot
  // throw.
  if (from.index() != to.index()) return to;
  if (auto* a = as<double>(from)) return mix(*a, std::get<double>(to), w);
  if (auto* a = as<Vector2>(from)) {
    const Vector2 b = std::get<Vector2>(to);
    return Vector2{mix(a->x, b.x, w), mix(a->y, b.y, w)};
  }
  const Color a = std::get<Color>(from);
  const Color b = std::get<Color>(to);
  return Color{mix(a.r, b.r, w), mix(a.g, b.g, w), mix(a.b, b.b, w), mix(a.a, b.a, w)};
}

}  // namespace aq::tween_access
