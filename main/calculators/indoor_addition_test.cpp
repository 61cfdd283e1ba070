// The addition ΔTai by the Czech and the Slovak table.
#include "main/calculators/indoor_addition.h"

#include <gtest/gtest.h>

namespace calculators {
namespace {

// Both lists are tried with -1: a missing heating type still gives a number, a missing building
// type gives nothing.
TEST(IndoorAddition, CzechAndSlovakTables) {
  struct Case {
    AdditionTable table;
    int building, heating;
    // Comparing optionals keeps "no value" apart from an addition of 0, which both tables also
    // contain.
    std::optional<float> expected;
  } cases[] = {
      {AdditionTable::Czech, 1, 1, 0.5f},          {AdditionTable::Czech, 1, 2, 1.5f},
      {AdditionTable::Czech, 2, 0, 0.6f},          {AdditionTable::Czech, 3, 0, 0.0f},
      {AdditionTable::Czech, 3, 2, 0.0f},          {AdditionTable::Czech, 0, -1, 3.0f},
      {AdditionTable::Czech, -1, 0, std::nullopt}, {AdditionTable::Slovak, 1, 0, -1.0f},
      {AdditionTable::Slovak, 0, 5, 0.0f},         {AdditionTable::Slovak, 1, 1, 0.0f},
      {AdditionTable::Slovak, 1, -1, 2.0f},        {AdditionTable::Slovak, -1, 1, std::nullopt},
  };
  // A failed case does not stop the loop, and the printed table, building and heating identify it.
  for (const Case& c : cases)
    EXPECT_EQ(IndoorTemperatureAddition(c.table, c.building, c.heating), c.expected)
        << static_cast<int>(c.table) << " " << c.building << " " << c.heating;
}

}  // namespace
}  // namespace calculators
