/*
 * Checks that an owed gameplay start is paid once, and only when no window is open. The fixture
 * wires the debt to a desktop ad service and two window nodes, then runs a start and a stop and
 * owes the next start. Payments are counted from the ad service's log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/headless/headless.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/gameplay_marker_debt.hpp"
#include "support/log_capture.hpp"

namespace aq {
namespace {

// A screen with two windows, on the desktop build's ad service, owing a start after a stop.
struct OwedStart : ::testing::Test {
  test::LogCapture log;
  AppConfig config{BuildFlags{}};
  std::unique_ptr<AdService> ads;
  Headless h;
  Node* first = nullptr;
  Node* second = nullptr;
  std::unique_ptr<GameplayMarkerDebt> debt;

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    AdService::Links links;
    links.config = &config;
    ads = std::make_unique<AdService>(std::move(links));
    auto screen = std::make_unique<Node>("Screen");
    first = &screen->add<Node>("First");
    second = &screen->add<Node>("Second");
    second->set_visible(false);
    Node& owner = *screen;
    h.tree().set_scene(std::move(screen), "test");
    h.step();
    // Both lambdas look at the service and the windows when called, so the tests steer the debt by
    // visibility alone.
    debt = std::make_unique<GameplayMarkerDebt>(GameplayMarkerDebt::Links{
        owner, [this] { return ads.get(); }, [this] { return first->is_visible() || second->is_visible(); }});
    ads->gameplay_start();
    ads->gameplay_stop();
    debt->owe();
  }
  // Ends the debt while its owner node and the ad service still exist.
  void TearDown() override { debt.reset(); }
  // One is subtracted for the start made in SetUp, so only paid starts are counted.
  int starts() const { return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), "[AdService] gameplay_start")) - 1; }
};

TEST_F(OwedStart, the_close_of_the_last_window_pays_once_at_the_end_of_its_step) {
  debt->pay_if_free();
  EXPECT_EQ(starts(), 0) << "a window is open";
  first->set_visible(false);
  second->set_visible(true);  // the first window's close opens the next one
  h.step();
  EXPECT_EQ(starts(), 0) << "the next window holds it back";
  second->set_visible(false);
  EXPECT_EQ(starts(), 0) << "not within the close itself";
  h.step();
  EXPECT_EQ(starts(), 1);
  EXPECT_FALSE(debt->is_owed());
  // With the debt paid, neither another window closing nor a direct request may add a start.
  second->set_visible(true);
  second->set_visible(false);
  h.step();
  debt->pay_if_free();
  EXPECT_EQ(starts(), 1) << "paid once";
}

}  // namespace
}  // namespace aq
