/*
 * Reads a small set of figures for one aquarium and turns them into the texts of an inspection
 * record. build_info takes the figures once and hands the same copy to the advice, the feeding
 * forecast, the summary and the money hint, so these parts work from equal numbers. The feeding
 * and event forecasts are made separately and meet in return_hint, which picks the earlier time.
 * Wording sits in tables of localisation keys with fallback texts, joined to the logic by plain
 * strings such as action ids and timer kinds. Hunger here means satiety: 100 is full and lower is
 * worse.
 */
#include "aquarium/panels/aquarium_inspect_advisor.hpp"

#include <algorithm>
#include <cmath>

#include "aquarium/panels/event_timers_inspect_source.hpp"
#include "aquarium/panels/inspect_money_hint.hpp"
#include "base/rounding.hpp"
#include "base/saturating.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

using Figures = AquariumInspectAdvisor::Figures;

// One line of the advice table. The condition is a plain function pointer, so a rule can't capture
// anything and must decide from the figures alone. Order is part of the meaning: a rule may rely
// on the earlier ones having failed, and the last one must hold unconditionally. An empty
// action_id marks advice with nothing to open.
struct AdviceRule {
  bool (*holds)(const Figures&);
  const char* key;
  const char* fallback;
  const char* action_id;
};

// The main advice: the first rule that holds speaks.
const AdviceRule ADVICE_RULES[] = {
    {[](const Figures& f) { return f.dead > 0; }, "inspect.advice.dead_fish",
     "Главное дело: убрать мёртвых рыбок — {count}. Пока они плавают как грустные пробки, бухгалтер не подписывает "
     "красивый отчёт.",
     "open_care"},
    {[](const Figures& f) { return f.fish == 0; }, "inspect.advice.empty",
     "Аквариум пустой. Сейчас это не бизнес, а мокрая витрина. Купи первых рыбок — тогда появятся рост, продажа и вся "
     "эта водная бухгалтерия.",
     "open_fish_shop"},
    {[](const Figures& f) { return f.feed <= 0 && f.hunger < AquariumInspectAdvisor::FULL_SATIETY; },
     "inspect.advice.no_feed",
     "Корм закончился, а рыбки уже делают вид, что не знакомы с хозяином. Купи пачку корма: это дешёвый способ не "
     "просадить цену и размножение.",
     "open_care"},
    {[](const Figures& f) { return f.water < AquariumInspectAdvisor::DIRTY_WATER_BELOW; }, "inspect.advice.dirty_water",
     "Вода мутная. Сейчас она режет цену продажи и романтическое настроение. Сначала губка, потом семейные планы.",
     "open_care"},
    {[](const Figures& f) { return f.hunger < AquariumInspectAdvisor::FEED_NOW_HUNGER_LIMIT; }, "inspect.advice.feed_now",
     "Кормёжка нужна сейчас. Рыбы ещё живы, но уже смотрят на интерфейс как на меню доставки.", "open_care"},
    {[](const Figures& f) { return f.birth_blocked; }, "inspect.advice.birth_blocked",
     "Места для новых мальков нет. Продай лишних жителей, иначе следующая рыбная радость упрётся лбом в лимит.",
     "open_residents"},
    {[](const Figures& f) { return f.overcrowded && f.breed < AquariumInspectAdvisor::GOOD_BREED_VALUE; },
     "inspect.advice.overcrowded",
     "Рыбам тесно. Можно героически чистить и кормить до идеала, но проще продать пару лишних и дать банке снова "
     "дышать.",
     "open_residents"},
    {[](const Figures& f) { return f.pregnancy; }, "inspect.advice.pregnancy",
     "Беременность уже идёт. Сейчас лучше не суетиться: следи за таймером и готовь место для маленького финансового "
     "сюрприза.",
     "open_events"},
    {[](const Figures& f) { return f.ready_pair && f.breed >= AquariumInspectAdvisor::GOOD_BREED_VALUE; },
     "inspect.advice.ready_pair",
     "Пара готова. Можно запускать свидание: сердечки, таймер, малёк и новый вопрос “куда вас всех девать?”.", ""},
    {[](const Figures& f) { return !f.ready_pair && f.fish >= 2; }, "inspect.advice.pair_cooldown",
     "Условия нормальные, но пара сейчас не готова. Кто-то отдыхает после прошлой семейной бухгалтерии. Посмотри "
     "события.",
     "open_events"},
    {[](const Figures&) { return true; }, "inspect.advice.all_ok",
     "Сейчас всё ровно: рыбы сыты, вода не спорит, паники нет. Можно ждать таймеры или готовиться к продаже лишних.",
     ""},
};

