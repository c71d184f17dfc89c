/*
 * Feeds the readers of single save values with good, odd and wrong input and compares the plain
 * C++ values they return. Whole numbers and place ids come back as optionals, so unusable input
 * gives no value, while the map and list readers drop or default bad entries and still return a
 * result.
 */
#include <gtest/gtest.h>

#include "state/save_readers.hpp"

namespace aq {
namespace {

struct IntCase {
  const char* json;
  std::optional<int64_t> expected;
};

// Numbers come back from the file as reals; integers cut their fraction toward zero.
TEST(SaveReaders, integers_cut_the_fraction_toward_zero_and_refuse_what_is_no_number) {
  const IntCase cases[] = {
      {"55.0", 55},   {"2.9", 2},        {"-2.9", -2},      {"-0.5", 0},         {"0", 0},
      {"9007199254740992", 9007199254740992}, {"1e300", std::nullopt}, {"-1e300", std::nullopt},
      {"\"5\"", std::nullopt}, {"true", std::nullopt}, {"null", std::nullopt}, {"[1]", std::nullopt},
  };
  for (const IntCase& c : cases) {
    Record value = Record::parse(c.json);
    // Parsing yields an integer for "0", but the save codec delivers reals, so the value is
    // converted to match.
    if (value.is_number()) value = value.get<double>();
    EXPECT_EQ(SaveReaders::to_int(value), c.expected) << c.json;
  }
}

struct PlaceCase {
  const char* key;
  std::optional<int64_t> expected;
};

TEST(SaveReaders, place_ids_are_read_from_their_text) {
  // -1 and 4 are read although no such place exists; the range is applied by the map readers.
  const PlaceCase cases[] = {
      {"0", 0}, {"3", 3}, {"2.0", 2}, {"-1", -1}, {"4", 4}, {"", std::nullopt}, {"two", std::nullopt},
      {"1x", std::nullopt}, {"1e999", std::nullopt},
  };
  for (const PlaceCase& c : cases) EXPECT_EQ(SaveReaders::place_id(c.key), c.expected) << c.key;
}

TEST(SaveReaders, place_maps_hold_the_four_places_whatever_the_keys) {
  // "1" and "1.0" both name place 1. The keys -1, 4 and x are dropped, and "yes" is no boolean, so
  // place 3 is false just like the absent places.
  const Record saved = Record::parse(R"({"1": true, "1.0": 1, "-1": true, "4": true, "x": true, "3": "yes"})");
  const std::map<int, bool> states = SaveReaders::read_int_key_bool_dict(saved);
  EXPECT_EQ(states, (std::map<int, bool>{{0, false}, {1, true}, {2, false}, {3, false}}));
  const std::map<int, std::string> types =
      SaveReaders::read_int_key_string_dict(Record::parse(R"({"0": "cup", "2": 5.0, "3": null, "9": "jar3l"})"));
  EXPECT_EQ(types, (std::map<int, std::string>{{0, "cup"}, {1, ""}, {2, "5"}, {3, ""}}));
}

TEST(SaveReaders, text_lists_drop_empty_and_repeated_entries_and_ids_are_trimmed) {
  // " a " differs from "a" until it is trimmed, and then it goes as a repeat.
  const Record list = Record::parse(R"(["a", "", " a ", "b", "a", null, 2.0])");
  EXPECT_EQ(SaveReaders::read_string_array(list), (std::vector<std::string>{"a", " a ", "b", "2"}));
  EXPECT_EQ(SaveReaders::normalize_string_id_array(list), (std::vector<std::string>{"a", "b", "2"}));
  EXPECT_TRUE(SaveReaders::read_string_array(Record::parse(R"({"a": 1})")).empty());
}

}  // namespace
}  // namespace aq
