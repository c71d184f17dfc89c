#pragma once
// Paces the main loop to the display: a pass of the loop never begins sooner than one display
// interval after the last began, whether its presents wait for the display (vsync) or not and
// whether the pass drew anything. It also judges, from the renderer's flags and the measured
// length of back-to-back presented passes, whether presents really wait for the display.

#include <array>

namespace aq {

class FramePacer {
public:
  // The rate assumed when the display does not tell its own.
  static constexpr double FALLBACK_HZ = 60.0;
  // Back-to-back presented passes measured before the presents are judged.
  static constexpr int SAMPLES = 8;
  // A present that waits for the display makes a pass right after a present last a whole
  // interval. Presents are no longer trusted when the passes last less than LOST_SHARE of it,
  // and trusted again from REGAINED_SHARE (the band keeps a pass that draws for most of an
  // interval from turning the judgement back and forth).
  static constexpr double LOST_SHARE = 0.75;
  static constexpr double REGAINED_SHARE = 0.95;

  FramePacer(double display_hz, bool vsync_granted);

  // A display rate of zero or less (unknown) means FALLBACK_HZ.
  void set_display_hz(double hz);
  double interval() const { return interval_; }
  // True while presents seem to wait for the display: vsync was granted and, once measured, the
  // presented passes took a whole interval.
  bool presents_paced() const { return paced_; }

  // Ends a pass that began at `started` (seconds), now `now`, and presented a frame or not;
  // answers the seconds to wait before the next pass.
  double finish_pass(double started, double now, bool presented);

private:
  void judge();

  double interval_ = 1.0 / FALLBACK_HZ;
  bool vsync_granted_;
  bool paced_;
  bool last_presented_ = false;
  std::array<double, SAMPLES> samples_{};
  int sample_count_ = 0;
  int next_sample_ = 0;
};

}  // namespace aq
