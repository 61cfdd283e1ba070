// pv_systems_test.cpp: hourly production of PV systems: a year of a 1 kWp south panel at 35° under the
// Czech climate file, a hand-checked hour, the bad inputs (no area, no irradiance), two systems in a
// zone, the reference variants and a missing PV file.
#include "calc/energy/pv_systems.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/solar/pv_production.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::PvSystemRecord;

// A 1 kWp system: one panel of 5 m² at 20 % (5 × 0.2 × 1000 W/m² = 1000 W), c-Si, NOCT 45 °C,
// −0.4 %/K, angular-loss coefficient 0.16, 3 % loss from 1000 to 200 W/m², open mounting, south, 35°,
// unshaded, inverter 96 % maximum / 95 % European, losses 2 % DC, 2 % other, 1 % AC.
PvSystemRecord OneKilowattPeak() {
  PvSystemRecord r;
  r.set_f32("PanelSurface", 5.0f);
  r.set_f32("PanelEfficiency", 20.0f);
  r.set_f32("PowerTemperatureCoefficient", -0.4f);
  r.set_f32("AngularLossFactor", 0.16f);
  r.set_i16("TemperatureMethod", 0);
  r.set_f32("NominalOperatingTemperature", 45.0f);
  r.set_i16("LowIrradianceMethod", 0);
  r.set_f32("LowIrradianceEfficiencyLoss", 3.0f);
  r.set_f32("PanelAzimuth", 0.0f);
  r.set_f32("PanelTilt", 35.0f);
  r.set_i16("MountingType", 0);
  r.set_i16("ShadingMode", 0);
  r.set_f32("ShadingFactor", 1.0f);
  r.set_i16("PanelCount", 1);
  r.set_f32("InverterMaxEfficiency", 96.0f);
  r.set_f32("InverterEuroEfficiency", 95.0f);
  r.set_f32("DcLosses", 2.0f);
  r.set_f32("OtherLosses", 2.0f);
  r.set_f32("AcLosses", 1.0f);
  return r;
}

constexpr std::array<int, 13> kMonthStart = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Hour n of the year (1..8760) → month, day of month, hour 1..24.
SolarSystemHour HourOfYear(int n, float latitude, float albedo) {
  const int day_of_year = (n - 1) / 24 + 1;
  int month = 1;
  while (day_of_year >= kMonthStart[static_cast<std::size_t>(month)]) ++month;
  SolarSystemHour h;
  h.month = month;
  h.day = day_of_year - kMonthStart[static_cast<std::size_t>(month - 1)] + 1;
  h.hour = (n - 1) % 24 + 1;
  h.latitude = latitude;
  h.albedo = albedo;
  return h;
}

// The climate file: a caption line, then 8760 rows "den;mesic;hodina;teplota;...;globalni_zareni;
// difuzni_zareni;prime_zareni;rychlost_vetru;..." with instantaneous hours 0..23; the row of clock hour
// H stands for the hour ending at H, so data row k is hour k of the year and row 0 is hour 8760 (as the
// calculation's climate getter reads it).
std::vector<SolarSystemHour> ReadCzechYear(float latitude, float albedo) {
  const char* home = std::getenv("KALORIN_HOME");
  std::ifstream in(std::string(home ? home : "resources") + "/GenClimData_Czechia.csv");
  std::vector<SolarSystemHour> year;
  std::string line;
  std::getline(in, line);
  for (int k = 0; std::getline(in, line); ++k) {
    std::vector<std::string> cells;
    std::stringstream s(line);
    for (std::string c; std::getline(s, c, ';');) cells.push_back(c);
    SolarSystemHour h = HourOfYear(k == 0 ? 8760 : k, latitude, albedo);
    h.outdoor = std::stof(cells.at(3));
    h.diffuse = std::stof(cells.at(9));
    h.beam = std::stof(cells.at(10));
    h.wind = std::stof(cells.at(11));
    year.push_back(h);
  }
  return year;
}

TEST(PvSystems, AnnualYieldOfOneKilowattPeakSouth35InTheCzechClimate) {
  // Ostrava-Mošnov (49.69° N), albedo 0.2. The file's global horizontal irradiation is 1,104 kWh/m²,
  // 54 % of it beam. Basis of the range: on a south plane at 35° a Central European site receives about
  // 1.12–1.22 times the horizontal (the higher end for a beam-rich year), ≈ 1,240–1,350 kWh/m²; a
  // crystalline system with its inverter and 5 % wiring losses reaches a performance ratio of 0.75–0.87,
  // i.e. about 950–1,180 kWh per kWp (published yields for north-east Czechia with 14 % system losses
  // lie around 1,000–1,100 kWh/kWp). The model gives 1,128 kWh/kWp from 1,337 kWh/m² on the plane
  // (performance ratio 0.84).
  const auto year = ReadCzechYear(49.69f, 0.2f);
  ASSERT_EQ(year.size(), 8760u);
  const PvSystemRecord panel = OneKilowattPeak();
  double kwh = 0;
  double plane_kwh = 0;
  for (const SolarSystemHour& h : year) {
    const double wh = PvSystemHourOutput(panel, h);
    ASSERT_TRUE(std::isfinite(wh));
    ASSERT_GE(wh, 0.0);
    kwh += wh / 1000;
    const auto parts = common::solar::PlaneIrradiance(h.Instant(), {35, 0}, h.Sky(),
                                                      common::solar::kCalculationSolarSystems);
    plane_kwh += common::solar::PlaneTotalIrradiance(parts, 0, 1) / 1000;
  }
  EXPECT_GT(plane_kwh, 1240);
  EXPECT_LT(plane_kwh, 1350);
  EXPECT_GT(kwh, 950);
  EXPECT_LT(kwh, 1180);
  EXPECT_NEAR(kwh, 1128, 20) << "annual yield " << kwh << " kWh/kWp, plane " << plane_kwh << " kWh/m2";
}

