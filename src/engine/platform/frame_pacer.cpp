#include "engine/platform/frame_pacer.hpp"

#include <algorithm>

namespace aq {

FramePacer::FramePacer(double display_hz, bool vsync_granted) : vsync_granted_(vsync_granted), paced_(vsync_granted) {
  set_display_hz(display_hz);
}

void FramePacer::set_display_hz(double hz) { interval_ = 1.0 / (hz > 0.0 ? hz : FALLBACK_HZ); }

double FramePacer::finish_pass(double started, double now, bool presented) {
  // Only a present right after a present shows how long presenting waits: after a pass that
  // drew nothing, the display's next refresh may come at any moment.
  if (presented && last_presented_) {
    samples_[static_cast<size_t>(next_sample_)] = now - started;
    next_sample_ = (next_sample_ + 1) % SAMPLES;
    sample_count_ = std::min(sample_count_ + 1, SAMPLES);
    judge();
  }
  last_presented_ = presented;
  // A present that waited for the display has used up the interval already.
  return std::max(0.0, started + interval_ - now);
}

void FramePacer::judge() {
  if (!vsync_granted_ || sample_count_ < SAMPLES) return;
  std::array<double, SAMPLES> sorted = samples_;
  std::nth_element(sorted.begin(), sorted.begin() + SAMPLES / 2, sorted.end());
  const double median = sorted[SAMPLES / 2];
  paced_ = median >= (paced_ ? LOST_SHARE : REGAINED_SHARE) * interval_;
}

}  // namespace aq
