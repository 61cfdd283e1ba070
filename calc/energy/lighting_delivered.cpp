/*
 * Builds the electricity of a zone-hour in two stages: LightingOfHour reads and sums the parts,
 * then BookLightingHour stores the sum in the result table and the Zone record. The sum goes back
 * to the column the lighting was read from, so a second run over the same hour would start from a
 * value that already holds the additions.
 */
#include "calc/energy/lighting_delivered.h"

#include <cmath>

#include "calc/energy/carrier_records.h"

namespace calc {

namespace {
constexpr float kApplianceGainShare = 0.79f;  // share of appliance power that becomes internal gains
constexpr float kHoursOfYear = 8760.0f;
constexpr uint8_t kAppliancesAsGainsOnly = 1;

float FiniteOrZero(float x) { return std::isfinite(x) ? x : 0.0f; }
}  // namespace

float ApplianceElectricity(float floor_area, float gains) { return floor_area * gains / kApplianceGainShare; }

float EmergencyLightingHour(float annual_per_m2, float floor_area) {
  // The factor 1000 turns kWh into Wh: 4.38 kWh/(m²·a) on 50 m² gives 25 Wh in each hour.
  return 1000.0f * annual_per_m2 * floor_area / kHoursOfYear;
}

// The floor_area argument serves the appliances only; emergency lighting takes its area from the
// zone record.
LightingHour LightingOfHour(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                            const common::records::ZoneRecord& record, float floor_area) {
  LightingHour result;
  result.total = GetZoneResultLighting(run.files, at.zone, at.day, at.hour, ResultBlockStart(at.variant));
  if (record.u8("osv_InstalNouzOsv") == 1)
    result.total += EmergencyLightingHour(record.f32("osv_NouzOsv_DodE"), record.f32("CistaPodlPlocha"));
  if (record.u8("SpotrebiceJenZisky") != kAppliancesAsGainsOnly) {
    const float gains = GetZoneHourGains(run.files, at.zone, at.day, at.hour).Appliances;
    result.appliances = ApplianceElectricity(floor_area, gains);
    result.total += result.appliances;
  }
  // A non-finite part makes the whole sum non-finite, so the total becomes 0, including any valid
  // lighting energy.
  result.total = FiniteOrZero(result.total);
  result.appliances = FiniteOrZero(result.appliances);
  return result;
}

LightingHour BookLightingHour(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const LightingHour& hour) {
  Zone& zone = run.rc.Zones.At(at.zone);
  WriteZoneResultCell(run, at, kLightingColumn, kLightingCaption, hour.total);
  zone.akt_QfuelL = hour.total;
  AddHourToMonthly(zone.QfuelL, at.month, hour.total);
  // QfuelL already contains the appliances; QfuelAppl repeats that part separately, so adding the
  // two would count it twice.
  AddHourToMonthly(zone.QfuelAppl, at.month, hour.appliances);
  return hour;
}

LightingHour LightingDeliveredEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                     const common::records::ZoneRecord& record) {
  return BookLightingHour(run, at, LightingOfHour(run, at, record, run.rc.Zones.At(at.zone).CistaPodlPlocha));
}

}  // namespace calc
