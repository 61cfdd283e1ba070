#include "common/records/record.h"

#include <gtest/gtest.h>

namespace common::records {
namespace {

struct SmallLayout {
  static constexpr std::string_view kName = "Small";
  static constexpr std::string_view kFileSuffix = "X";
  static constexpr std::size_t kLength = 16;
  static constexpr Field kFields[] = {u8("Kod", 0, 2), i16("Pocet", 2), f32("U", 4), text("Nazev", 8, 6),
                                      bytes("Rezerva", 14, 2)};
};
using Small = Record<SmallLayout>;

TEST(Record, FieldsSitAtTheirOffsetsLittleEndian) {
  Small r;
  r.set_u8("Kod", 200, 1);
  r.set_i16("Pocet", -2);
  r.set_f32("U", 1.0f);
  r.set_text("Nazev", "ab");
  const auto b = r.bytes();
  EXPECT_EQ(static_cast<unsigned char>(b[1]), 200);
  EXPECT_EQ(static_cast<unsigned char>(b[2]), 0xFE);
  EXPECT_EQ(static_cast<unsigned char>(b[3]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(b[7]), 0x3F);  // 1.0f = 0x3F800000
  EXPECT_EQ(std::string(b.data() + 8, 6), "ab    ");
  EXPECT_EQ(r.u8("Kod", 1), 200);
  EXPECT_EQ(r.u8("Kod", 0), 0);
  EXPECT_THROW(r.u8("Kod", 2), std::out_of_range);
}

TEST(Record, StrictTextReportsBytesOutsideTheCodePage) {
  std::array<char, 16> raw{};
  raw[8] = 'a';
  raw[9] = '\x98';  // undefined in code page 1250
  const Small r = Small::from_bytes(raw);
  EXPECT_EQ(r.text("Nazev"), "a?");
  EXPECT_FALSE(r.text_strict("Nazev"));
  EXPECT_THROW(Small::from_bytes(std::span<const char>(raw.data(), 15)), std::invalid_argument);
}

}  // namespace
}  // namespace common::records
