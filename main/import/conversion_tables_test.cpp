// Field-by-field conversion of single records, from the offset tables of the previous and the current
// layouts: a value put at an old offset must arrive at its new offset, the fields the current version
// added get their values, and bytes neither side sets are zero.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "main/import/envelope_import.h"
#include "main/import/task_data_import.h"
#include "main/import/type_file_import.h"
#include "main/import/usage_profile_import.h"
#include "main/import/zone_import.h"
#include "testsupport/headless_host.h"

namespace import_previous {
namespace {

using namespace common::records;

// The bytes go in and out through memcpy because fields may start at odd offsets, such as 187 or
// 419 below, where reading through a cast float pointer would be undefined. No range check is
// made: offset plus size must stay within the record.
template <class L>
void PutF32(Record<L>& r, std::size_t offset, float v) { std::memcpy(r.mutable_bytes().data() + offset, &v, 4); }
template <class L>
void PutI16(Record<L>& r, std::size_t offset, int16_t v) { std::memcpy(r.mutable_bytes().data() + offset, &v, 2); }
template <class L>
void PutU8(Record<L>& r, std::size_t offset, uint8_t v) { r.mutable_bytes()[offset] = static_cast<char>(v); }
template <class L>
float F32At(const Record<L>& r, std::size_t offset) { float v; std::memcpy(&v, r.bytes().data() + offset, 4); return v; }
template <class L>
int16_t I16At(const Record<L>& r, std::size_t offset) { int16_t v; std::memcpy(&v, r.bytes().data() + offset, 2); return v; }
// The cast to unsigned keeps bytes from 0x80 up positive where char is signed; 0xC8 would
// otherwise compare as -56 and not as 200.
template <class L>
uint8_t U8At(const Record<L>& r, std::size_t offset) { return static_cast<uint8_t>(r.bytes()[offset]); }
// Returns exactly `size` characters, padding included, so a check over the full width of a field
// also covers its trailing spaces, while a shorter size looks at the start alone.
template <class L>
std::string TextAt(const Record<L>& r, std::size_t offset, std::size_t size) {
  return std::string(r.bytes().data() + offset, size);
}
// Both ends are inclusive: ZeroBetween(r, 16628, 32419) reaches the last byte of a 32,420-byte
// record.
template <class L>
bool ZeroBetween(const Record<L>& r, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last; ++i)
    if (r.bytes()[i] != 0) return false;
  return true;
}
// Writes 0x40 to 0x46 in turn. No byte is 0, so leftover old data cannot pass for a cleared field,
// and a block copied from a wrong offset shows unless the error is a multiple of 7. No byte is 1,
// 2 or 9 either, so the flags and codes a test relies on must be put after the fill, which would
// overwrite them.
template <class L>
void FillPattern(Record<L>& r) {
  for (std::size_t i = 0; i < L::kLength; ++i) r.mutable_bytes()[i] = static_cast<char>(0x40 + i % 7);
}

// Old Single at `from` -> new Single at `to`.
struct Move {
  std::size_t from, to;
};

TEST(TaskDataConversion, BlocksMoveAndResetFieldsTakeTheNewTasksValues) {
  OldTaskRecord old;
  FillPattern(old);
  // The new record has a field of its own at 800, so the shift changes from 1128 - 796 = 332 to
  // 1132 - 804 = 328 in the middle of the table. The distinct values 10 to 15 would show two
  // Singles swapped.
  const Move singles[] = {{1068, 784}, {1072, 788}, {1076, 792}, {1128, 796}, {1132, 804}, {1136, 808}};
  for (std::size_t k = 0; k < std::size(singles); ++k) PutF32(old, singles[k].from, 10.0f + k);
  // The integers at 380 to 388 belong 100 bytes further on, since the 100-byte certificate purpose
  // now sits at 380. 2, 1 and 3 are expected at 480, 484 and 486; the 5 at 382 and the 1 at 388
  // are there to prove that 482 and 488 are reset.
  PutI16(old, 380, 2);
  PutI16(old, 384, 1);
  PutI16(old, 386, 3);
  PutI16(old, 382, 5);
  PutI16(old, 388, 1);

  const TaskRecord r = ConvertTaskRecord(old, TaskDefaults{});
  EXPECT_EQ(r.bytes().size(), 32420u);
  for (std::size_t k = 0; k < std::size(singles); ++k) EXPECT_EQ(F32At(r, singles[k].to), 10.0f + k) << singles[k].to;
  EXPECT_EQ(I16At(r, 480), 2);
  EXPECT_EQ(I16At(r, 484), 1);
  EXPECT_EQ(I16At(r, 486), 3);
  // The 15,806-byte block from 1142 to 814 unchanged, the certificate purpose from 17348 to 380.
  EXPECT_EQ(0, std::memcmp(r.bytes().data() + 814, old.bytes().data() + 1142, 15806));
  EXPECT_EQ(0, std::memcmp(r.bytes().data() + 380, old.bytes().data() + 17348, 100));
  EXPECT_EQ(0, std::memcmp(r.bytes().data() + 10, old.bytes().data() + 10, 370));
  // Reset whatever the old record held.
  EXPECT_EQ(TextAt(r, 0, 4), "2022");
  EXPECT_EQ(I16At(r, 482), 0);
  EXPECT_EQ(I16At(r, 488), 0);
  EXPECT_EQ(r.text("NazevLokality"), kGeneralLocality);
  EXPECT_FLOAT_EQ(F32At(r, 800), 0.1f);
  EXPECT_EQ(I16At(r, 812), 0);
  // The moved block ends at 814 + 15,806 = 16,620, so the new fields start directly behind it.
  EXPECT_FLOAT_EQ(F32At(r, 16620), 15.34f);
  EXPECT_FLOAT_EQ(F32At(r, 16624), 1.0f);
  EXPECT_TRUE(ZeroBetween(r, 16628, 32419));
  EXPECT_TRUE(ZeroBetween(r, 640, 783));  // computed later from the climate file
}

TEST(TypeFileConversion, WindowTypeKeepsNameAndNumbersAndGetsTheNewFields) {
  // Old and new window types share one layout, so the kept fields stay at their offsets and the
  // work lies in choosing what to keep; the pattern makes a range that was wrongly kept visible.
  WindowTypeRecord old;
  FillPattern(old);
  const WindowTypeRecord r = ConvertWindowTypeRecord(old);
  EXPECT_EQ(0, std::memcmp(r.bytes().data(), old.bytes().data(), 288));
  EXPECT_EQ(0, std::memcmp(r.bytes().data() + 1064, old.bytes().data() + 1064, 10));
  EXPECT_EQ(TextAt(r, 1074, 10), "v2022     ");
  EXPECT_EQ(F32At(r, 292), 1.0f);
  EXPECT_TRUE(ZeroBetween(r, 288, 291));
  EXPECT_TRUE(ZeroBetween(r, 296, 1063));
  EXPECT_TRUE(ZeroBetween(r, 1084, 2563));
}

TEST(TypeFileConversion, OtherTypeFilesByTheirTables) {
  // In each of these four records the kept range ends right where the next checked field begins,
  // such as 160 + 174 = 334 for the curtain wall and 10 + 638 = 648 for the equipment, so the
  // checks leave no gap at that border.
  CurtainWallTypeRecord wall;
  FillPattern(wall);
  const auto w = ConvertCurtainWallTypeRecord(wall);
  EXPECT_EQ(TextAt(w, 150, 5), "v2022");
  EXPECT_EQ(0, std::memcmp(w.bytes().data() + 160, wall.bytes().data() + 160, 174));
  EXPECT_FLOAT_EQ(F32At(w, 334), 0.6f);
  EXPECT_FLOAT_EQ(F32At(w, 342), 1.0f);
  EXPECT_TRUE(ZeroBetween(w, 338, 341));
  EXPECT_TRUE(ZeroBetween(w, 346, 2625));

  EquipmentRecord equipment;
  FillPattern(equipment);
  const auto e = ConvertEquipmentRecord(equipment);
  EXPECT_EQ(TextAt(e, 0, 5), "v2022");
  EXPECT_EQ(0, std::memcmp(e.bytes().data() + 10, equipment.bytes().data() + 10, 638));
  EXPECT_EQ(0, std::memcmp(e.bytes().data() + 1764, equipment.bytes().data() + 1764, 150));
  EXPECT_TRUE(ZeroBetween(e, 648, 747));
  EXPECT_FLOAT_EQ(F32At(e, 748), 1.0f);
  EXPECT_TRUE(ZeroBetween(e, 752, 1763));
  EXPECT_TRUE(ZeroBetween(e, 1914, 9113));

  ZoneLinkRecord link;
  FillPattern(link);
  const auto l = ConvertZoneLinkRecord(link);
  EXPECT_EQ(TextAt(l, 0, 10), "2020      ");
  EXPECT_EQ(0, std::memcmp(l.bytes().data() + 10, link.bytes().data() + 10, 5112));
  EXPECT_TRUE(ZeroBetween(l, 5122, 9321));

  UnheatedSpaceUseRecord use;
  FillPattern(use);
  // The 1.0 put at 419 must be gone afterwards, while 415 must read 1.0; what counts is the
  // field's place in the result, not a value that survived at the old spot.
  PutF32(use, 419, 1.0f);
  const auto u = ConvertUnheatedSpaceUseRecord(use);
  EXPECT_EQ(TextAt(u, 0, 5), "v2022");
  EXPECT_EQ(0, std::memcmp(u.bytes().data() + 10, use.bytes().data() + 10, 405));
  EXPECT_FLOAT_EQ(F32At(u, 415), 1.0f);
  EXPECT_TRUE(ZeroBetween(u, 419, 4614));
}

TEST(TypeFileConversion, ConstructionTypeKeepsLayerSlotsOneToFifteen) {
  CompositionRecord old;
  FillPattern(old);
  const auto r = ConvertCompositionRecord(old);
  EXPECT_EQ(TextAt(r, 2408, 5), "v2022");
  // Thickness list at 2508: slot 15 (index 14) kept, slot 16 cleared.
  EXPECT_EQ(F32At(r, 2508 + 4 * 14), F32At(old, 2508 + 4 * 14));
  EXPECT_EQ(F32At(r, 2508 + 4 * 15), 0.0f);
  // Table at 14688 (20 x 20, slot fastest): element (slot 14, part 3) kept, (slot 15, part 3) cleared.
  EXPECT_EQ(F32At(r, 14688 + 4 * (14 + 20 * 3)), F32At(old, 14688 + 4 * (14 + 20 * 3)));
  // With the slot running fastest, element (slot, part) lies 4 * (slot + 20 * part) bytes into the
  // table: slot 15 of part 3 is 4 * 75 = 300 bytes in, at 14988.
  EXPECT_EQ(F32At(r, 14688 + 4 * (15 + 20 * 3)), 0.0f);
  EXPECT_EQ(0, std::memcmp(r.bytes().data() + 21970, old.bytes().data() + 21970, 10));
  EXPECT_EQ(0, std::memcmp(r.bytes().data() + 22028, old.bytes().data() + 22028, 10));
  EXPECT_FLOAT_EQ(F32At(r, 21840), 20.0f);
  EXPECT_FLOAT_EQ(F32At(r, 21844), 0.6f);
  EXPECT_EQ(I16At(r, 22024), 2);
  EXPECT_EQ(I16At(r, 22026), 3);
  EXPECT_TRUE(ZeroBetween(r, 150, 459));
  EXPECT_TRUE(ZeroBetween(r, 19488, 21047));
  EXPECT_TRUE(ZeroBetween(r, 21984, 22023));
  EXPECT_TRUE(ZeroBetween(r, 22038, 22227));
}

// Every byte of a converted construction type against the conversion table: copied ranges, the
// first fifteen slots of each per-layer list (slot fastest), the new fields, zero elsewhere.
TEST(TypeFileConversion, ConstructionTypeByteForByte) {
  CompositionRecord old;
  FillPattern(old);
  std::vector<int> expected(CompositionRecord::kLength, 0);  // -1 = copied from the old record
  const auto copy = [&](std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < first + count; ++i) expected[i] = -1;
  };
  // (start, element size, positions): a list of 20 slots (19 for the first two) per position.
  struct SlotList {
    std::size_t start, size, positions, slots;
  };
  const SlotList lists[] = {
      {468, 2, 1, 19},    {508, 100, 1, 19},  {2508, 4, 1, 20},   {2588, 4, 1, 20},   {2668, 4, 1, 20},
      {2748, 4, 1, 20},   {3728, 2, 6, 20},   {3968, 4, 14, 20},  {5088, 4, 8, 20},   {5728, 30, 10, 20},
      {11728, 4, 22, 20}, {13488, 4, 6, 20},  {13968, 4, 6, 20},  {14448, 2, 6, 20},  {14688, 4, 20, 20},
      {16288, 4, 20, 20}, {17888, 4, 20, 20}, {21048, 4, 1, 20},  {21128, 30, 1, 20}, {21930, 2, 1, 20},
  };
  // Each position spans size * slots bytes, of which the first size * 15 are marked as copied. For
  // {3728, 2, 6, 20} that is 30 of every 40 bytes, starting at 3728, 3768 and so on up to 3928;
  // the last five slots stay expected as 0.
  for (const SlotList& l : lists)
    for (std::size_t p = 0; p < l.positions; ++p) copy(l.start + l.size * l.slots * p, l.size * 15);
  copy(0, 150);
  copy(460, 2);
  copy(464, 4);
  copy(3444, 8);
  copy(21824, 12);
  copy(21970, 10);
  copy(22028, 10);
  // The tag fills its whole 100-byte field, from 2408 up to the thickness list at 2508, with
  // spaces; without the padding the comparison would expect zeros there.
  const std::string tag = std::string("v2022") + std::string(95, ' ');
  for (std::size_t i = 0; i < tag.size(); ++i) expected[2408 + i] = static_cast<unsigned char>(tag[i]);
  const auto put = [&](std::size_t at, const void* v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) expected[at + i] = static_cast<const unsigned char*>(v)[i];
  };
  const float twenty = 20.0f, alpha = 0.6f;
  const int16_t two = 2, three = 3;
  put(21840, &twenty, 4);
  put(21844, &alpha, 4);
  put(22024, &two, 2);
  put(22026, &three, 2);

  const auto r = ConvertCompositionRecord(old);
  // Reporting stops after ten wrong bytes, because a single shifted block could otherwise produce
  // thousands of failures.
  int wrong = 0;
  for (std::size_t i = 0; i < expected.size() && wrong < 10; ++i) {
    const int want = expected[i] < 0 ? U8At(old, i) : expected[i];
    if (U8At(r, i) != want) {
      ADD_FAILURE() << "byte " << i << ": " << int(U8At(r, i)) << " instead of " << want;
      ++wrong;
    }
  }
}

