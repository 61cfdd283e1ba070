/*
 * Checks the zone scan against zone files written to a temporary folder, and the carrier functions
 * against plain values. The zone tests share a fixture that collects records in a builder, writes
 * them out and passes the task's base path to the scan. The carrier tests need neither host nor
 * files, but the text lookups depend on the Czech wording of the string table.
 */
#include "main/taskwindow/zone_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/records/zone_record.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {
namespace {

using common::records::ZoneRecordLayout;

class AnyZoneIncludedTest : public testsupport::HeadlessTest {
 protected:
  // The folder is declared before the builder because members are initialised in declaration order
  // and the builder takes its path.
  testsupport::TempDir dir;
  testsupport::TaskBuilder task{dir.path(), "Dum"};
  std::string base() const { return task.base().string(); }
};

TEST_F(AnyZoneIncludedTest, TrueWhenAnyZoneIsIncluded) {
  // The included zone comes second, so a scan that looked only at the first record would fail
  // here.
  task.add<ZoneRecordLayout>().set_u8("Zahrnout", 0);
  task.add<ZoneRecordLayout>().set_u8("Zahrnout", 1);
  task.write();
  EXPECT_TRUE(AnyZoneIncluded(host, base()));
}

TEST_F(AnyZoneIncludedTest, FalseWithoutIncludedZoneOrWithoutZones) {
  task.add<ZoneRecordLayout>().set_u8("Zahrnout", 2);  // only exactly 1 counts
  task.write();
  EXPECT_FALSE(AnyZoneIncluded(host, base()));

  // A file cut to zero length is a different case from a missing one: it exists but holds no
  // record. Both have to give false.
  std::ofstream(base() + "DT2", std::ios::trunc).close();
  EXPECT_FALSE(AnyZoneIncluded(host, base()));
  std::filesystem::remove(base() + "DT2");
  EXPECT_FALSE(AnyZoneIncluded(host, base()));
}

TEST_F(AnyZoneIncludedTest, ZoneFileOfWrongLengthIsWarnedOfAndGivesFalse) {
  std::ofstream(base() + "DT2", std::ios::binary) << std::string(100, 'x');
  // The expected message is registered before the call, because the warning comes up while
  // AnyZoneIncluded runs.
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("(DT2)"), vbf::MsgResult::OK);
  EXPECT_FALSE(AnyZoneIncluded(host, base()));
}

TEST(CarrierClassTest, ClassFromFactors) {
  struct Case {
    float primary, co2;
    int expected;
  };
  // The cases sit near the limits: 1.005 still counts as 1.0, and 0.2 gives class 6 even with a
  // CO2 factor of 5. A CO2 factor of 0.25 gives 12 at 1.2, where there is a general class, but 14
  // at 1.0, where there is none.
  const Case cases[] = {
      {1.0f, 0.2f, 1},  {1.0f, 0.33f, 2},  {1.005f, 0.352f, 2}, {1.2f, 0.237f, 3}, {1.2f, 0.279f, 4},
      {2.6f, 0.86f, 5}, {0.2f, 5.0f, 6},   {0.1f, 0.0f, 7},     {0.004f, 0.0005f, 8}, {0.004f, 0.002f, 14},
      {0.9f, 0.1f, 10}, {1.3f, 0.0f, 11},  {1.2f, 0.25f, 12},   {1.0f, 0.25f, 14},   {0.5f, 0.5f, 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CarrierClassFromFactors(c.primary, c.co2), c.expected) << c.primary << " " << c.co2;
  }
}

TEST(CarrierClassTest, CertificateTextsByTrimmedExactName) {
  EXPECT_EQ(CertificateCarrierText(" zemní plyn ", true), "natural gas");
  EXPECT_EQ(CertificateCarrierText(" zemní plyn ", false), "zemní plyn");
  EXPECT_EQ(CertificateCarrierText("hnědé uhlí", true), "solid fossil fuels");
  EXPECT_EQ(CertificateCarrierText("elektřina z FV užitá v budově", false), "energie okolního prostředí");
  EXPECT_EQ(CertificateCarrierText("účinná SZTE s OZE nad 80%", false), "účinná SZTE s OZE > 80%");
  // The capital letter alone prevents the match, and the leading blank must survive.
  EXPECT_EQ(CertificateCarrierText(" Zemní plyn", true), " Zemní plyn");  // unchanged, not trimmed
}

TEST(CarrierClassTest, ClassNames) {
  EXPECT_EQ(CarrierClassName(1), "Zemní plyn");
  EXPECT_EQ(CarrierClassName(15), "Elektřina - dodávka mimo budovu");
  // 0 and 16 are the nearest codes outside the range on either side.
  EXPECT_EQ(CarrierClassName(0), "");
  EXPECT_EQ(CarrierClassName(16), "");
}

}  // namespace
}  // namespace taskwindow
