// Tests of the zones, sub-zones, unheated spaces and building temperature in the results file: zone
// numbering with an excluded zone, the fallbacks without envelope or reference area, the set-points of
// the limited and of the full calculation, valid sub-zones and their profile names, an old sub-zone
// file, and names with control characters.
#include "calc/xml/results_zones.h"

#include <fstream>

#include "calc/model/calc_record_files.h"
#include "calc/model/protocol_texts.h"
#include "calc/zones/subzone_format_check.h"
#include "calc/xml/results_run_fixture.h"

namespace calc {
namespace {

using common::records::Record;
using common::records::SubZoneRecordLayout;
using SubzoneRecord = Record<SubZoneRecordLayout>;

// Runs the section writers on the fixture's in-memory run and compares the text of the elements
// they add below evl. This helper builds a non-residential record that is in use and valid for a
// size above 0; a size of 0 makes it invalid, and the tests then change single fields. Records
// reach the code through a real file at the path the reader itself derives, so the sub-zone tests
// cover reading, filtering and numbering together. Tests that need another number of zones or the
// full calculation call MakeRun first and fill the zones afterwards.
SubzoneRecord Subzone(const char* name, float size) {
  SubzoneRecord r;
  r.set_text("VersionTag", "2022");
  r.set_text("Name", name);
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("AirVolume", 40);
  r.set_f32("ReferenceFloorSpace", 40);
  r.set_f32("InternalFloorSpace", size);
  r.set_f32("DesignInternalTemperature", 20);
  r.set_u8("SubZoneKind", 1);
  return r;
}

// Expected profile names come from the same lookup the writer uses, so the tests check which
// number is chosen and not the wording.
std::string StandardProfile(int number) {
  std::string name;
  UsageProfileName(number, name);
  return name;
}

TEST_F(ResultsRunFixture, ZonesNumberedOverTheIncludedOnesWithTheirFallbacks) {
  MakeRun(3, true);
  // The flag and the count are set together: the writer takes the zone elements from the flag and
  // TotNumber from the count.
  rc->Zones.At(2).Zahrnout = false;
  rc->zoneModel.IncludedZoneCount = 2;
  Zone& first = rc->Zones.At(1);
  first.Nazev = " Byt\t1 ";
  first.Vytapeni = true;
  first.vyt_Ti[0] = 20.5f;
  first.CelkObalPlocha = 0;       // no envelope: Uem and UemN20 are the literal 0
  first.EnVztPlocha = 0;          // no reference area: the need itself
  first.Qh[0] = 1234.4f;
  first.V = 150;
  first.ProcentoVzduchu = 0;      // no air share: the air volume itself
  Zone& third = rc->Zones.At(3);
  third.Nazev = "Garáž";
  third.Chlazeni = true;
  third.chlaz_Ti[0] = 26;
  third.CelkObalPlocha = 200;
  third.Hd = 40;
  third.Hu = 10;
  third.SumaA_UN_b = 60;          // 60 / 200 + 0.02 = 0.32
  third.EnVztPlocha = 50;
  third.Qh[0] = 5000;
  third.V = 80;
  third.ProcentoVzduchu = 80;     // 80 x 100 / 80 = 100 m3

  ASSERT_TRUE(WriteZonesSection(evl, *rc, '.'));
  EXPECT_EQ(At("Zones/TotNumber"), "2");
  EXPECT_EQ(At("Zones/Zone1/ID"), "Z1");
  EXPECT_EQ(At("Zones/Zone1/Name"), "Byt 1");
  EXPECT_EQ(At("Zones/Zone1/CSVfile"), "01.csv");
  EXPECT_EQ(At("Zones/Zone1/NumberOfSubzones"), "0");
  EXPECT_EQ(At("Zones/Zone1/Uem"), "0");
  EXPECT_EQ(At("Zones/Zone1/UemN20_CSN_730540"), "0");
  EXPECT_EQ(At("Zones/Zone1/Volume"), "150.00");
  // The divisor falls back to 1, and 1234.4 is written without decimals.
  EXPECT_EQ(At("Zones/Zone1/QH_need_EnergyRelArea"), "1234");
  EXPECT_EQ(At("Zones/Zone1/Heating"), "YES");
  EXPECT_EQ(At("Zones/Zone1/Ti_Heating"), "20.50") << "limited calculation: the annual mean";
  EXPECT_EQ(At("Zones/Zone1/Ti_Heating_AnnualMean"), "20.50");
  EXPECT_EQ(At("Zones/Zone1/Cooling"), "NO");
  EXPECT_EQ(At("Zones/Zone1/Ti_Cooling"), "-");
  EXPECT_EQ(At("Zones/Zone2/ID"), "Z2");
  // The ordinal closes the gap left by the excluded zone, while the file name still points to zone
  // 3.
  EXPECT_EQ(At("Zones/Zone2/CSVfile"), "03.csv");
  // Hd and Hu give 40 + 10 = 50, and 50 / 200 = 0.25.
  EXPECT_EQ(At("Zones/Zone2/Uem"), "0.25");
  EXPECT_EQ(At("Zones/Zone2/UemN20_CSN_730540"), "0.32");
  EXPECT_EQ(At("Zones/Zone2/Volume"), "100.00");
  // 5000 / 50 = 100.
  EXPECT_EQ(At("Zones/Zone2/QH_need_EnergyRelArea"), "100");
  EXPECT_EQ(At("Zones/Zone2/Heating"), "NO");
  EXPECT_EQ(At("Zones/Zone2/Ti_Heating"), "-");
  EXPECT_EQ(At("Zones/Zone2/Ti_Heating_AnnualMean"), "-");
  EXPECT_EQ(At("Zones/Zone2/Ti_Cooling"), "26.00");
  EXPECT_FALSE(Has("Zones/Zone3"));
  // Comparing the whole list pins the order of the elements as well as their presence. This zone
  // has no sub-zones, so nothing stands between NumberOfSubzones and EnergyRelevantArea.
  std::vector<std::string> names;
  for (const auto& child : evl.select_single_node("Zones/Zone2").children()) names.push_back(child.name());
  EXPECT_EQ(names, (std::vector<std::string>{"ID", "Name", "CSVfile", "NumberOfSubzones", "EnergyRelevantArea",
                                             "FloorArea", "TypeForCSN", "RefType", "EnvelopeArea", "Uem",
                                             "UemN20_CSN_730540", "Volume", "TiM", "Heating", "Ti_Heating",
                                             "Ti_Heating_AnnualMean", "Cooling", "Ti_Cooling",
                                             "Ti_Cooling_AnnualMean", "QH_need_EnergyRelArea"}));
}

// The annual means 20 and 26 differ from the hourly extremes, so each expected text shows which
// source it came from.
TEST_F(ResultsRunFixture, FullCalculationTakesTheExtremeSetpointsOfTheYear) {
  MakeRun(1, false);
  Zone& z = rc->Zones.At(1);
  z.Vytapeni = z.Chlazeni = true;
  z.vyt_Ti[0] = 20;
  z.chlaz_Ti[0] = 26;
  auto table = std::make_unique<platform::csv::CsvTable>();
  table->set_has_column_names(true);
  // The first line holds the column names. Both decimal separators occur in the cells, and the
  // empty heating cell of the last row must not disturb the maximum; the cooling column gives the
  // lowest of 28, 24.5 and 27.
  table->load_text("Hodina;Ti_h;Ti_c\r\n1;18;28\r\n2;21,5;24.5\r\n3;;27\r\n");
  // Zone 1 owns element 0 of the tables.
  rc->hourly.ZoneCsv[0] = std::move(table);
  ASSERT_TRUE(WriteZonesSection(evl, *rc, ','));
  EXPECT_EQ(At("Zones/Zone1/Ti_Heating"), "21,50");
  EXPECT_EQ(At("Zones/Zone1/Ti_Heating_AnnualMean"), "20,00");
  EXPECT_EQ(At("Zones/Zone1/Ti_Cooling"), "24,50");
  EXPECT_EQ(At("Zones/Zone1/Ti_Cooling_AnnualMean"), "26,00");
}

// Four records go into the file and two come out. The valid ones are second and third in the file
// but are numbered 1 and 2, which shows that numbering follows the filter.
TEST_F(ResultsRunFixture, OnlyValidSubzonesWithTheirProfileNames) {
  SubzoneRecord unsized = Subzone("Nevyužitá", 0);  // in use, but a size value of 0
  // The literal is split because A is a hexadecimal digit: written in one piece, the escape would
  // swallow it and give a different character.
  SubzoneRecord own = Subzone("Kancelář\x01" "A", 40);
  own.set_u8("ProfileKind", 1);
  own.set_text("OwnProfileName", "  Noční provoz ");
  own.set_u8("Heated", 1);
  own.set_f32("HeatingSetpoint.Values", 21);
  SubzoneRecord old = Subzone("Sklad", 40);
  // The tag decides how the stored profile number is read: 8 under the tag 2020 stands for profile
  // 7 of the current numbering.
  old.set_text("VersionTag", "2020");
  old.set_u8("StandardProfileNonResidential", 8);
  old.set_u8("Cooled", 1);
  old.set_f32("CoolingSetpoint.Values", 25);
  SubzoneRecord unused = Subzone("Mimo", 40);
  unused.set_i16("IncludeInCalculation", 0);
  const auto path = ZoneFileOf<SubZoneRecordLayout>(rc->options.TaskPrefix, 1);
  ASSERT_TRUE(common::records::write_records<SubZoneRecordLayout>(path, std::vector<SubzoneRecord>{unsized, own, old, unused}).has_value());

  ASSERT_TRUE(WriteZonesSection(evl, *rc, '.'));
  EXPECT_EQ(At("Zones/Zone1/NumberOfSubzones"), "2");
  // The first part of the ID is the zone's ordinal, the second the position among the valid
  // sub-zones.
  EXPECT_EQ(At("Zones/Zone1/Subzone1/ID"), "Z1.1");
  EXPECT_EQ(At("Zones/Zone1/Subzone1/Name"), "Kancelář A");
  EXPECT_EQ(At("Zones/Zone1/Subzone1/EnergyRelArea"), "40.0");
  EXPECT_EQ(At("Zones/Zone1/Subzone1/Heating"), "YES");
  EXPECT_EQ(At("Zones/Zone1/Subzone1/Ti_Heating"), "21.00");
  EXPECT_EQ(At("Zones/Zone1/Subzone1/Ti_Cooling"), "-");
  EXPECT_EQ(At("Zones/Zone1/Subzone1/UsageProfileFromCSN"), "NO");
  EXPECT_EQ(At("Zones/Zone1/Subzone1/UsageProfile"), "Vlastní profil (Noční provoz)");
  EXPECT_EQ(At("Zones/Zone1/Subzone2/ID"), "Z1.2");
  EXPECT_EQ(At("Zones/Zone1/Subzone2/Ti_Cooling"), "25.00");
  EXPECT_EQ(At("Zones/Zone1/Subzone2/UsageProfileFromCSN"), "YES");
  EXPECT_EQ(At("Zones/Zone1/Subzone2/UsageProfile"), StandardProfile(7)) << "2020 numbering from profile 7 on";
  // The same record with only its tag changed now keeps the number 8, so the shift depends on the
  // tag alone.
  old.set_text("VersionTag", "2022");
  EXPECT_EQ(SubzoneProfileName(old), StandardProfile(8));
  // Without this check, two equal names would let the comparisons above pass whichever number was
  // used.
  EXPECT_NE(StandardProfile(7), StandardProfile(8));
  EXPECT_TRUE(Has("Zones/Zone1/EnergyRelevantArea")) << "the zone goes on after its sub-zones";
}

// An old file is no failure of the section: the writer still returns true and the zone is written
// with a count of 0.
TEST_F(ResultsRunFixture, OldSubzoneFileWarnsAndGivesNoSubzone) {
  {
    // The inner block closes the stream, so the bytes are on disk before the writer opens the
    // file.
    std::ofstream out(ZoneFileOf<SubZoneRecordLayout>(rc->options.TaskPrefix, 1), std::ios::binary);
    out << std::string(1000, '\0');
  }
  ASSERT_TRUE(WriteZonesSection(evl, *rc, '.'));
  EXPECT_EQ(At("Zones/Zone1/NumberOfSubzones"), "0");
  // The view records its calls as text, with the kind of message in front, so the warning is
  // looked for in that form.
  EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), std::string("warning ") + kOldSubzoneFormatMessage),
            view.calls.end());
}

