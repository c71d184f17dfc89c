#pragma once
// The clock every rule reads: whole unix seconds in UTC, the fraction cut toward zero.

#include <cstdint>

namespace aq {

class Clock {
public:
  virtual ~Clock() = default;
  virtual int64_t unix_now() const = 0;
};

// The system clock.
class SystemClock final : public Clock {
public:
  int64_t unix_now() const override;
};

// A clock that stands still until a test moves it.
class FakeClock final : public Clock {
public:
  explicit FakeClock(int64_t start = 1'700'000'000) : now_(start) {}
  int64_t unix_now() const override { return now_; }
  void set(int64_t unix_seconds) { now_ = unix_seconds; }
  void advance(int64_t seconds) { now_ += seconds; }

private:
  int64_t now_;
};

}  // namespace aq
