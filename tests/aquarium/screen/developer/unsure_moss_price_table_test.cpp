/*
 * Checks the text of the moss price table: how hours are written, the order of its lines and one
 * price relation. Clock and random seed are fixed, so the table does not depend on the time of the
 * run.
 */
#include <gtest/gtest.h>

#include "aquarium/screen/developer/unsure_moss_price_table.hpp"
#include "base/clock.hpp"
#include "base/random_source.hpp"

namespace aq {
namespace {

TEST(UnsureMossPriceTable, hours_are_whole_when_close_to_one_and_else_carry_one_decimal) {
  EXPECT_EQ(format_price_table_hours(6.0), "6h");
  // 5.995 is only 0.005 away from 6, so it prints as a whole number, while 2.34 is rounded to 2.3.
  EXPECT_EQ(format_price_table_hours(5.995), "6h");
  EXPECT_EQ(format_price_table_hours(6.5), "6.5h");
  EXPECT_EQ(format_price_table_hours(2.34), "2.3h");
}

TEST(UnsureMossPriceTable, lists_the_buy_price_spans_and_nine_sale_rows_where_clear_water_pays_most) {
  FakeClock clock{1798675200};
  SeededRandom random{3};
  const std::vector<std::string> lines =
      unsure_moss_price_table(Record{{"hunger_value", 100.0}, {"ground_id", "sand"}}, RuleContext{clock, random});
  // Two heading lines and nine sale rows make 11. Rows go through the stages within one water
  // level, so index 4 is stage 3 at water 100.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0].rfind("unsure_moss buy=", 0), 0u);
  EXPECT_EQ(lines[1].rfind("growth ", 0), 0u);
  EXPECT_NE(lines[1].find("jar3l+lamp_basic"), std::string::npos);
  EXPECT_EQ(lines[2].rfind("water=100 stage=1 alone=", 0), 0u);
  EXPECT_EQ(lines[10].rfind("water=30 stage=3 alone=", 0), 0u);
  auto alone_price = [](const std::string& line) {
    // Skips the six characters of "alone="; stoll then stops at the first character that is not a
    // digit.
    return std::stoll(line.substr(line.find("alone=") + 6));
  };
  EXPECT_GT(alone_price(lines[4]), alone_price(lines[10]));  // stage 3: clear water above muddy
}

}  // namespace
}  // namespace aq
