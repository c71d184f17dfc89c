#pragma once
// The small notice that a goal reward waits in the goals window, with Go and Later. It plays
// the waiting-reward sound once per opening; Later, the close cross and the dimmer put it off.

#include "notices/story_window_faces.hpp"
#include "engine/core/signal.hpp"
#include "notices/notice_window.hpp"

namespace aq {

class Label;

class AchievementReadyPopup final : public NoticeWindow, public AchievementReadyWindow {
public:
  AchievementReadyPopup();

  void open_notice(int reward_count = 1) override;
  void close_popup(bool emit_later = false);
  void refresh_language();

  static Vector2 window_size_for(Vector2 viewport);
  int reward_count() const { return reward_count_; }

  Signal<> go_requested;
  Signal<> later_requested;
  Signal<> closed;

  // What the aquarium screen's story pieces use.
  Signal<>& closed_signal() override { return closed; }
  Signal<>& go_requested_signal() override { return go_requested; }
  Signal<>& later_requested_signal() override { return later_requested; }

protected:
  void build() override;
  void on_dimmer_pressed() override { close_popup(true); }
  void on_language_changed() override { refresh_language(); }

private:
  void on_go();

  int reward_count_ = 1;
  Label* title_ = nullptr;
  Label* description_ = nullptr;
  Button* go_ = nullptr;
  Button* later_ = nullptr;
};

}  // namespace aq
