/*
 * Checks how an OperationResult, built by chaining flags and values onto a success or a refusal,
 * is turned into the record its readers get.
 */
#include <gtest/gtest.h>

#include "state/operation_result.hpp"

namespace aq {
namespace {

TEST(OperationResult, a_refusal_names_its_reason_and_values_only) {
  const Record r = OperationResult::refusal("Недостаточно рыбкоинов.")
                       .with(OperationFlag::NotEnoughCoins)
                       .with_value("price", 30)
                       .to_record();
  // Flags that were not set are left out of the record and not written as false.
  EXPECT_EQ(r.dump(), R"({"changed":false,"message":"Недостаточно рыбкоинов.","not_enough_coins":true,"price":30})");
}

TEST(OperationResult, a_success_lists_its_kinds_in_a_fixed_order) {
  const OperationResult r =
      OperationResult::success("ok").with(OperationFlag::Replaced).with(OperationFlag::Purchased);
  EXPECT_TRUE(r.changed());
  EXPECT_TRUE(r.has(OperationFlag::Replaced));
  EXPECT_FALSE(r.has(OperationFlag::Locked));
  // Replaced was added first but is listed second: the order of the calls does not show.
  EXPECT_EQ(r.to_record().dump(), R"({"changed":true,"message":"ok","purchased":true,"replaced":true})");
}

}  // namespace
}  // namespace aq