struct ActionButton {
  const char* action_id;
  const char* key;
  const char* fallback;
};

// Matched by action_id against the chosen rule. An id that is absent here, including the empty
// one, leaves the neutral "common.ok" caption on the button.
const ActionButton ACTION_BUTTONS[] = {
    {"open_care", "inspect.button.open_care", "Открыть уход"},
    {"open_fish_shop", "inspect.button.buy_fish", "Купить рыб"},
    {"open_residents", "inspect.button.open_residents", "Открыть жителей"},
    {"open_events", "inspect.button.open_events", "Открыть события"},
};

struct EventText {
  const char* kind;
  const char* key;
  const char* fallback;
};

// Both cooldown kinds share one key, so a translation of that key serves female and male alike.
// Fallbacks may use only {clock} and {subject}, the two values event_forecast supplies.
const EventText EVENT_TEXTS[] = {
    {"growth", "inspect.event.growth",
     "В {clock} подрастёт {subject}. Можно зайти и проверить, не стал ли малёк уже деловым."},
    {"pregnancy", "inspect.event.pregnancy",
     "В {clock} ожидается малёк у {subject}. Освободи место заранее, если банка уже как маршрутка."},
    {"female_cooldown", "inspect.event.cooldown", "В {clock} {subject} снова будет готов к семейным делам."},
    {"male_cooldown", "inspect.event.cooldown", "В {clock} {subject} снова будет готов к семейным делам."},
    {"aging", "inspect.event.aging",
     "В {clock} возраст напомнит о себе: {subject}. Продажа взрослых обычно бодрее, чем продажа старичков."},
    {"death", "inspect.event.death",
     "В {clock} у {subject} закончится жизненный цикл. Это не срочно прямо сейчас, но рыбный календарь уже шепчет."},
    {"plant_growth", "inspect.event.plant_growth", "В {clock} подрастёт растение: {subject}."},
    {"plant_spread", "inspect.event.plant_spread", "В {clock} растение может дать новый побег: {subject}."},
};
const EventText GENERIC_EVENT_TEXT{"", "inspect.event.generic", "В {clock} будет событие: {subject}."};

// An unknown kind gets the generic sentence, so a new timer kind still yields a readable forecast
// before it has its own entry. The returned reference points into constant tables and stays valid.
const EventText& event_text_for(const std::string& kind) {
  for (const EventText& text : EVENT_TEXTS) {
    if (kind == text.kind) return text;
  }
  return GENERIC_EVENT_TEXT;
}

// Gives displayed percentages and forecast seconds as whole numbers; the comparisons in the rules
// use the unrounded values.
int64_t whole(double value) { return round_to_int(value); }

}  // namespace

AquariumInspectAdvisor::AquariumInspectAdvisor(RuleContext ctx, LocalClockText clock_text)
    : ctx_(ctx), clock_text_(std::move(clock_text)) {}

