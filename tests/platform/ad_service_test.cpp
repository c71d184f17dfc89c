/*
 * Runs the ad service as a desktop, portal and site promo build and checks what it tells the game
 * and the page. build() wires the fakes into a new service and writes its signals into events, so
 * that their order can be compared. The tests then play the other side, firing page callbacks or
 * emitting promo_closed. A page result that differs from the usual one must be defined after
 * build(), which would overwrite it.
 */
#include <gtest/gtest.h>

#include "fake_settings_port.hpp"
#include "support/log_capture.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/promo_window.hpp"
#include "platform/yandex_bridge.hpp"

namespace aq {
namespace {

// One object is both the window and the host that hands it out, so openings are counted in one
// place. With available off the host returns null, as when no window can be made.
class CountingPromo final : public PromoWindow, public PromoWindowHost {
public:
  void open_popup() override { ++openings; }
  PromoWindow* obtain_promo_window() override { return available ? this : nullptr; }
  int openings = 0;
  bool available = true;
};

// The flags stand in the order web, portal, site and site promo.
const BuildFlags DESKTOP{};
const BuildFlags PORTAL{true, true, false, false};
const BuildFlags SITE_PROMO{true, false, true, true};

// The ad service of one build, with a fake page, a fake game and a promo window.
class Ads : public ::testing::Test {
protected:
  // A second call in the same test makes a new config, portal and service, but page, game, promo,
  // log and events carry over, so counts run on.
  void build(BuildFlags flags) {
    config = std::make_unique<AppConfig>(flags);
    page.define_result("ygInit", Record(true));
    page.define_result("ygShowRewardedAd", Record(true));
    // An empty result is enough for the page to offer the function; the markers return nothing of
    // use.
    for (const char* marker : {"ygGameReady", "ygGameplayStart", "ygGameplayStop"}) page.define_result(marker, Record());
    portal = std::make_unique<YandexBridge>(page, [] { return std::string("en_US"); });
    AdService::Links links;
    links.config = config.get();
    links.portal = portal.get();
    links.game = &game;
    links.promo_host = &promo;
    ads = std::make_unique<AdService>(std::move(links));
    ads->ad_started.connect([this] { events.push_back("ad_started"); });
    ads->ad_finished.connect([this] { events.push_back("ad_finished"); });
    ads->rewarded_closed.connect([this](bool ok) { events.push_back(ok ? "closed true" : "closed false"); });
    ads->platform_pause_requested.connect([this](const std::string& r) { events.push_back("pause " + r); });
    ads->platform_resume_requested.connect([this](const std::string& r) { events.push_back("resume " + r); });
  }

