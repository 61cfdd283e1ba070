// test_sub_zone.h: sub-zone records and a standard-profile folder for the evaluator tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/records/sub_zone_record.h"
#include "testsupport/temp_dir.h"

namespace main_hourly::test {

// An included sub-zone that passes the guard: 300 m3 of air, 100 m2 of both areas, set-point weight 1.
inline common::records::SubZoneRecord CountingSubZone() {
  auto r = common::records::new_sub_zone_record();
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("AirVolume", 300);
  r.set_f32("ReferenceFloorSpace", 100);
  r.set_f32("InternalFloorSpace", 100);
  r.set_f32("Volume", 1);
  return r;
}

// Persons from the floor area per person, limited by the dwellings, and the hot-water inputs of the
// residential requirement (40 l a unit and day, every day), with an own annual volume [m3].
inline void SetPersonsFromFloorArea(common::records::SubZoneRecord& r, float per_person, float dwellings,
                                    float own_hot_water) {
  r.set_f32("FloorSpacePerPerson", per_person);
  r.set_f32("DwellingUnits", dwellings);
  r.set_f32("HotWaterPerUnit", 40);
  r.set_f32("HotWaterReduction", 1);
  r.set_u8("HotWaterDaysPerWeek", 7);
  r.set_f32("HotWater.Values", own_hot_water, 0);
  r.set_f32("HotWater.AnnualTotalCopy", own_hot_water);
}

// A program folder with standard profile 0 whose calendar gives day d the type types(d); it points
// KALORIN_HOME at itself for its lifetime.
class ProfileFolder {
 public:
  template <class TypeOfDay>
  explicit ProfileFolder(TypeOfDay types) {
    std::filesystem::create_directories(dir_.path() / "HPU");
    std::ofstream out(dir_.path() / "HPU" / "Profil_ObZo_RD_byt_0.csv", std::ios::binary);
    // Line k is data row k - 1 with column names on; lines 0..143 hold the title, the day blocks and the
    // calendar captions, and day d stands in line d + 143.
    for (int line = 0; line < 144; ++line) out << "x;-\r\n";
    for (int d = 1; d <= 365; ++d) out << d << ";" << types(d) << "\r\n";
    if (const char* old = std::getenv("KALORIN_HOME")) previous_ = old;
    setenv("KALORIN_HOME", dir_.path().c_str(), 1);
  }
  ~ProfileFolder() { setenv("KALORIN_HOME", previous_.c_str(), 1); }

 private:
  testsupport::TempDir dir_;
  std::string previous_;
};

}  // namespace main_hourly::test