TEST(UsageProfileConversion, BlocksGainDaySelectionsAndHolidayBytes) {
  OldUsageProfileRecord old;
  // Byte 508 is offset 300 of the old Q1 group that starts at 208; the conversion is expected to
  // turn it into the use flag at 933.
  PutU8(old, 508, 1);                          // Q1: first atypical period given
  PutF32(old, 814, 55.0f);                     // Q1 monthly values start
  PutF32(old, 186, 0.7f);                      // head Single -> 187
  PutU8(old, 6704, 2);                         // hot water given monthly
  for (int m = 0; m < 13; ++m) PutF32(old, 7313 + 4 * m, 1.0f + m);
  PutU8(old, 1573, 9);                         // old Q2 extras are dropped
  const auto r = ConvertUsageProfileRecord(old);
  EXPECT_EQ(r.bytes().size(), 17955u);
  EXPECT_EQ(TextAt(r, 0, 4), "2022");
  // One byte is inserted at 186, so the Single that started there now starts at 187 and the
  // inserted byte reads 0.
  EXPECT_FLOAT_EQ(F32At(r, 187), 0.7f);
  EXPECT_EQ(U8At(r, 186), 0);
  EXPECT_FLOAT_EQ(F32At(r, 831), 55.0f);
  EXPECT_EQ(U8At(r, 933), 1);                  // Q1 use of the atypical period
  EXPECT_EQ(U8At(r, 1609), 0);                 // Q2: not given
  EXPECT_EQ(U8At(r, 2971), 1);                 // Q4 always
  // These are the starts of the twelve day groups in the new record. Each has seven selection
  // bytes at 453 and seven more at 613, and all of them must come out switched on, also for groups
  // the old record has no data for.
  for (std::size_t g : {211u, 935u, 1611u, 2297u, 2979u, 4260u, 4988u, 5716u, 6445u, 7174u, 7854u, 8530u}) {
    for (std::size_t d = 0; d < 7; ++d) {
      EXPECT_EQ(U8At(r, g + 453 + d), 1) << g;
      EXPECT_EQ(U8At(r, g + 613 + d), 1) << g;
    }
  }
  // The holiday bytes come as 1, 0 and a third one at h + 2; for the first three blocks checked
  // above this third byte is the use of the atypical period, as in 931 + 2 = 933.
  for (std::size_t h : {931u, 1607u, 2283u, 2969u, 4255u, 4984u, 5712u, 6440u, 7169u, 7850u, 8526u, 9202u}) {
    EXPECT_EQ(U8At(r, h), 1) << h;
    EXPECT_EQ(U8At(r, h + 1), 0) << h;
  }
  EXPECT_FLOAT_EQ(F32At(r, 6336), 100.0f);     // Q8 monthly
  EXPECT_EQ(U8At(r, 7172), 1);
  EXPECT_EQ(U8At(r, 7173), 1);
  EXPECT_FLOAT_EQ(F32At(r, 7794 + 4 * 12), 13.0f);
  EXPECT_EQ(U8At(r, 7853), 3);
  EXPECT_EQ(U8At(r, 8529), 3);
  EXPECT_FLOAT_EQ(F32At(r, 8530), 100.0f);
  EXPECT_FLOAT_EQ(F32At(r, 9150), 100.0f);
  EXPECT_TRUE(ZeroBetween(r, 9205, 17954));
  // None of the Singles in this test contains a byte 9 (9.0f is stored as the hex bytes 41 10 00
  // 00 in some order), so a 9 anywhere in the result could come from nothing but the dropped byte
  // at 1573.
  for (std::size_t i = 0; i < r.bytes().size(); ++i) EXPECT_NE(U8At(r, i), 9) << i;

  // With 1 in place of 2 the thirteen monthly values are still in the old record but must be
  // ignored, so their 52 bytes at 7794 stay zero.
  PutU8(old, 6704, 1);
  EXPECT_TRUE(ZeroBetween(ConvertUsageProfileRecord(old), 7794, 7845));
}

