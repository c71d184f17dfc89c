/*
 * Fixes how typed reads behave on loosely typed records, where a field may be missing, of the
 * wrong type or out of range. Each read names a fallback, and the tests choose one that differs
 * from a plausible converted value, so a silent conversion shows up. Further tests cover the
 * tagged forms of vectors and colours, deep copies, key order and text output.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/record.hpp"

namespace aq {
namespace {

// One stored value and the integer it should read as; the name identifies the failing row.
struct IntCase {
  const char* name;
  Record value;
  int64_t expected;
};

TEST(RecordAccessors, integer_reads_cut_toward_zero_saturate_and_fall_back) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // With -1 as fallback the rows separate three outcomes: reals are cut toward zero (-2.9 gives
  // -2), numbers beyond int64_t stop at its limits, and NaN or non-numbers give -1. Infinity
  // counts as too large, not as invalid.
  const IntCase cases[] = {
      {"whole", 7, 7},
      {"positive real", 2.9, 2},
      {"negative real", -2.9, -2},
      {"negative zero", -0.0, 0},
      {"huge real", 1e300, std::numeric_limits<int64_t>::max()},
      {"huge negative real", -1e300, std::numeric_limits<int64_t>::min()},
      {"infinity", inf, std::numeric_limits<int64_t>::max()},
      {"NaN", nan, -1},
      {"huge unsigned", std::numeric_limits<uint64_t>::max(), std::numeric_limits<int64_t>::max()},
      {"numeric text", "12", -1},
      {"bool", true, -1},
      {"null", nullptr, -1},
      {"list", Record::array({1}), -1},
  };
  for (const IntCase& c : cases) {
    Record r = {{"v", c.value}};
    EXPECT_EQ(rec::get_int(r, "v", -1), c.expected) << c.name;
  }
  EXPECT_EQ(rec::get_int(Record::object(), "v", -1), -1) << "missing";
  EXPECT_EQ(rec::get_int(Record::array(), "v", -1), -1) << "not an object";
}

TEST(RecordAccessors, real_bool_and_text_reads_fall_back_on_wrong_types) {
  Record r = {{"real", 1.5},   {"int", 3},    {"nan", std::nan("")}, {"text", "12"},
              {"empty", ""},   {"flag", true}, {"zero", 0},          {"null", nullptr}};
  EXPECT_DOUBLE_EQ(rec::get_real(r, "real", -1), 1.5);
  EXPECT_DOUBLE_EQ(rec::get_real(r, "int", -1), 3.0);
  EXPECT_DOUBLE_EQ(rec::get_real(r, "nan", -1), -1.0);
  EXPECT_DOUBLE_EQ(rec::get_real(r, "text", -1), -1.0);
  EXPECT_DOUBLE_EQ(rec::get_real(r, "flag", -1), -1.0);
  // The sign bit is tested because -0.0 == 0.0 holds, so a plain comparison would miss a lost
  // sign.
  EXPECT_TRUE(std::signbit(rec::get_real({{"v", -0.0}}, "v", 1.0)));

  EXPECT_TRUE(rec::get_bool(r, "flag", false));
  // A number does convert to bool, as 0 overrides the fallback of true, while text leaves the
  // fallback in place.
  EXPECT_FALSE(rec::get_bool(r, "zero", true));
  EXPECT_TRUE(rec::get_bool(r, "text", true));
  EXPECT_FALSE(rec::get_bool(r, "null", false));

  EXPECT_EQ(rec::get_string(r, "text", "x"), "12");
  EXPECT_EQ(rec::get_string(r, "empty", "x"), "");
  EXPECT_EQ(rec::get_string(r, "int", "x"), "x");
  EXPECT_EQ(rec::get_string(r, "missing", "x"), "x");
}

// Presence and blankness are separate questions: an empty string is present yet blank, a missing
// key is blank too, and zero is a real value, so not blank.
TEST(RecordAccessors, missing_key_and_empty_value_stay_distinguishable) {
  Record r = {{"empty", ""}, {"null", nullptr}, {"list", Record::array()}, {"zero", 0}};
  EXPECT_TRUE(rec::has(r, "empty"));
  EXPECT_TRUE(rec::has(r, "null"));
  EXPECT_FALSE(rec::has(r, "missing"));
  EXPECT_TRUE(rec::is_blank(r, "empty"));
  EXPECT_TRUE(rec::is_blank(r, "list"));
  EXPECT_TRUE(rec::is_blank(r, "missing"));
  EXPECT_FALSE(rec::is_blank(r, "zero"));
}

TEST(RecordAccessors, vectors_and_colours_round_trip_through_their_tagged_form) {
  Record r = Record::object();
  rec::set_vector2(r, "pos", {0.25, -3.5});
  rec::set_color(r, "tint", {0.1, 0.2, 0.3, 0.4});
  EXPECT_EQ(r["pos"]["__vector2"], true);
  EXPECT_EQ(r["tint"]["__color"], true);

  // Goes through text, so the tags must survive being written out and parsed again.
  Record back = Record::parse(r.dump());
  EXPECT_EQ(rec::get_vector2(back, "pos"), (Vector2{0.25, -3.5}));
  EXPECT_EQ(rec::get_color(back, "tint"), (Color{0.1, 0.2, 0.3, 0.4}));

  // One unreadable component rejects the whole vector: the valid y of 1 is dropped and (9, 9)
  // comes back.
  Record bad = {{"pos", {{"__vector2", true}, {"x", "a"}, {"y", 1}}}, {"tint", 5}};
  EXPECT_EQ(rec::get_vector2(bad, "pos", {9, 9}), (Vector2{9, 9}));
  EXPECT_EQ(rec::get_color(bad, "tint", {0, 0, 0, 1}), (Color{0, 0, 0, 1}));

  // On writing, a NaN component becomes 0.0 while its neighbour is kept.
  Record non_finite = Record::object();
  rec::set_vector2(non_finite, "pos", {std::nan(""), 1.0});
  EXPECT_NO_THROW((void)non_finite.dump());
  EXPECT_EQ(rec::get_vector2(non_finite, "pos"), (Vector2{0.0, 1.0}));
}

TEST(RecordAccessors, copies_are_deep_and_keep_unknown_keys_in_order) {
  Record original = Record::parse(R"({"z": 1, "a": {"inner": [1, 2]}, "m": "x"})");
  Record copy = rec::deep_copy(original);
  // Changes a nested list, since a shallow copy would share it and alter the original as well.
  copy["a"]["inner"].push_back(3);
  EXPECT_EQ(original["a"]["inner"].size(), 2u);
  std::vector<std::string> keys;
  for (auto it = copy.begin(); it != copy.end(); ++it) keys.push_back(it.key());
  // Insertion order is expected; sorted keys would give a, m, z.
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
  // Asking for a container of the wrong type yields an empty one, so callers can iterate without
  // checking first.
  EXPECT_EQ(rec::get_object(original, "m"), Record::object());
  EXPECT_EQ(rec::get_array(original, "a"), Record::array());
}

TEST(RecordAccessors, text_form_of_values) {
  EXPECT_EQ(rec::to_text("abc"), "abc");
  EXPECT_EQ(rec::to_text(12), "12");
  // A whole real is written without a decimal part, so its text matches that of the integer 2.
  EXPECT_EQ(rec::to_text(2.0), "2");
  EXPECT_EQ(rec::to_text(0.1), "0.1");
  EXPECT_EQ(rec::to_text(true), "true");
}

}  // namespace
}  // namespace aq
