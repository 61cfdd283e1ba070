#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/frame/fixed_cell.h"
#include "calc/frame/hourly_file_access.h"
#include "calc/frame/protocol_texts.h"

namespace calc {
namespace {

// A number written as a decimal must give the bytes FixedText gives and read back as that text reads:
// the edges of the quick rounding, signed zeros, values beyond the decimal form (exponent notation, too
// many digits, four decimals, not finite) and a sweep over the range the results hold.
TEST(FixedCell, WritesTheTextFixedTextGives) {
  const float special[] = {0.0f, -0.0f, 0.5f, 0.0005f, 0.0015f, -0.0004f, 99.9995f, 16777.216f, 16777.217f,
                           268435.45f, 268435.47f, 999999.94f, 9999999.0f, 1e7f, 3e38f,
                           std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  int differences = 0;
  auto check = [&](float v, int decimals, char separator) {
    platform::csv::CsvTable table;
    SetFixedCell(table, 0, 1, v, decimals, separator);
    const std::string expected = FixedText(v, decimals, separator);
    platform::csv::CsvTable loaded;
    loaded.load_text(";" + expected + "\r\n");
    const bool same_text = table.cell(0, 1) == expected && table.save_text() == ";" + expected + "\r\n";
    bool same_value = true;
    try {
      same_value = std::bit_cast<std::uint32_t>(CellNumber(table, 0, 1)) ==
                   std::bit_cast<std::uint32_t>(CellNumber(loaded, 0, 1));
    } catch (const std::exception&) {  // "inf", "nan": no number either way
    }
    if ((!same_text || !same_value) && ++differences < 10)
      ADD_FAILURE() << v << " with " << decimals << " decimals: " << table.cell(0, 1) << " against " << expected;
  };
  for (const float x : special)
    for (int decimals = 0; decimals <= 4; ++decimals)
      for (const float v : {x, -x}) check(v, decimals, ',');
  for (std::uint32_t bits = std::bit_cast<std::uint32_t>(1e-6f); bits < std::bit_cast<std::uint32_t>(2e7f);
       bits += 40009) {
    const float x = std::bit_cast<float>(bits);
    for (int decimals : {2, 3})
      for (const float v : {x, -x}) check(v, decimals, '.');
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace calc
