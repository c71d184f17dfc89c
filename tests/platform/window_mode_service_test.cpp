/*
 * Tests fullscreen switching on its two routes: a desktop window, replaced here by a fake that
 * stores its state, and a web page reached through a fake script host. Keys or direct calls
 * request a change, and a signal announces it. On the page the result is known only after a later
 * process call reads the state back, so the web tests must call process before expecting an
 * announcement.
 */
#include <gtest/gtest.h>

#include "platform/display_window.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/window_mode_service.hpp"

namespace aq {
namespace {

class FakeWindow final : public DisplayWindow {
public:
  bool is_fullscreen() const override { return fullscreen; }
  void set_fullscreen_mode() override {
    fullscreen = true;
    ++mode_sets;
  }
  // Changes the size but keeps the position, so a centred window can only come from a separate
  // set_position call.
  void set_windowed_mode(int width, int height) override {
    fullscreen = false;
    rect.width = width;
    rect.height = height;
  }
  PixelRect window_rect() const override { return rect; }
  // The odd width tests the rounding, and the left edge at 100 shows whether the screen's own
  // offset is added when centring.
  PixelRect screen_rect() const override { return {100, 0, 1921, 1080}; }
  void set_position(int x, int y) override {
    rect.x = x;
    rect.y = y;
  }
  bool fullscreen = false;
  int mode_sets = 0;
  PixelRect rect{0, 0, 800, 600};
};

TEST(WindowMode, f11_twice_goes_fullscreen_then_a_centred_window) {
  FakeWindow window;
  WindowModeService modes({false, nullptr, &window});
  std::vector<bool> changes;
  modes.fullscreen_changed.connect([&](bool on) { changes.push_back(on); });
  EXPECT_TRUE(modes.handle_key(ModeKey::F11, true, false));
  EXPECT_TRUE(window.fullscreen);
  // The last argument marks a key repeat. It is neither handled nor acted on, so holding the key
  // down does not flip the mode back and forth.
  EXPECT_FALSE(modes.handle_key(ModeKey::F11, true, true));
  EXPECT_TRUE(modes.handle_key(ModeKey::F11, true, false));
  EXPECT_FALSE(window.fullscreen);
  EXPECT_EQ(window.rect.width, 1280);
  EXPECT_EQ(window.rect.x, 100 + 320);  // (1921 - 1280) / 2 cut toward zero
  // Comes from a window 720 high on a screen starting at 0: (1080 - 720) / 2 = 180.
  EXPECT_EQ(window.rect.y, 180);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(WindowMode, escape_leaves_fullscreen_and_passes_on_in_a_window) {
  FakeWindow window;
  WindowModeService modes({false, nullptr, &window});
  EXPECT_FALSE(modes.handle_key(ModeKey::Escape, true, false));
  modes.set_fullscreen(true);
  // A key release is not handled, even in fullscreen; only the press leaves it.
  EXPECT_FALSE(modes.handle_key(ModeKey::Escape, false, false));
  EXPECT_TRUE(modes.handle_key(ModeKey::Escape, true, false));
  EXPECT_FALSE(window.fullscreen);
}

TEST(WindowMode, setting_fullscreen_again_announces_nothing_and_outside_changes_are_announced) {
  FakeWindow window;
  // Set before the service is built, so the service starts out knowing the window is fullscreen.
  // The later request still reaches the window, but there is no change to announce.
  window.fullscreen = true;
  WindowModeService modes({false, nullptr, &window});
  int changes = 0;
  modes.fullscreen_changed.connect([&](bool) { ++changes; });
  modes.set_fullscreen(true);
  EXPECT_EQ(window.mode_sets, 1);
  EXPECT_EQ(changes, 0);
  // Changed behind the service's back; the next process call notices the difference and announces
  // it.
  window.fullscreen = false;
  modes.process(0.016);
  EXPECT_EQ(changes, 1);
}

TEST(WindowMode, web_requests_go_to_the_page_and_the_state_is_read_back_twice) {
  FakeJsHost page;
  page.offer_method("document.documentElement", "webkitRequestFullscreen");
  page.offer_method("document", "exitFullscreen");
  WindowModeService modes({true, &page, nullptr});
  std::vector<bool> changes;
  modes.fullscreen_changed.connect([&](bool on) { changes.push_back(on); });
  modes.set_fullscreen(true);
  EXPECT_EQ(page.call_names(), (std::vector<std::string>{"document.documentElement.webkitRequestFullscreen"}));
  // Plays the part of the browser entering fullscreen after the request. Until this is set and
  // process runs, no change is announced.
  page.set_global("document.webkitFullscreenElement", Record::object());
  modes.process(0.016);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  // The page still offers exitFullscreen on the document, but the page's own function is preferred
  // once it exists.
  page.define_result("tirelExitFullscreen", Record());
  modes.set_fullscreen(false);
  EXPECT_EQ(page.call_names().back(), "tirelExitFullscreen");
}

TEST(WindowMode, a_page_that_refuses_fullscreen_announces_nothing) {
  FakeJsHost page;
  page.define_result("tirelRequestFullscreen", Record(false));
  WindowModeService modes({true, &page, nullptr});
  int changes = 0;
  modes.fullscreen_changed.connect([&](bool) { ++changes; });
  modes.set_fullscreen(true);
  modes.process(0.016);
  // Two waits, one short and one longer, give both read-backs the chance to run, and neither may
  // announce a change or repeat the request.
  modes.process(0.3);
  EXPECT_EQ(page.count("tirelRequestFullscreen"), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(modes.is_fullscreen());
}

}  // namespace
}  // namespace aq