TEST(UsageProfileConversion, ProfileByteForByte) {
  OldUsageProfileRecord old;
  FillPattern(old);
  PutU8(old, 208 + 300, 1);   // Q1: first atypical period given
  PutU8(old, 2536 + 300, 0);  // Q4: not given, used all the same
  PutU8(old, 6704, 2);        // hot water given monthly
  // Per new byte: a literal value, or (as -1 - offset) the old byte it comes from.
  std::vector<long> expected(UsageProfileRecord::kLength, 0);
  // The extra -1 keeps old byte 0 apart from the literal 0: offset 0 is stored as -1 and offset
  // 186 as -187, and the comparison loop gets the offset back as -1 - value.
  const auto copy = [&](std::size_t to, std::size_t from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) expected[to + i] = -1 - static_cast<long>(from + i);
  };
  const auto put = [&](std::size_t at, const void* v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) expected[at + i] = static_cast<const unsigned char*>(v)[i];
  };
  const auto fill_f32 = [&](std::size_t at, std::size_t count, float v) {
    for (std::size_t i = 0; i < count; ++i) put(at + 4 * i, &v, 4);
  };
  const auto ones = [&](std::size_t at, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) expected[at + i] = 1;
  };
  const std::string tag = std::string("2022") + std::string(6, ' ');
  put(0, tag.data(), tag.size());
  copy(10, 10, 176);  // name, Integer and six Singles: 10-185
  // The bytes at 186, 191 and 196 are new, so the shift between the records grows from 0 to 3 over
  // these copies; the three gaps stay expected as 0.
  copy(187, 186, 4);
  copy(192, 190, 4);
  copy(197, 194, 13);
  // `head` is where the part in front of a day group starts and `g` where the group itself starts;
  // `monthly_size` counts bytes, so 52 stands for 13 Singles.
  struct Block {
    std::size_t head, g, old_head, old_g, monthly, old_monthly, monthly_size, holidays;
    bool always_used;
  };
  const Block blocks[] = {
      {210, 211, 207, 208, 831, 814, 100, 931, false},      {934, 935, 914, 915, 1555, 1521, 52, 1607, false},
      {1610, 1611, 1865, 1866, 2231, 2472, 52, 2283, false}, {2286, 2297, 2525, 2536, 2917, 3142, 52, 2969, true},
      {2972, 2979, 3194, 3201, 3599, 3807, 656, 4255, false}, {4258, 4260, 4463, 4465, 4880, 5071, 104, 4984, false},
      {4987, 4988, 5175, 5176, 5608, 5782, 104, 5712, false}, {6443, 6445, 5992, 5994, 7065, 6600, 104, 7169, false},
  };
  // A group grows from 606 to 620 bytes, as seven day selections are inserted at 453 and seven
  // more at 613. Q1's monthly values therefore move from 208 + 606 = 814 to 211 + 620 = 831.
  for (const Block& b : blocks) {
    copy(b.head, b.old_head, b.g + 453 - b.head);
    // The copy above carries the head and the first 453 bytes of the group in one piece, which is
    // right only while both records keep the same distance between head and group.
    ASSERT_EQ(b.g - b.head, b.old_g - b.old_head);
    ones(b.g + 453, 7);
    copy(b.g + 460, b.old_g + 453, 153);
    ones(b.g + 613, 7);
    copy(b.monthly, b.old_monthly, b.monthly_size);
    expected[b.holidays] = 1;
    // The whole || expression is the condition of the ?: operator. The pattern holds no 1, so Q1
    // expects a use flag of 1 from the byte set above, Q4 expects 1 in spite of its 0, and the
    // other blocks expect 0.
    expected[b.holidays + 2] = b.always_used || U8At(old, b.old_g + 300) == 1 ? 1 : 0;
  }
  // The blocks the old record lacks or that start again: calendar on, holidays 1, 0, 0.
  for (std::size_t g : {5716u, 7174u, 7854u, 8530u}) {
    ones(g + 453, 7);
    ones(g + 613, 7);
    // The holiday bytes follow the block's own values, whose length differs: this gives 6440 for
    // the group at 5716, 7850 for 7174, and 8526 and 9202 for the last two, which need no extra.
    expected[g + 672 + (g == 5716u ? 52 : g == 7174u ? 4 : 0)] = 1;
  }
  copy(5715, 5886, 1);
  fill_f32(6336, 13, 100.0f);
  expected[7172] = expected[7173] = 1;
  copy(7794, 7313, 52);
  expected[7853] = expected[8529] = 3;
  // The 75 Singles end at 8829. This fill and the three after it run around byte 8830 and around
  // the day selections at 8983 and 9143, which keep the values expected of them so far.
  fill_f32(8530, 75, 100.0f);
  fill_f32(8831, 25, 100.0f);
  fill_f32(8991, 25, 100.0f);
  fill_f32(9150, 13, 100.0f);

  const auto r = ConvertUsageProfileRecord(old);
  ASSERT_EQ(r.bytes().size(), expected.size());
  int wrong = 0;
  for (std::size_t i = 0; i < expected.size() && wrong < 10; ++i) {
    const int want = expected[i] < 0 ? U8At(old, static_cast<std::size_t>(-1 - expected[i])) : static_cast<int>(expected[i]);
    if (U8At(r, i) != want) {
      ADD_FAILURE() << "byte " << i << ": " << int(U8At(r, i)) << " instead of " << want;
      ++wrong;
    }
  }
}

