/*
 * Tests the promo window's controller: its cards, the six second lock on the continue button, and
 * the single report made on closing. Time moves only through advance, and the result leaves
 * through promo_closed, which the fixture collects in closes. The last test puts the controller
 * behind AdService and follows that report until it becomes the outcome of a rewarded ad.
 */
#include <gtest/gtest.h>

#include "base/service_registry.hpp"
#include "fake_settings_port.hpp"
#include "support/log_capture.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/link_opener.hpp"
#include "platform/site_promo_controller.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

class RecordingLinks final : public LinkOpener {
public:
  void open_link(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

class Promo : public ::testing::Test {
protected:
  // Writes the card file while building promo's arguments, so folder, links and the counters must
  // be declared above promo. The cards cover a good address, a blank one and one that is not a web
  // link.
  Promo()
      : promo({folder.write("cards.json", R"json([{"id": "youtube", "title": "YouTube", "url": "https://youtube.com/x"},
                 {"id": "vk", "title": "VK", "url": "   "}, {"id": "site", "url": "javascript:alert(1)"}])json"),
               &links, [this] { ++offers_hidden; }, [this] { ++rebuilds; }}) {
    promo.promo_closed.connect([this](bool ok) { closes.push_back(ok); });
  }

  test::TempFolder folder;
  RecordingLinks links;
  int offers_hidden = 0;
  int rebuilds = 0;
  std::vector<bool> closes;
  SitePromoController promo;
};

TEST_F(Promo, continue_unlocks_after_six_seconds_of_frames) {
  promo.open_popup();
  EXPECT_EQ(offers_hidden, 1);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(promo.countdown_line(), "Продолжить можно через 6 сек.");
  // 599 frames of 0.01 s make 5.99 s, just short of six. The 0.02 s added later gives 6.01 s,
  // which leaves room for rounding error in the sum.
  for (int frame = 0; frame < 599; ++frame) promo.advance(0.01);
  EXPECT_FALSE(promo.is_continue_enabled());
  // Still locked, so the press must neither close the window nor report anything.
  promo.press_continue();
  EXPECT_TRUE(closes.empty());
  promo.advance(0.02);
  EXPECT_EQ(promo.countdown_line(), "Можно продолжить.");
  promo.press_continue();
  // The first press has already closed the window, so this one must not add a second report.
  promo.press_continue();
  EXPECT_EQ(closes, (std::vector<bool>{true}));
  EXPECT_FALSE(promo.is_shown());
}

TEST_F(Promo, close_popup_twice_reports_once_and_a_new_opening_restarts_the_lock) {
  promo.open_popup();
  promo.close_popup(true);
  promo.close_popup(true);
  EXPECT_EQ(closes.size(), 1u);
  promo.open_popup();
  EXPECT_FALSE(promo.is_continue_enabled());
  EXPECT_EQ(promo.countdown().shown_seconds(), 6);
}

TEST_F(Promo, only_web_links_open_and_the_window_stays_open) {
  promo.open_popup();
  // Cards with an unusable address stay in the list; they only refuse to open.
  ASSERT_EQ(promo.cards().size(), 3u);
  EXPECT_EQ(promo.cards()[2].badge, "Tirel");
  promo.press_card(1);
  promo.press_card(2);
  // Past the end of the three cards, which must be ignored like the two bad addresses.
  promo.press_card(7);
  EXPECT_TRUE(links.opened.empty());
  promo.press_card(0);
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://youtube.com/x"}));
  EXPECT_TRUE(promo.is_shown());
  EXPECT_TRUE(closes.empty());
}

TEST_F(Promo, the_countdown_keeps_the_language_of_the_opening) {
  folder.write("data/localization/en.json",
               R"({"site_promo.timer": "Continue in {seconds} s.", "site_promo.ready": "You can continue."})");
  folder.write("data/localization/es.json",
               R"({"site_promo.timer": "Sigue en {seconds} s.", "site_promo.ready": "Ya puedes seguir."})");
  auto l10n = std::make_shared<AquariumLocalization>(folder.path());
  l10n->set_language("en");
  ServiceRegistry registry;
  registry.add("Aqua_L10n", l10n);
  // Makes the local registry the one services are looked up in; without it the controller would
  // not find this localization.
  ScopedServiceRegistry scope(registry);

  promo.open_popup();
  // Changed after the opening: the running countdown keeps its English lines, and Spanish shows
  // only at the next opening.
  l10n->set_language("es");
  EXPECT_EQ(promo.countdown_line(), "Continue in 6 s.");
  promo.advance(6.0);
  EXPECT_EQ(promo.countdown_line(), "You can continue.");
  promo.close_popup(true);
  promo.open_popup();
  EXPECT_EQ(promo.countdown_line(), "Sigue en 6 s.");
}

// Hands AdService the fixture's controller as its window; it only borrows it, so the controller
// must outlive the host.
class PromoHost final : public PromoWindowHost {
public:
  explicit PromoHost(SitePromoController& promo) : promo_(promo) {}
  PromoWindow* obtain_promo_window() override { return &promo_; }

private:
  SitePromoController& promo_;
};

TEST_F(Promo, the_site_build_rewards_the_speed_up_when_continue_is_pressed) {
  test::LogCapture log;
  test::FakeSettingsPort game;
  AppConfig config(BuildFlags{true, false, true, true});
  PromoHost host(promo);
  AdService::Links ad_links;
  ad_links.config = &config;
  ad_links.game = &game;
  ad_links.promo_host = &host;
  AdService ads(std::move(ad_links));
  std::vector<bool> outcomes;
  ads.rewarded_closed.connect([&](bool ok) { outcomes.push_back(ok); });
  // This only starts the offer. The outcome comes later, when continue closes the promo and
  // AdService turns that into rewarded_closed.
  EXPECT_TRUE(ads.show_rewarded_speedup());
  EXPECT_TRUE(promo.is_shown());
  // A single step of the full six seconds lifts the lock just as many small frames do.
  promo.advance(6.0);
  promo.press_continue();
  EXPECT_EQ(outcomes, (std::vector<bool>{true}));
  EXPECT_FALSE(ads.is_ad_showing());
}

}  // namespace
}  // namespace aq
