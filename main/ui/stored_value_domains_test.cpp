// The domain gate of the pages' stores over the fields of several pages' files: a value beyond the
// field's domain is refused with the out-of-range warning, a value inside passes unchanged.
#include "main/ui/stored_value_domains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/records/field_domains.h"
#include "common/records/opaque_record.h"
#include "common/records/record_kinds.h"
#include "common/records/record_value_check.h"
#include "common/records/sub_zone_record.h"
#include "common/records/transparent_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/zone_record.h"
#include "main/ui/record_field_slot.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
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
       "Zadaná hodnota  jedné z položek formuláře  leží mimo běžné fyzikální meze:  ( -60 ; 100 )."},
      {rec::Record<rec::SubZoneRecordLayout>::layout(), bytes(rec::SubZoneRecord()), "Volume", 0, -5, 350,
       "jedné z položek formuláře  leží mimo běžné fyzikální meze:  ( 0 ; 1000000000 )."},
      {rec::Record<rec::OpaqueRecordLayout>::layout(), bytes(rec::OpaqueRecord()), "UValue", 0, 1e30, 0.25, "jedné z položek formuláře  leží mimo běžné fyzikální meze:  ( 0 ; 20 )."},
      {rec::Record<rec::TransparentRecordLayout>::layout(), bytes(rec::TransparentRecord()),
       "TemperatureReductionFactor", 0, 100, 1, "( -10 ; 10 ).\r\n\r\nČinitel teplotní redukce leží mezi -10 a 10."},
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
    EXPECT_NE(said.find(std::string(domain->why.substr(domain->why.find(' ')))), std::string::npos) << said;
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

// The layout of a task file kind by its name.
rec::LayoutView LayoutNamed(std::string_view name) {
  for (const auto& kinds : {std::span<const rec::RecordKind>(rec::kTaskWideRecordKinds),
                            std::span<const rec::RecordKind>(rec::kZoneRecordKinds)})
    for (const rec::RecordKind& k : kinds)
      if (k.layout.name == name) return k.layout;
  throw std::logic_error("no task file holds " + std::string(name));
}

// The values a field's type can hold next to a domain's end: the end itself as the type holds it, or
// the nearest value inside when the type cannot hold it exactly; and the nearest value beyond it.
struct Ends {
  double inside, beyond;
  bool beyondHeld;  // the type holds a value beyond the end (a byte holds nothing above 255)
};
Ends EndsOf(const rec::Field& f, double end, double outward) {
  switch (f.type) {
    case rec::FieldType::Byte:
    case rec::FieldType::Int16: {
      const double least = f.type == rec::FieldType::Byte ? 0 : -32768, most = f.type == rec::FieldType::Byte ? 255 : 32767;
      const double inside = outward > 0 ? std::floor(end) : std::ceil(end);
      return {std::clamp(inside, least, most), inside + outward, inside + outward >= least && inside + outward <= most};
    }
    case rec::FieldType::Single: {
      auto inside = static_cast<float>(end);
      if ((outward > 0 && inside > end) || (outward < 0 && inside < end))
        inside = std::nextafter(inside, outward > 0 ? -INFINITY : INFINITY);
      const float beyond = std::nextafter(inside, outward > 0 ? INFINITY : -INFINITY);
      return {inside, beyond, std::isfinite(beyond)};
    }
    default: {
      const double beyond = std::nextafter(end, outward > 0 ? INFINITY : -INFINITY);
      return {end, beyond, std::isfinite(beyond)};
    }
  }
}

// Every domain of the table keeps both its ends and refuses the nearest value beyond each, in the
// field's own type (a Single cannot hold every end exactly).
TEST(FieldDomainEnds, EveryDomainHoldsItsEndsAndRefusesWhatLiesBeyond) {
  for (const rec::FieldDomain& d : rec::field_domains()) {
    const rec::LayoutView layout = LayoutNamed(d.layout);
    const rec::Field& field = FieldByName(layout.fields, d.field);
    const std::string before(layout.length, '\0');
    for (const auto& [end, outward] : {std::pair{d.lowest, -1.0}, std::pair{d.highest, 1.0}}) {
      if (std::abs(end) >= std::numeric_limits<double>::max()) continue;  // no end on this side
      SCOPED_TRACE(std::string(d.layout) + "." + std::string(d.field) + (outward > 0 ? " highest" : " lowest"));
      const Ends ends = EndsOf(field, end, outward);
      std::string record = before;
      const FieldSlot slot{field, field.count - 1};
      slot.setNumber({record.data(), record.size()}, ends.inside);
      EXPECT_FALSE(rec::check_changed_record_values(layout, {record.data(), record.size()}, {before.data(), before.size()}))
          << ends.inside;
      if (!ends.beyondHeld) continue;
      slot.setNumber({record.data(), record.size()}, ends.beyond);
      const auto fault = rec::check_changed_record_values(layout, {record.data(), record.size()}, {before.data(), before.size()});
      ASSERT_TRUE(fault) << ends.beyond;
      EXPECT_EQ(fault->domain, &d);
    }
  }
}

