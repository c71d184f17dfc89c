/*
 * Feeds PlatformFocusService focus notices, moves its clock by hand through process, and reads
 * what reached the screen, the audio service, the fake settings port and the log. The fixture owns
 * all these collaborators and the service gets only pointers to them, so a service built by make
 * must not outlive the fixture. Waiting passes only inside process, so no test sleeps.
 */
#include <gtest/gtest.h>

#include "fake_settings_port.hpp"
#include "support/log_capture.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/platform_focus_service.hpp"
#include "platform/platform_pause_hooks.hpp"

namespace aq {
namespace {

class RecordingScreen final : public PlatformPauseHooks {
public:
  void on_platform_pause(const std::string& reason) override { calls.push_back("pause " + reason); }
  void on_platform_resume(const std::string& reason) override { calls.push_back("resume " + reason); }
  std::vector<std::string> calls;
};

class Focus : public ::testing::Test {
protected:
  // With with_hooks false the screen lookup returns null, which sends the service down its own
  // save, mute and marker path instead of the screen's.
  PlatformFocusService make(bool with_hooks, bool web = false) {
    PlatformFocusService::Links links;
    links.web = web;
    links.current_screen = [this, with_hooks]() -> PlatformPauseHooks* { return with_hooks ? &screen : nullptr; };
    links.game = &game;
    links.audio = &audio;
    links.ads = &ads;
    return PlatformFocusService(std::move(links));
  }

  test::LogCapture log;
  RecordingScreen screen;
  test::FakeSettingsPort game;
  AquariumAudioService audio{{false, nullptr, nullptr, nullptr, ""}};
  // Stands above ads because ads takes its address while being constructed.
  AppConfig config{BuildFlags{}};
  AdService ads{AdService::Links{&config, nullptr, nullptr, nullptr, nullptr}};
};

TEST_F(Focus, two_losses_pause_once_and_the_return_resumes_after_the_delay) {
  PlatformFocusService focus = make(true);
  focus.notify_application_focus(false);
  focus.notify_application_focus(false);
  focus.notify_application_focus(true);
  // 0.1 s is short of the resume delay; 0.06 more makes 0.16 s and passes it.
  focus.process(0.1);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"pause focus"}));
  focus.process(0.06);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"pause focus", "resume focus"}));
}

TEST_F(Focus, a_flicker_resumes_nothing_and_a_second_focus_in_restarts_the_wait) {
  PlatformFocusService focus = make(true);
  focus.notify_application_focus(false);
  focus.notify_application_focus(true);
  focus.process(0.1);
  // This loss comes 0.1 s into the wait and cancels it: another 0.5 s brings no resume, and no
  // second pause, since the screen was never resumed.
  focus.notify_application_focus(false);
  focus.process(0.5);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"pause focus"}));
  focus.notify_application_focus(true);
  focus.process(0.1);
  // The wait starts over here. 0.2 s after the first focus-in nothing has resumed; 0.16 s after
  // this one it does.
  focus.notify_application_focus(true);
  focus.process(0.1);
  EXPECT_EQ(screen.calls.size(), 1u);
  focus.process(0.06);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"pause focus", "resume focus"}));
}

TEST_F(Focus, without_screen_hooks_the_service_saves_pauses_sound_and_sends_the_markers) {
  PlatformFocusService focus = make(false);
  focus.notify_application_focus(false);
  EXPECT_EQ(game.saves, 1);
  EXPECT_TRUE(audio.is_platform_paused());
  EXPECT_TRUE(log.contains("[AdService] gameplay_stop"));
  // Cleared so the start marker found below can only come from the return.
  log.clear();
  focus.notify_application_focus(true);
  focus.process(0.2);
  EXPECT_FALSE(audio.is_platform_paused());
  EXPECT_TRUE(log.contains("[AdService] gameplay_start"));
  EXPECT_EQ(game.saves, 1);
}

TEST_F(Focus, web_builds_ignore_focus) {
  PlatformFocusService focus = make(true, true);
  focus.notify_application_focus(false);
  focus.process(1.0);
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_TRUE(focus.is_focused());
}

}  // namespace
}  // namespace aq
