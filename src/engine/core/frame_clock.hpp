#pragma once
// The monotonic clock frames are timed by, in seconds; a fake one lets tests step time exactly.

#include <cstdint>

namespace aq {

class FrameClock {
public:
  virtual ~FrameClock() = default;
  virtual double now_seconds() const = 0;
};

// SDL's high-resolution counter.
class SdlFrameClock final : public FrameClock {
public:
  double now_seconds() const override;
};

// A clock that moves only when told to.
class FakeFrameClock final : public FrameClock {
public:
  double now_seconds() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }
  void set(double seconds) { now_ = seconds; }

private:
  double now_ = 0.0;
};

}  // namespace aq
