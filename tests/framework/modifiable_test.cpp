/*
 * Checks that a Modifiable combines its base with named modifiers and keeps up when either
 * changes.
 */
#include "framework/modifiable.h"

#include <gtest/gtest.h>

namespace {

using Tarnwell::Modifiable;
namespace Aggregate = Tarnwell::Aggregate;

TEST(Modifiable, FollowsItsBaseAndItsModifiers) {
  Modifiable<double> value(100, Aggregate::ProductOfOnePlus);
  value.SetModifier("first", 0.2);
  value.SetModifier("second", 0.3);
  // 100 × 1.2 × 1.3 = 156. With a base of 200 it is 312, as removing an absent name changes
  // nothing.
  EXPECT_DOUBLE_EQ(value, 156);

  value.SetOriginalValue(200);
  value.RemoveModifier("absent");
  EXPECT_DOUBLE_EQ(value, 312);

  value.RemoveModifier("first");
  EXPECT_DOUBLE_EQ(value, 260);
  value.ClearModifiers();
  EXPECT_EQ(value.ModifiedValue(), 200);
}

TEST(Modifiable, AContextSetAgainKeepsItsPlaceInTheDump) {
  Modifiable<int> value(1, Aggregate::Product);
  value.SetModifier("SpeedBoost", 5);
  value.SetModifier("total", 2);
  value.SetModifier("SpeedBoost", 3);
  // The last entry is the result, 3 × 2 = 6, and appears even beside a modifier called total.
  EXPECT_EQ(value.ToString(), R"({"SpeedBoost":"3","total":"2","total":"6"})");
}

}  // namespace
