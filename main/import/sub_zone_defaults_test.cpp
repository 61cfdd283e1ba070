// The record a converted sub-zone starts from, byte by byte against the file form of a new sub-zone:
// the general data, every schedule block (day selections and public holidays on, grids 0), the
// natural-ventilation block one byte longer, and zero bytes after the written part.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "main/import/sub_zone_defaults.h"

namespace import_previous {
namespace {

using common::records::SubZoneRecord;

struct Expected {
  std::vector<char> bytes = std::vector<char>(SubZoneRecord::kLength, 0);
  void Singles(std::size_t offset, std::size_t count, float v) {
    for (std::size_t i = 0; i < count; ++i) std::memcpy(bytes.data() + offset + 4 * i, &v, 4);
  }
  void Bytes(std::size_t offset, std::size_t count, char v) { std::memset(bytes.data() + offset, v, count); }
  void Text(std::size_t offset, std::size_t width, const std::string& s = "") {
    std::memset(bytes.data() + offset, ' ', width);
    std::memcpy(bytes.data() + offset, s.data(), s.size());
  }
  // The two atypical day selections (7 Bytes each) and the public-holidays Byte of a schedule block
  // whose virtual start is `block`; `shift` is 1 for the block with the extra Byte at 53.
  void Selections(std::size_t block, std::size_t shift = 0) {
    Bytes(block + 490 + shift, 7, 1);
    Bytes(block + 646 + shift, 7, 1);
    Bytes(block + 653 + shift, 1, 1);
  }
  void Block(std::size_t start, float value, std::size_t shift = 0) {
    Singles(start, 13, value);
    Selections(start, shift);
  }
};

TEST(SubZoneDefaults, EveryByteOfANewSubZone) {
  Expected e;
  e.Text(0, 10, "2022");
  e.Text(10, 150);
  e.Text(160, 150);
  e.Bytes(315, 1, 3);
  e.Text(316, 150);
  e.Singles(470, 1, 80.0f);
  e.Singles(495, 1, 1.0f);
  e.Singles(499, 1, 20.0f);
  e.Bytes(503, 1, 1);
  e.Singles(504, 1, 1.0f);
  e.Bytes(508, 1, 1);
  e.Singles(518, 1, 1.0f);
  const float lighting[] = {1.0f, 1.0f, 1.25f, 1.0f, 0.7f, 10.0f};
  for (std::size_t k = 0; k < 6; ++k) e.Singles(527 + 4 * k, 1, lighting[k]);
  e.Bytes(551, 1, 1);
  e.Bytes(553, 1, 4);
  e.Bytes(572, 1, 1);
  e.Singles(582, 1, 1.0f);
  e.Bytes(586, 1, 7);
  e.Bytes(591, 1, 1);

  e.Block(592, 20.0f);
  e.Block(1249, 26.0f);
  e.Bytes(1906, 1, 1);
  e.Block(1919, 0.5f, 1);
  e.Singles(2586, 1, 0.5f);
  e.Singles(2598, 1, 0.1f);
  // Mechanical ventilation: 3 x 13 and 3 x 24 Singles, then the atypical periods from relative 341.
  e.Bytes(3196, 7, 1);
  e.Bytes(3352, 7, 1);
  e.Bytes(3839, 1, 1);  // its public holidays follow five more grids of 24 Singles
  e.Block(3946 + 52, 0.0f);
  e.Block(4654 + 52, 0.0f);
  e.Selections(5362 - 52);
  e.Block(5966 + 156, 0.0f);
  e.Block(6778, 0.0f);
  e.Block(7495, 0.0f);
  e.Block(8152, 100.0f);
  e.Block(8808, 70.0f);

  const SubZoneRecord r = DefaultSubZoneRecord();
  for (std::size_t i = 0; i < SubZoneRecord::kLength; ++i)
    ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(r.bytes()[i])),
              static_cast<int>(static_cast<unsigned char>(e.bytes[i])))
        << "byte " << i;
  // The natural-ventilation block, one Byte longer, ends with its public holidays at 2573.
  EXPECT_EQ(r.bytes()[2573], 1);
  EXPECT_EQ(r.bytes()[2575], 0);
}

}  // namespace
}  // namespace import_previous
