/*
 * Runs the speed-up offer window and the flow behind it against a real game state, with a fake
 * promo in place of an ad. OfferWorld wires the price rules, ad service, window and flow together
 * and collects the notices and applied prices the flow reports. A test puts a pregnant fish on the
 * current place, asks the flow for an offer, emits button presses, and then compares the coins,
 * the finish time and the window. An ad takes two steps: the press opens the promo, and the
 * halving comes when the test emits its close. The last two tests leave the flow aside and look at
 * the window's texts and the translation tables.
 */
#include <gtest/gtest.h>

#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/aquarium_timer_speedup_service.hpp"
#include "aquarium/timers/speedup_offer_flow.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "base/paths.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/promo_window.hpp"

namespace aq::timers_test {
namespace {

constexpr int64_t NOW = TimersWorld::NOW;
constexpr const char* BUTTONS = "Window/Margin/Rows/Buttons/";

// The site build's promo window in place of a rewarded ad, closed by the test.
class FakePromo final : public PromoWindow, public PromoWindowHost {
public:
  // Opening does no more than count, so the ad stays pending until the test emits promo_closed,
  // whose flag says whether the reward was earned.
  void open_popup() override { ++openings; }
  // The fake is host and window in one, so the promo_closed a test emits on it is the signal of
  // the window handed to the ad service.
  PromoWindow* obtain_promo_window() override { return this; }
  int openings = 0;
};

struct OfferWorld : TimersWorld {
  FakePromo promo;
  std::unique_ptr<AppConfig> config;
  std::unique_ptr<AdService> ads;
  // Built from *state before the constructor body runs. That works because the base, which holds
  // the state, is constructed before these members.
  AquariumTimerSpeedupService rules{*state};
  AquariumSpeedupOfferPopup* popup = nullptr;
  std::unique_ptr<SpeedupOfferFlow> flow;
  std::vector<std::string> notices;
  std::vector<int64_t> applied_prices;

  // A site build shows the promo as its rewarded ad; the desktop build has none.
  explicit OfferWorld(bool rewarded) {
    set_language("ru");
    config = std::make_unique<AppConfig>(rewarded ? BuildFlags{true, false, true, true} : BuildFlags{});
    AdService::Links links;
    // The ad service gets raw pointers to the config and the promo. Both are declared before ads,
    // so they are destroyed after it.
    links.config = config.get();
    links.promo_host = &promo;
    ads = std::make_unique<AdService>(std::move(links));
    popup = &ui().add<AquariumSpeedupOfferPopup>("Offer");
    flow = std::make_unique<SpeedupOfferFlow>(SpeedupOfferFlow::Links{*state, rules, *popup, ads.get()});
    flow->notice_requested.connect([this](const std::string& text) { notices.push_back(text); });
    flow->speedup_applied.connect(
        [this](const Record&, const Record& result) { applied_prices.push_back(rec::get_int(result, "price")); });
    // Fifty coins cover a first price of 6 and leave 44, and an untouched 50 shows that a speed-up
    // was free.
    state->fish_coins = 50;
  }
  // The flow has to go first. Its handlers write to notices and applied_prices, which are declared
  // after it and would otherwise be destroyed before it, and it was given the popup, which lives
  // in the tree that the base destructor closes.
  ~OfferWorld() { flow.reset(); }

