/*
 * Tests the bridge between the game and a portal page, using a fake script host on which each test
 * defines or removes page functions. Calls on the bridge go out to the page, and the page answers
 * by firing named callbacks, which the bridge turns into signals. The fixture writes those signals
 * to one list, so tests can check their order as well as their content. Ad state and pause state
 * affect each other, so several tests depend on the exact sequence of callbacks. The last test
 * covers the bridge used without a portal.
 */
#include <gtest/gtest.h>

#include "support/log_capture.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/null_ads_bridge.hpp"
#include "platform/yandex_bridge.hpp"

namespace aq {
namespace {

// A portal page whose SDK is ready, and a record of what the bridge reported.
class PortalPage : public ::testing::Test {
protected:
  // The bridge works on the page it is given, so the page is declared before it. The locale
  // function is the last resort for the language and yields "tr".
  PortalPage() : bridge(page, [] { return std::string("tr_TR.UTF-8"); }) {
    page.define_result("ygInit", Record(true));
    page.define_result("ygShowRewardedAd", Record(true));
    for (const char* marker : {"ygGameReady", "ygGameplayStart", "ygGameplayStop"}) page.define_result(marker, Record());
    AdsBridgeSignals& s = *bridge.signals();
    s.platform_pause_requested.connect([this](const std::string& r) { events.push_back("pause " + r); });
    s.platform_resume_requested.connect([this](const std::string& r) { events.push_back("resume " + r); });
    s.rewarded_started.connect([this] { events.push_back("started"); });
    s.rewarded_closed.connect([this](bool ok) { events.push_back(ok ? "closed true" : "closed false"); });
    s.rewarded_error.connect([this](const std::string& m) { events.push_back("error " + m); });
  }

  test::LogCapture log;
  FakeJsHost page;
  YandexBridge bridge;
  std::vector<std::string> events;
};

TEST_F(PortalPage, init_sdk_runs_once_and_installs_the_callbacks_before_ygInit) {
  bool callbacks_before_init = false;
  // Replaces the fixture's answer in order to look at the page at the moment of the call. A
  // callback installed after ygInit would be missing at that point.
  page.define("ygInit", [&](const Record&) {
    callbacks_before_init = page.has_callback("yg_pause_cb") && page.has_callback("yg_rewarded_error_cb");
    return Record(true);
  });
  int initialized = 0;
  // A failure adds 100, so a total of exactly 1 means one success and no failures.
  bridge.sdk_initialized.connect([&](bool ok) { initialized += ok ? 1 : 100; });
  bridge.init_sdk();
  // Drops the lines of the first call, leaving only what the second one logs.
  log.clear();
  bridge.init_sdk();
  EXPECT_TRUE(callbacks_before_init);
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(page.count("ygInit"), 1);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"[YandexBridge] init_sdk start",
                                                   "[YandexBridge] init_sdk skipped: already started"}));
}

TEST_F(PortalPage, a_page_without_ygInit_leaves_rewarded_ads_off) {
  page.undefine("ygInit");
  bridge.init_sdk();
  EXPECT_FALSE(bridge.can_show_rewarded());
  EXPECT_FALSE(bridge.show_rewarded_speedup());
  // The refusal comes before an ad is started, so there is no "started" event, only the closing
  // one that tells the game no reward is due.
  EXPECT_EQ(events, (std::vector<std::string>{"closed false"}));
}

TEST_F(PortalPage, success_needs_the_reward_callback_and_the_page_success_flag) {
  struct Case {
    bool reward;
    Record close_args;
    bool expected;
  };
  // Only the first case has both the reward callback and a true flag. The last one closes with no
  // arguments, which counts as no success.
  const std::vector<Case> cases{{true, Record::array({true}), true},
                                {false, Record::array({true}), false},
                                {true, Record::array({false}), false},
                                {true, Record::array(), false}};
  bridge.init_sdk();
  // The same bridge serves all cases, so the reward noted in one must not carry over: the second
  // case follows a rewarded ad and must still fail.
  for (const Case& c : cases) {
    events.clear();
    ASSERT_TRUE(bridge.show_rewarded_speedup());
    EXPECT_TRUE(bridge.is_ad_showing());
    if (c.reward) page.fire("yg_rewarded_reward_cb");
    page.fire("yg_rewarded_closed_cb", c.close_args);
    EXPECT_FALSE(bridge.is_ad_showing());
    EXPECT_EQ(events.back(), c.expected ? "closed true" : "closed false") << c.close_args.dump();
  }
}

TEST_F(PortalPage, a_page_without_ygShowRewardedAd_refuses_in_order) {
  page.undefine("ygShowRewardedAd");
  bridge.init_sdk();
  EXPECT_FALSE(bridge.show_rewarded_speedup());
  // Here the ad counts as started before the page function is found missing, so the listeners get
  // the full sequence and can undo whatever they did on start.
  EXPECT_EQ(events, (std::vector<std::string>{"started", "error rewarded_unavailable", "closed false"}));
  EXPECT_FALSE(bridge.is_ad_showing());
}

TEST_F(PortalPage, a_second_request_during_an_ad_is_refused_without_disturbing_it) {
  bridge.init_sdk();
  ASSERT_TRUE(bridge.show_rewarded_speedup());
  events.clear();
  EXPECT_FALSE(bridge.show_rewarded_speedup());
  // The refusal uses the same signal as the real end of an ad, so a listener cannot take it as
  // proof that no ad is running.
  EXPECT_EQ(events, (std::vector<std::string>{"closed false"}));
  EXPECT_TRUE(bridge.is_ad_showing());
  EXPECT_EQ(page.count("ygShowRewardedAd"), 1);
}

