// The photovoltaic page's closing run: the climate rows as the page reads them (leap days, short rows,
// a short file), a hand-checked clear-sky hour, and the run's sums and chart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "main/pages/pv/pv_month_estimate.h"
#include "main/pages/pv/pv_production_run.h"
#include "main/protocols/solar/pv_hourly_production.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace pages::pv {
namespace {

using common::records::PvSystemRecord;

constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// A climate file of the 8,760 hours (or `hours` of them), dark except for `sunny` (hour index from 0),
// with the day and month of each row; `leap` adds 24 rows of 29 February.
void WriteClimate(const std::filesystem::path& path, int hours, int sunny, bool leap) {
  std::ofstream out(path, std::ios::binary);
  out << "den;mesic;hodina;teplota;a;b;c;d;e;difuzni_zareni;prime_zareni;rychlost_vetru\r\n";
  for (int i = 0; i < hours; ++i) {
    const int day_of_year = i / 24;
    int month = 11;
    while (kDaysBefore[month] > day_of_year) --month;
    const int day = day_of_year - kDaysBefore[month] + 1;
    if (leap && month == 2 && day == 1)
      for (int h = 1; h <= 24; ++h) out << "29;2;" << h << ";5;0;0;0;0;0;100;300;2;\r\n";
    const bool sun = i == sunny;
    out << day << ";" << month + 1 << ";" << i % 24 + 1 << ";" << (sun ? "25,0" : "5") << ";0;0;0;0;0;0;"
        << (sun ? "800" : "0") << ";1.5;\r\n";
  }
}

// A horizontal panel of 1 m2 that a clear sky's beam reaches without angular loss.
PvSystemRecord HandCheckedPanel() {
  auto r = common::records::new_pv_system_record("Praha", 50, 0.2f);
  r.set_text("PanelName", "Zkušební panel");
  r.set_f32("PanelSurface", 1), r.set_f32("PanelEfficiency", 20);
  r.set_f32("PowerTemperatureCoefficient", -0.4f), r.set_f32("AngularLossFactor", 0.01f);
  r.set_f32("NominalOperatingTemperature", 45);
  r.set_i16("Orientation", 8), r.set_f32("PanelTilt", 0);
  r.set_f32("InverterMaxEfficiency", 100), r.set_f32("InverterEuroEfficiency", 100);
  r.set_f32("DcLosses", 0), r.set_f32("AcLosses", 0), r.set_f32("OtherLosses", 0);
  return r;
}

constexpr int kJune21Noon = (172 - 1) * 24 + 12;  // the row of 21 June, hour 13

TEST(PvClimateRows, RowsAsThePageReadsThem) {
  const SolarClimateRow before{1, 1, 1, -3, 10, 20, 4};
  const SolarClimateRow full = ParseClimateRow("2;3;4;5,5;x;x;x;x;x;100.5;200;3;", before, ',');
  EXPECT_EQ(full.day, 2); EXPECT_EQ(full.month, 3); EXPECT_EQ(full.hour, 4);
  EXPECT_FLOAT_EQ(full.temperature, 5.5f); EXPECT_FLOAT_EQ(full.diffuse, 100.5f);
  EXPECT_FLOAT_EQ(full.direct, 200); EXPECT_FLOAT_EQ(full.wind, 3);
  // A short row: the fields read before the first missing ";", the previous hour's after it.
  const SolarClimateRow short_row = ParseClimateRow("7;8;abc;9", before, ',');
  EXPECT_EQ(short_row.day, 7); EXPECT_EQ(short_row.hour, 0); EXPECT_EQ(short_row.temperature, -3);
  EXPECT_EQ(short_row.diffuse, 10); EXPECT_EQ(short_row.direct, 20); EXPECT_EQ(short_row.wind, 4);
  // Wind speed is the last field read, and only with its ";".
  EXPECT_EQ(ParseClimateRow("2;3;4;5;x;x;x;x;x;100;200;3", before, ',').wind, 4);
  EXPECT_EQ(ParseClimateRow("2;3;4;5;x;x;x;x;x;100;200;3;x", before, ',').wind, 3);
  EXPECT_EQ(ParseClimateRow("2,5;4,5;1", before, ',').day, 2);  // a half to the even neighbour
  // A day or month beyond a 16-bit number keeps the previous hour's; the fields after it still read.
  const SolarClimateRow huge = ParseClimateRow("70000;-40000;5;6;", before, ',');
  EXPECT_EQ(huge.day, 1); EXPECT_EQ(huge.month, 1); EXPECT_EQ(huge.hour, 5); EXPECT_EQ(huge.temperature, 6);
}

TEST(PvClimateRows, LeapDaysAreSkippedAndAShortFileRepeatsItsLastRow) {
  testsupport::TempDir dir;
  WriteClimate(dir.path() / "plain.csv", 8760, kJune21Noon, false);
  WriteClimate(dir.path() / "leap.csv", 8760, kJune21Noon, true);
  WriteClimate(dir.path() / "short.csv", 744, -1, false);
  const auto plain = ReadSolarClimateYear(dir.path() / "plain.csv", ',');
  const auto leap = ReadSolarClimateYear(dir.path() / "leap.csv", ',');
  ASSERT_TRUE(plain && leap);
  ASSERT_EQ(plain->size(), 8760u);
  ASSERT_EQ(leap->size(), 8760u);
  for (std::size_t i = 0; i < plain->size(); ++i) ASSERT_EQ((*plain)[i].direct, (*leap)[i].direct) << i;
  // The hours after the end of a short file keep its last row: a file cut off in a sunny hour
  // repeats that hour for the rest of the year.
  WriteClimate(dir.path() / "cut.csv", kJune21Noon + 1, kJune21Noon, false);
  for (const char* file : {"short.csv", "cut.csv"}) {
    const auto rows = ReadSolarClimateYear(dir.path() / file, ',');
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 8760u) << file;
    const std::size_t last = std::string(file) == "short.csv" ? 743 : kJune21Noon;
    for (std::size_t i = last; i < rows->size(); ++i) {
      ASSERT_EQ((*rows)[i].month, (*rows)[last].month) << file << " " << i;
      ASSERT_EQ((*rows)[i].hour, (*rows)[last].hour) << file << " " << i;
      ASSERT_EQ((*rows)[i].direct, (*rows)[last].direct) << file << " " << i;
    }
  }
  EXPECT_EQ(ReadSolarClimateYear(dir.path() / "cut.csv", ',')->back().direct, 800.0f);
  EXPECT_FALSE(ReadSolarClimateYear(dir.path() / "missing.csv", ','));
}

