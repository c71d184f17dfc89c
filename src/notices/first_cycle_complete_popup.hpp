#pragma once
// The white thank-you page shown once the first cycle of play is complete: logo, title, a body
// that scrolls when long, the signature, a continue button and a hint line on tall screens.
// It lives in a layer of its own above everything; closing it fades it out and sends closed.

#include "notices/notice_window.hpp"
#include "room/room_windows.hpp"

namespace aq {

class Label;
class TextureRect;

class FirstCycleCompletePopup final : public NoticeWindow, public FirstCyclePage {
public:
  static constexpr const char* PIXEL_FONT_PATH = "assets/ui/fonts/PressStart2P-Regular.ttf";
  static constexpr const char* LOGO_PATH = "assets/ui/branding/loading_logo.png";
  static constexpr double HINT_MIN_HEIGHT = 680.0;

  FirstCycleCompletePopup();

  // The owner sets it before each opening; closed marks the cycle seen only when it holds.
  bool mark_seen_on_close = true;

  void open_popup() override;
  void close_popup();
  void setup_debug_preview() { mark_seen_on_close = false; }

  static bool hint_shown_for(double viewport_height) { return viewport_height >= HINT_MIN_HEIGHT; }

  void ready() override;

protected:
  void build() override;

private:
  void read_texts();
  void update_hint();

  Label* title_ = nullptr;
  Label* body_ = nullptr;
  Label* signature_ = nullptr;
  Label* hint_ = nullptr;
  Button* continue_ = nullptr;
  TextureRect* logo_ = nullptr;
};

}  // namespace aq
