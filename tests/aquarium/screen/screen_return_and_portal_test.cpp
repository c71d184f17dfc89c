// The aquarium screen with the platform around it: the catch-up when a web player comes back to
// the page, and the portal's gameplay marker after a rewarded speed-up.

#include <gtest/gtest.h>

#include <algorithm>

#include "aquarium/screen/platform_pause_flow.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "engine/ui/button.hpp"
#include "platform/ad_service.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/platform_focus_service.hpp"
#include "platform/platform_runtime.hpp"
#include "platform/promo_window.hpp"
#include "support/log_capture.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;
// The site build: a web page, with the promo window in place of a rewarded ad.
const BuildFlags SITE_WEB{true, false, true, true};

// One object plays both the host and the window: the host's lookup returns the object itself, so
// the ad service talks to the window that the test holds. Opening it ends nothing; the test emits
// `promo_closed` when the ad is to be over.
class FakePromo final : public PromoWindow, public PromoWindowHost {
public:
  void open_popup() override { ++openings; }
  PromoWindow* obtain_promo_window() override { return this; }
  int openings = 0;
};

// `promo` and `page` are declared before `world` because the services in the world hold plain
// pointers to them, and the world must be destroyed first.
struct ScreenOnThePage : ::testing::Test {
  test::LogCapture log;
  FakePromo promo;
  FakeJsHost page;
  ScreenWorld world;
  // Does not own the service: the world's services keep it alive, and this pointer lets a test
  // send focus changes to it.
  PlatformFocusService* focus = nullptr;

  ScreenOnThePage() {
    AdService::Links ads;
    ads.promo_host = &promo;
    world.install_ads(SITE_WEB, std::move(ads));
    PlatformFocusService::Links links;
    links.web = true;
    // Asks the tree at each call instead of keeping a screen, because this constructor runs before
    // a test opens one and every `open` changes the scene.
    links.current_screen = [this] { return PlatformRuntime::current_screen_hooks(world.h.tree()); };
    links.page = &page;
    auto service = std::make_shared<PlatformFocusService>(std::move(links));
    focus = service.get();
    world.services.add("PlatformFocusService", service);
    world.state->first_residents_tutorial_done = true;
    world.state->first_events_tutorial_done = true;
  }
  // The size check must come first because the subtraction is unsigned: with the 14 characters of
  // "gameplay_start" and a line of 10, 10 - 14 would wrap to a huge position and `compare` would
  // throw. A line with more text after the tail is not counted.
  int lines_ending(const std::string& tail) const {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
      return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    }));
  }
  double hunger() { return rec::get_real(world.place(), "hunger_value"); }
};

TEST_F(ScreenOnThePage, coming_back_to_the_page_catches_up_the_time_away_and_a_lost_focus_does_not_freeze) {
  AquariumScene& scene = world.open("cup", {{"fish", Record::array({fish("m", "male", 2 * HOUR)})}, {"hunger_value", 90.0}});
  world.dismiss_story_windows();
  ASSERT_TRUE(page.has_callback(PlatformFocusService::PAGE_VISIBILITY_CALLBACK));

  focus->notify_application_focus(false);
  world.h.step();
  EXPECT_FALSE(scene.pause_flow().is_visual_paused()) << "a web page keeps running without the focus";
  // The focus is back before the clock moves, so the three hours lie between this return and the
  // page's visibility callback, and the catch-up is tied to that callback.
  focus->notify_application_focus(true);
  world.clock.advance(3 * HOUR);
  ASSERT_TRUE(page.fire(PlatformFocusService::PAGE_VISIBILITY_CALLBACK, Record::array({true})));
  world.h.step();
  const double after_return = hunger();
  EXPECT_LT(after_return, 90.0) << "the hours away lowered the hunger";

  // Here the hours pass before the focus goes, and the loss and the return take no time between
  // them. The fall in hunger must therefore cover the time since the last catch-up, not the time
  // spent without the focus.
  world.clock.advance(3 * HOUR);
  focus->notify_application_focus(false);
  focus->notify_application_focus(true);
  world.h.step();
  EXPECT_LT(hunger(), after_return) << "a return of the focus catches up too";
}

TEST_F(ScreenOnThePage, the_gameplay_marker_after_a_rewarded_speed_up_waits_for_the_offer_to_close) {
  // The finish counts from the fixed `ScreenWorld::NOW` and not from the clock, which runs on from
  // case to case, so the order of the cases affects the time that is left.
  const auto pregnant = [](int64_t left) {
    return Record::array({fish("mum", "female", 2 * HOUR, {{"pregnancy_finish_unix", ScreenWorld::NOW + left}})});
  };
  const Record request{{"kind", "pregnancy"}, {"fish_uid", "mum"}, {"timer_key", "fish:mum:pregnancy"}};
  struct Case {
    const char* what;
    int64_t left;
    bool window_stays;
  };
  const Case cases[] = {
      {"an hour left: the halved offer stays open", HOUR, true},
      {"20 s left: 10 s remain and the offer closes", 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AquariumScene& scene = world.open("cup", {{"fish", pregnant(c.left)}});
    world.dismiss_story_windows();
    scene.speedups().on_speedup_requested(request);
    AquariumSpeedupOfferPopup* offer = scene.speedups().popup();
    ASSERT_TRUE(offer != nullptr && offer->is_open());
    offer->get_node_as<Button>("Window/Margin/Rows/Buttons/AdButton")->pressed.emit();
    // Counted after the ad button and just before the ad ends, so marker lines written while the
    // screen opened stay out of the difference.
    const int before = lines_ending("gameplay_start");
    // No frame is stepped between this signal and the two checks after it, so the offer must
    // decide whether to stay, and the marker of the short case must be written, within this call.
    promo.promo_closed.emit(true);
    EXPECT_EQ(offer->is_open(), c.window_stays);
    EXPECT_EQ(lines_ending("gameplay_start") - before, c.window_stays ? 0 : 1);
    world.wait(1.0);
    EXPECT_EQ(lines_ending("gameplay_start") - before, c.window_stays ? 0 : 1) << "nothing while the offer is open";
    // Needed only where the offer stayed open. In the other case the marker came at the ad's
    // close, and the last check makes sure that the waits bring no second one.
    if (offer->is_open()) offer->get_node_as<Button>("Window/Margin/Rows/Buttons/CancelButton")->pressed.emit();
    world.wait(2.0);
    EXPECT_EQ(lines_ending("gameplay_start") - before, 1) << "one marker, at the ad's close or the offer's";
  }
}

}  // namespace
}  // namespace aq::screen_test