// The kinds of domain at the values a specialist meets: the last one a building can have is stored,
// the first one that cannot be is refused.
TEST(FieldDomainEnds, EachKindStoresThePossibleAndRefusesTheImpossible) {
  struct Case {
    const char* kind;
    const char* layout;
    const char* field;
    double stored, refused;
  };
  const Case cases[] = {
      {"flag", "ZoneRecord", "Vytapeni", 1, 2},
      {"code of a list", "TaskRecord", "Pozadavek", 4, 5},
      {"orientation", "OpaqueRecord", "Orientation", -1, -2},
      {"share in per cent", "ZoneRecord", "ProcentoPrirozVetrani", 100, 100.5},
      {"share as a fraction", "TransparentRecord", "SolarTransmittance", 1, 1.001},
      {"heat recovery of an equipment type", "EquipmentRecord", "HeatRecoveryEfficiency", 100, 100.5},
      {"heat recovery of a zone's device", "ZoneRecord", "vent_Zarizeni.ZZT", 0, -0.5},
      {"heat regained from waste water", "ZoneRecord", "tv_ZZT", 100, 100.5},
      {"moisture recovery of an equipment type", "EquipmentRecord", "MoistureRecoveryEfficiency", 100, 100.5},
      {"moisture recovery of a zone's humidifier", "ZoneRecord", "hum_Zarizeni.ZZV", 0, -0.5},
      {"area", "OpaqueRecord", "NetSurface", 0, -0.01},
      {"length", "ThermalBridgeRecord", "LinearLength", 100000, 100001},
      {"volume", "SubZoneRecord", "Volume", 0, -1},
      {"air flow", "SubZoneRecord", "NominalSupplyFlow", 0, -0.5},
      {"layer thickness", "CompositionRecord", "D", 10, 10.01},
      {"U", "OpaqueRecord", "UValue", 20, 20.01},
      {"psi", "ThermalBridgeRecord", "LinearPsi", -1000, -1000.5},
      {"chi", "ThermalBridgeRecord", "PointChi", 1000, 1000.5},
      {"reduction factor", "OpaqueRecord", "TemperatureReductionFactor", -10, -10.01},
      {"outdoor temperature", "TaskRecord", "TeNavrhova", -90, -90.5},
      {"set point", "SubZoneRecord", "DesignInternalTemperature", 100, 100.5},
      {"water temperature", "ZoneRecord", "tv_TStudene", 0, -0.5},
      {"slope", "TransparentRecord", "Slope", 180, 180.5},
      {"code without a list of its own", "TaskRecord", "OchranaBudovy", 9999, 10000},
      {"any quantity", "ZoneRecord", "VnitrniKapacita", 1e11, 1e13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const rec::LayoutView layout = LayoutNamed(c.layout);
    const FieldSlot slot{FieldByName(layout.fields, c.field), 0};
    const std::string before(layout.length, '\0');
    std::string record = before;
    slot.setNumber({record.data(), record.size()}, c.stored);
    EXPECT_FALSE(rec::check_changed_record_values(layout, {record.data(), record.size()}, {before.data(), before.size()}));
    slot.setNumber({record.data(), record.size()}, c.refused);
    EXPECT_TRUE(rec::check_changed_record_values(layout, {record.data(), record.size()}, {before.data(), before.size()}));
  }
}

// A form as the pages lay theirs out (twips): a caption left of its box with the unit right of it, a
// table whose columns carry their headings above the rows, and a box whose left neighbour is another box.
struct CaptionForm : vbf::Form {
  explicit CaptionForm(vbf::Runtime& rt) : Form(rt, "frmCaptions") {
    place(lblObjem, 120, 600, 1600, 255, "Objem podzóny:");
    place(txtObjem, 2000, 570, 1000, 315);
    place(lblUnit, 3060, 600, 400, 255, "m3");
    place(lblNext, 3600, 600, 1500, 255, "Počet osob:");
    place(lblHead, 3960, 420, 1548, 480, "Délka L [m]");
    place(txtJmeno, 600, 960, 3300, 315);
    place(txtL, 3960, 960, 1548, 315);
    place(lblHidden, 3000, 960, 900, 255, "Skrytý:");
    lblHidden.setVisible(false);
    place(lblMark, 1800, 600, 150, 255, "!");  // a mark between a caption and its box names nothing
  }
  template <class C>
  static void place(C& c, int left, int top, int width, int height, std::string_view caption = {}) {
    c.move(left, top, width, height);
    if constexpr (std::is_same_v<C, vbf::Label>) c.setCaption(caption);
  }
  vbf::Label lblObjem{*this, "lblObjem"}, lblUnit{*this, "lblUnit"}, lblNext{*this, "lblNext"};
  vbf::Label lblHead{*this, "lblHead"}, lblHidden{*this, "lblHidden"}, lblMark{*this, "lblMark"};
  vbf::TextBox txtObjem{*this, "txtObjem"}, txtJmeno{*this, "txtJmeno"}, txtL{*this, "txtL"};
};

TEST_F(StoredValueDomainsTest, ABoxIsNamedByTheCaptionAndUnitTheFormShowsWithIt) {
  CaptionForm form(rt);
  const BoxCaption beside = CaptionOfBox(form, form.txtObjem);
  EXPECT_EQ(beside.caption, "Objem podzóny");
  EXPECT_EQ(beside.unit, "m3");  // not the next box's caption "Počet osob:"
  // Left of txtL stands another box (and a hidden label): the column's heading names it.
  EXPECT_EQ(CaptionOfBox(form, form.txtL).caption, "Délka L [m]");
  EXPECT_EQ(CaptionOfBox(form, form.txtJmeno).caption, "");
  const FieldBox boxes[] = {{"Volume", "txtObjem"}, {"LinearLength", "txtL"}, {"Psi", "txtL", -1, 3}};
  EXPECT_EQ(BoxQuantityName(form, boxes, "Volume", 0), "položky „Objem podzóny [m3]“");
  EXPECT_EQ(BoxQuantityName(form, boxes, "LinearLength", 7), "položky „Délka L [m]“");  // a row of boxes
  EXPECT_EQ(BoxQuantityName(form, boxes, "Psi", 2), "");  // only element 3 has a box
  EXPECT_EQ(BoxQuantityName(form, boxes, "Other", 0), "");
}

TEST_F(StoredValueDomainsTest, AFieldThePageShowsInNoBoxIsNotNamedByItsRecordName) {
  const auto layout = rec::Record<rec::OpaqueRecordLayout>::layout();
  std::string record = [] { const auto r = rec::OpaqueRecord(); return std::string(r.bytes().begin(), r.bytes().end()); }();
  FieldSlot{FieldByName(layout.fields, "NetSurface"), 0}.setNumber({record.data(), record.size()}, -4);
  host.expectMsgBox(Title{"Kontrola hodnot"}, Contains{"jedné z položek formuláře"});
  EXPECT_FALSE(RecordInsideDomains(host, layout, {record.data(), record.size()}, {}, {}, ','));
  host.verifyDone();
  EXPECT_EQ(host.messages().back().text.find("NetSurface"), std::string::npos);
}

TEST(CaptionQuantityName, QuotesTheCaptionWithoutItsColonAndAddsTheUnit) {
  EXPECT_EQ(CaptionQuantityName(" Objem podzóny: "), "položky „Objem podzóny“");
  EXPECT_EQ(CaptionQuantityName("Objem\r\npodzóny:", "m³"), "položky „Objem podzóny [m³]“");
  EXPECT_EQ(CaptionQuantityName("Délka L [m]", "m"), "položky „Délka L [m]“");  // the caption holds its unit
  EXPECT_EQ(CaptionQuantityName("Průtok:", "[m3/h]"), "položky „Průtok [m3/h]“");
  EXPECT_EQ(CaptionQuantityName(""), "");
}

}  // namespace
}  // namespace pages
