#pragma once
// Skips a return catch-up that comes less than two whole seconds after the last one.

#include <cstdint>

namespace aq {

class ResumeThrottle {
public:
  static constexpr int64_t RESUME_CATCHUP_MIN_INTERVAL_SECONDS = 2;
  // True, and the time remembered, when a catch-up may run now.
  bool allow(int64_t now_unix);
  void mark(int64_t now_unix) { last_unix_ = now_unix; }

private:
  int64_t last_unix_ = 0;
};

}  // namespace aq
