#pragma once
// When the browser loop rests: after a second of passes that drew nothing, the loop runs only at
// every few of the page's frames (the fixed steps catch up, as many as the time asks and at most
// the tree's limit a pass), so a still page costs the page's frames no work; a drawn frame or
// any input brings it back to every frame.

namespace aq {

class BrowserRest {
public:
  static constexpr int PASSES_BEFORE_REST = 60;
  // Page frames per pass at rest: four steps of 60 Hz, within the tree's five a frame.
  static constexpr int RESTING_FRAMES_PER_PASS = 4;

  // After each pass: the page frames per pass from now on (1 while awake).
  int after_pass(bool presented);
  // Input arrived: awake at once.
  int wake();
  bool resting() const { return idle_passes_ >= PASSES_BEFORE_REST; }

private:
  int frames_per_pass() const { return resting() ? RESTING_FRAMES_PER_PASS : 1; }
  int idle_passes_ = 0;
};

}  // namespace aq