TEST(EnvelopeConversion, OpeningMovesBlocksAndDerivesMovableShading) {
  OldOpeningRecord old;
  FillPattern(old);
  // Included in the calculation and orientation code 9 together call for the notice; the code
  // itself must arrive as 0.
  PutI16(old, 10, 1);
  PutI16(old, 340, 9);
  PutF32(old, 354, 0.8f);
  PutF32(old, 436, 57.0f);
  bool notice = false;
  const auto r = ConvertOpeningRecord(old, notice);
  EXPECT_EQ(r.bytes().size(), 3552u);
  EXPECT_TRUE(notice);
  EXPECT_EQ(TextAt(r, 0, 4), "2022");
  EXPECT_EQ(I16At(r, 340), 0);
  const struct { std::size_t to, from, bytes; } blocks[] = {
      {12, 12, 328}, {342, 342, 8}, {350, 354, 34}, {384, 396, 54}, {438, 828, 4},
      {442, 820, 4}, {446, 450, 72}, {550, 522, 4}, {558, 530, 54}};
  for (const auto& b : blocks) EXPECT_EQ(0, std::memcmp(r.bytes().data() + b.to, old.bytes().data() + b.from, b.bytes)) << b.to;
  EXPECT_FLOAT_EQ(F32At(r, 424), 57.0f);
  EXPECT_FLOAT_EQ(F32At(r, 518), 1.0f);
  // A shading factor of 0.8 means that a device is present, hence the 1.0 at 518, and its value
  // becomes 0.8 - 0.05 = 0.75. The expectation repeats the double subtraction of the conversion.
  EXPECT_FLOAT_EQ(F32At(r, 526), static_cast<float>(0.8f - 0.05));
  EXPECT_FLOAT_EQ(F32At(r, 538), 0.7f);
  EXPECT_FLOAT_EQ(F32At(r, 542), 1.0f);
  for (auto range : {std::pair{522u, 525u}, {530u, 537u}, {546u, 549u}, {554u, 557u}, {612u, 3551u}})
    EXPECT_TRUE(ZeroBetween(r, range.first, range.second)) << range.first;

  // 1.0 is the border case: it is no longer below 1, so no device is assumed and the value is 1.0
  // without the deduction.
  PutF32(old, 354, 1.0f);
  PutI16(old, 10, 0);
  notice = false;
  const auto unshaded = ConvertOpeningRecord(old, notice);
  EXPECT_FALSE(notice);  // unknown orientation of an excluded opening
  EXPECT_EQ(F32At(unshaded, 518), 0.0f);
  EXPECT_EQ(F32At(unshaded, 526), 1.0f);
}