class PvRunTest : public testsupport::HeadlessTest {
 protected:
  PvRunTest() { form.load(); }
  std::array<float, 12> Run(const std::vector<PvSystemRecord>& systems, const std::vector<SolarClimateRow>& rows) {
    std::array<float, 12> monthly{};
    SolarRunView view{panel, chart, progress, name, total, {}};
    for (const PvSystemRecord& r : systems) PvProductionRun(r, rows, view, monthly, ',');
    return monthly;
  }
  vbf::Form form{rt, "frmRun"};
  vbf::Panel3D panel{form, "SSPanel4"};
  vbf::PictureBox chart{form, "pctProdukce", &panel};
  vbf::ProgressBar progress{form, "ProgressBar1", &panel};
  vbf::Label name{form, "lblNazev", &panel}, total{form, "lblProd", &panel};
  testsupport::TempDir dir;
};

TEST_F(PvRunTest, AClearSkyHourGivesTheHandCheckedOutput) {
  // G = 800 W/m2 beam on the horizontal panel, no diffuse: T = 25 + (45 − 20) × 800/800 = 50 °C,
  // c = (1 − 0.004 × 25) × 0.20 = 0.18, DC 144 W; the inverter (100 %, P0 = 0.002 W of Pn 200 W)
  // gives 200 × 143.998 / 199.998 = 144.0014 W, in June.
  WriteClimate(dir.path() / "k.csv", 8760, kJune21Noon, false);
  const auto rows = ReadSolarClimateYear(dir.path() / "k.csv", ',');
  auto twice = HandCheckedPanel();
  twice.set_i16("PanelCount", 2);
  const auto monthly = Run({HandCheckedPanel(), twice}, *rows);
  for (std::size_t m = 0; m < 12; ++m) EXPECT_NEAR(monthly[m], m == 5 ? 3 * 0.1440014f : 0.0f, 1e-5f) << m;
  EXPECT_EQ(total.caption(), "0,4 kWh");  // the total of both systems, one decimal
  EXPECT_EQ(name.caption(), "Zkušební panel");
  EXPECT_TRUE(panel.visible());
  EXPECT_EQ(progress.value(), 8760);
}

