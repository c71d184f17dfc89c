#pragma once
// A property animation bound to an owner node: sequential steps, parallel groups, intervals,
// callbacks, loops, kill, and a finished signal. It dies silently (no finished) with its owner.

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "base/color.hpp"
#include "base/vector2.hpp"
#include "engine/core/easing.hpp"
#include "engine/core/node_handle.hpp"
#include "engine/core/signal.hpp"

namespace aq {

enum class TweenProperty { Position, Scale, Rotation, Alpha, Modulate, Size };
using TweenValue = std::variant<double, Vector2, Color>;

class Tween {
public:
  explicit Tween(std::shared_ptr<NodeAnchor> owner) : owner_(std::move(owner)) {}

  // Emitted once when every step (and every loop) has run; not after kill or the owner's end.
  Signal<> finished;

  // Animates a property of a node from its value when the step starts (or from `from`) to `to`.
  Tween& tween_property(Node& target, TweenProperty property, TweenValue to, double seconds, Ease ease = Ease::Linear);
  Tween& tween_property_from(Node& target, TweenProperty property, TweenValue from, TweenValue to, double seconds,
                             Ease ease = Ease::Linear);
  // Pushes an eased value into a callback each step.
  Tween& tween_method(std::function<void(double)> fn, double from, double to, double seconds, Ease ease = Ease::Linear);
  Tween& tween_interval(double seconds);
  Tween& tween_callback(std::function<void()> fn);
  // The next track joins the previous one's step; a step ends with its longest track.
  Tween& parallel();
  // While on, every track joins the current step until chain() starts a new one.
  Tween& set_parallel(bool on = true);
  Tween& chain();
  // How many times the whole sequence runs; 0 repeats without end.
  Tween& set_loops(int loops = 0);

  void kill() { killed_ = true; }
  bool is_running() const { return !killed_ && !done_ && anchor_is_live(owner_.get()); }

  // Advances by dt; false once the tween has finished, been killed or lost its owner.
  bool step(double dt);

private:
  struct Track {
    enum class Kind { Property, Method, Interval, Callback } kind = Kind::Interval;
    std::shared_ptr<NodeAnchor> target;
    TweenProperty property = TweenProperty::Position;
    TweenValue from;
    TweenValue to;
    bool fixed_from = false;
    bool started = false;
    bool called = false;
    double seconds = 0.0;
    Ease ease = Ease::Linear;
    std::function<void(double)> method;
    std::function<void()> callback;
  };
  Tween& append(Track track);
  double step_length(size_t index) const;
  void apply(Track& track, double elapsed);
  void restart_steps();

  std::shared_ptr<NodeAnchor> owner_;
  std::vector<std::vector<Track>> steps_;
  size_t current_ = 0;
  double elapsed_ = 0.0;
  int loops_ = 1;
  int loops_done_ = 0;
  bool join_next_ = false;
  bool all_parallel_ = false;
  bool killed_ = false;
  bool done_ = false;
};

}  // namespace aq
