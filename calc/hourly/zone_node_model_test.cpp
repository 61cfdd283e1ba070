// Node models of the zone's elements, the zone's sums, and the shading and window solar gains of an
// hour: hand-calculated cases.
#include "calc/hourly/zone_node_model.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>

#include "calc/run/recording_progress_view.h"
#include "calc/hourly/window_solar_gains.h"
#include "calc/hourly/hour_planes.h"

namespace calc {
namespace {

OpaqueConstruction FiveNodeElement(int type, float u, float rsi, float rse, int mass_class, float km) {
  OpaqueConstruction e;
  e.TypZadani = 2;
  e.Typ = type;
  e.U = u;
  e.Rsi = rsi;
  e.Rse = rse;
  e.Trida = mass_class;
  e.Km = km;
  return e;
}

TEST(ZoneNodeModel, OpaqueElementModels) {
  auto zone = std::make_unique<Zone>();
  zone->PocetNK = 5;
  // U = 0: R = 20 - 0.13 - 0.04 = 19.83; class D spreads 80000 as 1/8, 1/4, 1/4, 1/4, 1/8.
  zone->NK[0] = FiveNodeElement(2, 0.0f, 0.13f, 0.04f, 4, 80000);
  // Ground, U 0.5, Rsi 0.17, no Rse, R_gr 0.5: R = 1.83; h = 2/0.5, 1/(1.83/4 + 0.25), 2/1.83, 4/1.83.
  zone->NK[1] = FiveNodeElement(1, 0.5f, 0.17f, 0.0f, 1, 50000);
  zone->NK[1].R_gr = 0.5f;
  // One layer 0.30 m: target 0.06 m, cut while more than 0.072 m remains: five pieces of 0.06 m.
  zone->NK[2].TypZadani = 1;
  zone->NK[2].N = 1;
  zone->NK[2].Vrstva[0] = {"", 0.30f, 1.2f, 1000, 2000};
  // A mass class outside 1..5 keeps the capacities the element had.
  zone->NK[3] = FiveNodeElement(2, 1.0f, 0.13f, 0.04f, 9, 1000);
  zone->NK[3].K_pl[2] = 123;
  // Given by layers but without any: one conductance of 10 between its two surface nodes.
  zone->NK[4].TypZadani = 1;
  BuildOpaqueNodeModels(*zone);

  const OpaqueConstruction& u0 = zone->NK[0];
  EXPECT_EQ(u0.nVyp, 4);
  const float r = 19.83f;
  EXPECT_NEAR(u0.h_pl[0], 6 / r, 1e-5);
  EXPECT_NEAR(u0.h_pl[1], 3 / r, 1e-5);
  EXPECT_NEAR(u0.h_pl[2], 3 / r, 1e-5);
  EXPECT_NEAR(u0.h_pl[3], 6 / r, 1e-5);
  EXPECT_FLOAT_EQ(u0.K_pl[0], 10000);
  EXPECT_FLOAT_EQ(u0.K_pl[2], 20000);
  EXPECT_FLOAT_EQ(u0.K_pl[4], 10000);

  const OpaqueConstruction& ground = zone->NK[1];
  EXPECT_NEAR(ground.h_pl[0], 4.0, 1e-5);
  EXPECT_NEAR(ground.h_pl[1], 1 / (1.83 / 4 + 0.25), 1e-5);
  EXPECT_NEAR(ground.h_pl[2], 2 / 1.83, 1e-5);
  EXPECT_NEAR(ground.h_pl[3], 4 / 1.83, 1e-5);
  EXPECT_FLOAT_EQ(ground.K_pl[1], 1.0e6f);
  EXPECT_FLOAT_EQ(ground.K_pl[4], 50000);
  EXPECT_FLOAT_EQ(ground.K_pl[2], 0);

  const OpaqueConstruction& layered = zone->NK[2];
  ASSERT_EQ(layered.nVyp, 5);
  for (int m = 0; m < 5; ++m) EXPECT_NEAR(layered.h_pl[static_cast<std::size_t>(m)], 1.2 / 0.06, 1e-3);
  EXPECT_NEAR(layered.K_pl[0], 0.06 * 1000 * 2000 / 2, 1);  // half a piece at each surface
  EXPECT_NEAR(layered.K_pl[2], 0.06 * 1000 * 2000, 1);
  EXPECT_NEAR(layered.K_pl[5], 0.06 * 1000 * 2000 / 2, 1);
  EXPECT_EQ(ZoneNodeCount(*zone), 1 + 5 + 5 + 6 + 5 + 2);
  EXPECT_EQ(zone->NK[4].nVyp, 1);
  EXPECT_FLOAT_EQ(zone->NK[4].h_pl[0], 10);

  EXPECT_FLOAT_EQ(zone->NK[3].K_pl[2], 123);
}

TEST(ZoneNodeModel, WindowModelsAndZoneSums) {
  auto zone = std::make_unique<Zone>();
  zone->PocetNK = 1;
  zone->PocetPK = 2;
  zone->NK[0].A = 20;
  zone->NK[0].hci = 2.5f;
  zone->PK[0].A = 2;
  zone->PK[0].hci = 3.0f;
  zone->PK[0].R = 0.5f;
  zone->PK[1].A = 1;
  zone->PK[1].hci = 3.0f;
  zone->PK[1].R = 0.0f;
  zone->PK[1].K_pl = {5, 5};
  zone->VnitrniKapacita = 2;
  zone->VnitrniKapacita_ref = 3;
  zone->HdTJ = 1;
  zone->HgTJ = 2;
  zone->HuTJ = 4;
  zone->HdTJ_ref = 8;
  zone->HdTJ_ABC = 16;
  BuildWindowNodeModels(*zone);
  EXPECT_FLOAT_EQ(zone->PK[0].h_pl, 2);
  EXPECT_FLOAT_EQ(zone->PK[1].h_pl, 10);  // R not above 0 counts as 0.1
  EXPECT_FLOAT_EQ(zone->PK[1].K_pl[0], 0);

  struct Case {
    int variant;
    bool approximate;
    float bridge, capacity;
  };
  for (const Case& c : {Case{1, false, 7, 2e6f}, Case{1, true, 1, 2e6f}, Case{2, false, 8, 3e6f}, Case{3, false, 16, 3e6f}}) {
    zone->VazbyPriblizne = c.approximate;
    const ZoneElementSums s = ZoneElementTotals(c.variant, *zone);
    EXPECT_FLOAT_EQ(s.bridgeH, c.bridge) << c.variant;
    EXPECT_FLOAT_EQ(s.internalCapacity, c.capacity) << c.variant;
    EXPECT_FLOAT_EQ(s.areaTotal, 23);
    EXPECT_FLOAT_EQ(s.sumAreaHci, 20 * 2.5f + 2 * 3 + 1 * 3);
  }
  const ZoneElementSums empty = ZoneElementTotals(1, Zone{});
  EXPECT_FLOAT_EQ(empty.areaTotal, 1);
  EXPECT_FLOAT_EQ(empty.sumAreaHci, 0);
}

TEST(WindowShading, SunlitFractionOfFixedShading) {
  ShadingGeometry south;
  south.width = 1;
  south.height = 1;
  south.tilt = 90;
  south.orientation = "J";
  south.azimuth = 0;
  // No shading device: the whole face is sunlit.
  EXPECT_FLOAT_EQ(SunlitFraction(south, 45, 0), 1);
  // Overhang 0.5 m deep right at the top edge, sun due south at 45 deg: shadow tan 45 * 0.5 = 0.5 m.
  ShadingGeometry overhang = south;
  overhang.overhang = 1;
  overhang.overhangDepth = 0.5f;
  EXPECT_NEAR(SunlitFraction(overhang, 45, 0), 0.5, 1e-5);
  // A fin casts no shadow with the sun straight in front.
  ShadingGeometry fin = south;
  fin.leftFin = 1;
  fin.leftDepth = 1;
  EXPECT_NEAR(SunlitFraction(fin, 45, 0), 1, 1e-5);
  // Facing north (180 deg) with the sun in the south: the beam misses the face.
  ShadingGeometry north = south;
  north.azimuth = 180;
  EXPECT_FLOAT_EQ(SunlitFraction(north, 45, 0), 0);
}

class HourShading : public ::testing::Test {
 protected:
  HourShading() : rc(CommandLine{}, ui, view) {
    rc.task.SiteLatitude = 50;
    rc.task.SiteLongitude = 15;
    rc.task.SiteTimeZone = 1;
    rc.task.GroundAlbedo = 0.2f;
    Zone& z = rc.Zones.At(1);
    z.PocetNK = 2;
    z.NK[0].Typ = 2;
    z.NK[0].FsunIn = 0.7f;
    z.NK[0].Sklon = 90;
    z.NK[0].Orient = "J";
    z.NK[1].Typ = 4;  // adjoins another space: no sun
    z.NK[1].FsunIn = 0.7f;
    z.PocetPK = 2;
    for (auto& w : z.PK.First(z.PocetPK)) {
      w.Sklon = 90;
      w.Orient = "J";
      w.FsunIn = -1;
      w.A = 2;
      w.Fg = 0.7f;
      w.g = 0.5f;
      w.Sirka = 1;
      w.Vyska = 2;
    }
    z.PK[0].Typ = 2;
    z.PK[1].Typ = 0;
  }
  UiThread ui;
  RecordingProgressView view;
  RunContext rc;
};

TEST_F(HourShading, FixedFactorByDayAndNoSunForOtherKinds) {
  const HourSun noon{6, 21, 12, 700};
  const HourSun night{6, 21, 24, 0};
  const std::vector<PlaneIrradiance> day = OpaqueShadingFactors(rc, noon, 1);
  EXPECT_FLOAT_EQ(rc.Zones.At(1).NK[0].Fsun, 0.7f);
  EXPECT_FLOAT_EQ(rc.Zones.At(1).NK[1].Fsun, 0.0f);
  EXPECT_GT(day[0].direct + day[0].diffuse, 0.0f);
  EXPECT_FLOAT_EQ(day[1].direct + day[1].diffuse, 0.0f);
  (void)OpaqueShadingFactors(rc, night, 1);
  EXPECT_FLOAT_EQ(rc.Zones.At(1).NK[0].Fsun, 0.0f);

  const std::vector<PlaneIrradiance> windows = WindowShadingFactors(rc, noon, 1);
  const Zone& z = rc.Zones.At(1);
  EXPECT_FLOAT_EQ(z.PK[0].Fsun, 1.0f);  // no shading device
  EXPECT_FLOAT_EQ(z.PK[1].Fsun, 0.0f);
  const float gains = WindowSolarGains(rc, noon, 1, windows);
  EXPECT_GT(z.PK[0].Fi_sol, 0.0f);
  EXPECT_FLOAT_EQ(z.PK[1].Fi_sol, 0.0f);
  EXPECT_FLOAT_EQ(gains, z.PK[0].Fi_sol);
  // Fi_sol = A Fg Fsun g (0.9 Idif + Fw Idir) is at most A Fg g (Idif + Idir).
  EXPECT_LE(gains, 2 * 0.7f * 0.5f * (windows[0].diffuse + windows[0].direct));
  EXPECT_FLOAT_EQ(WindowSolarGains(rc, night, 1, windows), 0.0f);
}

// The sun and planes the day loop works out once for an hour give every element, bit for bit, what it
// gets asking the chain itself: Fsun under an overhang, the irradiance of its plane and a window's solar
// gain through its glazing's angle dependence. An element whose plane is not the one it was indexed with
// (its tilt changed since) works its hour out again.
TEST_F(HourShading, ThePlanesOfTheHourGiveEachElementWhatItAsksForItself) {
  Zone& z = rc.Zones.At(1);
  z.PK[0].Over = 1;
  z.PK[0].DOver = 0.6f;
  z.PK[0].LOver = 0.2f;
  z.PK[1].Typ = 2;
  z.PK[1].Orient = "V";
  for (auto& w : z.PK.First(z.PocetPK)) {  // the angle dependence worked out at the incidence
    w.VlivDopadu = 1;
    w.TypPokoveni = 2;
  }
  z.PK[0].PocetSkel = 3;
  z.PK[1].PocetSkel = 2;
  const ElementAzimuths azimuths = ElementAzimuthsOf(z);
  const ElementShadingGeometry geometry = ElementShadingGeometryOf(z, azimuths);
  PassPlanes planes;
  const ElementPlanes indexed = IndexElementPlanes(z, azimuths, planes);
  ASSERT_EQ(planes.All().size(), 2u);
  EXPECT_EQ(indexed.opaque, (std::vector<int>{0, -1}));  // the second adjoins another space
  EXPECT_EQ(indexed.windowKinds, (std::vector<int>{0, 1}));
  auto bits = [](const PlaneIrradiance& i) {
    return std::vector<std::uint32_t>{std::bit_cast<std::uint32_t>(i.direct), std::bit_cast<std::uint32_t>(i.diffuse),
                                      std::bit_cast<std::uint32_t>(i.incidence)};
  };
  for (const float tilt : {90.0f, 60.0f}) {
    z.PK[0].Sklon = tilt;
    for (const HourSun& sun : {HourSun{6, 21, 9, 420}, HourSun{6, 21, 12, 700}, HourSun{12, 1, 24, 0}}) {
      std::vector<PlaneIrradiance> asked, read;
      WindowShadingFactors(rc, sun, 1, azimuths.windows, geometry, asked);
      const std::array<float, 2> fsun{z.PK[0].Fsun, z.PK[1].Fsun};
      const float gains = WindowSolarGains(rc, sun, 1, asked);
      const std::array<float, 2> gain{z.PK[0].Fi_sol, z.PK[1].Fi_sol};
      HourPlanes hour;
      WorkOutHourPlanes(rc, sun, planes, hour);
      WindowShadingFactors(rc, sun, 1, azimuths.windows, geometry, read, &hour, indexed.windows);
      ASSERT_EQ(read.size(), asked.size());
      for (std::size_t k = 0; k < read.size(); ++k) {
        EXPECT_EQ(bits(read[k]), bits(asked[k])) << tilt << " " << sun.hour << " " << k;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(z.PK[k].Fsun), std::bit_cast<std::uint32_t>(fsun[k])) << sun.hour;
      }
      EXPECT_EQ(std::bit_cast<std::uint32_t>(WindowSolarGains(rc, sun, 1, read, &hour, indexed.windowKinds)),
                std::bit_cast<std::uint32_t>(gains));
      for (std::size_t k = 0; k < gain.size(); ++k)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(z.PK[k].Fi_sol), std::bit_cast<std::uint32_t>(gain[k])) << k;
    }
  }
  // A kind of window that only one window has is left to that window; the others are renumbered.
  ElementPlanes kept = indexed;
  std::vector<int>* window_kinds[] = {&kept.windowKinds};
  const int uses[] = {1, 2};
  planes.KeepSharedKinds(uses, window_kinds);
  EXPECT_EQ(kept.windowKinds, (std::vector<int>{-1, 0}));
  ASSERT_EQ(planes.Kinds().size(), 1u);
  EXPECT_EQ(planes.Kinds()[0].panes, 2);
}

}  // namespace
}  // namespace calc