  Button& button(const char* name) { return *popup->get_node_as<Button>(std::string(BUTTONS) + name); }
  std::string body() { return popup->get_node_as<Label>("Window/Margin/Rows/Body")->text(); }
  // Counts blank-line separators and adds one, so "a\n\nb\n\nc" gives 3 and an empty body gives 1.
  // The search resumes two characters on, past the separator just found.
  int paragraphs() {
    const std::string text = body();
    int count = 1;
    for (size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++count;
    return count;
  }
  // Reads the first fish of the place, so the mother has to be first in the list given to
  // set_place.
  int64_t pregnancy_finish() { return rec::get_int(place()["fish"][0], "pregnancy_finish_unix"); }
};

// The uid must match the fish made by pregnant(). The timer key is also the one under which the
// rules are asked for the coin price.
const Record PREGNANCY{{"kind", "pregnancy"}, {"fish_uid", "mum"}, {"timer_key", "fish:mum:pregnancy"}};

// `left` is in seconds from NOW, not from the current clock, which matters once a test has
// advanced it. At 7200 s old the fish is well past the adult age of 0.1 h, which is 360 s.
Record pregnant(int64_t left) { return fish("mum", "female", 7200, {{"pregnancy_finish_unix", NOW + left}}); }

// A paid speed-up halves the time left: 3600 s become 1800 s, 6 coins go from 50 to leave 44, and
// the next price is 12.
TEST(SpeedupOfferWindow, without_a_rewarded_ad_hides_the_ad_button_and_pays_with_coins) {
  OfferWorld world(false);
  world.set_place({pregnant(3600)});
  ASSERT_TRUE(world.flow->request_speedup(PREGNANCY));
  ASSERT_TRUE(world.popup->is_open());
  EXPECT_FALSE(world.button("AdButton").is_visible());
  // Four paragraphs without an ad on offer; the test with a rewarded ad expects five.
  EXPECT_EQ(world.paragraphs(), 4);
  // rfind with start 0 can match at the very beginning and nowhere else, so this checks how the
  // body starts and leaves the rest of the line open.
  EXPECT_EQ(world.body().rfind("Что ускоряем:\nУскорить беременность — Самка • ", 0), 0u);
  EXPECT_EQ(world.button("CoinButton").text(), "Ускорить за монеты");
  EXPECT_FALSE(world.button("CoinButton").is_disabled());

  world.button("CoinButton").pressed.emit();
  EXPECT_EQ(world.state->fish_coins, 44);
  EXPECT_EQ(world.pregnancy_finish(), NOW + 1800);
  EXPECT_EQ(world.applied_prices, (std::vector<int64_t>{6}));
  EXPECT_EQ(world.notices, (std::vector<std::string>{"Таймер ускорен."}));
  EXPECT_TRUE(world.popup->is_open());

  // The refreshed window prices the next speed-up at 12, which 11 coins do not cover.
  world.state->fish_coins = 11;
  // The coins were set directly on the state, so the window is refreshed by hand before its button
  // is read.
  world.flow->refresh_window();
  EXPECT_EQ(world.button("CoinButton").text(), "Нужно 12");
  EXPECT_TRUE(world.button("CoinButton").is_disabled());
  EXPECT_EQ(world.button("CoinButton").tooltip(), "Нужно 12");
  // Emitting the signal goes past the disabled state of the button, so the refusal has to come
  // from behind the window: no coins are taken, a notice is sent and the window stays open.
  world.button("CoinButton").pressed.emit();
  EXPECT_EQ(world.state->fish_coins, 11);
  EXPECT_EQ(world.notices.back(), "Ускорение не применилось.");
  EXPECT_TRUE(world.popup->is_open());

  world.button("CancelButton").pressed.emit();
  EXPECT_FALSE(world.popup->is_open());
  // Cancelling also drops the stored request, which goes back to an empty object.
  EXPECT_EQ(world.popup->request(), Record::object());
}

TEST(SpeedupOfferWindow, a_rewarded_ad_halves_the_time_for_free_and_a_second_press_waits) {
  OfferWorld world(true);
  world.set_place({pregnant(3600)});
  ASSERT_TRUE(world.flow->request_speedup(PREGNANCY));
  EXPECT_TRUE(world.button("AdButton").is_visible());
  EXPECT_FALSE(world.button("AdButton").is_disabled());
  EXPECT_EQ(world.paragraphs(), 5);
  std::vector<Record> confirmed;
  world.popup->ad_speedup_confirmed.connect([&](const Record& r) { confirmed.push_back(r); });
  world.button("AdButton").pressed.emit();
  world.button("AdButton").pressed.emit();
  // The window reports both presses. It is the handling behind it that ignores the second while
  // the first ad is pending, hence one opening below.
  EXPECT_EQ(confirmed, (std::vector<Record>{PREGNANCY, PREGNANCY}));
  EXPECT_EQ(world.promo.openings, 1);
  EXPECT_TRUE(world.flow->is_rewarded_pending());
  // The halving happens at this close and not at the press. It is reported with price 0, and the
  // 50 coins stay.
  world.promo.promo_closed.emit(true);
  EXPECT_EQ(world.pregnancy_finish(), NOW + 1800);
  EXPECT_EQ(world.state->fish_coins, 50);
  EXPECT_EQ(world.applied_prices, (std::vector<int64_t>{0}));
  EXPECT_EQ(world.notices, (std::vector<std::string>{"Таймер ускорен."}));
  // A rewarded speed-up leaves the coin price where it was.
  EXPECT_EQ(world.rules.get_coin_speedup_price("fish:mum:pregnancy"), 6);
  EXPECT_TRUE(world.popup->is_open());
}

// With 20 s left the coin way is already blocked while the ad way still works. The ad halves 20 s
// to 10 s, and a timer with 10 s left gets no further offer, so the window closes by itself.
TEST(SpeedupOfferWindow, closes_when_the_timer_can_no_longer_be_sped_up_and_opens_nothing_for_a_refused_offer) {
  OfferWorld world(true);
  world.set_place({pregnant(20)});
  ASSERT_TRUE(world.flow->request_speedup(PREGNANCY));
  // The button keeps showing the price even though 50 coins would cover it; the real reason for
  // the block is in the tooltip.
  EXPECT_EQ(world.button("CoinButton").text(), "Нужно 6");
  EXPECT_TRUE(world.button("CoinButton").is_disabled());
  EXPECT_EQ(world.button("CoinButton").tooltip(), "Событие уже почти завершилось.");
  world.button("AdButton").pressed.emit();
  world.promo.promo_closed.emit(true);
  EXPECT_EQ(world.pregnancy_finish(), NOW + 10);
  EXPECT_FALSE(world.popup->is_open());

  // Refused offers return false and leave the window closed: the timer that is now too short, an
  // aging request for this fish, and a record that is a plain string instead of an object.
  EXPECT_FALSE(world.flow->request_speedup(PREGNANCY));
  EXPECT_FALSE(world.flow->request_speedup(Record{{"kind", "aging"}, {"fish_uid", "mum"}}));
  EXPECT_FALSE(world.flow->request_speedup(Record("junk")));
  EXPECT_FALSE(world.popup->is_open());
}

// A rewarded ad is announced before it is asked for, and its close report is handled whatever
// its outcome: without the reward, refused at the close (the offer window then keeps what it
// showed), or applied.
TEST(SpeedupOfferWindow, a_halving_refused_after_the_ad_keeps_the_window_and_every_close_is_reported) {
  OfferWorld world(true);
  int requested = 0;
  int finished = 0;
  bool requested_before_the_promo = false;
  world.flow->rewarded_requested.connect([&] {
    ++requested;
    // The opening count must still lag behind the request count at this moment. On the first ad
    // that is 0 < 1; had the promo opened first, it would be 1 < 1 and the flag would stay false.
    requested_before_the_promo = world.promo.openings < requested;
  });
  world.flow->rewarded_finished.connect([&finished] { ++finished; });
  world.set_place({pregnant(600)});
  ASSERT_TRUE(world.flow->request_speedup(PREGNANCY));
  world.button("AdButton").pressed.emit();
  EXPECT_EQ(requested, 1);
  EXPECT_TRUE(requested_before_the_promo) << "announced before the ad service stops gameplay for the ad";
  EXPECT_EQ(finished, 0) << "the ad is still showing";
  world.promo.promo_closed.emit(false);
  EXPECT_EQ(finished, 1) << "an ad without its reward";
  EXPECT_TRUE(world.popup->is_open());

  // Replaces the fish with one that has 15 s left. The refresh has to come before the body is
  // copied, so that `shown` holds the text of this offer and not of the 600 s one.
  world.set_place({pregnant(15)});
  world.flow->refresh_window();
  const std::string shown = world.body();
  world.button("AdButton").pressed.emit();
  world.clock.advance(6);  // 9 s left when the ad ends: the halving is refused
  world.promo.promo_closed.emit(true);
  EXPECT_EQ(world.pregnancy_finish(), NOW + 15);
  EXPECT_EQ(world.notices.back(), "Ускорение не применилось.");
  EXPECT_EQ(finished, 2) << "a refused halving";
  ASSERT_TRUE(world.popup->is_open()) << "the window keeps its content";
  EXPECT_EQ(world.body(), shown);

  // The clock is still 6 s past NOW, so this timer really has 594 s left, plenty for a halving.
  world.set_place({pregnant(600)});
  world.flow->refresh_window();
  world.button("AdButton").pressed.emit();
  world.promo.promo_closed.emit(true);
  // One entry after three ads: the unrewarded close and the refused halving applied nothing.
  EXPECT_EQ(world.applied_prices, (std::vector<int64_t>{0}));
  EXPECT_EQ(finished, 3) << "an applied speed-up";
  EXPECT_EQ(requested, 3);
}

TEST(SpeedupOfferWindow, falls_back_on_translated_texts_for_sparse_offers) {
  OfferWorld world(false);
  struct Case {
    Record offer;
    const char* line;
  };
  // The cases go from partial to empty offers. Without a title the generic one is used, a ready
  // title is taken as it is, and a title key is translated. An unknown sex becomes the general
  // word for a fish, a colour follows after a bullet, and a plant is named from its id. With no
  // target at all the generic title stands on both sides of the dash.
  const Case cases[] = {
      {{{"target_type", "fish"}, {"target_sex", "female"}}, "Ускорить таймер — Самка"},
      {{{"target_type", "fish"}, {"target_sex", "?"}, {"target_color_title", "Пятнистая"}}, "Ускорить таймер — Рыбка • Пятнистая"},
      {{{"title", "Своё"}, {"target_type", "plant"}, {"target_plant_id", "basic_bush"}}, "Своё — Кустик начинающий"},
      {{{"title_key", "speedup.offer.growth.title"}, {"target", "Кто-то"}}, "Ускорить взросление — Кто-то"},
      {Record::object(), "Ускорить таймер — Ускорить таймер"},
  };
  for (const Case& c : cases) EXPECT_EQ(AquariumSpeedupOfferPopup::target_line(c.offer), c.line);

  // Opened without a coin state, the window must not offer a payment: the button is disabled and
  // says that the speed-up is unavailable.
  world.popup->open_offer(PREGNANCY, cases[0].offer);
  EXPECT_EQ(world.button("CoinButton").text(), "Ускорение недоступно.");
  EXPECT_TRUE(world.button("CoinButton").is_disabled());
  // The language changes while the window is open, and its texts must follow without another
  // open_offer.
  world.set_language("tr");
  EXPECT_EQ(world.popup->get_node_as<Label>("Window/Margin/Rows/Title")->text(), "Olayı hızlandır");
  EXPECT_EQ(world.button("CoinButton").text(), "Hızlandırma kullanılamıyor.");
  EXPECT_EQ(world.button("CancelButton").text(), "İptal");
  EXPECT_NE(world.body().find("Zamanlayıcıyı hızlandır — Dişi"), std::string::npos);
}

// Every key the window falls back on has its own text in each language, so no built-in
// Russian or English text shows through.
TEST(SpeedupOfferWindow, every_text_key_it_uses_is_in_all_four_tables) {
  const AquariumLocalization tables(resource_root(), nullptr, true);
  const char* keys[] = {"speedup.popup.title", "speedup.popup.target", "speedup.popup.reward_header",
                        "speedup.popup.coin_description", "speedup.popup.dynamic_note", "speedup.popup.rewarded_warning",
                        "speedup.popup.ad_button", "speedup.popup.coin_button", "speedup.popup.coin_button.need",
                        "speedup.popup.cancel", "speedup.block.unavailable", "speedup.offer.generic.title",
                        "speedup.subject.male", "speedup.subject.female", "speedup.subject.fish"};
  for (const char* language : {"ru", "en", "es", "tr"}) {
    // The message names the language and the key, since the loop would otherwise report the same
    // line for each gap.
    for (const char* key : keys) EXPECT_TRUE(tables.has_key_for_language(language, key)) << language << " " << key;
  }
}

}  // namespace
}  // namespace aq::timers_test