TEST(EnvelopeConversion, CurtainWallOpaqueBridgesFloorsAndUnheatedSpace) {
  OldCurtainWallRecord wall;
  FillPattern(wall);
  // The rules are those of the openings, at other offsets: 260 is the included flag, 452 the
  // orientation and 482 the shading factor, which is both carried over to 490 and turned into 0.5
  // - 0.05 = 0.45 at 502.
  PutI16(wall, 260, 1);
  PutI16(wall, 452, 9);
  PutF32(wall, 482, 0.5f);
  bool notice = false;
  const auto c = ConvertCurtainWallRecord(wall, notice);
  EXPECT_EQ(c.bytes().size(), 5056u);
  EXPECT_TRUE(notice);
  EXPECT_EQ(I16At(c, 452), 0);
  const struct { std::size_t to, from, bytes; } blocks[] = {
      {10, 10, 442}, {454, 454, 24}, {478, 970, 8}, {486, 982, 4}, {490, 482, 4}, {530, 574, 4}, {534, 494, 80},
      {614, 582, 28}};
  for (const auto& b : blocks) EXPECT_EQ(0, std::memcmp(c.bytes().data() + b.to, wall.bytes().data() + b.from, b.bytes)) << b.to;
  EXPECT_FLOAT_EQ(F32At(c, 494), 1.0f);
  EXPECT_FLOAT_EQ(F32At(c, 502), static_cast<float>(0.5 - 0.05));
  EXPECT_FLOAT_EQ(F32At(c, 514), 0.7f);
  EXPECT_TRUE(ZeroBetween(c, 642, 5055));

  OpaqueRecord opaque;
  FillPattern(opaque);
  // An excluded construction with code 9 still has the code cleared to 0, but without a notice.
  PutI16(opaque, 10, 0);
  PutI16(opaque, 202, 9);
  notice = false;
  const auto s = ConvertOpaqueRecord(opaque, notice);
  EXPECT_FALSE(notice);
  EXPECT_EQ(TextAt(s, 0, 6), "2020.4");
  EXPECT_EQ(I16At(s, 202), 0);
  EXPECT_EQ(0, std::memcmp(s.bytes().data() + 12, opaque.bytes().data() + 12, 190));
  EXPECT_EQ(0, std::memcmp(s.bytes().data() + 204, opaque.bytes().data() + 204, 648));
  EXPECT_EQ(0, std::memcmp(s.bytes().data() + 980, opaque.bytes().data() + 980, 8));
  EXPECT_EQ(0, std::memcmp(s.bytes().data() + 992, opaque.bytes().data() + 992, 4));
  EXPECT_TRUE(ZeroBetween(s, 852, 979));
  EXPECT_TRUE(ZeroBetween(s, 988, 991));
  EXPECT_TRUE(ZeroBetween(s, 996, 3675));

  ThermalBridgeRecord bridges;
  FillPattern(bridges);
  const auto j = ConvertThermalBridgeRecord(bridges);
  EXPECT_EQ(TextAt(j, 0, 10), "2020      ");
  EXPECT_EQ(0, std::memcmp(j.bytes().data() + 10, bridges.bytes().data() + 10, 3390));
  EXPECT_TRUE(ZeroBetween(j, 3400, 6099));

  FloorRecord floor;
  FillPattern(floor);
  const auto p = ConvertFloorRecord(floor);
  EXPECT_EQ(TextAt(p, 0, 10), "2020      ");
  EXPECT_EQ(0, std::memcmp(p.bytes().data() + 10, floor.bytes().data() + 10, 696));
  EXPECT_EQ(0, std::memcmp(p.bytes().data() + 1310, floor.bytes().data() + 1310, 8));
  EXPECT_TRUE(ZeroBetween(p, 706, 1309));
  EXPECT_TRUE(ZeroBetween(p, 1318, 5237));

  UnheatedSpaceRecord space;
  FillPattern(space);
  // Item 3 holds 10 in both orientation lists, and item 4 of the first list holds 9 with its
  // in-use flag set. The 10 must become 9 in the first list and stay 10 in the second, while the 9
  // becomes 0 and raises the notice.
  PutI16(space, 10994 + 2 * 3, 10);
  PutI16(space, 14834 + 2 * 3, 10);
  PutI16(space, 10994 + 2 * 4, 9);
  PutI16(space, 9354 + 2 * 4, 1);
  notice = false;
  const auto z = ConvertUnheatedSpaceRecord(space, notice);
  EXPECT_TRUE(notice);
  EXPECT_EQ(TextAt(z, 0, 5), "v2023");
  EXPECT_EQ(I16At(z, 10994 + 2 * 3), 9);
  EXPECT_EQ(I16At(z, 14834 + 2 * 3), 10);
  EXPECT_EQ(I16At(z, 10994 + 2 * 4), 0);
  EXPECT_FLOAT_EQ(F32At(z, 19646), 1.0f);
  EXPECT_TRUE(ZeroBetween(z, 19014, 19645));
  EXPECT_TRUE(ZeroBetween(z, 19650, 23753));
}

