// The aquarium screen on the portal: after each gameplay stop the page hears one gameplay start,
// at the first moment no window of the screen is open and the game is neither paused nor
// showing an ad.

#include <gtest/gtest.h>

#include <functional>

#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "engine/ui/button.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "platform/ad_service.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/yandex_bridge.hpp"
#include "shops/fish_select_popup.hpp"
#include "support/log_capture.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;
// Ends in a slash because `press` joins the button's name straight to it, so "AdButton" gives
// "Window/Margin/Rows/Buttons/AdButton" under the offer.
constexpr const char* OFFER_BUTTONS = "Window/Margin/Rows/Buttons/";
const BuildFlags PORTAL{true, true, false, false};
// Asks for the one fish that `open_with_pregnancy` puts in the place. Her uid stands here twice,
// alone and inside the timer key, and both must match the "mum" given there.
const Record PREGNANCY{{"kind", "pregnancy"}, {"fish_uid", "mum"}, {"timer_key", "fish:mum:pregnancy"}};

// The order of the members matters: `bridge` is built over `page`, and the ad service kept in
// `world` holds a plain pointer to `bridge`. Members are destroyed in reverse, so the world goes
// before the objects it points to.
struct ScreenOnThePortal : ::testing::Test {
  test::LogCapture log;
  FakeJsHost page;
  YandexBridge bridge{page};
  ScreenWorld world;

  ScreenOnThePortal() {
    // The page's answers are set before the ad service gets the bridge, so a call the service
    // passes on already has its result.
    page.define_result("ygInit", Record(true));
    page.define_result("ygShowRewardedAd", Record(true));
    for (const char* marker : {"ygGameReady", "ygGameplayStart", "ygGameplayStop"}) page.define_result(marker, Record());
    AdService::Links ads;
    ads.portal = &bridge;
    world.install_ads(PORTAL, std::move(ads));
    world.state->first_residents_tutorial_done = true;
    world.state->first_events_tutorial_done = true;
  }
  // Counts from the building of the fixture. The cases of a test share one page, so a test takes
  // the count beforehand and checks the difference.
  int starts() const { return page.count("ygGameplayStart"); }
  int64_t pregnancy_end() { return rec::get_int(world.place()["fish"][0], "pregnancy_finish_unix"); }
  int stops() const { return page.count("ygGameplayStop"); }

  // The finish time is taken from the clock before the screen opens, and dismissing the start-up
  // windows then moves that clock by at least one second. The caller therefore gets the scene with
  // less than `left` remaining.
  AquariumScene& open_with_pregnancy(int64_t left) {
    const Record mum = fish("mum", "female", 2 * HOUR, {{"pregnancy_finish_unix", world.clock.unix_now() + left}});
    AquariumScene& scene = world.open("cup", {{"fish", Record::array({mum})}});
    world.dismiss_story_windows();
    return scene;
  }
  AquariumSpeedupOfferPopup& open_offer(AquariumScene& scene) {
    scene.speedups().on_speedup_requested(PREGNANCY);
    return *scene.speedups().popup();
  }
  // Emits the signal itself instead of clicking at a position, so neither the layout nor a window
  // lying over the button plays a part.
  static void press(AquariumSpeedupOfferPopup& offer, const char* button) {
    offer.get_node_as<Button>(std::string(OFFER_BUTTONS) + button)->pressed.emit();
  }
  // Ends a watched ad with two callbacks, the reward first and the close second, with no frame
  // stepped between them.
  void close_rewarded_ad() {
    page.fire("yg_rewarded_reward_cb");
    page.fire("yg_rewarded_closed_cb", Record::array({true}));
  }
};

