/*
 * Checks the save text format from both sides: records built in code are encoded and compared as
 * text, and JSON spelled out in the tests is decoded and examined value by value. Text that must
 * decode goes through one helper that prints the codec's own error, while text that must be
 * refused is given to the codec directly and only its ok flag counts. The tests share no state, so
 * their order does not matter.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "state/save_codec.hpp"

namespace aq {
namespace {

Record decoded(const std::string& text) {
  DecodeResult result = SaveCodec::decode(text);
  // Not fatal, since a fatal assertion cannot stand in a function that returns a value; the test
  // goes on with whatever value the result holds.
  EXPECT_TRUE(result.ok) << result.error;
  return result.value;
}

TEST(SaveCodec, writes_members_in_key_order_with_tab_indentation) {
  Record record = Record::object();
  record["zeta"] = 1;
  record["alpha"] = Record::object();
  record["alpha"]["b"] = true;
  record["alpha"]["a"] = "x";
  // Capitals sort before small letters in byte order, so Beta is written first although it was
  // added last.
  record["Beta"] = Record::array({1.5});
  EXPECT_EQ(SaveCodec::encode(record),
            "{\n\t\"Beta\": [\n\t\t1.5\n\t],\n\t\"alpha\": {\n\t\t\"a\": \"x\",\n\t\t\"b\": true\n\t},\n\t\"zeta\": 1\n}");
}

TEST(SaveCodec, vectors_round_trip_in_tagged_form) {
  Record record = Record::object();
  rec::set_vector2(record, "position_norm", {0.25, 0.5});
  const std::string text = SaveCodec::encode(record);
  EXPECT_NE(text.find("\"__vector2\": true"), std::string::npos);
  const Record back = decoded(text);
  EXPECT_EQ(rec::get_vector2(back, "position_norm"), (Vector2{0.25, 0.5}));
}

TEST(SaveCodec, numbers_read_back_as_reals_and_keys_as_texts) {
  const Record back = decoded(R"({"fish_coins": 55, "slot_data": {"0": {}, "3": {}}})");
  ASSERT_TRUE(back["fish_coins"].is_number_float());
  EXPECT_EQ(back["fish_coins"].get<double>(), 55.0);
  EXPECT_TRUE(back["slot_data"].contains("3"));
}

TEST(SaveCodec, tagged_objects_fill_missing_components) {
  const Record back = decoded(R"({"v": {"__vector2": true, "x": 2},
                                   "c": {"__color": true, "r": 0.5},
                                   "both": {"__color": true, "__vector2": true, "x": 1, "y": 2, "r": 0},
                                   "not_tagged": {"__vector2": 1, "x": 3}})");
  // A missing y becomes 0, but missing colour channels become 1. An object with both tags is read
  // as a vector, and a tag of 1 instead of true is no tag at all.
  EXPECT_EQ(rec::get_vector2(back, "v"), (Vector2{2.0, 0.0}));
  EXPECT_EQ(rec::get_color(back, "c"), (Color{0.5, 1.0, 1.0, 1.0}));
  EXPECT_TRUE(back["both"].contains("__vector2"));
  EXPECT_FALSE(back["both"].contains("__color"));
  EXPECT_FALSE(back["not_tagged"].contains("y"));
}

TEST(SaveCodec, numbers_too_large_for_a_real_read_as_null) {
  // The largest double is about 1.797e308, so 1.8e308 is already over it, while 1e-999 only
  // underflows to 0 and stays a number. The quoted 1e999 must not be mistaken for one.
  const Record back = decoded(R"({"a": 1e999, "b": -123456789e400, "c": 1e-999, "d": 12.5e3, "s": "1e999",
                                  "top": 1.7976931348623157e308, "over": 1.8e308})");
  EXPECT_TRUE(back["a"].is_null());
  EXPECT_TRUE(back["b"].is_null());
  EXPECT_EQ(back["c"].get<double>(), 0.0);
  EXPECT_EQ(back["d"].get<double>(), 12500.0);
  EXPECT_EQ(back["s"], "1e999");
  EXPECT_EQ(back["top"].get<double>(), 1.7976931348623157e308);
  EXPECT_TRUE(back["over"].is_null());
}

TEST(SaveCodec, refuses_text_that_is_not_json_or_nests_too_deep) {
  for (const std::string text : {"", "{", "{\"a\": }", "NaN", "{\"a\": Infinity}", "\xff\xfe"}) {
    EXPECT_FALSE(SaveCodec::decode(text).ok) << text;
  }
  // The limit is inclusive: MAX_DEPTH nested arrays decode, one more is refused.
  const std::string deep = std::string(SaveCodec::MAX_DEPTH + 1, '[') + std::string(SaveCodec::MAX_DEPTH + 1, ']');
  EXPECT_FALSE(SaveCodec::decode(deep).ok);
  const std::string fits = std::string(SaveCodec::MAX_DEPTH, '[') + std::string(SaveCodec::MAX_DEPTH, ']');
  EXPECT_TRUE(SaveCodec::decode(fits).ok);
}

TEST(SaveCodec, never_writes_a_non_finite_number_or_broken_text) {
  Record record = Record::object();
  record["nan"] = std::numeric_limits<double>::quiet_NaN();
  record["inf"] = -std::numeric_limits<double>::infinity();
  // The literal is split so that the b is not read as another hex digit of the escape.
  record["bad_text"] = std::string("a\xff" "b");
  const std::string text = SaveCodec::encode(record);
  const Record back = decoded(text);
  EXPECT_EQ(back["nan"].get<double>(), 0.0);
  EXPECT_EQ(back["inf"].get<double>(), 0.0);
  EXPECT_TRUE(back["bad_text"].is_string());
}

}  // namespace
}  // namespace aq
