// solar_gains_monthly_test.cpp: monthly solar gains of a zone by hand-calculated January values of a
// south window, an opaque wall (with a double skin) and an unheated space, and the element files
// written back.
#include "calc/envelope/solar_gains_monthly.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {
namespace {

using common::records::CurtainWallRecord;
using common::records::OpaqueRecord;
using common::records::TransparentRecord;
using common::records::UnheatedSpaceRecord;

// January on a south wall: 30 kWh/m2 on the horizontal x the vertical ratio 1.52 = 45.6 kWh/m2.
// Sky term with eps 0.9: h_r = 0.9 x 2.268e-7 x 273.15^3 = 4.15996, R_se = 1/24.15996 = 0.0413908;
// Phi = 31 x F_r x R_se x U x A x h_r x 10 K x 24 / 1000.
SolarGainsConditions conditions(bool cooled) {
  SolarGainsConditions c;
  c.Chlazeni = cooled;
  c.Chlazeni_ref = cooled;
  c.latitude = 50.0f;
  c.horizontal.fill(30.0f);
  c.sky_difference = 10.0f;
  return c;
}

// 1.5 x 1.2 m, two pieces (3.6 m2), g 0.6, Fgl 0.7, U 1.2, U_ref 1.5, F_r 0.5, unshaded, vertical south.
TransparentRecord south_window() {
  TransparentRecord w;
  w.set_text("VersionTag", "2022");  // a current record: its movable shading as stored
  w.set_i16("IncludeInCalculation", 1);
  w.set_f32("Width", 1.5f);
  w.set_f32("Height", 1.2f);
  w.set_i16("WindowCount", 2);
  w.set_f32("UValue", 1.2f);
  w.set_f32("UReference", 1.5f);
  w.set_f32("SolarTransmittance", 0.6f);
  w.set_f32("GlazingCorrectionFactor", 0.7f);
  w.set_f32("SkyViewFactor", 0.5f);
  w.set_f32("Emissivity", 0.9f);
  w.set_f32("Slope", 90.0f);
  w.set_i16("Orientation", 2);
  return w;
}

TEST(SolarGains, SmallFormulas) {
  EXPECT_NEAR(SkyRadiation(1, 0.5, 0.9, 1.2, 3.6, 10), 2.76707, 1e-4);
  EXPECT_NEAR(MovableShadingFactor(true, false, 0, 0, 0.3f, 2), 0.5989, 1e-6);  // (57.3 x 0.3 + 42.7) / 100
  EXPECT_EQ(MovableShadingFactor(true, false, 0, 0, 0.3f, 6), 1.0);              // north: never used
  EXPECT_EQ(MovableShadingFactor(false, false, 0, 0, 0.3f, 2), 1.0);
  EXPECT_NEAR(MovableShadingFactor(true, true, 0, 0.1f, 0, 8), (75.2 * 0.15 + 24.8) / 100, 1e-6);  // exterior
  EXPECT_NEAR(MovableShadingFactor(true, true, 2, 0.1f, 0, 8), (75.2 * 0.3 + 24.8) / 100, 1e-6);  // between
  EXPECT_NEAR(EffectiveShadingFactor(0.3f, -1, 0.75f), 0.55, 1e-6);
  EXPECT_NEAR(EffectiveShadingFactor(-1, 0.504f, 0.75f), 0.504, 1e-6);
}

// A_sol = 0.6 x 0.9 x 3.6 x 0.7 = 1.3608; Q = 1.3608 x 45.6 - 2.76707 = 59.2854.
// Reference heating: 0.5 x 0.9 x 3.6 x 0.7 = 1.134, sky with U_ref 1.5: 48.2516; cooling factor 0.2
// for the south: 0.2268 x 45.6 - 3.45883 = 6.88325.
TEST(SolarGains, SouthWindowInJanuary) {
  for (bool cooled : {true, false}) {
    std::vector<TransparentRecord> windows{south_window()};
    MonthlySolarGains g;
    AddWindowSolarGains(windows, conditions(cooled), g);
    SCOPED_TRACE(cooled);
    EXPECT_NEAR(g.Qs_okna_H[1], 59.2854, 1e-3);
    EXPECT_NEAR(g.Qs_okna_ref_H[1], 48.2516, 1e-3);
    EXPECT_NEAR(windows[0].f32("MonthlySeries1", 1), 59.2854, 1e-3);
    EXPECT_NEAR(windows[0].f32("MonthlySeries3", 1), 59.2854, 1e-3);  // the record gets cooling anyway
    EXPECT_NEAR(windows[0].f32("MonthlySeries2", 1), 48.2516, 1e-3);
    EXPECT_NEAR(g.Qs_okna_C[1], cooled ? 59.2854 : 0.0, 1e-3);
    EXPECT_NEAR(windows[0].f32("MonthlySeries4", 1), cooled ? 6.88325 : 48.2516, 1e-3);
    float months = 0;
    for (std::size_t m = 1; m <= 12; ++m) months += windows[0].f32("MonthlySeries1", m);
    EXPECT_FLOAT_EQ(windows[0].f32("MonthlySeries1", 0), months);
    EXPECT_EQ(g.Qs_okna_H[0], 0.0f);  // the zone's year is summed at the end
  }
}

// An older opening holds of its movable shading only the shading factor: its gains are those of the
// current record its page derives (a device, light transmittance 0.45), not of its other bytes; the
// record keeps its bytes.
TEST(SolarGains, AnOlderWindowGainsAsThePageDerivesItsDevice) {
  TransparentRecord older = south_window();
  older.set_text("VersionTag", "2020");
  older.set_f32("DeviceShadingFactor", 0.5f);
  older.set_f32("MovableShading", 0.0f);
  older.set_f32("ShadingDetailsKnown", 1.0f);
  TransparentRecord derived = south_window();
  derived.set_f32("DeviceShadingFactor", 0.5f);
  derived.set_f32("MovableShading", 1.0f);
  derived.set_f32("DeviceLightTransmittance", 0.45f);
  TransparentRecord unshaded = south_window();
  std::vector<TransparentRecord> windows{older, derived, unshaded};
  MonthlySolarGains g;
  AddWindowSolarGains(windows, conditions(true), g);
  using F32 = TransparentRecord::F32;
  for (const F32 series : {F32("MonthlySeries1"), F32("MonthlySeries2"), F32("MonthlySeries4")})
    for (std::size_t m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(windows[0].f32(series, m), windows[1].f32(series, m)) << m;
  EXPECT_LT(windows[1].f32("MonthlySeries1", 7), windows[2].f32("MonthlySeries1", 7) - 1.0f);
  EXPECT_EQ(windows[0].f32("MovableShading"), 0.0f);
  EXPECT_EQ(windows[0].text("VersionTag"), "2020");
}

TEST(SolarGains, ShutterAndNonPositiveUGiveFiniteSkyTerms) {
  // Shutter Delta R 0.3 with U 1.2: R_w = 1/1.2 - 0.17 = 0.66333, U' = 1 / (0.66333 + 0.15 + 0.17) = 1.01695.
  std::vector<TransparentRecord> windows{south_window()};
  windows[0].set_f32("ShutterResistance", 0.3f);
  MonthlySolarGains g;
  AddWindowSolarGains(windows, conditions(false), g);
  EXPECT_NEAR(g.Qs_okna_H[1], 1.3608 * 45.6 - SkyRadiation(1, 0.5, 0.9, 1.0169492, 3.6, 10), 1e-3);

  windows = {south_window()};
  windows[0].set_f32("UValue", 0.0f);
  windows[0].set_f32("ShutterResistance", 0.3f);  // U' = 1 / (0.15 + 0.17)
  windows[0].set_f32("Width", -1.0f);             // a negative width: finite, nothing divided by it
  MonthlySolarGains bad;
  AddWindowSolarGains(windows, conditions(false), bad);
  for (std::size_t m = 0; m <= 12; ++m) EXPECT_TRUE(std::isfinite(windows[0].f32("MonthlySeries1", m)));
}

// Wall 10 m2, U 0.25, U_ref 0.3, alpha 1.5 -> 0.6: A_sol = 10 x 0.25 x 0.04 x 0.6 = 0.06;
// Q = 0.06 x 45.6 - Phi(U 0.25, A 10) = 1.13469; reference 0.072 x 45.6 - Phi(0.3) = 1.36163.
// Double skin: U1 = 1 / (4 + 1/3 + 0.17 - 0.13 - 0.04) = 0.230769, k = 0.5 + 0.5 (0.75/18.25)/U1 =
// 0.589041, Q = k (0.06 x 45.6 - Phi) = 0.668378.
TEST(SolarGains, OpaqueWallTable) {
  struct Case {
    float double_skin;
    double q;
  };
  for (const Case& k : {Case{0.0f, 1.13469}, Case{1.0f, 0.668378}}) {
    OpaqueRecord s;
    s.set_i16("IncludeInCalculation", 1);
    s.set_f32("NetSurface", 10.0f);
    s.set_f32("UValue", 0.25f);
    s.set_f32("UReference", 0.3f);
    s.set_f32("SolarAbsorptance", 1.5f);
    s.set_f32("SkyViewFactor", 0.5f);
    s.set_f32("Emissivity", 0.9f);
    s.set_f32("Slope", 90.0f);
    s.set_i16("Orientation", 2);
    s.set_f32("DoubleSkin", k.double_skin);
    std::vector<OpaqueRecord> walls{s};
    MonthlySolarGains g;
    AddOpaqueSolarGains(walls, conditions(false), g);
    EXPECT_EQ(walls[0].f32("SolarAbsorptance"), 0.6f);
    EXPECT_NEAR(g.Qs_steny_H[1], k.q, 1e-4) << k.double_skin;
    EXPECT_NEAR(walls[0].f32("SolarGains", 1), k.q, 1e-4);
    if (k.double_skin == 0.0f) {
      EXPECT_NEAR(g.Qs_steny_ref_H[1], 1.36163, 1e-4);
    }
    EXPECT_EQ(g.Qs_steny_C[1], 0.0f);
  }
}

// The curtain wall's transparent part is the window above (3.6 m2 at the same inputs); the opaque part
// (1 m2, U 0.5, alpha 0.5, eps 0.9, F_r 0.5 for a vertical wall): 1 x 0.5 x 0.04 x 0.5 x 45.6 - Phi.
TEST(SolarGains, CurtainWallBothParts) {
  CurtainWallRecord c;
  c.set_text("VersionTag", "2022");
  c.set_i16("Included", 1);
  c.set_f32("SectionWidth", 1.0f);
  c.set_f32("SectionCount", 3.0f);
  c.set_f32("TotalTransparentArea", 3.6f);
  c.set_f32("TotalOpaqueArea", 1.0f);
  c.set_f32("TransparentU", 1.2f);
  c.set_f32("UrefTransparent", 1.5f);
  c.set_f32("GlazingG", 0.6f);
  c.set_f32("GlazingCorrectionFactor", 0.7f);
  c.set_f32("SkyViewFactor", 0.5f);
  c.set_f32("GlazingEmissivity", 0.9f);
  c.set_f32("PanelEmissivity", 0.9f);
  c.set_f32("OpaqueU", 0.5f);
  c.set_f32("UrefOpaque", 0.5f);
  c.set_f32("PanelAbsorptance", 0.5f);
  c.set_f32("Slope", 90.0f);
  c.set_i16("Orientation", 2);
  std::vector<CurtainWallRecord> walls{c};
  MonthlySolarGains g;
  AddCurtainWallSolarGains(walls, conditions(true), g);
  EXPECT_NEAR(walls[0].f32("QsTransparentH", 1), 59.2854, 1e-3);
  EXPECT_NEAR(walls[0].f32("QsTransparentRefC", 1), 6.88325, 1e-3);
  const double opaque = 0.01 * 45.6 - SkyRadiation(1, 0.5, 0.9, 0.5, 1.0, 10);
  EXPECT_NEAR(walls[0].f32("QsOpaque", 1), opaque, 1e-4);
  EXPECT_NEAR(g.Qs_steny_C[1], opaque, 1e-4);
  EXPECT_NEAR(g.Qs_okna_C[1], 59.2854, 1e-3);
}

// b 0.6, F_z 0.5, r 0.8, Q_int 100, Q_sol 50 every month: (1 - b) F_z = 0.2;
// Qs_ztu_H 0.2 x 0.8 x 50 = 8, Qs_ztu_C 10, Qg_ztu_H 16, Qg_ztu_C 20; the year 12 times that.
TEST(SolarGains, UnheatedSpaceIndirectGains) {
  UnheatedSpaceRecord detailed = common::records::new_unheated_space_record();
  detailed.set_f32("SpaceInUse", 1.0f);
  detailed.set_i16("CalcMethod", 1);
  detailed.set_f32("ComputedFactorB", 0.6f);
  detailed.set_f32("ZoneShare", 0.5f);
  UnheatedSpaceRecord simplified = detailed;
  simplified.set_i16("CalcMethod", 0);
  const std::vector<UnheatedSpaceRecord> spaces{detailed, simplified};
  MonthlySolarGains g;
  AddUnheatedSpaceGains(spaces, [](const UnheatedSpaceRecord&, int) { return UnheatedSpaceMonth{0.8, 100, 50}; }, g);
  SumSolarGainYears(g);
  EXPECT_NEAR(g.Qs_ztu_H[5], 8.0f, 1e-5);
  EXPECT_NEAR(g.Qs_ztu_C[5], 10.0f, 1e-5);
  EXPECT_NEAR(g.Qg_ztu_H[5], 16.0f, 1e-5);
  EXPECT_NEAR(g.Qg_ztu_C[0], 240.0f, 1e-3);
  EXPECT_EQ(g.Qs_okna_ref_H[0], 0.0f);
}

class SolarGainFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("kalorin_gains_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    base_ = dir_ / "uloha.";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_, base_;
};

TEST_F(SolarGainFiles, IncludedWindowsWrittenBackMissingFilesNotCreated) {
  TransparentRecord excluded = south_window();
  excluded.set_i16("IncludeInCalculation", 0);
  const std::vector<TransparentRecord> windows{south_window(), excluded};
  const auto o = common::records::zone_file_path(base_, 'O', 4);
  ASSERT_TRUE(common::records::write_records<common::records::TransparentRecordLayout>(o, windows));
  const MonthlySolarGains g = ComputeMonthlySolarGains(base_, 4, conditions(false), {});
  EXPECT_NEAR(g.Qs_okna_H[1], 59.2854, 1e-3);
  float year = 0;
  for (std::size_t m = 1; m <= 12; ++m) year += g.Qs_okna_H[m];
  EXPECT_FLOAT_EQ(g.Qs_okna_H[0], year);
  auto back = common::records::read_records<common::records::TransparentRecordLayout>(o);
  ASSERT_TRUE(back);
  std::vector<TransparentRecord> expected{south_window()};
  MonthlySolarGains unused;
  AddWindowSolarGains(expected, conditions(false), unused);
  EXPECT_TRUE((*back)[0] == expected[0]);
  EXPECT_TRUE((*back)[1] == excluded);
  EXPECT_FALSE(std::filesystem::exists(common::records::zone_file_path(base_, 'S', 4)));
  EXPECT_FALSE(std::filesystem::exists(common::records::zone_file_path(base_, 'C', 4)));
}

// Files whose included records carry no data are not worked on: the records keep the values of the
// last run that had data, and no gains come from them.
TEST_F(SolarGainFiles, FilesWithoutDataLeftAsTheyAre) {
  TransparentRecord empty_window;
  empty_window.set_i16("IncludeInCalculation", 1);
  empty_window.set_f32("MonthlySeries1", 12.5f, 1);
  empty_window.set_f32("ShutterResistance", 0.3f);
  OpaqueRecord empty_wall;
  empty_wall.set_i16("IncludeInCalculation", 1);
  empty_wall.set_f32("SolarAbsorptance", 1.5f);
  empty_wall.set_f32("SolarGains", 7.0f, 1);
  const auto o = common::records::zone_file_path(base_, 'O', 2);
  const auto s = common::records::zone_file_path(base_, 'S', 2);
  ASSERT_TRUE(common::records::write_records<common::records::TransparentRecordLayout>(o, std::vector<TransparentRecord>{empty_window}));
  ASSERT_TRUE(common::records::write_records<common::records::OpaqueRecordLayout>(s, std::vector<OpaqueRecord>{empty_wall}));
  const MonthlySolarGains g = ComputeMonthlySolarGains(base_, 2, conditions(true), {});
  EXPECT_EQ(g.Qs_okna_H[0], 0.0f);
  EXPECT_EQ(g.Qs_steny_H[0], 0.0f);
  auto windows = common::records::read_records<common::records::TransparentRecordLayout>(o);
  auto walls = common::records::read_records<common::records::OpaqueRecordLayout>(s);
  ASSERT_TRUE(windows && walls);
  EXPECT_TRUE((*windows)[0] == empty_window);
  EXPECT_TRUE((*walls)[0] == empty_wall);
}

}  // namespace
}  // namespace calc
