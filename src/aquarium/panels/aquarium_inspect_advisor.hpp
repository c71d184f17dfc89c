#pragma once
// Turns one aquarium into the inspection report: its figures, the one main advice with the
// action that carries it out, when to come back (feeding forecast and nearest timer) and the
// next money goal, all as finished text in the player's language. Stateless: every call reads
// its arguments and the clock and changes nothing.

#include <cstdint>
#include <string>

#include "aquarium/panels/inspect_event_source.hpp"
#include "aquarium/panels/local_clock_text.hpp"
#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class AquariumEventTimersService;
class AquariumSceneRules;

class AquariumInspectAdvisor {
public:
  static constexpr double FEED_SOON_HUNGER_LIMIT = 65.0;
  static constexpr double FEED_NOW_HUNGER_LIMIT = 45.0;
  static constexpr double HUNGER_FULL_TO_EMPTY_HOURS = 24.0;
  static constexpr int64_t FEED_PACK_PRICE = 12;
  static constexpr int SAFE_NIGHT_START_HOUR = 23;
  static constexpr int SAFE_NIGHT_END_HOUR = 8;
  static constexpr double DIRTY_WATER_BELOW = 45.0;
  static constexpr double GOOD_BREED_VALUE = 65.0;
  static constexpr double FULL_SATIETY = 100.0;
  static constexpr int64_t MIN_FEED_FORECAST_SECONDS = 60;

  // The figures the advice is chosen from.
  struct Figures {
    int64_t fish = 0;
    int64_t dead = 0;
    int64_t comfort_limit = 0;
    int64_t birth_limit = 0;
    double hunger = 0.0;
    double water = 0.0;
    double breed = 0.0;
    int64_t feed = 0;
    bool pregnancy = false;
    bool ready_pair = false;
    bool birth_blocked = false;
    bool overcrowded = false;
  };

  struct Forecast {
    bool has_time = false;
    int64_t time_unix = 0;
    std::string text;
  };

  struct Advice {
    std::string text;
    std::string action_id;
    std::string button_text;
  };

  explicit AquariumInspectAdvisor(RuleContext ctx, LocalClockText clock_text = LocalClockText());

  // InspectInfo: title, summary, advice, return_hint, economy_hint, action_id, button_text.
  // `slot_data` carries the global feed stock in `feed_stock`; a missing event source means no timers.
  Record build_info(const Record& slot_data, const std::string& aquarium_type, int64_t coins,
                    const AquariumSceneRules& rules, const InspectEventSource* event_service) const;
  // The same over the screen's timer service.
  Record build_info(const Record& slot_data, const std::string& aquarium_type, int64_t coins,
                    const AquariumSceneRules& rules, const AquariumEventTimersService& event_service) const;

  Figures read_figures(const Record& slot_data, const std::string& aquarium_type,
                       const AquariumSceneRules& rules) const;
  static Advice choose_advice(const Figures& figures);
  Forecast feed_forecast(const Figures& figures) const;
  Forecast event_forecast(const Record& slot_data, const std::string& aquarium_type,
                          const InspectEventSource* event_service) const;
  std::string return_hint(const Forecast& feed, const Forecast& event) const;
  static std::string summary_text(const Figures& figures, int64_t coins);

private:
  std::string money_hint(const Record& slot_data, const std::string& aquarium_type, const Figures& figures,
                         int64_t coins) const;

  RuleContext ctx_;
  LocalClockText clock_text_;
};

}  // namespace aq