TEST_F(PvRunTest, AYearOfTheBundledClimateGivesTheSpecificYieldOfACzechSite) {
  // 4 kWp as the two-zone example has it: ten panels of 1.95 m2 at 20.5 %, c-Si by the model of Huld
  // et al., NOCT 45 °C on a construction (−0.35 %/K), south at 35°, angular-loss coefficient 0.16, an
  // inverter of 97.5 % / 96.5 %, losses 2 % DC, 2 % other, 1 % AC. Estimate: the plane receives about
  // 1,250 kWh/m2 a year (1,104 on the horizontal, docs/validation.md); the same chain hour by hour under
  // an isotropic sky gives 1,020 kWh/kWp, 4.07 MWh, June four times December. The run gives about
  // 1,080 kWh/kWp (its sky model puts more on a south plane). The band is that of published Czech
  // yields, 950–1,180 kWh/kWp.
  const char* home = std::getenv("KALORIN_HOME");
  ASSERT_NE(home, nullptr) << "run it by ctest, which points KALORIN_HOME to the resources";
  const auto rows = ReadSolarClimateYear(std::filesystem::path(home) / "GenClimData_Czechia.csv", ',');
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 8760u);
  auto r = common::records::new_pv_system_record("obecná lokalita", 49.74f, 0.1f);
  r.set_text("PanelName", "Monokrystalický panel 400 Wp");
  r.set_f32("PanelSurface", 1.95f), r.set_f32("PanelEfficiency", 20.5f);
  r.set_f32("PowerTemperatureCoefficient", -0.35f), r.set_f32("AngularLossFactor", 0.16f);
  r.set_f32("NominalOperatingTemperature", 45), r.set_i16("LowIrradianceMethod", 1);
  r.set_i16("Orientation", 2), r.set_f32("PanelTilt", 35), r.set_i16("MountingType", 1);
  r.set_i16("PanelCount", 10);
  r.set_f32("InverterMaxEfficiency", 97.5f), r.set_f32("InverterEuroEfficiency", 96.5f);
  const auto monthly = Run({r}, *rows);
  float year = 0;
  for (float m : monthly) year += m;
  const float kwp = 10 * 1.95f * 0.205f;
  EXPECT_GT(year / kwp, 950);
  EXPECT_LT(year / kwp, 1180);
  EXPECT_GT(monthly[5], 3 * monthly[11]);  // June against December
}

TEST(PvRunHour, TheMountingTypeChoosesTheTemperatureModelsAndTheRowLoss) {
  // The hand-checked hour (800 W/m2 beam on the horizontal panel, 25 °C, wind 1.5 m/s) with a row
  // reduction of 2 %: open mounting and rows on a flat roof cool freely, a panel on a construction
  // does not, and a code the page never stores takes neither the extra NOCT heating nor Sandia's
  // open-back coefficients.
  const solar::ClimateHourValues hour{6, 21, 13, 25.0f, 0.0f, 800.0f, 1.5f};
  struct Case {
    int16_t mounting;
    float noct_extra;  // the NOCT formula's extra heating [K]
    double a, b;       // Sandia coefficients of a glass-cell-glass panel
    float dc_share;    // DC power against the open mounting's
  };
  const Case cases[] = {{0, 0, -3.47, -0.0594, 1.0f},
                        {1, 16, -2.98, -0.0471, 1.0f},
                        {2, 0, -3.47, -0.0594, 0.98f},
                        {3, 0, -2.98, -0.0471, 1.0f}};
  auto open = HandCheckedPanel();
  open.set_f32("RowReduction", 2);
  const float open_dc = solar::ComputePvPanelHour(open, hour, 0).dc_power;
  ASSERT_GT(open_dc, 0);
  for (const Case& c : cases) {
    auto r = open;
    r.set_i16("MountingType", c.mounting);
    const solar::PvPanelHour noct = solar::ComputePvPanelHour(r, hour, 0);
    const float g = noct.irradiance;
    EXPECT_NEAR(noct.panel_temperature, 25 + 25 * g / 800 + c.noct_extra * g / 800, 1e-3) << c.mounting;
    if (c.noct_extra == 0) {
      EXPECT_NEAR(noct.dc_power / open_dc, c.dc_share, 1e-5) << c.mounting;
    }
    r.set_i16("TemperatureMethod", 1);
    r.set_i16("LayerArrangement", 0);
    EXPECT_NEAR(solar::ComputePvPanelHour(r, hour, 0).panel_temperature,
                g * std::exp(c.a + c.b * 1.5) + 25 + 3 * g / 1000, 1e-3)
        << c.mounting;
  }
}