// Collects the figures from three places: the scene rules, the feed stock carried in the slot
// record, and the fish runtime, which also needs the rule context. Both limits depend on the
// aquarium type alone, not on the fish in it.
AquariumInspectAdvisor::Figures AquariumInspectAdvisor::read_figures(const Record& slot_data,
                                                                      const std::string& aquarium_type,
                                                                      const AquariumSceneRules& rules) const {
  Figures f;
  f.fish = rules.get_current_fish_count(slot_data);
  f.dead = rules.get_dead_fish_count(slot_data);
  f.comfort_limit = rules.get_current_fish_comfort_limit(aquarium_type);
  f.birth_limit = rules.get_current_birth_limit(aquarium_type);
  f.hunger = rules.get_hunger_value(slot_data);
  f.water = rules.get_water_quality(slot_data);
  f.breed = rules.get_breed_value(slot_data, aquarium_type);
  f.feed = rec::get_int(slot_data, "feed_stock");
  f.pregnancy = AquariumFishRuntime::has_active_pregnancy(slot_data, ctx_);
  f.ready_pair = AquariumFishRuntime::has_ready_breed_pair(slot_data, ctx_);
  f.birth_blocked = rules.is_birth_blocked(slot_data, aquarium_type);
  f.overcrowded = rules.is_overcrowded(slot_data, aquarium_type);
  return f;
}

// Walks the rules from the top and stops at the first that holds. With fish = 5, dead = 1 and feed
// = 0, the dead fish rule wins although feed is missing too, {count} becomes 1 and the button
// opens care. A single fed fish in clean water, with no pregnancy, crowding or birth block, passes
// the pair rules and ends at the closing "all ok" rule.
AquariumInspectAdvisor::Advice AquariumInspectAdvisor::choose_advice(const Figures& figures) {
  for (const AdviceRule& rule : ADVICE_RULES) {
    if (!rule.holds(figures)) continue;
    Advice advice;
    // The count is passed whichever rule was chosen; among the fallbacks only the dead fish text
    // has a place for it.
    advice.text = AquaL10nBridge::tf(rule.key, {{"count", figures.dead}}, rule.fallback);
    advice.action_id = rule.action_id;
    advice.button_text = AquaL10nBridge::t("common.ok", "Понятно");
    for (const ActionButton& button : ACTION_BUTTONS) {
      if (advice.action_id == button.action_id) advice.button_text = AquaL10nBridge::t(button.key, button.fallback);
    }
    return advice;
  }
  // Reached only if the table loses its closing rule that holds for any figures.
  return {};
}

// Returns has_time = false only for an empty tank, which takes feeding out of the choice in
// return_hint. The other branches give either the current time or an estimate in the future.
AquariumInspectAdvisor::Forecast AquariumInspectAdvisor::feed_forecast(const Figures& f) const {
  const int64_t now = ctx_.now();
  if (f.fish == 0) {
    return {false, 0, AquaL10nBridge::t("inspect.feed.none", "Кормёжки не будет: кормить пока некого. Банка стоит, вода думает.")};
  }
  // No feed at full satiety is not urgent, so that case falls through to the estimate: (100 - 65)
  // / 100 * 24 gives 8.4 hours.
  if (f.feed <= 0 && f.hunger < FULL_SATIETY) {
    return {true, now,
            AquaL10nBridge::t("inspect.feed.no_food_now",
                              "Кормёжка уже желательна, но корма нет. Ничего страшного за одну ночь не случится: утром "
                              "купишь пачку, и рыбы снова перестанут изображать драму.")};
  }
  // This limit is 65, while the main advice asks for feeding only below 45. At hunger 50 with feed
  // in stock the forecast already says "now", but the advice goes on to its later rules.
  if (f.hunger <= FEED_SOON_HUNGER_LIMIT) {
    return {true, now,
            AquaL10nBridge::t("inspect.feed.now",
                              "Кормёжка уже желательна. Это не конец света: рыбы не погибнут мгновенно, просто продажа "
                              "и романтика будут ворчать тише, чем хотелось бы.")};
  }
  // Assumes an even fall from 100 to 0 over 24 hours and measures the time until 65 is reached.
  // Hunger 80 leaves 15 points, which is 3.6 hours or 12960 seconds.
  const double hours_left = (f.hunger - FEED_SOON_HUNGER_LIMIT) / 100.0 * HUNGER_FULL_TO_EMPTY_HOURS;
  // Just above the limit the estimate shrinks to almost nothing: 65.01 gives about 9 seconds,
  // which is raised to 60 so that the forecast stays ahead of the current time.
  const int64_t seconds_left = std::max<int64_t>(MIN_FEED_FORECAST_SECONDS, whole(hours_left * 3600.0));
  // The saturating sum stops at the end of the integer range instead of overflowing.
  const int64_t time = sat_add(now, seconds_left);
  return {true, time,
          AquaL10nBridge::tf("inspect.feed.next",
                             {{"clock", clock_text_.clock_text(time)}, {"limit", whole(FEED_SOON_HUNGER_LIMIT)}},
                             "Следующая кормёжка примерно в {clock}, когда сытость опустится к {limit}%. Если это "
                             "выпадет на ночь — спи спокойно. Утром покормишь, банкротства селёдочного масштаба не "
                             "будет.")};
}