TEST(ZoneConversion, ProfileTablesAndSubstitutes) {
  // An expected value of -1 stands for an empty optional. A substitute is not the same as a
  // changed number: 9 stays 9 and reports one, 45 becomes 34 and reports none, and 48 has no
  // counterpart at all.
  const struct { uint8_t old_index; int expected; bool substitute; } cases[] = {
      {0, 0, false}, {9, 9, true}, {20, 45, true}, {26, 28, true}, {44, 43, true}, {45, 34, false}, {47, 8, false},
      {48, -1, false}};
  for (const auto& c : cases) {
    // Declared inside the loop, so that a true left by one case cannot satisfy the next.
    bool substitute = false;
    const auto p = NonResidentialProfileOf(c.old_index, substitute);
    EXPECT_EQ(p ? int(*p) : -1, c.expected) << int(c.old_index);
    EXPECT_EQ(substitute, c.substitute) << int(c.old_index);
  }
  EXPECT_EQ(ResidentialProfileOf(3), 2);
  EXPECT_EQ(ResidentialProfileOf(4), std::nullopt);
}

TEST(ZoneConversion, ZoneRecordBlocksBranchesAndStorage) {
  OldZoneRecord old;
  FillPattern(old);
  PutU8(old, 21818, 2);
  PutF32(old, 21976, 1000.0f);
  // This record has 0 here and comes without a storage record; the second one below has 2 and
  // brings storage data, so the two together cover both situations.
  PutU8(old, 21675, 0);
  const auto r = ConvertZoneRecord(old, std::nullopt);
  EXPECT_EQ(r.bytes().size(), 27875u);
  EXPECT_EQ(TextAt(r, 0, 4), "2022");
  const struct { std::size_t to, from, bytes; } blocks[] = {
      {10, 10, 101}, {261, 261, 13}, {278, 274, 20}, {408, 698, 6}, {1387, 1680, 466}, {2634, 2918, 4523},
      {9820, 9993, 5338}, {16422, 16576, 5099}, {874, 22495, 4}, {1383, 22511, 4}, {22297, 23827, 150},
      {21826, 21819, 52}};
  for (const auto& b : blocks) EXPECT_EQ(0, std::memcmp(r.bytes().data() + b.to, old.bytes().data() + b.from, b.bytes)) << b.to;
  EXPECT_FLOAT_EQ(F32At(r, 274), 1.0f);
  EXPECT_FLOAT_EQ(F32At(r, 298), 1.5f);
  EXPECT_EQ(U8At(r, 7770), 1);
  EXPECT_EQ(U8At(r, 21825), 2);
  EXPECT_NEAR(F32At(r, 22558), 69.66667f, 1e-4);
  EXPECT_EQ(I16At(r, 24154), 1);
  EXPECT_TRUE(ZeroBetween(r, 22550, 22557));  // no photovoltaics
  EXPECT_TRUE(ZeroBetween(r, 22566, 24151));
  EXPECT_TRUE(ZeroBetween(r, 24164, 27874));

  OldZoneRecord pv;
  PutU8(pv, 21675, 2);
  OldUFileRecord storage;
  PutI16(storage, 950, 1);
  // Eighty characters are more than the 75-byte target holds, so the text must be cut there and
  // not run on into the field at 22550.
  storage.set_text("Oznaceni", std::string(80, 'B'));
  PutF32(storage, 1452, 5.0f);
  PutI16(storage, 1464, 3);
  const auto p = ConvertZoneRecord(pv, storage);
  EXPECT_EQ(U8At(p, 21531), 2);
  EXPECT_EQ(I16At(p, 22471), 1);
  EXPECT_EQ(TextAt(p, 22475, 75), std::string(75, 'B'));
  EXPECT_FLOAT_EQ(F32At(p, 22447), 5.0f);
  EXPECT_EQ(I16At(p, 22473), 3);
  EXPECT_EQ(I16At(p, 24154), 0);  // no collectors
}

