/*
 * Runs the rewarded speed-up flow of the ad service against a real promo window in a headless
 * scene tree. The fixture builds a screen with an offer window and a button, then joins the ad
 * service to the promo host. Tests advance time, press nodes by path and read the results from the
 * recorded outcomes, opened links and button presses.
 */
#include <gtest/gtest.h>

#include "engine/headless/headless.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "fake_settings_port.hpp"
#include "support/log_capture.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/link_opener.hpp"
#include "platform/site_promo_host.hpp"
#include "platform/site_promo_popup.hpp"

namespace aq {
namespace {

class RecordingLinks final : public LinkOpener {
public:
  void open_link(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Ends with a slash so that node names can be appended directly. The path starts at the promo's
// own layer, not inside the test screen.
const char* const ROWS = "SitePromoLayer/SitePromoPopup/Panel/Margin/Rows/";

// The site build's ad service over a screen that shows a speed-up offer window.
class PromoScreen : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    auto screen = std::make_unique<Node>("Screen");
    offer = &screen->add<Panel>("SpeedupOfferPopup");
    offer->set_rect({{0, 0}, {100, 100}});
    auto& under = screen->add<Button>("UnderTheShade", "x");
    // The button covers y 200 to 250, below the offer's 0 to 100, so a tap at (50, 225) reaches it
    // without touching the offer.
    under.set_rect({{0, 200}, {100, 50}});
    under.pressed.connect([this] { ++presses_under; });
    h.tree().set_scene(std::move(screen), "test");
    h.step();
    // This local hides the fixture member of the same name. The recording link opener reaches the
    // promo through the host instead.
    AdService::Links links;
    links.config = &config;
    links.game = &game;
    links.promo_host = &host;
    ads = std::make_unique<AdService>(std::move(links));
    ads->rewarded_closed.connect([this](bool ok) { outcomes.push_back(ok); });
  }
  // The cast gives null for a missing node as well as for one of another type, so a test must
  // check the result before using it.
  Label* countdown() { return dynamic_cast<Label*>(h.find(std::string(ROWS) + "Countdown")); }
  Button* continue_button() { return dynamic_cast<Button*>(h.find(std::string(ROWS) + "ContinueButton")); }

  test::LogCapture log;
  Headless h;
  AppConfig config{BuildFlags{true, false, true, true}};
  test::FakeSettingsPort game;
  RecordingLinks links;
  // Keeps the tree and the link opener it is given, so both are declared above it. The ad service
  // comes later still and is destroyed before the host it points to.
  SitePromoHost host{h.tree(), &links};
  std::unique_ptr<AdService> ads;
  Panel* offer = nullptr;
  std::vector<bool> outcomes;
  int presses_under = 0;
};

TEST_F(PromoScreen, the_promo_locks_continue_for_six_seconds_then_rewards) {
  ASSERT_TRUE(ads->show_rewarded_speedup());
  h.step();
  EXPECT_FALSE(offer->is_visible());
  ASSERT_NE(countdown(), nullptr);
  EXPECT_EQ(countdown()->text(), "Продолжить можно через 6 сек.");
  EXPECT_TRUE(continue_button()->is_disabled());
  // 5.5 of the 6 seconds are gone, and the half second left is shown as 1. The 0.6 added below
  // brings the total to 6.1, past the lock.
  h.advance_seconds(5.5);
  EXPECT_EQ(countdown()->text(), "Продолжить можно через 1 сек.");
  h.tree().layout();
  h.press(std::string(ROWS) + "ContinueButton");
  EXPECT_TRUE(outcomes.empty());
  h.advance_seconds(0.6);
  EXPECT_EQ(countdown()->text(), "Можно продолжить.");
  h.tree().layout();
  ASSERT_TRUE(h.press(std::string(ROWS) + "ContinueButton"));
  EXPECT_EQ(outcomes, (std::vector<bool>{true}));
  EXPECT_FALSE(h.find("SitePromoLayer/SitePromoPopup")->is_visible());
  // Closing the promo with a reward does not bring the offer back.
  EXPECT_FALSE(offer->is_visible());
}

TEST_F(PromoScreen, the_shade_keeps_presses_outside_the_window_from_the_screen_below) {
  h.tree().layout();
  // This first tap proves that the point really hits the button. Without it, the unchanged count
  // after the second tap would say nothing about the shade.
  h.tap({50, 225});
  ASSERT_EQ(presses_under, 1);
  ASSERT_TRUE(ads->show_rewarded_speedup());
  h.step();
  h.tree().layout();
  h.tap({50, 225});
  h.step();
  EXPECT_EQ(presses_under, 1);
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(PromoScreen, the_window_is_reused_and_a_card_opens_its_web_link) {
  ASSERT_TRUE(ads->show_rewarded_speedup());
  h.step();
  Node* first = h.find("SitePromoLayer/SitePromoPopup");
  h.tree().layout();
  ASSERT_TRUE(h.press(std::string(ROWS) + "Cards/Card0/Margin/Rows/OpenButton"));
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0].rfind("https://", 0), 0u);
  h.advance_seconds(6.1);
  h.tree().layout();
  h.press(std::string(ROWS) + "ContinueButton");
  ASSERT_TRUE(ads->show_rewarded_speedup());
  // The same node address shows that closing only hid the window and that the second request
  // showed it again.
  EXPECT_EQ(h.find("SitePromoLayer/SitePromoPopup"), first);
  EXPECT_TRUE(first->is_visible());
}

}  // namespace
}  // namespace aq
