// Tests of the lighting section: the included zones numbered on with their zone numbers in the ID, the
// literal 0 for a zone without lighting energy, the largest required illuminance of the hourly file,
// and the counted unheated spaces with lighting energy (record numbers in the ID, the name fallback,
// the lit area by the lighting-power switch, the fixed factors), NumberOfZones last.
#include "calc/xml/results_lighting.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/xml/results_hvac_common_fixture.h"
#include "common/records/record_file.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_file_name.h"

namespace calc {
namespace {

namespace rec = common::records;

class LightingSectionTest : public HvacSectionTest {
 protected:
  void SetUp() override {
    HvacSectionTest::SetUp();
    rc->zoneModel.IncludedZoneCount = 3;
    for (int z = 1; z <= 3; ++z) {
      auto table = std::make_unique<platform::csv::CsvTable>();
      table->set_has_column_names(true);
      rc->hourly.ZoneCsv[static_cast<std::size_t>(z - 1)] = std::move(table);
    }
  }
  // Required illuminance [lx] of hour n of the year in a zone's hourly file.
  void Illuminance(int zone_number, int n, float lux) {
    ASSERT_TRUE(rc->hourly.ZoneCsv[static_cast<std::size_t>(zone_number - 1)]->set_cell(n - 1, 6, std::to_string(lux)));
  }
  static rec::UnheatedSpaceUseRecord Space(const char* name, bool counted) {
    rec::UnheatedSpaceUseRecord r = rec::new_unheated_space_use_record();
    r.set_text("SpaceName", name);
    r.set_f32("IncludeInCalculation", counted ? 1.0f : 0.0f);
    r.set_i16("LightingPowerKnown", 0);
    r.set_f32("FloorSurface", 12.5f);
    r.set_f32("FloorSurfaceOverall", 14.0f);
    r.set_f32("RequiredIlluminance", 100);
    r.set_f32("ControlFactor", 0.9f);
    r.set_f32("DaylightFactor", 0.75f);
    return r;
  }
  void WriteSpaces(const std::vector<rec::UnheatedSpaceUseRecord>& records) {
    ASSERT_TRUE(rec::write_records<rec::UnheatedSpaceUseRecordLayout>(
        rec::task_file_path(rc->options.TaskPrefix, "DT4"), records));
  }
  bool Write() { return WriteLightingSection(hvac, *rc, '.'); }
};

TEST_F(LightingSectionTest, IncludedZonesCarryTheirZoneNumbers) {
  Zone& first = zone(1);
  first.Nazev = "Byty";
  first.EnVztPlocha = 120.456f;
  first.QfuelL[0] = 1234.5f;
  first.osv_PrevazTypZdroju = "LED";
  first.osv_CinitelTypuZdroju = 1;
  first.osv_CinitelRizeni = 0.8f;
  first.osv_CinitelKonstOsv = 0.9f;
  first.osv_CinitelZavlNaSvetle = 0.85f;
  Illuminance(1, 100, 300);
  Illuminance(1, 8000, 500);
  zone(2).Zahrnout = false;
  rc->zoneModel.IncludedZoneCount = 2;
  ASSERT_TRUE(Write());

  EXPECT_EQ(ChildNames("Lighting"), (std::vector<std::string>{"Zone_1", "Zone_2", "NumberOfZones"}));
  EXPECT_EQ(ChildNames("Lighting/Zone_1"),
            (std::vector<std::string>{"ZoneName", "ID", "EnergyRelArea", "EnergyUse", "PrevailingTypeOfSources",
                                      "Illuminance", "Coeff_TypeOfSources", "Coeff_Control", "Coeff_ConstIllumin",
                                      "Coeff_DayLight"}));
  EXPECT_EQ(Value("Lighting/Zone_1/ZoneName"), "Byty");
  EXPECT_EQ(Value("Lighting/Zone_1/ID"), "OS1");
  EXPECT_EQ(Value("Lighting/Zone_1/EnergyRelArea"), "120.46");
  EXPECT_EQ(Value("Lighting/Zone_1/EnergyUse"), "1234.5");
  EXPECT_EQ(Value("Lighting/Zone_1/PrevailingTypeOfSources"), "LED");
  EXPECT_EQ(Value("Lighting/Zone_1/Illuminance"), "500.00");
  EXPECT_EQ(Value("Lighting/Zone_1/Coeff_Control"), "0.80");
  EXPECT_EQ(Value("Lighting/Zone_1/Coeff_DayLight"), "0.85");
  EXPECT_EQ(Value("Lighting/Zone_2/ID"), "OS3");
  EXPECT_EQ(Value("Lighting/Zone_2/EnergyUse"), "0");  // no lighting energy
  EXPECT_EQ(Value("Lighting/Zone_2/Illuminance"), "0.00");
  EXPECT_EQ(Value("Lighting/NumberOfZones"), "2");
}

// Records 1 and 3 are counted; the run holds their results in that order (entries 1 and 2). Record 2
// is not counted; record 4 is counted but has no lighting energy.
TEST_F(LightingSectionTest, CountedUnheatedSpacesWithLightingFollowTheZones) {
  rec::UnheatedSpaceUseRecord lit = Space("Sklep", true);
  lit.set_i16("LightingPowerKnown", 1);
  WriteSpaces({lit, Space("Půda", false), Space("", true), Space("Garáž", true)});
  rc->buildings.UnheatedZones[0].QfuelL[0] = 50;
  rc->buildings.UnheatedZones[1].QfuelL[0] = 20.5f;
  ASSERT_TRUE(Write());

  EXPECT_EQ(Value("Lighting/Zone_4/ZoneName"), "Sklep");
  EXPECT_EQ(Value("Lighting/Zone_4/ID"), "ON1");
  EXPECT_EQ(Value("Lighting/Zone_4/EnergyRelArea"), "12.50");  // lighting power entered: the floor surface
  EXPECT_EQ(Value("Lighting/Zone_4/EnergyUse"), "50");
  EXPECT_EQ(Value("Lighting/Zone_4/PrevailingTypeOfSources"), "");
  EXPECT_EQ(Value("Lighting/Zone_4/Illuminance"), "100.00");
  EXPECT_EQ(Value("Lighting/Zone_4/Coeff_TypeOfSources"), "0.00");
  EXPECT_EQ(Value("Lighting/Zone_4/Coeff_Control"), "0.90");
  EXPECT_EQ(Value("Lighting/Zone_4/Coeff_ConstIllumin"), "1.00");
  EXPECT_EQ(Value("Lighting/Zone_4/Coeff_DayLight"), "0.75");
  EXPECT_EQ(Value("Lighting/Zone_5/ZoneName"), "Nevytápěný prostor 3");
  EXPECT_EQ(Value("Lighting/Zone_5/ID"), "ON3");
  EXPECT_EQ(Value("Lighting/Zone_5/EnergyRelArea"), "14.00");
  EXPECT_EQ(Value("Lighting/Zone_5/EnergyUse"), "20.5");
  EXPECT_FALSE(Has("Lighting/Zone_6"));
  EXPECT_EQ(Value("Lighting/NumberOfZones"), "5");
}

TEST_F(LightingSectionTest, UnreadableUnheatedSpaceFileStopsTheRun) {
  WriteSpaces({Space("Sklep", true)});
  std::filesystem::resize_file(rec::task_file_path(rc->options.TaskPrefix, "DT4"), 4615 + 7);
  try {
    (void)Write();
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují.");
  }
}

}  // namespace
}  // namespace calc