TEST(ZoneConversion, FieldsTheOldLayoutLacksKeepTheNewZonesValues) {
  // The old record is left as constructed and no storage is given, so the values expected below
  // have to come from the conversion and not from input set up here.
  const auto r = ConvertZoneRecord(OldZoneRecord{}, std::nullopt);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(F32At(r, 21634 + 4 * k), 45.0f);  // photovoltaic items
    EXPECT_FLOAT_EQ(F32At(r, 21654 + 4 * k), 1.0f);
    EXPECT_FLOAT_EQ(F32At(r, 21938 + 4 * k), 45.0f);  // collector items
    EXPECT_FLOAT_EQ(F32At(r, 21958 + 4 * k), 1.0f);
  }
  EXPECT_EQ(U8At(r, 21982), 3);
  EXPECT_FLOAT_EQ(F32At(r, 303), 20.0f);  // heating and cooling set points of the year, months 0
  EXPECT_FLOAT_EQ(F32At(r, 307), 0.0f);
  EXPECT_FLOAT_EQ(F32At(r, 356), 22.0f);
  EXPECT_FLOAT_EQ(F32At(r, 360), 0.0f);
  for (std::size_t k = 0; k < 13; ++k) {
    EXPECT_FLOAT_EQ(F32At(r, 8134 + 4 * k), 40.0f);  // humidity limits in every period
    EXPECT_FLOAT_EQ(F32At(r, 8852 + 4 * k), 70.0f);
  }
  EXPECT_FLOAT_EQ(F32At(r, 22000), 100.0f);
  EXPECT_FLOAT_EQ(F32At(r, 22455), 80.0f);
  EXPECT_FLOAT_EQ(F32At(r, 22459), 10.0f);
  // This 1 stands as long as there is no storage record; in the test above the 3 of the storage
  // record takes its place.
  EXPECT_EQ(I16At(r, 22473), 1);
  // The photovoltaic purposes, which the previous layout lacks, name no list item: "-1".
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(TextAt(r, 21675 + 30 * k, 30), "-1" + std::string(28, ' '));
}

