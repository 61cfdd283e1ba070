/*
 * Checks the window type record from its blank defaults through text cutting, version detection,
 * derived codes and coating texts to a file of whole records on disk. The first four tests work in
 * memory only; the last writes to a temporary directory. No record is shared between tests.
 */
#include "common/records/window_type_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/records/record_file.h"
#include "testsupport/temp_dir.h"

namespace common::records {
namespace {

TEST(WindowTypeRecord, BlankRecord) {
  const WindowTypeRecord r = new_window_type_record();
  EXPECT_EQ(r.text("TypeName"), "");
  EXPECT_EQ(r.text("TypeCode"), "WinExtVe11");
  // Read from the raw bytes at the tag's offset, since the text accessor would not show the
  // padding.
  EXPECT_EQ(std::string(r.bytes().data() + 1074, 10), "v2022     ");
  EXPECT_FLOAT_EQ(r.f32("Slope"), 90.0f);
  EXPECT_FLOAT_EQ(r.f32("SolarTransmittance"), 0.5f);
  EXPECT_FLOAT_EQ(r.f32("Emissivity"), 0.9f);
  EXPECT_FLOAT_EQ(r.f32("Ug"), 1.1f);
  EXPECT_FLOAT_EQ(r.f32("ConversionUg"), 1.1f);
  EXPECT_FLOAT_EQ(r.f32("Uf"), 1.8f);
  EXPECT_FLOAT_EQ(r.f32("PsiG"), 0.1f);
  // Frame given by its width unless the settings say by its share.
  EXPECT_EQ(r.i16("FramePercentKnown"), 0);
  // Metres here; the by_share record below expects 30 percent from the same field.
  EXPECT_FLOAT_EQ(r.f32("FramePercent"), 0.12f);
  EXPECT_EQ(r.i16("FramePercentStandard"), 1);
  EXPECT_FLOAT_EQ(r.f32("PaneCount"), 1.0f);
  EXPECT_EQ(r.i16("UInputMode"), 0);
  EXPECT_FLOAT_EQ(r.f32("Used"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("Uw"), 0.0f);
  EXPECT_EQ(window_type_version(r), WindowTypeVersion::V2022);

  WindowTypeDefaults by_share;
  by_share.frame_as_percent = true;
  // The frame width argument goes to FrameWidth alone and does not affect FramePercent, which
  // comes from the settings.
  const WindowTypeRecord p = new_window_type_record(by_share, 1.5f, 95.0f);
  EXPECT_EQ(p.i16("FramePercentKnown"), 1);
  EXPECT_FLOAT_EQ(p.f32("FramePercent"), 30.0f);
  EXPECT_FLOAT_EQ(p.f32("UN20"), 1.5f);
  EXPECT_FLOAT_EQ(p.f32("FrameWidth"), 95.0f);
}

TEST(WindowTypeRecord, NamesAndCodesAreCutToTheirFields) {
  WindowTypeRecord r = new_window_type_record();
  r.set_text("TypeName", std::string(149, 'x') + "ůš");
  // The cut counts stored bytes, not UTF-8 bytes: 149 letters plus "ů" as one byte fill the 150,
  // and "š" is dropped whole.
  EXPECT_EQ(r.text("TypeName"), std::string(149, 'x') + "ů");
  EXPECT_FLOAT_EQ(r.f32("Width"), 0.0f);  // the next field is untouched
  r.set_text("TypeCode", "WinExtVe11X");
  EXPECT_EQ(r.text("TypeCode"), "WinExtVe11");
  // VersionTag starts at 1074, right after the ten bytes of TypeCode, so an eleventh character
  // would have overwritten its "v".
  EXPECT_EQ(r.text("VersionTag"), "v2022");
}

TEST(WindowTypeRecord, VersionAndDerivedCode) {
  WindowTypeRecord r;
  struct Case {
    std::string_view tag;
    WindowTypeVersion version;
  };
  // The tags probe the five-character comparison: text after the fifth character is ignored, but a
  // missing "v" or a leading space makes the record Older.
  for (const Case& c : {Case{"v2022", WindowTypeVersion::V2022}, Case{"v2020", WindowTypeVersion::V2020},
                        Case{"v2022x", WindowTypeVersion::V2022}, Case{"", WindowTypeVersion::Older},
                        Case{"2020", WindowTypeVersion::Older},
                        Case{" v2022", WindowTypeVersion::Older}}) {
    r.set_text("VersionTag", c.tag);
    EXPECT_EQ(window_type_version(r), c.version) << c.tag;
  }
  // 45 degrees itself counts as vertical; 44.9 is the nearest sloped case tried.
  EXPECT_EQ(window_type_code_from_slope(45.0f), "WinExtVe11");
  EXPECT_EQ(window_type_code_from_slope(44.9f), "WinExtSl11");
  EXPECT_EQ(window_type_code_from_slope(90.0f), "WinExtVe11");
  EXPECT_EQ(window_type_code_from_slope(30.0f, " 2011 "), "WinExtSl11");
  EXPECT_EQ(window_type_code_from_slope(45.0f, "2022"), "WinExtVe22");
  EXPECT_EQ(window_type_code_from_slope(30.0f, "2022"), "WinExtSl22");
}

TEST(WindowTypeRecord, CoatingTexts) {
  EXPECT_EQ(window_coating_text(0), "neznámý typ pokovení");
  EXPECT_EQ(window_coating_text(11), "pokovení amorfním křemíkem (a-Si)");
  // Positions 12 and -1 lie just outside the twelve texts and must give an empty view, not a read
  // past the table.
  EXPECT_EQ(window_coating_text(12), "");
  EXPECT_EQ(window_coating_text(-1), "");
}

TEST(WindowTypeRecord, FileOfWholeRecordsOnly) {
  testsupport::TempDir dir;
  const auto path = dir.path() / "uloha.DT7";
  const std::vector<WindowTypeRecord> two{new_window_type_record(), new_window_type_record()};
  ASSERT_TRUE(write_records<WindowTypeRecordLayout>(path, two));
  auto count = record_count(path, WindowTypeRecord::kLength);
  ASSERT_TRUE(count);
  EXPECT_EQ(*count, 2u);
  // The temporary stream closes at the end of this statement, so the extra byte is on disk before
  // the count below. Append mode keeps the two records already written.
  std::ofstream(path, std::ios::app | std::ios::binary) << 'x';  // 2 x 2564 + 1 bytes
  auto refused = record_count(path, WindowTypeRecord::kLength);
  // 5129 bytes is not a multiple of 2564, so the count must be refused and not rounded down to 2.
  // The ASSERT also guards the next line, which reads an error that exists only after a failure.
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, RecordFileError::Kind::LengthMismatch);
}

}  // namespace
}  // namespace common::records
