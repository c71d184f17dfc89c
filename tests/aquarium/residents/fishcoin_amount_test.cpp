/*
 * Checks the short form of coin amounts, both through the free function and through the popup's
 * own entry point, which must agree.
 */
#include <gtest/gtest.h>

#include "aquarium/residents/fishcoin_amount.hpp"
#include "aquarium/residents/residents_popup.hpp"

namespace aq {
namespace {

TEST(FishcoinAmount, writes_thousands_and_millions_with_at_most_one_decimal) {
  struct Case {
    int64_t value;
    const char* text;
  };
  // From 10000 on, one decimal appears only if a remainder is left: 10000 gives 10K, 10001 gives
  // 10.0K. From 100000 the thousands are cut, not rounded, so 100999 stays 100K. Negative amounts
  // read 0.
  const Case cases[] = {
      {0, "0"},           {-5, "0"},          {9999, "9999"},        {10000, "10K"},         {10001, "10.0K"},
      {10050, "10.1K"},   {10250, "10.2K"},   {10350, "10.3K"},      {10750, "10.8K"},       {12345, "12.3K"},
      {15000, "15K"},     {99949, "99.9K"},   {99999, "100.0K"},     {100000, "100K"},       {100999, "100K"},
      {123456, "123K"},   {999999, "999K"},   {1000000, "1M"},       {1000009, "1M"},        {1000011, "1.0M"},
      {1234567, "1.2M"},  {99999999, "100M"}, {123456789, "123M"},   {2500000000LL, "2500M"},
      {INT64_MAX, "9223372036854M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(format_fishcoin_amount(c.value), c.text);
    EXPECT_EQ(ResidentsPopup::_format_fishcoin_amount(c.value), c.text);
  }
}

}  // namespace
}  // namespace aq
