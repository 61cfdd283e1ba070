// Tests of the Ventilation section: devices of the zones keyed by name and modified flag with VT
// identifiers written back, unheated spaces adding to every device of their device's name, a device
// known only from the unheated spaces described from its DT4 record and the DT5 record of its name, and
// the weighting coefficients given or taken from the summed flows.
#include "calc/xml/results_ventilation.h"

#include <ctime>
#include <fstream>

#include "calc/model/calc_record_files.h"
#include "calc/run/fatal_error.h"
#include "calc/xml/results_hvac_common_fixture.h"
#include "common/carrier_factors.h"
#include "common/records/equipment_record.h"
#include "common/records/unheated_space_use_record.h"

namespace calc {
namespace {

namespace rec = common::records;

// Checks the Ventilation section from its three inputs: device records in the zones,
// unheated-space records and equipment records. Zone devices are filled in place, while the other
// two kinds are built in memory and must be written to the task's files before the writer runs,
// because it reads them from there. The fan energy of the unheated spaces comes separately, from
// the building results in the run context. Tests then compare the elements written and the
// identifiers left in the zone devices.
class VentilationSection : public HvacSectionTest {
 protected:
  void SetUp() override {
    HvacSectionTest::SetUp();
    // Zones without this flag are skipped by the writer, so a test that wants a zone left out has
    // to clear it again.
    for (int z = 1; z <= 3; ++z) zone(z).NucVetrani = true;
  }
  // Takes the next free slot of the zone, which must have one left. The reference returned points
  // at the zone's own record, so a test can set further fields and later read the identifier the
  // writer puts there. The flows are nominal in, nominal out, mean in, mean out.
  ZarizeniVZT& Unit(int z, const std::string& name, float time_share, std::array<float, 4> flows, float fan_energy) {
    Zone& zn = zone(z);
    ZarizeniVZT& d = zn.vent_Zarizeni[zn.vent_PocetZarizeni++];
    d.Nazev = name;
    d.CasPodil = time_share;
    d.JmenTok_IN = flows[0];
    d.JmenTok_OUT = flows[1];
    d.PrumTok_IN = flows[2];
    d.PrumTok_OUT = flows[3];
    d.QF_fuel[0] = fan_energy;
    return d;
  }
  // A new record is counted unless its flag is cleared. It carries no fan energy; that is set in
  // UnheatedZones by the test.
  static rec::UnheatedSpaceUseRecord Space(const std::string& device, float time_share, std::array<float, 4> flows) {
    rec::UnheatedSpaceUseRecord r = rec::new_unheated_space_use_record();
    r.set_text("DeviceTypeName", device);
    r.set_f32("VentilationTimeShare", time_share);
    r.set_f32("NominalSupplyFlow", flows[0]);
    r.set_f32("NominalExhaustFlow", flows[1]);
    r.set_f32("AverageSupplyFlow", flows[2]);
    r.set_f32("AverageExhaustFlow", flows[3]);
    return r;
  }
  static rec::EquipmentRecord Equipment(const std::string& name, float recovery, float change_status) {
    // The carrier factors depend on the current time, but the ventilation writer reads just the
    // name, recovery and change status, so the expected values do not vary with the day.
    rec::EquipmentRecord r = rec::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
    r.set_text("Name", name);
    r.set_f32("HeatRecoveryEfficiency", recovery);
    r.set_f32("ChangeStatus", change_status);
    return r;
  }
};

TEST_F(VentilationSection, UnitWithRecoveryInZonesAndUnheatedSpaces) {
  ZarizeniVZT& unit = Unit(1, "VZT 1", 40, {1000, 900, 500, 450}, 100);
  // An identifier already present must be replaced by the writer's own.
  unit.ID = "abc";
  unit.Typ = 3;
  unit.MernyPrikon = 1.5f;
  unit.ZZT = 75;
  unit.Energonositel = 5;
  unit.fNPE = 2.6f;
  unit.fCO2 = 0.81f;
  ZarizeniVZT& same = Unit(2, "VZT 1", 60, {200, 100, 100, 50}, 50);
  same.ZZT = 50;  // described from the first use
  ZarizeniVZT& modified = Unit(2, "VZT 1", 10, {100, 100, 100, 100}, 5);
  // The modified flag is part of the device key, so this unit becomes a second device despite
  // sharing the name.
  modified.MeneneZarizeni = 1;
  // A nonzero value makes the given coefficient apply to both sides, whatever the flows are.
  modified.TypVypoctuVC = 1;
  modified.VahCinitel = 0.8f;
  zone(3).NucVetrani = false;
  Unit(3, "VZT 3", 50, {1, 1, 1, 1}, 1);  // zone without forced ventilation

  // Space 1 runs VZT 1; space 2 is not counted; space 3 runs a fan known only from the equipment file.
  std::vector<rec::UnheatedSpaceUseRecord> spaces = {Space("VZT 1", 70, {100, 100, 50, 50}),
                                                     Space("Ventilátor", 90, {0, 500, 0, 500}),
                                                     Space("Ventilátor", 20, {0, 300, 0, 150})};
  // Left in, this space would raise the fan's operating time from 20 to 90 and its nominal exhaust
  // flow from 300 to 800.
  spaces[1].set_f32("IncludeInCalculation", 0);
  spaces[2].set_f32("SpecificFanPower", 0.5f);
  spaces[2].set_u8("EnergyCarrier", 13);
  spaces[2].set_text("OwnCarrierName", "vlastní elektřina");
  ASSERT_TRUE(rec::write_records(TaskFileOf<rec::UnheatedSpaceUseRecordLayout>(rc->options.TaskPrefix),
                                 std::span<const rec::UnheatedSpaceUseRecord>(spaces)));
  // The search does not stop at the first match: each later record of the name overwrites the
  // values, so 60 and 1 replace 10 and 0.
  const std::vector<rec::EquipmentRecord> equipment = {Equipment("Ventilátor", 10, 0), Equipment("Jiný", 5, 0),
                                                       Equipment("Ventilátor", 60, 1)};
  ASSERT_TRUE(rec::write_records(TaskFileOf<rec::EquipmentRecordLayout>(rc->options.TaskPrefix),
                                 std::span<const rec::EquipmentRecord>(equipment)));
  rc->buildings.UnheatedZones[0].QfuelF[0] = 30;  // the counted spaces 1 and 3
  // Energy is indexed by position among the counted records, so the third record takes index 1
  // because the second one is passed over.
  rc->buildings.UnheatedZones[1].QfuelF[0] = 12;

  ASSERT_TRUE(WriteVentilationXml(hvac, *rc, '.'));

  EXPECT_EQ(Value("Ventilation/NumberOfDevices"), "3");
  EXPECT_EQ(ChildNames("Ventilation/Device_1"),
            (std::vector<std::string>{"Device_Name", "Device_ID", "Device_Type", "Device_SpecInput",
                                      "Device_HeatRecovery", "Device_Modified", "Device_EnergyCarrier",
                                      "Device_Factor_PrimE", "Device_Factor_CO2", "Device_OperatTime",
                                      "Device_NominalFlow_In", "Device_NominalFlow_Out", "Device_MeanFlow_In",
                                      "Device_MeanFlow_Out", "Device_QF_use", "Device_WeightCoeff_In",
                                      "Device_WeightCoeff_Out"}));
  // Flows add up over both zone units and the space: nominal in 1000 + 200 + 100, mean in 500 +
  // 100 + 50. The operating time is the largest of 40, 60 and 70, not their sum.
  const std::vector<std::pair<std::string, std::string>> first = {
      {"Device_Name", "VZT 1"},          {"Device_ID", "VT1"},
      {"Device_Type", "3"},              {"Device_SpecInput", "1.5"},
      {"Device_HeatRecovery", "75.0"},   {"Device_Modified", "0"},
      {"Device_EnergyCarrier", "elektřina ze sítě"},
      {"Device_Factor_PrimE", "2.60"},   {"Device_Factor_CO2", "0.8100"},
      {"Device_OperatTime", "70"},  // the longest: the unheated space's
      {"Device_NominalFlow_In", "1300.00"}, {"Device_NominalFlow_Out", "1100.00"},
      {"Device_MeanFlow_In", "650.00"},  {"Device_MeanFlow_Out", "550.00"},
      {"Device_QF_use", "180"},  // 100 + 50 + 30
      {"Device_WeightCoeff_In", "1"},    {"Device_WeightCoeff_Out", "1"}};  // control kind 0
  for (const auto& [name, value] : first) EXPECT_EQ(Value("Ventilation/Device_1/" + name), value) << name;
  EXPECT_EQ(unit.ID, "VT1");
  // Each zone record of a device gets the identifier, not just the one that describes it.
  EXPECT_EQ(same.ID, "VT1");

  // The modified unit: its own device, with the unheated space of its name added too.
  EXPECT_EQ(Value("Ventilation/Device_2/Device_Name"), "VZT 1");
  EXPECT_EQ(Value("Ventilation/Device_2/Device_ID"), "VT2");
  EXPECT_EQ(Value("Ventilation/Device_2/Device_Modified"), "1");
  EXPECT_EQ(Value("Ventilation/Device_2/Device_NominalFlow_In"), "200.00");
  // 5 of its own + 30 of the space. The same 30 is also in the first device, since a space is
  // matched by name alone.
  EXPECT_EQ(Value("Ventilation/Device_2/Device_QF_use"), "35");
  // The coefficient is stored as a float and written with the digits of a double, so 0.8 does not
  // come out as a short decimal.
  EXPECT_EQ(Value("Ventilation/Device_2/Device_WeightCoeff_In"), "0.800000011920929");
  EXPECT_EQ(Value("Ventilation/Device_2/Device_WeightCoeff_Out"), "0.800000011920929");
  EXPECT_EQ(modified.ID, "VT2");

  // Not found among the zone devices, the fan is appended after them and numbered from the list
  // size, 2 + 1 = 3. The modified flag shown comes from the equipment record and plays no part in
  // its key.
  const std::vector<std::pair<std::string, std::string>> fan = {
      {"Device_Name", "Ventilátor"},     {"Device_ID", "VT3"},
      {"Device_Type", "0"},              {"Device_SpecInput", "0.5"},
      {"Device_HeatRecovery", "60.0"},   {"Device_Modified", "1"},  // the last equipment record of the name
      {"Device_EnergyCarrier", "vlastní elektřina"},
      {"Device_OperatTime", "20"},       {"Device_NominalFlow_In", "0.00"},
      {"Device_NominalFlow_Out", "300.00"}, {"Device_QF_use", "12"},
      {"Device_WeightCoeff_In", "0"},  // no supply flow
      {"Device_WeightCoeff_Out", "1"}};
  for (const auto& [name, value] : fan) EXPECT_EQ(Value("Ventilation/Device_3/" + name), value) << name;
}

TEST_F(VentilationSection, NoVentilatedZoneAndNoUseFileGiveTheCountAlone) {
  for (int z = 1; z <= 3; ++z) zone(z).NucVetrani = false;
  // The zone holds a device but is not force-ventilated, so the device is not listed; no use file
  // is written for the task either.
  Unit(1, "VZT", 50, {1, 1, 1, 1}, 1);
  ASSERT_TRUE(WriteVentilationXml(hvac, *rc, '.'));
  EXPECT_EQ(ChildNames("Ventilation"), std::vector<std::string>{"NumberOfDevices"});
  EXPECT_EQ(Value("Ventilation/NumberOfDevices"), "0");
}

TEST_F(VentilationSection, UnreadableUseFileStopsTheRun) {
  // The temporary stream closes at the end of this statement, so the five bytes are on disk before
  // the writer opens the file. They are too few to be read as a record.
  std::ofstream(TaskFileOf<rec::UnheatedSpaceUseRecordLayout>(rc->options.TaskPrefix), std::ios::binary) << "short";
  try {
    (void)WriteVentilationXml(hvac, *rc, '.');
    // Reached when the writer returns normally; without it the test would pass with no error
    // raised.
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují.");
  }
}

}  // namespace
}  // namespace calc