TEST_F(PvRunTest, FailingAndMissingHoursProduceNothing) {
  WriteClimate(dir.path() / "short.csv", 744, -1, false);
  const auto january = ReadSolarClimateYear(dir.path() / "short.csv", ',');
  auto no_surface = HandCheckedPanel();
  no_surface.set_f32("PanelSurface", 0);  // Pn = 0: no bar, no output
  WriteClimate(dir.path() / "k.csv", 8760, kJune21Noon, false);
  const auto year = ReadSolarClimateYear(dir.path() / "k.csv", ',');
  for (const auto& monthly : {Run({HandCheckedPanel()}, *january), Run({no_surface}, *year)})
    for (float m : monthly) EXPECT_EQ(m, 0.0f);
  EXPECT_EQ(total.caption(), "0,0 kWh");
}

}  // namespace
}  // namespace pages::pv

// The zone page's month estimate over a zone's "F" file: the same hour model as the page's run, every
// non-empty record once, the climate year read once, a short climate file's last row repeated.
namespace pages::pv {
namespace {

void WriteSystems(const std::filesystem::path& path, const std::vector<PvSystemRecord>& systems) {
  std::ofstream out(path, std::ios::binary);
  for (const PvSystemRecord& r : systems) out.write(r.bytes().data(), static_cast<std::streamsize>(r.bytes().size()));
}

TEST_F(PvRunTest, TheMonthEstimateOfAZoneFileEqualsThePagesRun) {
  WriteClimate(dir.path() / "k.csv", 8760, kJune21Noon, false);
  WriteClimate(dir.path() / "short.csv", 4200, kJune21Noon, false);  // ends in June, after the sunny hour
  WriteClimate(dir.path() / "january.csv", 744, kJune21Noon, false);
  auto twice = HandCheckedPanel();
  twice.set_i16("PanelCount", 2);
  auto empty = HandCheckedPanel();
  empty.set_i16("PanelCount", 0);
  WriteSystems(dir.path() / "DumF01", {HandCheckedPanel(), empty, twice});
  for (const char* climate : {"k.csv", "short.csv", "january.csv"}) {
    const auto rows = ReadSolarClimateYear(dir.path() / climate, ',');
    ASSERT_TRUE(rows);
    const auto estimate = EstimateSolarMonths(dir.path() / "DumF01", PvSystemKind(), *rows);
    EXPECT_EQ(estimate, Run({HandCheckedPanel(), twice}, *rows)) << climate;
    EXPECT_NEAR(estimate[5], std::string(climate) == "january.csv" ? 0.0f : 3 * 0.1440014f, 1e-5f) << climate;
  }
  // Cut off in the sunny hour: that hour stands for each of the year's 4,644 hours left, so June holds
  // its 228 remaining hours and December its 744, each of 3 x 0.1440014 kWh.
  WriteClimate(dir.path() / "cut.csv", kJune21Noon + 1, kJune21Noon, false);
  const auto cut = ReadSolarClimateYear(dir.path() / "cut.csv", ',');
  ASSERT_TRUE(cut);
  const auto estimate = EstimateSolarMonths(dir.path() / "DumF01", PvSystemKind(), *cut);
  EXPECT_EQ(estimate, Run({HandCheckedPanel(), twice}, *cut));
  EXPECT_NEAR(estimate[5], 228 * 3 * 0.1440014f, 1e-2f);
  EXPECT_NEAR(estimate[11], 744 * 3 * 0.1440014f, 1e-2f);
  const auto rows = ReadSolarClimateYear(dir.path() / "k.csv", ',');
  EXPECT_EQ(EstimateSolarMonths(dir.path() / "missing", PvSystemKind(), *rows), (std::array<float, 12>{}));
}

}  // namespace
}  // namespace pages::pv
