// Tests of the remembered plane irradiance: every answer is bit for bit the chain's, whatever was asked
// before it (other hours, the same hour again, another site or ground, hours it cannot remember).
#include "calc/zones/surface_irradiance.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

struct Call {
  float latitude, albedo;
  int month, day, hour;
  float global, tilt, azimuth;
};

// A run at longitude 15 in time zone 1.
struct SiteRun {
  UiThread ui;
  RecordingProgressView view;
  RunContext rc{CommandLine{}, ui, view};
  SiteRun() {
    rc.task.SiteLongitude = 15;
    rc.task.SiteTimeZone = 1;
  }
};

TEST(SurfaceIrradianceOfHour, EveryAnswerIsTheChainsWhateverCameBefore) {
  SiteRun run;
  RunContext& rc = run.rc;
  const Call calls[] = {
      {50, 0.2f, 1, 15, 12, 300, 90, 0},   {50, 0.2f, 1, 15, 12, 300, 90, 90},  // two planes of one hour
      {50, 0.2f, 1, 15, 13, 250, 90, 0},   {50, 0.2f, 1, 15, 12, 300, 90, 0},   // the first hour again
      {50, 0.2f, 1, 15, 12, 280, 90, 0},   {50, 0.2f, 1, 15, 12, 280, 90, 90},  // the same hour of another climate
      {49, 0.2f, 1, 15, 12, 300, 90, 0},   {50, 0.3f, 1, 15, 12, 300, 90, 0},   // another site, another ground
      {50, 0.2f, 1, 15, 12, 300, 90, 0},   {50, 0.2f, 12, 31, 24, 0, 45, -90},  // back to the first task
      {50, 0.2f, 6, 21, 25, 500, 30, 0},   {50, 0.2f, 13, 1, 12, 500, 30, 0},   // hours it cannot keep
      {50, 0.2f, 6, 21, 12, 800, 30, 0},   {50, 0.2f, 6, 21, 12, 800, 30, 0},
  };
  for (const Call& c : calls) {
    rc.task.SiteLatitude = c.latitude;
    rc.task.GroundAlbedo = c.albedo;
    const auto got = SurfaceIrradianceOfHour(rc, c.month, c.day, c.hour, c.global, c.tilt, c.azimuth);
    const auto chain = common::solar::IrradianceOnSurfaceInHour(
        c.month, c.day, c.hour, {c.latitude, 15, 1}, c.global, c.tilt, c.azimuth, c.albedo,
        common::solar::SolarConstant::k1370);
    for (const auto& [a, b] : {std::pair{got.direct, chain.direct}, {got.diffuse, chain.diffuse},
                               {got.incidence, chain.incidence}})
      EXPECT_EQ(std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b))
          << c.latitude << " " << c.month << "/" << c.day << " " << c.hour << " " << c.azimuth;
  }
}

// One hour asked plane after plane gives each plane the chain's answer, bit for bit, in the sun, in the
// dark (0, below 0, NaN) and in an hour that cannot be remembered.
TEST(HourIrradiance, EachPlaneOfTheHourIsTheChains) {
  SiteRun run;
  RunContext& rc = run.rc;
  rc.task.SiteLatitude = 50;
  rc.task.GroundAlbedo = 0.2f;
  struct Hour {
    int month, day, hour;
    float global;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Hour hours[] = {{4, 10, 11, 420}, {4, 10, 11, 420}, {4, 10, 23, 0}, {4, 10, 5, -3}, {4, 10, 6, nan},
                        {4, 10, 25, 300}};
  const std::pair<float, float> planes[] = {{90, 0}, {90, 90}, {30, 180}, {90, 0}, {0, -0.0f}, {90, -90}};
  for (const Hour& h : hours) {
    HourIrradiance hour(rc, h.month, h.day, h.hour, h.global);
    for (const auto& [tilt, azimuth] : planes) {
      const auto got = hour.On(tilt, azimuth);
      const auto chain = common::solar::IrradianceOnSurfaceInHour(h.month, h.day, h.hour, {50, 15, 1}, h.global, tilt,
                                                                  azimuth, 0.2f, common::solar::SolarConstant::k1370);
      for (const auto& [a, b] : {std::pair{got.direct, chain.direct}, {got.diffuse, chain.diffuse},
                                 {got.incidence, chain.incidence}})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b))
            << h.hour << " " << h.global << " " << tilt << " " << azimuth;
    }
  }
}

// An hour of more planes than a building has (past the few held in place, past the most kept), each
// asked twice, still gives every plane the chain's answer.
TEST(HourIrradiance, ManyPlanesOfOneHour) {
  SiteRun run;
  run.rc.task.SiteLatitude = 50;
  run.rc.task.GroundAlbedo = 0.2f;
  for (int round = 0; round < 2; ++round) {
    HourIrradiance hour(run.rc, 8, 3, 14, 530);
    for (int k = 0; k < 40; ++k) {
      const float azimuth = -180.0f + 9.0f * static_cast<float>(k);
      const float tilt = k % 2 == 0 ? 90.0f : 35.0f;
      const auto got = hour.On(tilt, azimuth);
      const auto chain = common::solar::IrradianceOnSurfaceInHour(8, 3, 14, {50, 15, 1}, 530, tilt, azimuth, 0.2f,
                                                                  common::solar::SolarConstant::k1370);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.direct), std::bit_cast<std::uint32_t>(chain.direct)) << k;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.diffuse), std::bit_cast<std::uint32_t>(chain.diffuse)) << k;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.incidence), std::bit_cast<std::uint32_t>(chain.incidence)) << k;
    }
  }
}

