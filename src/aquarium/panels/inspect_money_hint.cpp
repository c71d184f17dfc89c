/*
 * Works out the money hint in separate steps without stored state: collect_goals lists what the
 * player could save for, choose_goal picks one of them, and build_text compares it with the coins
 * and the sale prices. Sums and differences of money saturate, so extreme amounts stay at the
 * limit instead of wrapping round.
 */
#include "aquarium/panels/inspect_money_hint.hpp"

#include <algorithm>
#include <functional>

#include "base/saturating.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

// Entries whose price is missing, not an integer or not above 0 are skipped without notice, so
// 12.5 or the text "50" gives no goal. A missing title gets the default word.
void add_custom_goals(const Record& slot_data, std::vector<MoneyGoal>& goals) {
  const Record* list = rec::find(slot_data, "inspect_goals");
  if (list == nullptr || !list->is_array()) return;
  for (const Record& entry : *list) {
    const Record* price = rec::find(entry, "price");
    if (price == nullptr || !price->is_number_integer()) continue;
    const int64_t value = rec::as_int(*price).value_or(0);
    if (value <= 0) continue;
    goals.push_back({rec::get_string(entry, "title", AquaL10nBridge::t("inspect.goal.default", "цель")), value});
  }
}

// Finds the cheapest type that costs more than the current one. With a current price of 100 and a
// catalog of 300, 100 and 250, it takes 300, passes over 100 and ends with 250. An unknown type
// counts as price 0, equal prices keep the earlier entry, and the dearest aquarium yields no goal.
void add_next_aquarium_goal(const std::string& aquarium_type, std::vector<MoneyGoal>& goals) {
  const int64_t current = AquariumCatalog::has(aquarium_type) ? AquariumCatalog::get_price(aquarium_type) : 0;
  std::optional<MoneyGoal> next;
  for (const Record& type : AquariumCatalog::get_all()) {
    const int64_t price = rec::get_int(type, "price");
    if (price <= current || (next && price >= next->price)) continue;
    std::string title = rec::get_string(type, "title");
    if (title.empty()) title = AquaL10nBridge::t("inspect.goal.new_aquarium", "новый аквариум");
    next = MoneyGoal{title, price};
  }
  if (next) goals.push_back(*next);
}

}  // namespace

std::vector<MoneyGoal> InspectMoneyHint::collect_goals(const Record& slot_data, const std::string& aquarium_type,
                                                       int64_t feed_stock) {
  std::vector<MoneyGoal> goals;
  add_custom_goals(slot_data, goals);
  add_next_aquarium_goal(aquarium_type, goals);
  // A stock of 4 adds the feed goal, a stock of 5 does not.
  if (feed_stock < FEED_STOCK_GOAL_BELOW) {
    goals.push_back({AquaL10nBridge::t("inspect.goal.feed_stock", "запас корма"), FEED_PACK_PRICE});
  }
  return goals;
}

// For goals of 200, 12 and 80 with 60 coins the order becomes 12, 80, 200 and the result is 80;
// with 300 coins it is 12. A price equal to the coins counts as covered, as in build_text. The
// stable sort keeps the source order among equal prices, so a custom goal beats the next aquarium.
std::optional<MoneyGoal> InspectMoneyHint::choose_goal(std::vector<MoneyGoal> goals, int64_t coins) {
  if (goals.empty()) return std::nullopt;
  std::stable_sort(goals.begin(), goals.end(), [](const MoneyGoal& a, const MoneyGoal& b) { return a.price < b.price; });
  for (const MoneyGoal& goal : goals) {
    if (goal.price > coins) return goal;
  }
  return goals.front();
}

// For a need of 100 and prices 30, 80 and 40 the running total is 80, then 120, so the answer is
// 2. An empty list gives 0.
int64_t InspectMoneyHint::count_sales_for(std::vector<int64_t> prices, int64_t need) {
  std::sort(prices.begin(), prices.end(), std::greater<>());
  int64_t total = 0;
  int64_t count = 0;
  for (int64_t price : prices) {
    total = sat_add(total, price);
    ++count;
    if (total >= need) return count;
  }
  return 0;
}

std::string InspectMoneyHint::build_text(const std::optional<MoneyGoal>& goal, int64_t coins,
                                         const std::vector<int64_t>& sale_prices) {
  if (!goal) {
    return AquaL10nBridge::t("inspect.money.no_goal",
                             "Денежной цели пока нет. Можно копить без драматургии: продавать взрослых рыб в хорошей "
                             "воде и не превращать банку в рыбный автобус.");
  }
  // Has to come before the coin check, since a price of 0 would otherwise count as already paid
  // for.
  if (goal->price <= 0) {
    return AquaL10nBridge::t("inspect.money.broken_goal", "Цель есть, но цены нет. Бухгалтер подозрительно молчит.");
  }
  if (coins >= goal->price) {
    return AquaL10nBridge::tf("inspect.money.enough", {{"goal", goal->title}, {"price", goal->price}, {"coins", coins}},
                              "На “{goal}” уже хватает: нужно {price}, у тебя {coins}. Деньги лежат и ждут, когда ты "
                              "перестанешь просто на них смотреть.");
  }
  // Above 0 from here on, because the coins are below the price.
  const int64_t need = sat_sub(goal->price, coins);
  if (sale_prices.empty()) {
    return AquaL10nBridge::tf("inspect.money.no_sellables", {{"goal", goal->title}, {"need", need}},
                              "До “{goal}” не хватает {need}. Продавать пока почти нечего: сначала вырасти нормальных "
                              "рыб, а потом уже строй финансовую империю из банки.");
  }
  int64_t total = 0;
  for (int64_t price : sale_prices) total = sat_add(total, price);
  // Testing the whole sum first ensures that count_sales_for below reaches the need and does not
  // return 0. A sum equal to the need is enough.
  if (total < need) {
    return AquaL10nBridge::tf("inspect.money.not_enough_sales", {{"goal", goal->title}, {"need", need}, {"total", total}},
                              "До “{goal}” не хватает {need}. Если продать всех подходящих рыб сейчас, выйдет около "
                              "{total} — маловато. Лучше подрастить молодёжь и держать воду приличной.");
  }
  return AquaL10nBridge::tf("inspect.money.sell_count",
                            {{"goal", goal->title}, {"need", need}, {"count", count_sales_for(sale_prices, need)}},
                            "До “{goal}” не хватает {need}. По текущим ценам это примерно {count} рыб(ы) на продажу. "
                            "Лучше продавать сытых и в чистой воде: грязь любит съедать прибыль.");
}

}  // namespace aq
