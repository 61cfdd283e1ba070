// The copies of the equipment types in the zones: cold sources by their kind (absorption, compressor,
// free cooling), the changed-device flag that only a decided status writes, and the generator slot
// that counts only while the zone takes its electricity from a generator.
#include <gtest/gtest.h>

#include <string>

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/equipmenttypes/equipment_propagation.h"
#include "platform/text/utf8.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages::equipment {
namespace {

namespace rec = common::records;
using rec::EquipmentRecord;
using rec::ZoneRecord;

EquipmentRecord ColdSource(const char* name, int16_t type, float factor, float integrated, float status) {
  auto r = BlankEquipmentForm();
  r.set_text("Name", name);
  r.set_i16("ColdSourceType", type);
  r.set_f32("SeasonalCoolingFactor", factor);
  r.set_f32("IntegratedHeatEfficiency", integrated);
  r.set_i16("ExternalHeatForAbsorption", 0);
  r.set_text("ExternalHeatSourceName", "Kotel");
  r.set_f32("ChangeStatus", status);
  return r;
}

EquipmentRecord Generator(const char* name, float efficiency, const std::string& carrier = "") {
  auto r = BlankEquipmentForm();
  r.set_text("Name", name);
  r.set_f32("GeneratorEfficiency", efficiency);
  r.set_text("GeneratorCarrierName", carrier);
  return r;
}

// n times the two-byte letter "č".
std::string Hooks(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += "č";
  return s;
}

class EquipmentPropagationTest : public ::testing::Test {
 protected:
  std::vector<ZoneRecord> Zones() const {
    return *rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(builder.base(), "DT2"));
  }
  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
};

TEST_F(EquipmentPropagationTest, ColdSourcesTakeTheirKindsFieldsAndTheGeneratorCountsOnlyWhenUsed) {
  const std::vector<EquipmentRecord> types{
      ColdSource("Abs", 9, 0.7f, 80, 0),     // absorption without outside heat, status not decided
      ColdSource("Komp", 1, 3.5f, 50, 1),    // compressor, changed
      ColdSource("Volne", 10, 0, 0, 2),      // free cooling: valid without a cooling factor; unchanged
      Generator("Gen", 30, Hooks(80))};
  auto& zone = builder.add<rec::ZoneRecordLayout>(rec::new_zone_record());
  zone.set_text("chl_Zdroj.Nazev", " abs", 0);
  zone.set_text("chl_Zdroj.ZdrojTepla.Nazev", "Stary", 0);
  zone.set_u8("chl_Zdroj.MenenyZdroj", 1, 0);
  zone.set_text("chl_Zdroj.Nazev", "KOMP ", 3);
  zone.set_f32("chl_Zdroj.UcinnostVyrTepla", 5, 3);
  zone.set_text("chl_Zdroj.Nazev", "Volne", 6);
  zone.set_u8("chl_Zdroj.MenenyZdroj", 1, 6);
  zone.set_text("gen_Nazev", "Gen");
  zone.set_f32("gen_Ucinnost", 11);
  zone.set_i16("ZdrojElektriny", 0);
  auto& powered = builder.add<rec::ZoneRecordLayout>(rec::new_zone_record());
  powered.set_text("gen_Nazev", "gen");
  powered.set_i16("ZdrojElektriny", 1);
  builder.write();

  const auto result = PropagateEquipmentTypes(builder.base(), types);
  ASSERT_FALSE(result.refused);
  const auto zones = Zones();
  const ZoneRecord& z = zones[0];
  EXPECT_FLOAT_EQ(z.f32("chl_Zdroj.EER", 0), 0.7f);
  EXPECT_FLOAT_EQ(z.f32("chl_Zdroj.UcinnostVyrTepla", 0), 80);
  EXPECT_EQ(z.text("chl_Zdroj.ZdrojTepla.Nazev", 0), "");  // no outside heat: no name
  EXPECT_EQ(z.u8("chl_Zdroj.MenenyZdroj", 0), 1);          // status 0 leaves the flag
  EXPECT_EQ(z.u8("chl_Zdroj.TypZdroje", 3), 1);
  EXPECT_FLOAT_EQ(z.f32("chl_Zdroj.UcinnostVyrTepla", 3), 0);  // a compressor has no integrated heat
  EXPECT_EQ(z.u8("chl_Zdroj.MenenyZdroj", 3), 1);
  EXPECT_EQ(z.u8("chl_Zdroj.TypZdroje", 6), 10);
  EXPECT_EQ(z.u8("chl_Zdroj.MenenyZdroj", 6), 0);
  EXPECT_FLOAT_EQ(z.f32("gen_Ucinnost"), 11);  // not a generator zone: its slot is not looked at
  EXPECT_FLOAT_EQ(zones[1].f32("gen_Ucinnost"), 30);
  // The zone keeps the first 75 letters of the carrier's name, accented ones counted as one letter each.
  EXPECT_EQ(zones[1].text("gen_VlastniEN"), Hooks(75));
}