// The base fixture supplies the `host` passed to ConvertSubZoneRecord, the one conversion tested
// here that needs it.
class SubZoneConversion : public testsupport::HeadlessTest {};

TEST_F(SubZoneConversion, OwnProfileSubZoneIsExcludedWithBlankName) {
  OldSubZoneRecord old;
  old.blank_all_texts();
  // Kind 1 marks an own profile. The conversion keeps the kind but blanks the name, takes the
  // sub-zone out of the calculation although it was included, and reports this through
  // flags.own_profiles.
  old.set_u8("ProfileKind", 1);
  old.set_text("OwnProfileName", "Můj");
  old.set_i16("IncludeInCalculation", 1);
  PutU8(old, 975, 2);
  ImportFlags flags;
  const auto r = ConvertSubZoneRecord(host, old, flags);
  EXPECT_TRUE(flags.own_profiles);
  EXPECT_EQ(r.i16("IncludeInCalculation"), 0);
  EXPECT_EQ(r.text("OwnProfileName"), "");
  EXPECT_EQ(r.u8("ProfileKind"), 1);
  EXPECT_EQ(U8At(r, 1905), 2);
  EXPECT_EQ(TextAt(r, 0, 4), "2022");
  EXPECT_TRUE(ZeroBetween(r, 9466, 17913));
}

// An own-profile sub-zone is not rebuilt from a standard profile, so every block stays where the
// conversion put it; the fixed bytes of the current lighting lie between the blocks.
TEST_F(SubZoneConversion, BlocksLandAtTheirNewOffsets) {
  OldSubZoneRecord old;
  FillPattern(old);
  PutU8(old, 314, 1);
  ImportFlags flags;
  const auto r = ConvertSubZoneRecord(host, old, flags);
  const struct { std::size_t to, from, bytes; } blocks[] = {
      {10, 10, 300}, {312, 312, 1}, {313, 314, 1},  {466, 467, 29},   {499, 496, 4},   {508, 500, 5},
      {514, 505, 8}, {523, 513, 20}, {547, 533, 24}, {572, 557, 20},  {1248, 921, 1},  {1905, 975, 1},
      {1906, 1037, 1}, {2577, 1038, 8}, {495, 2000, 4}, {1907, 2004, 12}, {543, 2016, 4}};
  for (const auto& b : blocks)
    EXPECT_EQ(0, std::memcmp(r.bytes().data() + b.to, old.bytes().data() + b.from, b.bytes)) << b.to;
  // These values fill the gaps between the moved blocks: 499 + 4 = 503 up to the block at 508
  // holds one byte and one Single, and 513, 522 and 571 are single bytes between two neighbours.
  EXPECT_EQ(U8At(r, 503), 1);
  EXPECT_FLOAT_EQ(F32At(r, 504), 1.0f);
  EXPECT_EQ(U8At(r, 513), 0);
  EXPECT_EQ(U8At(r, 522), 0);
  EXPECT_EQ(U8At(r, 571), 0);
  // Old profile positions outside both tables leave the new record's defaults, without a notice.
  EXPECT_EQ(U8At(r, 314), 0);
  EXPECT_EQ(U8At(r, 315), 3);
  EXPECT_FALSE(flags.monthly_profiles);
}

// A standard profile rebuilds the usage part, but the sub-zone's own heating, cooling and ventilation
// switches of the previous task come back over it, and the hot-water year value is copied once more.
TEST_F(SubZoneConversion, StandardProfileKeepsTheOldSwitches) {
  OldSubZoneRecord old;
  old.blank_all_texts();
  old.set_u8("SubZoneKind", 1);
  old.set_u8("ProfileKind", 0);
  // The position is expected as 44 in the new record. As this profile neither heats nor cools, the
  // switches set to 1 below cannot be mistaken for values of the profile when they are found in
  // the result.
  old.set_u8("StandardProfileNonResidential", 43);  // the garage of the current list: not heated, not cooled
  old.set_u8("Heated", 1);
  old.set_u8("Cooled", 1);
  old.set_u8("VentilationType", 1);
  ImportFlags flags;
  const auto r = ConvertSubZoneRecord(host, old, flags);
  EXPECT_FALSE(flags.monthly_profiles);
  EXPECT_FALSE(flags.own_profiles);
  EXPECT_EQ(r.u8("StandardProfileNonResidential"), 44);
  EXPECT_EQ(r.i16("IncludeInCalculation"), 0);  // as the old record had it
  EXPECT_EQ(U8At(r, 591), 1);
  EXPECT_EQ(U8At(r, 1248), 1);
  EXPECT_EQ(U8At(r, 1905), 1);
  // Both sides are read from the result: the year value at 6778 must appear again at 7490.
  EXPECT_EQ(0, std::memcmp(r.bytes().data() + 7490, r.bytes().data() + 6778, 4));
}

}  // namespace
}  // namespace import_previous