// A rewarded ad whose offer stays open after its close: no start under the window, one when the
// player closes it, and none later.
TEST_F(ScreenOnThePortal, a_rewarded_speed_up_whose_offer_stays_open_sends_the_start_when_the_offer_closes) {
  struct Case {
    const char* what;
    int64_t left;
    int64_t seconds_during_ad;
    bool halved;
  };
  const Case cases[] = {
      {"an hour left: the halved timer keeps the offer open", HOUR, 0, true},
      {"15 s left, 9 s at the close: the halving is refused and the offer stays", 15, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AquariumScene& scene = open_with_pregnancy(c.left);
    AquariumSpeedupOfferPopup& offer = open_offer(scene);
    ASSERT_TRUE(offer.is_open());
    // Taken once the offer is open, so the markers sent while the screen opened, or in the case
    // before, stay out of the differences.
    const int starts_before = starts();
    const int stops_before = stops();
    press(offer, "AdButton");
    EXPECT_EQ(stops() - stops_before, 1) << "the ad stops gameplay";
    world.clock.advance(c.seconds_during_ad);
    // Read after the clock has moved and just before the ad closes, so a later difference comes
    // from the reward. In the first case the finish moves from nearly 3600 s away to about half of
    // that; in the second it must stay put.
    const int64_t end = pregnancy_end();
    close_rewarded_ad();
    EXPECT_EQ(pregnancy_end() != end, c.halved);
    // A second of frames lets a delayed start show itself; without it the zero below would only
    // prove that nothing was sent at once.
    world.wait(1.0);
    ASSERT_TRUE(offer.is_open());
    EXPECT_EQ(starts() - starts_before, 0) << "no start while the offer is open";

    press(offer, "CancelButton");
    world.h.step();
    EXPECT_EQ(starts() - starts_before, 1) << "the start follows the offer's close";
    // This wait would catch a second start that comes by itself, and the shop after it one that is
    // set off by a window's close.
    world.wait(2.0);
    scene.panels().on_actions_panel_action_pressed("fish");
    scene.fish_shop()->close_popup();
    world.wait(0.5);
    EXPECT_EQ(starts() - starts_before, 1) << "paid once: a later window's close sends nothing";
  }
}

// A resume that comes while a window is open holds the start back until that window closes; a
// window that closes during the pause leaves it to the resume.
TEST_F(ScreenOnThePortal, a_resume_under_an_open_window_sends_the_start_when_the_window_closes) {
  // The callbacks take the scene as an argument because each case opens a new screen, and a
  // captured reference would belong to an earlier one.
  struct Case {
    const char* what;
    std::function<void(AquariumScene&)> open;
    std::function<void(AquariumScene&)> close;
  };
  const Case cases[] = {
      {"the fish shop", [](AquariumScene& s) { s.panels().on_actions_panel_action_pressed("fish"); },
       [](AquariumScene& s) { s.fish_shop()->close_popup(); }},
      {"the residents list", [](AquariumScene& s) { s.residents_popup()->open_for_slot(ScreenWorld::SLOT); },
       [](AquariumScene& s) { s.residents_popup()->close_popup(); }},
      {"a species notice", [](AquariumScene& s) { s.queue_fish_unlock_popup("fish_02_spoon_tail"); },
       [](AquariumScene& s) { s.get_node_as<FishUnlockPopup>("UI/FishUnlockPopup")->close_popup(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.state->unlocked_fish_species["fish_02_spoon_tail"] = true;
    AquariumScene& scene = open_with_pregnancy(HOUR);
    c.open(scene);
    world.wait(0.5);
    ASSERT_TRUE(scene.has_any_modal_popup_open());
    // One baseline serves both halves of the case: the first pause brings the difference to 1 and
    // the second brings it to 2, one start for each.
    const int starts_before = starts();
    page.fire("yg_pause_cb", Record::array({"hidden"}));
    page.fire("yg_resume_cb", Record::array({"shown"}));
    world.wait(1.0);
    EXPECT_EQ(starts() - starts_before, 0) << "no start while the window is open";

    c.close(scene);
    world.wait(1.0);
    ASSERT_FALSE(scene.has_any_modal_popup_open());
    EXPECT_EQ(starts() - starts_before, 1) << "the start follows the window's close";

    c.open(scene);
    world.wait(0.5);
    ASSERT_TRUE(scene.has_any_modal_popup_open());
    // The window closes between the pause and the resume, so at its close the pause is the one
    // thing left that holds the start back.
    page.fire("yg_pause_cb", Record::array({"hidden"}));
    c.close(scene);
    world.wait(1.0);
    EXPECT_EQ(starts() - starts_before, 1) << "no start while paused";
    page.fire("yg_resume_cb", Record::array({"shown"}));
    world.wait(1.0);
    EXPECT_EQ(starts() - starts_before, 2) << "the resume with no window open pays it";
  }
}

}  // namespace
}  // namespace aq::screen_test
