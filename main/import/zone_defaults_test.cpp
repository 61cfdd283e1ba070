// The record a converted zone starts from, byte by byte against the file form of a new zone: every
// field outside the blocks the converter fills itself gets its constant, and those blocks keep what the
// buffer held.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "main/import/zone_defaults.h"

namespace import_previous {
namespace {

using common::records::ZoneRecord;

// The expected file image, written by raw byte offset instead of field name. A field that moves in
// the layout therefore shows up as a mismatch instead of moving along on both sides.
struct Expected {
  std::vector<char> bytes;
  void Singles(std::size_t offset, std::size_t count, float v) {
    // Copied bytewise because the offsets are not aligned for a float; 303, for instance, is not a
    // multiple of 4.
    for (std::size_t i = 0; i < count; ++i) std::memcpy(bytes.data() + offset + 4 * i, &v, 4);
  }
  void Bytes(std::size_t offset, std::size_t count, char v) { std::memset(bytes.data() + offset, v, count); }
  // Pads each slot with spaces and then lays the text over it without a terminator: "2022" in a
  // width of 10 gives four digits and six spaces. The text must not be longer than the width, or
  // it would run into the next slot.
  void Text(std::size_t offset, std::size_t width, std::size_t count, const std::string& s = "") {
    for (std::size_t k = 0; k < count; ++k) {
      std::memset(bytes.data() + offset + width * k, ' ', width);
      std::memcpy(bytes.data() + offset + width * k, s.data(), s.size());
    }
  }
};

TEST(ZoneDefaults, EveryByteOfANewZoneAndTheKeptBlocksUntouched) {
  // A second copy of the block list in zone_defaults.cpp; a changed block must be changed in both.
  // The last block ends at 27874 here and at kLength - 1 there, which agree for a record of 27,875
  // bytes.
  const std::pair<std::size_t, std::size_t> kept[] = {
      {274, 277},   {298, 301},     {1377, 1378},   {1383, 1386},   {7157, 7166},   {7770, 7772}, {9306, 9308},
      {9818, 9819}, {15158, 15167}, {21521, 21530}, {22048, 22049}, {22201, 22280}, {22550, 27874}};
  ZoneRecord r;
  // The pattern runs from 0x40 to 0x7C, so it never equals a zero, a space or one of the small
  // byte constants. A byte that was wrongly left alone, or wrongly cleared, cannot pass by chance.
  for (std::size_t i = 0; i < ZoneRecord::kLength; ++i) r.mutable_bytes()[i] = static_cast<char>(0x40 + i % 61);
  // Taken before the call under test, so the kept blocks carry the pattern into the expectation.
  Expected e{std::vector<char>(r.bytes().begin(), r.bytes().end())};
  auto is_kept = [&](std::size_t i) {
    for (const auto& [first, last] : kept)
      if (i >= first && i <= last) return true;
    return false;
  };
  // Zeros first, then blank texts, then the constants: each step overwrites part of the one
  // before.
  for (std::size_t i = 0; i < ZoneRecord::kLength; ++i)
    if (!is_kept(i)) e.bytes[i] = 0;
  // Widths span whole runs of text, since blank elements need not be told apart. {10, 100} ends at
  // 109, right before the byte set at 110.
  const std::pair<std::size_t, std::size_t> texts[] = {
      {10, 100},   {111, 150},   {683, 50},    {1393, 150},   {1773, 75},    {1892, 50},    {1950, 675},
      {2904, 450}, {3602, 3375}, {7167, 50},   {7217, 225},   {7926, 150},   {8084, 50},    {8194, 225},
      {8627, 150}, {8802, 50},   {8912, 225},  {9336, 150},   {9511, 150},   {9895, 675},   {10885, 450},
      {11603, 3375}, {15169, 150}, {15561, 75}, {15680, 50},  {15738, 675},  {16539, 675},  {17304, 450},
      {17966, 3375}, {22297, 150}, {22475, 75}};
  for (const auto& [offset, width] : texts) e.Text(offset, width, 1);
  e.Text(0, 10, 1, "2022");
  // Five slots of 30 bytes, so "-1" stands at 21675, 21705 and so on up to 21795, each followed by
  // 28 spaces.
  e.Text(21675, 30, 5, "-1");
  e.Text(22051, 30, 5, "-1");
  e.Bytes(110, 1, 1);
  e.Singles(262, 1, 20.0f);
  e.Singles(282, 1, 80.0f);
  e.Bytes(302, 1, 1);
  // A count of 1 also checks what follows: bytes 307 to 355 are still expected to be zero.
  e.Singles(303, 1, 20.0f);
  e.Singles(356, 1, 22.0f);
  e.Singles(841, 4, 1.0f);
  e.Singles(857, 1, 1.25f);
  e.Singles(861, 1, 10.0f);
  e.Singles(865, 1, 100.0f);
  e.Singles(874, 1, 0.7f);
  e.Bytes(1090, 1, 1);
  e.Singles(1200, 1, 10.0f);
  e.Singles(1204, 1, 55.0f);
  e.Bytes(1361, 1, 5);
  e.Bytes(1366, 1, 1);
  e.Singles(1367, 1, 0.05f);
  e.Bytes(1372, 1, 1);
  e.Singles(1373, 1, 165.0f);
  e.Singles(1379, 1, 1.5f);
  e.Bytes(1391, 1, 1);
  for (std::size_t shares : {1544, 9662, 15320})  // system 1 in each of the 13 periods: element (0, k)
    for (std::size_t k = 0; k < 13; ++k) e.Singles(shares + 4 * 3 * k, 1, 100.0f);
  e.Singles(1700, 3, 90.0f);
  e.Singles(1712, 3, 88.0f);
  e.Bytes(1760, 3, 3);
  e.Singles(1765, 1, 40.0f);
  e.Singles(1769, 1, 100.0f);
  e.Bytes(1854, 1, 1);
  e.Singles(1887, 1, 0.7f);
  e.Bytes(1891, 1, 5);
  e.Singles(3435, 9, 100.0f);
  e.Bytes(7788, 3, 1);
  e.Singles(7791, 3, 0.7f);
  e.Bytes(7899, 3, 5);
  // Thirteen singles fill 8134 to 8185, ending right where the next value starts.
  e.Singles(8134, 13, 40.0f);
  e.Singles(8186, 1, 90.0f);
  e.Bytes(8600, 3, 5);
  e.Singles(8852, 13, 70.0f);
  e.Singles(8904, 1, 90.0f);
  e.Bytes(9309, 3, 5);
  e.Bytes(9880, 3, 3);
  e.Singles(11416, 9, 100.0f);
  e.Singles(11583, 5, 7.0f);
  e.Singles(15476, 3, 95.0f);
  e.Singles(15488, 3, 100.0f);
  e.Bytes(15536, 3, 3);
  e.Singles(15553, 1, 18.0f);
  e.Singles(15557, 1, 100.0f);
  e.Bytes(15642, 1, 1);
  e.Singles(15675, 1, 0.7f);
  e.Bytes(15679, 1, 5);
  e.Bytes(17295, 9, 5);
  e.Singles(17835, 9, 100.0f);
  e.Singles(21634, 5, 45.0f);
  e.Singles(21654, 5, 1.0f);
  e.Bytes(21674, 1, 1);
  e.Singles(21938, 5, 45.0f);
  e.Singles(21958, 5, 1.0f);
  // Written as a plain 3, so renumbering the pump type enumerator would fail here.
  e.Bytes(21982, 1, 3);
  e.Bytes(21999, 1, 1);
  e.Singles(22000, 12, 100.0f);
  e.Singles(22455, 1, 80.0f);
  e.Singles(22459, 3, 10.0f);
  e.Bytes(22473, 1, 1);  // Integer 1, little-endian

  SetDefaultZoneRecord(r);
  // The test stops at the first differing byte and names its offset. Going through unsigned char
  // prints the values as 0 to 255 rather than as characters or negative numbers.
  for (std::size_t i = 0; i < ZoneRecord::kLength; ++i)
    ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(r.bytes()[i])),
              static_cast<int>(static_cast<unsigned char>(e.bytes[i])))
        << "byte " << i;
}

}  // namespace
}  // namespace import_previous
