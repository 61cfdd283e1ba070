// The domain gate of the pages' stores over the fields of several pages' files: a value beyond the
// field's domain is refused with the out-of-range warning, a value inside passes unchanged.
#include "main/ui/stored_value_domains.h"

#include <gtest/gtest.h>

#include "common/records/field_domains.h"
#include "common/records/opaque_record.h"
#include "common/records/sub_zone_record.h"
#include "common/records/transparent_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/zone_record.h"
#include "main/ui/record_field_slot.h"
#include "testsupport/headless_host.h"

namespace pages {
namespace {

namespace rec = common::records;
using vbf::Contains;
using vbf::Title;

TEST(PageFileLayout, FollowsTheSuffixAndTheRecordLength) {
  EXPECT_EQ(PageFileLayout("/t/Dum.DT9", rec::UsageProfileRecordLayout::kLength)->name, "UsageProfileRecord");
  EXPECT_EQ(PageFileLayout("/t/Dum.dt2", rec::ZoneRecordLayout::kLength)->name, "ZoneRecord");
  EXPECT_EQ(PageFileLayout("/t/Dum.S03", rec::OpaqueRecordLayout::kLength)->name, "OpaqueRecord");
  EXPECT_EQ(PageFileLayout("/t/Dum.D12", rec::SubZoneRecordLayout::kLength)->name, "SubZoneRecord");
  EXPECT_FALSE(PageFileLayout("/t/Dum.DT9", 96));  // another record length: not the task's file
  EXPECT_FALSE(PageFileLayout("/t/Dum.SXX", rec::OpaqueRecordLayout::kLength));
  EXPECT_FALSE(PageFileLayout("/t/seznam.txt", 96));
}

class StoredValueDomainsTest : public testsupport::HeadlessTest {};

TEST_F(StoredValueDomainsTest, AValueBeyondItsDomainIsRefusedAndOneInsidePasses) {
  struct Case {
    rec::LayoutView layout;
    std::string blank;  // a record of the file with every value inside
    const char* field;
    std::size_t element;
    double beyond, inside;
    const char* warning;
  };
  const auto bytes = [](const auto& r) { return std::string(r.bytes().begin(), r.bytes().end()); };
  const Case cases[] = {
      {rec::Record<rec::UsageProfileRecordLayout>::layout(), bytes(rec::new_usage_profile_record()),
       "HeatingSetpoint.Monthly", 3, 1e13, 22, "Zadaná hodnota  vnitřní teploty  leží mimo běžné fyzikální meze:  ( -1000000000000 ; 1000000000000 )."},
      {rec::Record<rec::ZoneRecordLayout>::layout(), bytes(rec::ZoneRecord()), "Tim", 0, -200, 20,
       "Zadaná hodnota  položky Tim  leží mimo běžné fyzikální meze:  ( -60 ; 100 )."},
      {rec::Record<rec::SubZoneRecordLayout>::layout(), bytes(rec::SubZoneRecord()), "Volume", 0, -5, 350,
       "položky Volume  leží mimo běžné fyzikální meze:  ( 0 ; 1000000000 )."},
      {rec::Record<rec::OpaqueRecordLayout>::layout(), bytes(rec::OpaqueRecord()), "UValue", 0, 1e30, 0.25, "položky UValue  leží mimo běžné fyzikální meze:  ( 0 ; 20 )."},
      {rec::Record<rec::TransparentRecordLayout>::layout(), bytes(rec::TransparentRecord()),
       "TemperatureReductionFactor", 0, 100, 1, "( -10 ; 10 )."},
  };
  const auto name = [](std::string_view field, std::size_t) {
    return field == "HeatingSetpoint.Monthly" ? std::string("vnitřní teploty") : std::string();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string record = c.blank;
    ASSERT_TRUE(RecordInsideDomains(host, c.layout, {record.data(), record.size()}, {}, name, ','));
    const FieldSlot slot{FieldByName(c.layout.fields, c.field), c.element};
    slot.setNumber({record.data(), record.size()}, c.beyond);
    host.expectMsgBox(Title{"Kontrola hodnot"}, Contains{c.warning});
    EXPECT_FALSE(RecordInsideDomains(host, c.layout, {record.data(), record.size()}, {}, name, ','));
    host.verifyDone();
    const std::string said = host.messages().back().text;
    // The refusal says why the value cannot be, not that it is kept and computed with.
    const auto* domain = rec::field_domain(c.layout.name, FieldByName(c.layout.fields, c.field));
    ASSERT_NE(domain, nullptr);
    EXPECT_NE(said.find(std::string(domain->why.substr(1))), std::string::npos) << said;
    EXPECT_EQ(said.find("program s ní bude"), std::string::npos) << said;
    slot.setNumber({record.data(), record.size()}, c.inside);
    const std::string inside = record;
    EXPECT_TRUE(RecordInsideDomains(host, c.layout, {record.data(), record.size()}, {}, name, ','));
    EXPECT_EQ(record, inside);
    // A value the record held when it was read stands: the page did not put it there.
    slot.setNumber({record.data(), record.size()}, c.beyond);
    const std::string read = record;
    EXPECT_TRUE(RecordInsideDomains(host, c.layout, {record.data(), record.size()}, {read.data(), read.size()}, name, ','));
  }
}

TEST(CaptionQuantityName, QuotesTheCaptionWithoutItsColon) {
  EXPECT_EQ(CaptionQuantityName(" Objem podzóny: "), "položky „Objem podzóny“");
  EXPECT_EQ(CaptionQuantityName(""), "");
}

}  // namespace
}  // namespace pages