TEST_F(PortalPage, callbacks_arriving_inside_the_request_give_the_outcome_before_it_returns) {
  // The page may answer before its function returns. The bridge therefore has to mark the ad as
  // running before the call, and must not mark it again afterwards, or it would seem to show
  // forever.
  page.define("ygShowRewardedAd", [&](const Record&) {
    page.fire("yg_rewarded_reward_cb");
    page.fire("yg_rewarded_closed_cb", Record::array({true}));
    return Record(true);
  });
  bridge.init_sdk();
  EXPECT_TRUE(bridge.show_rewarded_speedup());
  EXPECT_EQ(events, (std::vector<std::string>{"started", "closed true"}));
  EXPECT_FALSE(bridge.is_ad_showing());
}

TEST_F(PortalPage, an_error_callback_ends_the_ad_as_closed_without_success_once) {
  bridge.init_sdk();
  ASSERT_TRUE(bridge.show_rewarded_speedup());
  page.fire("yg_rewarded_reward_cb");
  page.fire("yg_rewarded_error_cb");
  // The error has already ended the ad, so this late success is ignored. The reward received
  // before the error does not count either.
  page.fire("yg_rewarded_closed_cb", Record::array({true}));
  EXPECT_EQ(events, (std::vector<std::string>{"started", "error rewarded_error", "closed false"}));
  EXPECT_FALSE(bridge.is_ad_showing());
  EXPECT_TRUE(bridge.can_show_rewarded());
}

TEST_F(PortalPage, pause_and_resume_without_arguments_report_default_reasons) {
  bridge.init_sdk();
  page.fire("yg_pause_cb");
  EXPECT_EQ(bridge.is_platform_paused(), true);
  page.fire("yg_resume_cb", Record::array({""}));
  EXPECT_EQ(bridge.is_platform_paused(), false);
  // Only the first argument is taken as the reason.
  page.fire("yg_pause_cb", Record::array({"tab", "ignored"}));
  EXPECT_EQ(events, (std::vector<std::string>{"pause platform_pause", "resume platform_resume", "pause tab"}));
}

TEST_F(PortalPage, a_resume_during_an_ad_waits_for_the_end_of_the_ad) {
  bridge.init_sdk();
  page.fire("yg_pause_cb", Record::array({"ad"}));
  ASSERT_TRUE(bridge.show_rewarded_speedup());
  // Held back while the ad runs, so the game stays paused beneath it. The reason is kept, and
  // "resume back" goes out only after the ad has closed.
  page.fire("yg_resume_cb", Record::array({"back"}));
  EXPECT_EQ(bridge.is_platform_paused(), true);
  EXPECT_TRUE(log.contains("[YandexBridge] platform_resume ignored during ad reason=back"));
  page.clear_calls();
  // Gameplay start does not reach the page during the ad; the same call goes through once the ad
  // is closed and the held resume is applied.
  bridge.gameplay_start();
  EXPECT_EQ(page.count("ygGameplayStart"), 0);
  page.fire("yg_rewarded_closed_cb", Record::array({false}));
  EXPECT_EQ(bridge.is_platform_paused(), false);
  bridge.gameplay_start();
  EXPECT_EQ(page.count("ygGameplayStart"), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"pause ad", "started", "closed false", "resume back"}));
}

TEST_F(PortalPage, a_pause_after_a_dropped_resume_cancels_it) {
  bridge.init_sdk();
  ASSERT_TRUE(bridge.show_rewarded_speedup());
  page.fire("yg_resume_cb");
  // The newer pause wins over the waiting resume; otherwise closing the ad would wake a game that
  // the platform has just paused.
  page.fire("yg_pause_cb");
  page.fire("yg_rewarded_closed_cb", Record::array({true}));
  EXPECT_EQ(bridge.is_platform_paused(), true);
}

// Repeating the ready marker has no effect, while each stop is passed on even when gameplay was
// never started.
TEST_F(PortalPage, game_ready_goes_out_once_and_gameplay_stop_always) {
  bridge.game_ready();
  bridge.game_ready();
  bridge.gameplay_stop();
  bridge.gameplay_stop();
  EXPECT_EQ(page.count("ygGameReady"), 1);
  EXPECT_EQ(page.count("ygGameplayStop"), 2);
}

TEST_F(PortalPage, platform_language_from_the_page_the_sdk_value_or_the_system_locale) {
  EXPECT_EQ(bridge.get_platform_language(), "tr");
  page.set_global("ysdk.environment.i18n.lang", Record("ES"));
  // The SDK value outranks the system locale, and ygGetLang outranks both once it gives a
  // language. Results are cut to the lower-case language part: "EN-us" becomes "en".
  EXPECT_EQ(bridge.get_platform_language(), "es");
  page.define_result("ygGetLang", Record("EN-us"));
  EXPECT_EQ(bridge.get_platform_language(), "en");
  page.define_result("ygGetLang", Record(""));
  EXPECT_EQ(bridge.get_platform_language(), "tr");
}

TEST(NullAdsBridge, answers_no_and_reports_the_system_language) {
  NullAdsBridge bridge([] { return std::string("es_MX.UTF-8"); });
  EXPECT_EQ(bridge.get_platform_language(), "es");
  EXPECT_FALSE(bridge.can_show_rewarded());
  EXPECT_FALSE(bridge.show_rewarded_speedup());
  // An empty optional, unlike false, says that this bridge has no pause state to report.
  EXPECT_FALSE(bridge.is_platform_paused().has_value());
  // There are no signals to connect to, so callers must check the pointer first.
  EXPECT_EQ(bridge.signals(), nullptr);
}

}  // namespace
}  // namespace aq
