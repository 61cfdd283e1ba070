// Tests of the no-data and presence checks of the per-zone record files.
#include <fstream>

#include <gtest/gtest.h>

#include "calc/frame/fatal_error.h"
#include "calc/frame/input_data_message.h"
#include "calc/frame/input_file_checks.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::OpaqueRecordLayout;
using common::records::TransparentRecordLayout;

// Each test gets its own directory and task; the checks receive the builder's base path as prefix
// and so read what the builder wrote.
class InputFileChecks : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  std::string prefix() const { return builder.base().string(); }
};

TEST_F(InputFileChecks, MissingFilesMeanNoData) {
  // No records were added, so the "No" checks have to answer true and the "Any" checks false.
  builder.write();
  EXPECT_TRUE(NoOpaqueConstructionData(prefix(), 1));
  EXPECT_TRUE(NoWindowData(prefix(), 1));
  EXPECT_FALSE(AnyOpaqueConstructionUsed(prefix(), 1));
  EXPECT_FALSE(AnyWindowUsed(prefix(), 1));
  EXPECT_FALSE(AnyWindowJunctionBridge(prefix(), 1));
}

TEST_F(InputFileChecks, OnlyIncludedRecordsWithValuesCount) {
  // An area of 12 without the flag must still leave zone 1 without opaque data.
  builder.add_to_zone<OpaqueRecordLayout>(1).set_f32("NetSurface", 12.0f);  // not included
  auto& used = builder.add_to_zone<OpaqueRecordLayout>(2);
  used.set_i16("IncludeInCalculation", 1);
  // The area stays 0, so the U-value alone has to make zone 2 count.
  used.set_f32("UValue", 0.2f);
  auto& window = builder.add_to_zone<TransparentRecordLayout>(1);
  window.set_i16("IncludeInCalculation", 1);
  window.set_f32("SolarTransmittance", 0.5f);  // width, height and U are 0
  // Separates the two window checks of zone 2: without the flag the record is no window data, yet
  // its head transmittance is found.
  builder.add_to_zone<TransparentRecordLayout>(2).set_f32("PsiHead", 0.1f);
  builder.write();

  EXPECT_TRUE(NoOpaqueConstructionData(prefix(), 1));
  EXPECT_FALSE(AnyOpaqueConstructionUsed(prefix(), 1));
  EXPECT_FALSE(NoOpaqueConstructionData(prefix(), 2));
  EXPECT_TRUE(AnyOpaqueConstructionUsed(prefix(), 2));
  EXPECT_FALSE(NoWindowData(prefix(), 1));
  EXPECT_TRUE(AnyWindowUsed(prefix(), 1));
  EXPECT_TRUE(NoWindowData(prefix(), 2));
  EXPECT_TRUE(AnyWindowJunctionBridge(prefix(), 2));
  EXPECT_FALSE(AnyWindowJunctionBridge(prefix(), 1));
}

TEST_F(InputFileChecks, AFileOfAWrongLengthStopsTheRun) {
  builder.add_to_zone<OpaqueRecordLayout>(1);
  builder.write();
  // Appending keeps the valid record and adds one byte, so only the length is wrong: it is no
  // longer a whole number of records.
  std::ofstream(prefix() + "S01", std::ios::binary | std::ios::app) << "x";
  try {
    (void)NoOpaqueConstructionData(prefix(), 1);
    // Reached only when the check returns normally; the handler below then compares the message,
    // not just the exception type.
    FAIL() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), kInputDataMessage);
  }
}

}  // namespace
}  // namespace calc
