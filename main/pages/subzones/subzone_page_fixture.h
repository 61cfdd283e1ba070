// subzone_page_fixture.h: for the sub-zone page's tests and its layout check: a task with one zone
// whose sub-zone file holds a family house's dwelling (120 m2) and whose usage profiles (DT9) hold
// an office profile, under the decimal comma, with a stub zone page on the sub-zone file.
#pragma once

#include <string>

#include "common/records/sub_zone_record.h"
#include "common/records/usage_profile_record.h"
#include "main/ui/solar_task_fixture.h"
#include "main/pages/subzones/frm_filebox33.h"

namespace pages::subzones {

inline common::records::UsageProfileRecord OfficeProfile() {
  auto r = common::records::new_usage_profile_record();
  r.set_text("Name", "Kancelář");
  r.set_f32("DesignIndoorTemperature", 20.0f);
  r.set_f32("FloorAreaPerPerson", 10.0f);
  r.set_f32("RequiredIlluminance", 500.0f);
  r.set_u8("HeatingSetpoint.Method", 2);
  r.set_u8("Lighting.Method", 2);
  for (std::size_t h = 0; h <= 24; ++h) {
    const bool work = h >= 7 && h <= 18;
    r.set_f32("HeatingSetpoint.Weekday", work ? 21.0f : 18.0f, h);
    r.set_f32("HeatingSetpoint.Saturday", 18.0f, h);
    r.set_f32("HeatingSetpoint.Sunday", 18.0f, h);
    r.set_f32("Lighting.Weekday", work ? 80.0f : 0.0f, h);
    r.set_f32("Occupancy.Weekday", work ? 80.0f : 0.0f, h);
  }
  r.set_f32("HeatingSetpoint.Monthly", 19.0f, 0);
  r.set_f32("Occupancy.Monthly", 30.0f, 0);
  r.set_u8("CoolingSetpoint.Method", 3);
  r.set_u8("MinHumidity.Method", 3);
  r.set_u8("MaxHumidity.Method", 3);
  return r;
}

// The office occupied on working days only: empty at weekends and on public and school holidays.
inline common::records::UsageProfileRecord WorkingDaysOffice() {
  auto r = OfficeProfile();
  r.set_u8("Occupancy.OnPublicHolidays", 0);
  r.set_u8("Occupancy.OnSchoolHolidays", 0);
  for (std::size_t h = 0; h <= 24; ++h) {
    r.set_f32("Occupancy.Saturday", 0.0f, h);
    r.set_f32("Occupancy.Sunday", 0.0f, h);
  }
  return r;
}

inline common::records::SubZoneRecord Dwelling() {
  auto r = common::records::new_sub_zone_record();
  r.set_text("Name", "Byt");
  r.set_f32("Volume", 360.0f);
  r.set_f32("AirVolumePercent", 80.0f);
  r.set_f32("AirVolume", 288.0f);
  r.set_f32("ReferenceFloorSpace", 130.0f);
  r.set_f32("InternalFloorSpace", 120.0f);
  r.set_f32("DwellingUnits", 1.0f);
  r.set_f32("FloorSpacePerPerson", 40.0f);
  r.set_f32("MaxPersons", 3.0f);
  r.set_f32("DesignInternalTemperature", 20.0f);
  r.set_u8("Heated", 1);
  r.set_f32("ConstantIlluminanceFactor", 1.0f);
  return r;
}

struct SubZoneTaskFixture : SolarTaskFixture {
  SubZoneTaskFixture() {
    builder.add_to_zone<common::records::SubZoneRecordLayout>(1, Dwelling());
    builder.add<common::records::UsageProfileRecordLayout>(OfficeProfile());
    builder.write();
    zone.setTxtFN(subZoneFile());
    zone.subZoneEdited = 1;
  }
  [[nodiscard]] std::string subZoneFile() const { return base() + "D01"; }
  [[nodiscard]] SubZonePageContext Context() {
    SubZonePageContext c;
    c.taskBase = base();
    c.zonePage = &zone;
    return c;
  }
};

}  // namespace pages::subzones