// Finds the earliest timer that still lies ahead and words it by its kind. Without an event source
// the list stays empty and the result is the same as for a tank with no pending timers.
AquariumInspectAdvisor::Forecast AquariumInspectAdvisor::event_forecast(const Record& slot_data,
                                                                       const std::string& aquarium_type,
                                                                       const InspectEventSource* event_service) const {
  const int64_t now = ctx_.now();
  // Points into the local timers vector, so that vector must not change once the search has begun.
  const InspectTimer* nearest = nullptr;
  std::vector<InspectTimer> timers;
  if (event_service != nullptr) timers = event_service->collect_events(slot_data, aquarium_type, 1.0);
  for (const InspectTimer& timer : timers) {
    // The comparison with now is strict, so a timer that ends this very second is already past.
    // With now = 1000 and finishes at 900, 1500 and 1200, the one at 1200 is chosen; on equal
    // times the first in the list stays.
    if (timer.finish_unix > now && (nearest == nullptr || timer.finish_unix < nearest->finish_unix)) nearest = &timer;
  }
  if (nearest == nullptr) {
    return {false, 0,
            AquaL10nBridge::t("inspect.event.none", "Ближайших важных таймеров нет. Аквариум делает вид, что он отпускник.")};
  }
  // A timer without a subject gets a general word, otherwise the sentence would have a gap where
  // the name belongs.
  const std::string subject =
      nearest->subject.empty() ? AquaL10nBridge::t("events.generic", "Событие") : nearest->subject;
  const EventText& text = event_text_for(nearest->kind);
  return {true, nearest->finish_unix,
          AquaL10nBridge::tf(text.key, {{"clock", clock_text_.clock_text(nearest->finish_unix)}, {"subject", subject}},
                             text.fallback)};
}

// Chooses between the two forecasts by time and wraps the winner's finished sentence in a return
// hint. A forecast without a time takes no part; if neither has one, the "no urgent return" text
// is used.
std::string AquariumInspectAdvisor::return_hint(const Forecast& feed, const Forecast& event) const {
  const Forecast* best = feed.has_time ? &feed : nullptr;
  // Strictly earlier, so feeding wins a tie. Feeding that is wanted now also beats the timers
  // event_forecast reports, because those lie after the current moment.
  if (event.has_time && (best == nullptr || event.time_unix < best->time_unix)) best = &event;
  if (best == nullptr) {
    return AquaL10nBridge::t("inspect.return.no_urgent",
                             "Срочного возврата нет. Можно зайти позже: аквариум не подписывал с тобой ночной трудовой "
                             "договор.");
  }
  const Record values{{"text", best->text}, {"clock", clock_text_.clock_text(best->time_unix)}};
  // Judges the hour of the proposed return, not the hour at which the player is looking, and only
  // changes the wording; the proposed time stays as it is.
  if (clock_text_.is_night(best->time_unix, SAFE_NIGHT_START_HOUR, SAFE_NIGHT_END_HOUR)) {
    return AquaL10nBridge::tf("inspect.return.best_night", values,
                              "{text}\nБлижайший полезный возврат: около {clock}.\nЕсли это выпадет ночью — не "
                              "просыпайся. Утром зайдёшь, покормишь/проверишь, и рыбы не устроят конец света.");
  }
  return AquaL10nBridge::tf("inspect.return.best", values, "{text}\nБлижайший полезный возврат: около {clock}.");
}

