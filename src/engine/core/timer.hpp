#pragma once
// A restartable timer node that emits timeout after its wait time, once or repeatedly.

#include "engine/core/node.hpp"
#include "engine/core/signal.hpp"

namespace aq {

class Timer : public Node {
public:
  explicit Timer(std::string name = {}, double wait_seconds = 1.0, bool one_shot = true)
      : Node(std::move(name)), wait_seconds_(wait_seconds), one_shot_(one_shot) {}

  Signal<> timeout;

  // Starts (or restarts) the countdown; a positive argument replaces the wait time.
  void start(double wait_seconds = -1.0);
  void stop() { running_ = false; }
  bool is_stopped() const { return !running_; }
  double time_left() const { return running_ ? left_ : 0.0; }
  void set_wait_time(double seconds) { wait_seconds_ = seconds; }
  double wait_time() const { return wait_seconds_; }
  void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
  void set_autostart(bool autostart) { autostart_ = autostart; }

  void process(double dt) override;
  void ready() override {
    if (autostart_) start();
  }

private:
  double wait_seconds_;
  double left_ = 0.0;
  bool one_shot_;
  bool running_ = false;
  bool autostart_ = false;
};

}  // namespace aq