TEST_F(ResultsRunFixture, BuildingTemperatureAndUnheatedSpaces) {
  Zone& z = rc->Zones.At(1);
  // The weighted mean needs a heat loss to weigh with; as this is the only zone, the result is the
  // zone's own temperature.
  z.Hd = 100;
  // The values rise by 0.5 per index, so a shifted month would show: index 0 gives 18.0 for the
  // year, index 1 gives 18.5 and index 12 gives 24.0.
  for (int m = 0; m <= 12; ++m) z.vyt_Ti[static_cast<std::size_t>(m)] = 18.0f + static_cast<float>(m) * 0.5f;
  ASSERT_TRUE(WriteBuildingHeatingTemperature(evl, *rc, ','));
  EXPECT_EQ(At("Ti_Heating"), "18,0");
  EXPECT_EQ(At("Ti_Heating/Ti_Month1"), "18,5");
  EXPECT_EQ(At("Ti_Heating/Ti_Month12"), "24,0");
  // The months belong inside Ti_Heating and must not appear beside it.
  EXPECT_FALSE(Has("Ti_Month1"));

  // The second name is split after the escape for the same reason as above: the digit 1 would
  // otherwise become part of it.
  ASSERT_TRUE(WriteUnheatedSpacesSection(evl, {"Sklep", "Garáž\x02" "1"}));
  EXPECT_EQ(At("UnheatedSpaces/TotNumber"), "2");
  EXPECT_EQ(At("UnheatedSpaces/UnheatedSpace1/ID"), "NZ1");
  EXPECT_EQ(At("UnheatedSpaces/UnheatedSpace2/Name"), "Garáž 1");
}

}  // namespace
}  // namespace calc