// Rounding affects the printed values alone. Hunger 44.6 is shown as 45%, yet choose_advice still
// sees it as below the limit of 45 and may ask for feeding.
std::string AquariumInspectAdvisor::summary_text(const Figures& f, int64_t coins) {
  return AquaL10nBridge::tf("inspect.summary.stats",
                            {{"fish", f.fish},
                             {"birth_limit", f.birth_limit},
                             {"comfort_limit", f.comfort_limit},
                             {"hunger", whole(f.hunger)},
                             {"water", whole(f.water)},
                             {"breed", whole(f.breed)},
                             {"feed", f.feed},
                             {"coins", coins}},
                            "Рыб: {fish} / {birth_limit}, комфортно до {comfort_limit}.\nСытость: {hunger}%, вода: "
                            "{water}%, романтика: {breed}%.\nКорм в шкафчике: {feed}. Монет: {coins}.");
}

// Picks a goal from the slot, the aquarium type and the feed stock, then gathers what the living
// fish would sell for, so that the text can set the goal against coins and possible sales.
std::string AquariumInspectAdvisor::money_hint(const Record& slot_data, const std::string& aquarium_type,
                                               const Figures& figures, int64_t coins) const {
  const auto goal = InspectMoneyHint::choose_goal(InspectMoneyHint::collect_goals(slot_data, aquarium_type, figures.feed), coins);
  std::vector<int64_t> prices;
  const Record* fish = rec::find(slot_data, "fish");
  // Prices are gathered only when there is a goal to compare them with. Otherwise, or when the
  // fish list is absent or not an array, build_text receives an empty list.
  if (goal && fish != nullptr && fish->is_array()) {
    const int64_t now = ctx_.now();
    for (const Record& entry : *fish) {
      if (!entry.is_object()) continue;
      // Entries are normalised into a copy before state and price are read, so the slot record
      // stays unchanged.
      const Record normalized = FishFactory::normalize_fish_dict(entry, ctx_);
      if (FishEconomy::get_state(normalized, now) == "dead") continue;
      // Water comes before hunger in this call. Both are doubles, so swapping them would compile
      // and quietly give different prices.
      const int64_t price = FishEconomy::get_sell_price(normalized, figures.water, figures.hunger, now);
      if (price > 0) prices.push_back(price);
    }
  }
  return InspectMoneyHint::build_text(goal, coins, prices);
}

// Both forecasts must exist before return_hint can compare them; the remaining parts depend only
// on the figures and the arguments. The record holds finished strings, so a language change needs
// a new call to show up in it.
Record AquariumInspectAdvisor::build_info(const Record& slot_data, const std::string& aquarium_type, int64_t coins,
                                          const AquariumSceneRules& rules,
                                          const InspectEventSource* event_service) const {
  const Figures figures = read_figures(slot_data, aquarium_type, rules);
  const Forecast feed = feed_forecast(figures);
  const Forecast event = event_forecast(slot_data, aquarium_type, event_service);
  const std::string economy = money_hint(slot_data, aquarium_type, figures, coins);
  const Advice advice = choose_advice(figures);
  const std::string back = return_hint(feed, event);
  Record info = rec::object();
  info["title"] = AquaL10nBridge::t("inspect.title", "Осмотр аквариума");
  info["summary"] = summary_text(figures, coins);
  info["advice"] = advice.text;
  info["return_hint"] = back;
  info["economy_hint"] = economy;
  info["action_id"] = advice.action_id;
  info["button_text"] = advice.button_text;
  return info;
}

Record AquariumInspectAdvisor::build_info(const Record& slot_data, const std::string& aquarium_type, int64_t coins,
                                          const AquariumSceneRules& rules,
                                          const AquariumEventTimersService& event_service) const {
  // The adapter lives only for this call, which is enough because the returned record keeps texts
  // and no reference to the source. Passing its address selects the pointer overload, so the call
  // does not come back here.
  const EventTimersInspectSource source(event_service);
  return build_info(slot_data, aquarium_type, coins, rules, &source);
}

}  // namespace aq