EquipmentRecord HeatPump(const char* name, float scop, float copDhw) {
  auto r = BlankEquipmentForm();
  r.set_text("Name", name);
  r.set_i16("HeatSourceType", 1);
  r.set_f32("HeatingEfficiency", 97);
  r.set_i16("HeatPumpOutletTemperature", 1);
  r.set_i16("HeatPumpDhwTemperature", 2);
  r.set_f32("HeatPumpScopHeating", scop);
  r.set_f32("HeatPumpCopDhw", copDhw);
  r.set_f32("RatedHeatingOutput", 8);
  r.set_f32("ChangeStatus", 2);
  return r;
}

// A heat pump without a hot-water COP serves a heating slot (its first record of the name, in form
// order) and refuses only when a hot-water slot names it; the passes that ran before the refusal stay
// written. The air-handling unit takes its curve into the zone's 3 x 8 array and its bypass as a byte.
TEST_F(EquipmentPropagationTest, HeatSourcesAndAirUnitsAreRenewedUntilAHotWaterSlotRefusesTheHeatPump) {
  auto unit = BlankEquipmentForm();
  unit.set_text("Name", "VZT");
  unit.set_f32("SpecificFanPower", 1200);
  unit.set_f32("ConstantControlFactor", 0.8f);
  unit.set_f32("HasBypass", 1);
  for (std::size_t k = 0; k < 8; ++k) unit.set_f32("ControlFactorCurve", 0.1f * static_cast<float>(k + 1), k);
  const std::vector<EquipmentRecord> types{HeatPump("TC", 3.2f, 0), HeatPump("tc", 9, 9), unit};
  auto& zone = builder.add<rec::ZoneRecordLayout>(rec::new_zone_record());
  zone.set_text("vyt_Zdroj.Nazev", "Tc  ", 4);  // system 2, source 2
  zone.set_u8("vyt_Zdroj.MenenyZdroj", 1, 4);
  zone.set_text("vent_Zarizeni.Nazev", "vzt", 2);
  builder.write();

  auto result = PropagateEquipmentTypes(builder.base(), types);
  ASSERT_FALSE(result.refused);
  ZoneRecord z = Zones()[0];
  EXPECT_EQ(z.u8("vyt_Zdroj.TypZdroje", 4), 1);
  EXPECT_FLOAT_EQ(z.f32("vyt_Zdroj.COP", 4), 3.2f);  // the first "TC", not the later "tc"
  EXPECT_EQ(z.u8("vyt_VystT", 4), 1);
  EXPECT_FLOAT_EQ(z.f32("vyt_UcinnostSZTE", 4), 97);
  EXPECT_FLOAT_EQ(z.f32("vyt_Zdroj.TepVykon", 4), 8);
  EXPECT_EQ(z.u8("vyt_Zdroj.MenenyZdroj", 4), 0);  // "unchanged device"
  EXPECT_FLOAT_EQ(z.f32("vyt_Zdroj.COP", 0), 0);    // an unnamed source is left alone
  EXPECT_EQ(z.u8("vent_ObtokZZT", 2), 1);
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_FLOAT_EQ(z.f32("vent_Zarizeni.PodilSPF", 2 + 3 * k), 0.1f * static_cast<float>(k + 1)) << k;
  EXPECT_FLOAT_EQ(z.f32("vent_Zarizeni.PodilSPF", 0), 0);

  zone = z;
  zone.set_f32("vyt_Zdroj.COP", 0, 4);
  zone.set_text("tv_Zdroj.Nazev", "TC", 0);
  zone.set_u8("tv_Zdroj.TypZdroje", 3, 0);
  builder.write();
  result = PropagateEquipmentTypes(builder.base(), types);
  EXPECT_TRUE(result.refused);
  EXPECT_EQ(result.errorText, 18483);
  EXPECT_EQ(result.refusedType, "TC");
  z = Zones()[0];
  EXPECT_FLOAT_EQ(z.f32("vyt_Zdroj.COP", 4), 3.2f);  // the heating pass ran before the refusal
  EXPECT_EQ(z.u8("tv_Zdroj.TypZdroje", 0), 3);        // the refused slot is not written
}

TEST_F(EquipmentPropagationTest, AnInvalidNamedTypeRefusesWithItsSlotsText) {
  struct Case {
    EquipmentRecord type;
    ZoneRecord::Txt slot;
    int errorText;
    bool generator;
  };
  const Case cases[] = {
      {ColdSource("Abs", 12, 0.7f, 0, 0), "chl_Zdroj.Nazev", 18711, false},  // absorption without its heat
      {ColdSource("Komp", 1, 0, 50, 0), "chl_Zdroj.Nazev", 18711, false},
      {Generator("Gen", 0), "gen_Nazev", 19456, true},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    testsupport::TaskBuilder task{dir.path(), "Dum"};
    auto& zone = task.add<rec::ZoneRecordLayout>(rec::new_zone_record());
    zone.set_text(c.slot, c.type.text("Name"));
    zone.set_i16("ZdrojElektriny", 1);
    task.write();
    const auto result = PropagateEquipmentTypes(task.base(), {c.type});
    EXPECT_TRUE(result.refused) << c.type.text("Name");
    EXPECT_EQ(result.errorText, c.errorText) << c.type.text("Name");
    EXPECT_EQ(result.generator, c.generator) << c.type.text("Name");
    EXPECT_EQ(result.refusedType, platform::text::to_upper(c.type.text("Name")));
  }
}

}  // namespace
}  // namespace pages::equipment
