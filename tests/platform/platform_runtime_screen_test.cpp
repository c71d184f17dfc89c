/*
 * Runs PlatformRuntime in a headless scene tree and checks that input and focus events reach the
 * platform services. Headless sends events into the tree, the runtime passes them on, and the
 * effects are read from the fake page, the plain window or the hooked screen. SetUp registers the
 * services and hands the registry to the tree before it sets the scene and adds the runtime, so
 * they are in place by the first step.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "base/service_registry.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/button.hpp"
#include "support/log_capture.hpp"
#include "plain_window.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/platform_focus_service.hpp"
#include "platform/platform_pause_hooks.hpp"
#include "platform/platform_runtime.hpp"
#include "platform/window_mode_service.hpp"

namespace aq {
namespace {

// Being both the scene's node and the pause hooks lets current_screen_hooks find it through the
// tree alone.
class HookedScreen final : public Node, public PlatformPauseHooks {
public:
  HookedScreen() : Node("Screen") {}
  void on_platform_pause(const std::string& reason) override { calls.push_back("pause " + reason); }
  void on_platform_resume(const std::string& reason) override { calls.push_back("resume " + reason); }
  std::vector<std::string> calls;
};

class Runtime : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    for (const char* name : {"tirelAudioUnlock", "tirelStartMusic"}) page.define_result(name, Record());
    registry.add("Aqua_Audio", std::make_shared<AquariumAudioService>(AquariumAudioService::Links{true, &page, nullptr, nullptr, ""}));
    registry.add("WindowModeService", std::make_shared<WindowModeService>(WindowModeService::Links{false, nullptr, &window}));
    PlatformFocusService::Links focus;
    // Looks the hooks up at call time, because the scene is set only further down.
    focus.current_screen = [this] { return PlatformRuntime::current_screen_hooks(h.tree()); };
    registry.add("PlatformFocusService", std::make_shared<PlatformFocusService>(std::move(focus)));
    h.tree().set_services(&registry);
    auto screen = std::make_unique<HookedScreen>();
    // Taken before the move; from set_scene on the tree owns the screen and this pointer only
    // borrows it.
    hooked = screen.get();
    h.tree().set_scene(std::move(screen), "test");
    runtime = &h.tree().root().add<PlatformRuntime>();
    h.step();
  }

  test::LogCapture log;
  FakeJsHost page;
  test::PlainWindow window;
  ServiceRegistry registry;
  // Declared after the registry, page and window so that it is destroyed before them, while what
  // its tree points at still exists.
  Headless h;
  HookedScreen* hooked = nullptr;
  PlatformRuntime* runtime = nullptr;
};

TEST_F(Runtime, a_press_anywhere_unlocks_audio_and_starts_the_music_once) {
  h.click({10, 10});
  // Sent as a repeat of a held key, which does not count: the click and the tap make the 2
  // unlocks, and the first of them starts the music.
  h.key(SDLK_a, true, true);
  h.tap({20, 20});
  EXPECT_EQ(page.count("tirelAudioUnlock"), 2);
  EXPECT_EQ(page.count("tirelStartMusic"), 1);
}

TEST_F(Runtime, a_press_on_a_button_unlocks_ahead_of_it_and_the_button_still_takes_it) {
  auto& button = hooked->add<Button>("Button");
  button.set_rect({{0, 0}, {200, 100}});
  int presses = 0;
  button.pressed.connect(button, [&presses] { ++presses; });
  h.step();
  h.click({50, 50});
  EXPECT_EQ(page.count("tirelAudioUnlock"), 1);
  EXPECT_TRUE(log.contains("unlock_web:input"));
  // The unlock must not consume the click, or this would stay 0.
  EXPECT_EQ(presses, 1);
}

TEST_F(Runtime, f11_toggles_fullscreen_and_escape_leaves_it) {
  h.key(SDLK_F11);
  EXPECT_TRUE(window.fullscreen);
  h.key(SDLK_F11, true, true);
  EXPECT_TRUE(window.fullscreen);
  h.key(SDLK_ESCAPE);
  EXPECT_FALSE(window.fullscreen);
}

TEST_F(Runtime, focus_loss_pauses_the_screen_and_the_return_resumes_it_after_the_delay) {
  runtime->on_application_focus(false);
  runtime->on_application_focus(true);
  // The pause is immediate, while the resume waits for frames to pass; 0.2 s is longer than the
  // delay.
  EXPECT_EQ(hooked->calls, (std::vector<std::string>{"pause focus"}));
  h.advance_seconds(0.2);
  EXPECT_EQ(hooked->calls, (std::vector<std::string>{"pause focus", "resume focus"}));
}

}  // namespace
}  // namespace aq