TEST(PvSystems, InverterSelfConsumptionFromTheEuropeanEfficiency) {
  // ηmax = ηEU: the first step already meets the European efficiency (within 0.1 %).
  EXPECT_NEAR(common::solar::InverterSelfConsumption(96, 96, 1000), 0.01, 1e-9);
  // A very low European efficiency drives p0 beyond 0.1 Pnom: 0.0045 Pnom instead.
  EXPECT_NEAR(common::solar::InverterSelfConsumption(40, 96, 1000), 4.5, 1e-9);
  // DC power below the self-consumption: no output.
  EXPECT_EQ(common::solar::PvOutputLinearModel(1, 40, 96, 4.0, 1000), 0.0);
}

TEST(PvSystems, BadInputGivesZeroNotNan) {
  SolarSystemHour noon = HourOfYear(24 * 171 + 13, 49.69f, 0.2f);  // 21 June, 12:00–13:00
  noon.outdoor = 25;
  noon.diffuse = 120;
  noon.beam = 650;
  PvSystemRecord no_area = OneKilowattPeak();
  no_area.set_f32("PanelSurface", 0.0f);
  PvSystemRecord no_efficiency = OneKilowattPeak();
  no_efficiency.set_f32("PanelEfficiency", 0.0f);
  PvSystemRecord no_angular = OneKilowattPeak();
  no_angular.set_f32("AngularLossFactor", 0.0f);  // taken as 0.01
  PvSystemRecord no_shading = OneKilowattPeak();
  no_shading.set_i16("ShadingMode", 2);
  no_shading.set_f32("ShadingFactor", 0.0f);
  for (const PvSystemRecord& r : {no_area, no_efficiency, no_shading}) EXPECT_EQ(PvSystemHourOutput(r, noon), 0.0);
  const double ar_small = PvSystemHourOutput(no_angular, noon);
  EXPECT_TRUE(std::isfinite(ar_small));
  EXPECT_GT(ar_small, 0.0);
  SolarSystemHour night = noon;
  night.hour = 1;
  night.diffuse = night.beam = 0;
  EXPECT_EQ(PvSystemHourOutput(OneKilowattPeak(), night), 0.0);
}

TEST(PvSystems, SystemsAndPanelsAddUp) {
  SolarSystemHour noon = HourOfYear(24 * 171 + 13, 49.69f, 0.2f);
  noon.outdoor = 25;
  noon.diffuse = 120;
  noon.beam = 650;
  const double one = PvSystemHourOutput(OneKilowattPeak(), noon);
  // Hand check of the hour: plane ≈ 880 W/m² (beam 650 × cos θ/cos θz + Perez diffuse), cell 25 +
  // 25 × 880/800 = 52.5 °C, η ≈ 0.2 × (1 − 0.004 × 27.5) ≈ 0.178 less angular losses; a 1 kWp panel
  // then gives roughly 700–760 W AC.
  EXPECT_GT(one, 680);
  EXPECT_LT(one, 780);
  PvSystemRecord three = OneKilowattPeak();
  three.set_i16("PanelCount", 3);
  const std::vector<PvSystemRecord> zone = {OneKilowattPeak(), three};
  EXPECT_NEAR(PvSystemsHourOutput(zone, noon), 4 * one, 1e-6);
}

TEST(PvSystems, ReferenceVariantsAndMissingFile) {
  Zone zone;
  zone.fv_PanelyZadany = true;
  HourlyFiles files;
  EXPECT_EQ(CalculatePhotovoltaics({2, 1, 6, 21, 172, 13}, zone, files, "nic.", 50, 0.2f), 0.0f);
  EXPECT_EQ(CalculatePhotovoltaics({3, 1, 6, 21, 172, 13}, zone, files, "nic.", 50, 0.2f), 0.0f);
  testsupport::TempDir dir;
  EXPECT_THROW((void)ReadSolarSystemRecords<common::records::PvSystemRecordLayout>((dir.path() / "ULOHA.").string(), 1),
               FatalError);
}

}  // namespace
}  // namespace calc