// Threads that ask for the same planes in the same hours at once (the zones of an hour, two variants
// side by side), each in its own run, get every plane the chain's answer, bit for bit, whichever of them
// worked it out first; one of them in another climate (another global irradiance) gets its own.
TEST(HourIrradiance, PlanesSharedBetweenThreadsAreTheChains) {
  constexpr int kThreads = 4;
  const std::pair<float, float> planes[] = {{90, 0}, {90, 90}, {90, 180}, {90, -90}, {45, 180}};
  std::vector<int> mismatches(kThreads, 0);
  const auto ask = [&](int thread) {
    SiteRun run;
    run.rc.task.SiteLatitude = 49.5f;
    run.rc.task.GroundAlbedo = 0.2f;
    const float climate = thread == kThreads - 1 ? 1.5f : 1.0f;
    for (int day = 1; day <= 28; ++day) {
      for (int hour = 6; hour <= 18; ++hour) {
        const float global = climate * static_cast<float>(20 * hour + day);
        HourIrradiance irradiance(run.rc, 5, day, hour, global);
        for (const auto& [tilt, azimuth] : planes) {
          const auto got = irradiance.On(tilt, azimuth);
          const auto chain = common::solar::IrradianceOnSurfaceInHour(5, day, hour, {49.5f, 15, 1}, global, tilt,
                                                                      azimuth, 0.2f, common::solar::SolarConstant::k1370);
          if (std::bit_cast<std::uint32_t>(got.direct) != std::bit_cast<std::uint32_t>(chain.direct) ||
              std::bit_cast<std::uint32_t>(got.diffuse) != std::bit_cast<std::uint32_t>(chain.diffuse) ||
              std::bit_cast<std::uint32_t>(got.incidence) != std::bit_cast<std::uint32_t>(chain.incidence))
            ++mismatches[static_cast<std::size_t>(thread)];
        }
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    for (int t = 1; t < kThreads; ++t) threads.emplace_back(ask, t);
    ask(0);
  }
  EXPECT_EQ(mismatches, std::vector<int>(kThreads, 0));
}

// The planes of an hour asked at once give each plane the chain's answer, bit for bit: worked out by
// the first asking, read from the shared hour by the second, in the dark (0, NaN), in an hour that is
// not kept, and for more planes than an hour shares.
TEST(IrradianceOnPlanes, EachPlaneOfTheHourIsTheChains) {
  SiteRun run;
  RunContext& rc = run.rc;
  rc.task.SiteLatitude = 48.5f;
  rc.task.GroundAlbedo = 0.25f;
  std::vector<IrradiancePlane> planes;
  for (int k = 0; k < 11; ++k)
    planes.push_back(IrradiancePlaneOf(k % 3 == 0 ? 90.0f : 20.0f * static_cast<float>(k % 5), -150.0f + 30.0f * k));
  struct Hour {
    int month, day, hour;
    float global;
  };
  const Hour hours[] = {{9, 2, 10, 380}, {9, 2, 21, 0}, {9, 2, 7, std::numeric_limits<float>::quiet_NaN()},
                        {9, 2, 25, 300}};
  for (int round = 0; round < 2; ++round) {
    for (const Hour& h : hours) {
      std::vector<common::solar::SurfaceHourIrradiance> got;
      IrradianceOnPlanes(rc, h.month, h.day, h.hour, h.global, planes, got);
      ASSERT_EQ(got.size(), planes.size());
      for (std::size_t k = 0; k < planes.size(); ++k) {
        const auto chain = common::solar::IrradianceOnSurfaceInHour(h.month, h.day, h.hour, {48.5f, 15, 1}, h.global,
                                                                    planes[k].tilt, planes[k].azimuth, 0.25f,
                                                                    common::solar::SolarConstant::k1370);
        for (const auto& [a, b] : {std::pair{got[k].direct, chain.direct}, {got[k].diffuse, chain.diffuse},
                                   {got[k].incidence, chain.incidence}})
          EXPECT_EQ(std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b)) << round << " " << h.hour << " " << k;
      }
    }
  }
}

// The remembered sun of an hour is the sun worked out for it, bit for bit, whatever was asked before it.
TEST(SunPositionOfHour, EveryAnswerIsTheSunOfTheHourWhateverCameBefore) {
  UiThread ui;
  RecordingProgressView view;
  RunContext rc(CommandLine{}, ui, view);
  struct Ask {
    float latitude, longitude;
    int month, day, hour;
  };
  const Ask asks[] = {{50, 15, 3, 21, 10}, {50, 15, 3, 21, 10}, {49, 15, 3, 21, 10},  // again, another site
                      {49, 17, 3, 21, 10}, {50, 15, 3, 21, 10}, {50, 15, 12, 31, 24},  // back to the first
                      {50, 15, 6, 21, 25}, {50, 15, 13, 1, 12}};                       // hours it cannot keep
  for (const Ask& a : asks) {
    rc.task.SiteLatitude = a.latitude;
    rc.task.SiteLongitude = a.longitude;
    rc.task.SiteTimeZone = 1;
    const auto got = SunPositionOfHour(rc, a.month, a.day, a.hour);
    const auto sun = common::solar::HourlySunPosition(common::solar::DayOfYear(a.month, a.day), a.hour,
                                                      {a.latitude, a.longitude, 1});
    EXPECT_EQ(got.day_of_year, sun.day_of_year);
    for (const auto& [x, y] : {std::pair{got.declination, sun.declination}, {got.hour_angle, sun.hour_angle},
                               {got.altitude, sun.altitude}, {got.azimuth, sun.azimuth}, {got.zenith, sun.zenith},
                               {got.air_mass, sun.air_mass}})
      EXPECT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y))
          << a.latitude << " " << a.longitude << " " << a.month << "/" << a.day << " " << a.hour;
  }
}

}  // namespace
}  // namespace calc
