/*
 * Tests the text report made when an aquarium is inspected. Records are boiled down to figures,
 * which give the advice with its button, the summary and the feed forecast; timers from an event
 * source give the event forecast, and the earlier of the two forecasts becomes the return hint.
 * The money hint is chosen separately, from goals and fish prices. Single steps are checked on
 * plain figures first, then build_info runs over whole records, malformed ones included. The
 * fixture's clock is fixed at noon with a local offset of zero, so the expected hours can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "aquarium/panels/aquarium_inspect_advisor.hpp"
#include "aquarium/panels/inspect_money_hint.hpp"
#include "aquarium/panels/panel_test_host.hpp"
#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"

namespace aq::panels_test {
namespace {

using Figures = AquariumInspectAdvisor::Figures;

constexpr int64_t NOON = PanelHost::START_UNIX + 12 * 3600;  // 2027-01-01 12:00 UTC

// Replaces the timer service: it hands back the list a test has set, whatever place and type are
// asked for, and checks on the way that the advisor asks with a scale of 1.0.
class ListedEvents : public InspectEventSource {
public:
  std::vector<InspectTimer> timers;
  std::vector<InspectTimer> collect_events(const Record&, const std::string&, double scale) const override {
    EXPECT_EQ(scale, 1.0);
    return timers;
  }
};

class InspectAdvisorTest : public ::testing::Test {
protected:
  // The order matters: members are built as declared, and ctx is made from clock and random, then
  // rules and advisor from ctx.
  FakeClock clock{NOON};
  SeededRandom random{3};
  RuleContext ctx{clock, random};
  AquariumSceneRules rules{ctx};
  // The clock reads in UTC, so a unix time of the fixed day gives its hour as written.
  AquariumInspectAdvisor advisor{ctx, LocalClockText([](int64_t) { return int64_t{0}; })};
  ListedEvents events;

  // A baseline on which no warning fires: two fish, within the comfort limit of 3, and satiety,
  // water and breeding at 80. A case changes only the figures it is about, so it is clear which
  // rule answered.
  Figures living(int64_t fish = 2) const {
    Figures f;
    f.fish = fish;
    f.comfort_limit = 3;
    f.birth_limit = 6;
    f.hunger = 80;
    f.water = 80;
    f.breed = 80;
    f.feed = 3;
    return f;
  }
  Record place(Record fish, double hunger = 80, double water = 80, int64_t feed = 3) const {
    return Record{{"aquarium_id", "cup"}, {"fish", std::move(fish)}, {"hunger_value", hunger},
                  {"water_state", water}, {"feed_stock", feed}};
  }
};

struct AdviceCase {
  const char* name;
  void (*shape)(Figures&);
  const char* text_start;
  const char* action;
  const char* button;
};

TEST_F(InspectAdvisorTest, the_first_advice_rule_that_holds_speaks) {
  // Several rows make a later rule hold too, so the order is tested along with the thresholds.
  // With no feed, satiety 99.9 still brings up the empty stock and 100 doesn't; water or satiety
  // at 44.9 is too low; a ready pair speaks at breeding 65, but at 64 the neutral text comes.
  const AdviceCase cases[] = {
      {"dead beats no feed and dirty water", [](Figures& f) { f.dead = 2; f.feed = 0; f.water = 10; },
       "Главное дело: убрать мёртвых рыбок — 2.", "open_care", "Открыть уход"},
      {"empty", [](Figures& f) { f.fish = 0; f.hunger = 0; }, "Аквариум пустой.", "open_fish_shop", "Купить рыб"},
      {"no feed", [](Figures& f) { f.feed = 0; f.hunger = 99.9; }, "Корм закончился", "open_care", "Открыть уход"},
      {"no feed but full", [](Figures& f) { f.feed = 0; f.hunger = 100; f.ready_pair = true; }, "Пара готова.", "", "Понятно"},
      {"dirty beats hungry", [](Figures& f) { f.water = 44.9; f.hunger = 30; }, "Вода мутная.", "open_care", "Открыть уход"},
      {"feed now", [](Figures& f) { f.hunger = 44.9; }, "Кормёжка нужна сейчас.", "open_care", "Открыть уход"},
      {"birth blocked", [](Figures& f) { f.birth_blocked = true; f.overcrowded = true; }, "Места для новых мальков нет.",
       "open_residents", "Открыть жителей"},
      {"crowded and poor breeding", [](Figures& f) { f.overcrowded = true; f.breed = 64; }, "Рыбам тесно.",
       "open_residents", "Открыть жителей"},
      {"pregnancy", [](Figures& f) { f.pregnancy = true; f.ready_pair = true; }, "Беременность уже идёт.", "open_events",
       "Открыть события"},
      {"ready pair", [](Figures& f) { f.ready_pair = true; f.breed = 65; }, "Пара готова.", "", "Понятно"},
      {"ready pair, breed 64", [](Figures& f) { f.ready_pair = true; f.breed = 64; }, "Сейчас всё ровно", "", "Понятно"},
      {"no ready pair", [](Figures&) {}, "Условия нормальные, но пара сейчас не готова.", "open_events", "Открыть события"},
      {"one fish", [](Figures& f) { f.fish = 1; }, "Сейчас всё ровно", "", "Понятно"},
  };
  for (const AdviceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Figures f = living();
    c.shape(f);
    const auto advice = AquariumInspectAdvisor::choose_advice(f);
    EXPECT_EQ(advice.text.rfind(c.text_start, 0), 0u) << advice.text;
    EXPECT_EQ(advice.action_id, c.action);
    EXPECT_EQ(advice.button_text, c.button);
  }
}

TEST_F(InspectAdvisorTest, figures_come_from_the_records) {
  const Record slot = place(Record::array({fish_aged(200, "female", NOON), fish_aged(1, "male", NOON), fish_aged(2, "male", NOON)}));
  const Figures f = advisor.read_figures(slot, "cup", rules);
  // The dead fish is counted in fish and again in dead, so 3 doesn't mean three living ones.
  EXPECT_EQ(f.fish, 3);
  EXPECT_EQ(f.dead, 1);
  EXPECT_EQ(f.comfort_limit, 3);
  EXPECT_EQ(f.birth_limit, 6);
  EXPECT_FALSE(f.ready_pair);  // two males and a dead female
  const Record info = advisor.build_info(place(Record::array({fish_aged(1, "male", NOON), fish_aged(2, "male", NOON)})),
                                         "cup", 50, rules, &events);
  EXPECT_EQ(info["action_id"], "open_events");
  EXPECT_EQ(info.size(), 7u);
  for (const char* key : {"title", "summary", "advice", "return_hint", "economy_hint", "action_id", "button_text"}) {
    EXPECT_TRUE(info.contains(key)) << key;
  }
}

TEST_F(InspectAdvisorTest, the_summary_rounds_halves_away_from_zero) {
  Figures f = living(4);
  f.hunger = 72.5;
  f.water = 44.49;
  f.breed = 0.5;
  // 72.5 becomes 73 and 0.5 becomes 1, where rounding halves to even would give 72 and 0. 44.49
  // goes down to 44.
  EXPECT_EQ(AquariumInspectAdvisor::summary_text(f, 17),
            "Рыб: 4 / 6, комфортно до 3.\nСытость: 73%, вода: 44%, романтика: 1%.\nКорм в шкафчике: 3. Монет: 17.");
}

struct FeedForecastCase {
  double hunger;
  int64_t feed;
  int64_t seconds_ahead;
  const char* text_start;
};

TEST_F(InspectAdvisorTest, the_feed_forecast_counts_down_to_65_at_100_points_a_day) {
  // From 100 to 65 is 35 points, at 100 a day 0.35 of 86400 s, which is 30240 s or 8 h 24 min, so
  // noon becomes 20:24. 65.001 would need less than a second, yet comes out a full minute ahead.
  // With no feed, 99 is already reported as due now, while 100 still counts down.
  const FeedForecastCase cases[] = {
      {65.0, 3, 0, "Кормёжка уже желательна. Это не конец света"},
      {30.0, 3, 0, "Кормёжка уже желательна. Это не конец света"},
      {99.0, 0, 0, "Кормёжка уже желательна, но корма нет."},
      {100.0, 0, 30240, "Следующая кормёжка примерно в 20:24"},
      {100.0, 3, 30240, "Следующая кормёжка примерно в 20:24, когда сытость опустится к 65%."},
      {65.001, 3, 60, "Следующая кормёжка примерно в 12:01"},
  };
  for (const FeedForecastCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.hunger) + " feed " + std::to_string(c.feed));
    Figures f = living();
    f.hunger = c.hunger;
    f.feed = c.feed;
    const auto forecast = advisor.feed_forecast(f);
    EXPECT_TRUE(forecast.has_time);
    EXPECT_EQ(forecast.time_unix, NOON + c.seconds_ahead);
    EXPECT_EQ(forecast.text.rfind(c.text_start, 0), 0u) << forecast.text;
  }
  const auto none = advisor.feed_forecast(living(0));
  EXPECT_FALSE(none.has_time);
  EXPECT_EQ(none.text.rfind("Кормёжки не будет", 0), 0u);
}

TEST_F(InspectAdvisorTest, the_event_forecast_takes_the_earliest_future_timer_first_on_ties) {
  events.timers = {{"growth", "Котофиш", NOON},  // finishing now is not ahead
                   {"male_cooldown", "Самец", NOON + 600},
                   {"death", "Старик", NOON + 600},
                   {"plant_spread", "Кустик", NOON + 7200}};
  // The timer at NOON is dropped as not ahead. Two share NOON + 600 and the first listed wins, so
  // the text is about the male's cooldown and not the death.
  auto forecast = advisor.event_forecast(Record::object(), "cup", &events);
  EXPECT_EQ(forecast.time_unix, NOON + 600);
  EXPECT_EQ(forecast.text, "В 12:10 Самец снова будет готов к семейным делам.");
  events.timers = {{"rare_visit", "", NOON + 60}};
  EXPECT_EQ(advisor.event_forecast(Record::object(), "cup", &events).text, "В 12:01 будет событие: Событие.");
  events.timers = {{"plant_growth", "Мох", NOON - 5}};
  forecast = advisor.event_forecast(Record::object(), "cup", &events);
  EXPECT_FALSE(forecast.has_time);
  EXPECT_EQ(forecast.text.rfind("Ближайших важных таймеров нет.", 0), 0u);
  EXPECT_FALSE(advisor.event_forecast(Record::object(), "cup", nullptr).has_time);
}

TEST_F(InspectAdvisorTest, the_return_hint_takes_the_earlier_time_and_speaks_of_night_from_23_to_8) {
  using Forecast = AquariumInspectAdvisor::Forecast;
  const int64_t day = PanelHost::START_UNIX;
  // Night includes 23:00 and ends before 8:00: 7:59 is night, while 8:00 and 22:59 are not. The
  // span crosses midnight, so a test for an hour both from 23 on and below 8 would never hold.
  const std::pair<int64_t, bool> times[] = {
      {day + 23 * 3600, true}, {day + 7 * 3600 + 59 * 60, true}, {day + 8 * 3600, false}, {day + 22 * 3600 + 59 * 60, false}};
  for (const auto& [time, night] : times) {
    const std::string hint = advisor.return_hint(Forecast{true, time, "Текст"}, Forecast{});
    SCOPED_TRACE(hint);
    EXPECT_EQ(hint.find("Если это выпадет ночью") != std::string::npos, night);
    EXPECT_EQ(hint.rfind("Текст\nБлижайший полезный возврат: около ", 0), 0u);
  }
  // The earlier time wins, so +50 beats +100. On a tie the first argument, the feed forecast, is
  // kept.
  EXPECT_NE(advisor.return_hint(Forecast{true, NOON + 100, "Еда"}, Forecast{true, NOON + 50, "Таймер"}).find("Таймер"), std::string::npos);
  EXPECT_NE(advisor.return_hint(Forecast{true, NOON, "Еда"}, Forecast{true, NOON, "Таймер"}).find("Еда"), std::string::npos);
  EXPECT_EQ(advisor.return_hint(Forecast{}, Forecast{}).rfind("Срочного возврата нет.", 0), 0u);
}

TEST_F(InspectAdvisorTest, an_empty_aquarium_has_nothing_to_come_back_for) {
  const Record info = advisor.build_info(place(Record::array(), 100, 100, 3), "cup", 10, rules, &events);
  EXPECT_EQ(info["action_id"], "open_fish_shop");
  // Without fish there is no feed time, and the event list is empty, so neither forecast gives a
  // time to return.
  EXPECT_EQ(rec::get_string(info, "return_hint").rfind("Срочного возврата нет.", 0), 0u);
}

TEST_F(InspectAdvisorTest, money_goals_pick_the_cheapest_one_not_yet_affordable) {
  // A cup with 3 units of feed has two goals, the jar for 120 and the feed stock for 12. With 5
  // coins neither is affordable and the cheaper one is chosen: 12 - 5 = 7 are missing.
  auto goal = InspectMoneyHint::choose_goal(InspectMoneyHint::collect_goals(Record::object(), "cup", 3), 5);
  ASSERT_TRUE(goal);
  EXPECT_EQ(goal->title, "запас корма");
  EXPECT_EQ(InspectMoneyHint::build_text(goal, 5, {}).rfind("До “запас корма” не хватает 7.", 0), 0u);

  // 130 coins cover both goals, so the choice falls back to the cheapest and the text says that it
  // is already covered.
  goal = InspectMoneyHint::choose_goal(InspectMoneyHint::collect_goals(Record::object(), "cup", 3), 130);
  EXPECT_EQ(goal->price, 12);
  EXPECT_EQ(InspectMoneyHint::build_text(goal, 130, {}).rfind("На “запас корма” уже хватает: нужно 12, у тебя 130.", 0), 0u);

  goal = InspectMoneyHint::choose_goal(InspectMoneyHint::collect_goals(Record::object(), "cup", 9), 20);
  EXPECT_EQ(goal->price, 120);  // the jar, the only goal

  EXPECT_TRUE(InspectMoneyHint::collect_goals(Record::object(), "jar3l", 9).empty());
  EXPECT_EQ(InspectMoneyHint::build_text(std::nullopt, 0, {}).rfind("Денежной цели пока нет.", 0), 0u);
  // An unknown aquarium counts as costing nothing, so the cheapest priced one is next.
  EXPECT_EQ(InspectMoneyHint::collect_goals(Record::object(), "bathtub", 9).at(0).price, 120);
}

TEST_F(InspectAdvisorTest, custom_goals_join_in_front_and_malformed_ones_are_skipped) {
  // Of six entries two survive: the lamp and the one without a title, which gets a default. Price
  // 0, the fraction 9.5, the bare string and the price given as text are skipped. With the jar and
  // the feed stock that makes four goals.
  const Record slot{{"inspect_goals", Record::array({Record{{"title", "Лампа"}, {"price", 40}}, Record{{"price", 12}},
                                                     Record{{"title", "Бесплатно"}, {"price", 0}},
                                                     Record{{"title", "Дробь"}, {"price", 9.5}}, Record("строка"),
                                                     Record{{"title", "Текст"}, {"price", "50"}}})}};
  const auto goals = InspectMoneyHint::collect_goals(slot, "cup", 3);
  ASSERT_EQ(goals.size(), 4u);
  EXPECT_EQ(goals[0].title, "Лампа");
  EXPECT_EQ(goals[1].title, "цель");
  EXPECT_EQ(goals[2].price, 120);
  EXPECT_EQ(goals[3].title, "запас корма");
  // Equal prices keep their source order: the custom goal before the feed stock.
  EXPECT_EQ(InspectMoneyHint::choose_goal(goals, 0)->title, "цель");
  EXPECT_FALSE(InspectMoneyHint::collect_goals(Record{{"inspect_goals", "not a list"}}, "jar3l", 9).size());
}

TEST_F(InspectAdvisorTest, the_money_hint_counts_the_fewest_sales_that_reach_the_need) {
  // No single fish brings 25, but 20 + 10 = 30 does, so two sales. Below, the need is the price
  // less the coins, 30 - 5 = 25 again; with only 10 and 5 to sell, the text gives their sum of 15
  // instead.
  EXPECT_EQ(InspectMoneyHint::count_sales_for({10, 20, 5}, 25), 2);
  const MoneyGoal goal{"цель", 30};
  EXPECT_NE(InspectMoneyHint::build_text(goal, 5, {10, 20, 5}).find("примерно 2 рыб(ы)"), std::string::npos);
  EXPECT_NE(InspectMoneyHint::build_text(goal, 5, {10, 5}).find("выйдет около 15"), std::string::npos);
  EXPECT_EQ(InspectMoneyHint::build_text(MoneyGoal{"цель", 0}, 5, {}), "Цель есть, но цены нет. Бухгалтер подозрительно молчит.");
}

TEST_F(InspectAdvisorTest, a_malformed_place_still_gives_a_whole_report) {
  const Record slot{{"fish", Record::array({Record(7), Record{{"species_id", "nobody"}, {"sex", 3}}, Record::array()})},
                    {"hunger_value", "lots"},
                    {"water_state", Record::object()},
                    {"feed_stock", -4},
                    {"inspect_goals", Record{{"price", 10}}}};
  // One timer lies ahead of the clock and one behind it, both at the limits of int64, where adding
  // or subtracting an offset can overflow.
  events.timers = {{"growth", "", INT64_MAX}, {"", "x", INT64_MIN}};
  const Record info = advisor.build_info(slot, "no_such_type", -100, rules, &events);
  EXPECT_EQ(info.size(), 7u);
  EXPECT_FALSE(rec::get_string(info, "advice").empty());
  EXPECT_FALSE(rec::get_string(info, "economy_hint").empty());

  // Far more fish than a cup takes: births are blocked, and the report stays whole.
  Record crowd = Record::array();
  for (int i = 0; i < 40; ++i) crowd.push_back(fish_aged(1 + i % 3, i % 2 == 0 ? "male" : "female", NOON));
  const Record crowded = advisor.build_info(place(crowd), "cup", 0, rules, &events);
  EXPECT_EQ(crowded["action_id"], "open_residents");
  EXPECT_EQ(rec::get_string(crowded, "summary").rfind("Рыб: 40 / 6", 0), 0u);
}


TEST(LocalClockText, shows_the_local_hour_and_minute_for_any_time) {
  const LocalClockText moscow([](int64_t) { return int64_t{3 * 3600}; });
  EXPECT_EQ(moscow.clock_text(PanelHost::START_UNIX + 5 * 60), "03:05");
  EXPECT_TRUE(moscow.is_night(PanelHost::START_UNIX, 23, 8));
  // Five hours after midnight UTC is 08:00 at this offset, and the end hour no longer counts as
  // night.
  EXPECT_FALSE(moscow.is_night(PanelHost::START_UNIX + 5 * 3600, 23, 8));
  // Adding three hours to INT64_MAX, or taking one from INT64_MIN below, leaves the range of
  // int64. Which hour is shown for such times is left open; the test asks only for five
  // characters, as in 03:05.
  EXPECT_EQ(moscow.clock_text(INT64_MAX).size(), 5u);
  EXPECT_EQ(LocalClockText([](int64_t) { return int64_t{-3600}; }).clock_text(INT64_MIN).size(), 5u);
}


TEST(InspectAdvisorOverTimers, the_nearest_timer_of_the_timer_service_gives_the_event_forecast) {
  FakeClock clock{NOON};
  SeededRandom random{3};
  RuleContext ctx{clock, random};
  AquariumSceneRules rules{ctx};
  const AquariumInspectAdvisor advisor{ctx, LocalClockText([](int64_t) { return int64_t{0}; })};
  const AquariumEventTimersService timers{ctx};
  Record fry = fish_aged(0.05, "female", NOON);  // grows up 3 minutes from now
  // Satiety 66 is one point above 65, which is 864 s or about 14 minutes, so the feed forecast
  // falls later than 12:03 and the fry's timer has to win.
  const Record slot{{"fish", Record::array({fry})}, {"hunger_value", 66.0}, {"water_state", 90.0}, {"feed_stock", 3}};
  const Record info = advisor.build_info(slot, "cup", 0, rules, timers);
  EXPECT_NE(rec::get_string(info, "return_hint").find("В 12:03 подрастёт"), std::string::npos) << info.dump();
}

}  // namespace
}  // namespace aq::panels_test