  test::LogCapture log;
  FakeJsHost page;
  test::FakeSettingsPort game;
  CountingPromo promo;
  std::unique_ptr<AppConfig> config;
  std::unique_ptr<YandexBridge> portal;
  // Declared after the objects it reaches through pointers, so it is destroyed before them.
  std::unique_ptr<AdService> ads;
  std::vector<std::string> events;
};

TEST_F(Ads, desktop_refuses_at_once_without_saving) {
  build(DESKTOP);
  EXPECT_FALSE(ads->is_rewarded_speedup_available());
  EXPECT_FALSE(ads->show_rewarded_speedup());
  // Even an immediate refusal answers through rewarded_closed, so a caller waiting for the signal
  // gets its outcome. Neither ad_started nor ad_finished is sent.
  EXPECT_EQ(events, (std::vector<std::string>{"closed false"}));
  EXPECT_EQ(game.saves, 0);
  EXPECT_TRUE(log.contains("[AdService] selected bridge=NullAdsBridge"));
  EXPECT_TRUE(page.calls().empty());
}

TEST_F(Ads, site_promo_takes_the_place_of_an_ad_and_a_second_request_is_refused) {
  build(SITE_PROMO);
  EXPECT_TRUE(ads->is_rewarded_speedup_available());
  EXPECT_TRUE(ads->show_rewarded_speedup());
  EXPECT_EQ(game.saves, 1);
  EXPECT_EQ(promo.openings, 1);
  EXPECT_TRUE(ads->is_ad_showing());
  EXPECT_FALSE(ads->is_rewarded_speedup_available());
  // This refusal reports its own "closed false" while the first promo is still open, which is why
  // that entry stands between ad_started and ad_finished below.
  EXPECT_FALSE(ads->show_rewarded_speedup());
  promo.promo_closed.emit(true);
  EXPECT_EQ(events, (std::vector<std::string>{"ad_started", "closed false", "ad_finished", "closed true"}));
  EXPECT_FALSE(ads->is_ad_showing());
}

TEST_F(Ads, site_promo_that_cannot_be_made_ends_unsuccessfully) {
  build(SITE_PROMO);
  promo.available = false;
  // The ad counts as started before the window is asked for, so the failure has to send
  // ad_finished as well and clear the showing state.
  EXPECT_FALSE(ads->show_rewarded_speedup());
  EXPECT_EQ(events, (std::vector<std::string>{"ad_started", "ad_finished", "closed false"}));
  EXPECT_FALSE(ads->is_ad_showing());
}

TEST_F(Ads, gameplay_marker_goes_once_until_withdrawn_and_waits_for_the_promo) {
  build(PORTAL);
  ads->gameplay_start();
  // The repeated start sends nothing because the marker is already out. The stop withdraws it, so
  // the next start brings the count to 2.
  ads->gameplay_start();
  EXPECT_EQ(page.count("ygGameplayStart"), 1);
  ads->gameplay_stop();
  ads->gameplay_start();
  EXPECT_EQ(page.count("ygGameplayStart"), 2);

  build(SITE_PROMO);
  ads->show_rewarded_speedup();
  log.clear();
  ads->gameplay_start();
  EXPECT_TRUE(log.contains("[AdService] gameplay_start blocked platform_paused=false ad_showing=true"));
  promo.promo_closed.emit(true);
  ads->gameplay_start();
  EXPECT_TRUE(log.contains("[AdService] gameplay_start"));
}

TEST_F(Ads, portal_ad_outcome_arrives_through_the_page_callbacks) {
  build(PORTAL);
  EXPECT_TRUE(ads->show_rewarded_speedup());
  EXPECT_EQ(game.saves, 1);
  // The stop marker goes out with the ad although no start was sent before.
  EXPECT_EQ(page.count("ygGameplayStop"), 1);
  // Reward and close arrive as two callbacks, but the caller hears a single outcome, and only
  // after ad_finished.
  page.fire("yg_rewarded_reward_cb");
  page.fire("yg_rewarded_closed_cb", Record::array({true}));
  EXPECT_EQ(events, (std::vector<std::string>{"ad_started", "ad_finished", "closed true"}));
}

TEST_F(Ads, portal_refusal_reports_in_the_documented_order) {
  build(PORTAL);
  page.define_result("ygShowRewardedAd", Record(false));
  EXPECT_FALSE(ads->show_rewarded_speedup());
  // ad_finished comes twice when the page refuses, so whoever listens must stand the repeat; the
  // outcome still comes once and last.
  EXPECT_EQ(events, (std::vector<std::string>{"ad_started", "ad_finished", "ad_finished", "closed false"}));
}

TEST_F(Ads, a_page_error_without_close_still_gives_the_caller_an_outcome) {
  build(PORTAL);
  ASSERT_TRUE(ads->show_rewarded_speedup());
  // No closed callback follows, so the error alone has to end the ad. The start marker sent
  // afterwards shows that the ad no longer blocks gameplay.
  page.fire("yg_rewarded_error_cb", Record::array({"network"}));
  EXPECT_EQ(events, (std::vector<std::string>{"ad_started", "ad_finished", "ad_finished", "closed false"}));
  ads->gameplay_start();
  EXPECT_EQ(page.count("ygGameplayStart"), 1);
}

TEST_F(Ads, a_resume_during_an_ad_is_applied_when_the_ad_closes) {
  build(PORTAL);
  ads->init_ads();
  page.fire("yg_pause_cb", Record::array({"tab"}));
  ASSERT_TRUE(ads->show_rewarded_speedup());
  // While the ad is up the resume is held back: the service stays paused and a start sends no
  // marker. Closing the ad applies it with its own reason, "back", as the last event.
  page.fire("yg_resume_cb", Record::array({"back"}));
  EXPECT_TRUE(ads->is_platform_paused());
  ads->gameplay_start();
  EXPECT_EQ(page.count("ygGameplayStart"), 0);
  page.fire("yg_rewarded_closed_cb", Record::array({false}));
  EXPECT_FALSE(ads->is_platform_paused());
  EXPECT_EQ(events.back(), "resume back");
  ads->gameplay_start();
  EXPECT_EQ(page.count("ygGameplayStart"), 1);
}

TEST_F(Ads, init_ads_starts_the_sdk_once_and_the_language_query_starts_it_too) {
  build(PORTAL);
  page.define_result("ygGetLang", Record("TR"));
  // The page's "TR" comes back in lower case. The query has already started the SDK, so the two
  // calls after it leave the count at 1.
  EXPECT_EQ(ads->get_platform_language(), "tr");
  ads->init_ads();
  ads->init_ads();
  EXPECT_EQ(page.count("ygInit"), 1);
}

TEST_F(Ads, relayed_pause_withdraws_the_marker) {
  build(PORTAL);
  ads->gameplay_start();
  // Without arguments the reasons fall back to platform_pause and platform_resume. The pause also
  // withdraws the marker, so the start after the resume is sent again instead of being taken as a
  // repeat.
  page.fire("yg_pause_cb");
  page.fire("yg_resume_cb");
  ads->gameplay_start();
  EXPECT_EQ(page.count("ygGameplayStart"), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"pause platform_pause", "resume platform_resume"}));
}

}  // namespace
}  // namespace aq
