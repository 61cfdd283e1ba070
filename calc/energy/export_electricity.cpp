// export_electricity.cpp: hourly export limit and export of PV and CHP electricity (see the header).
#include "calc/energy/export_electricity.h"

#include <algorithm>

#include "calc/energy/carrier_records.h"

namespace calc {
namespace {

// Steps shared by PV and CHP: the possible export; false when there is none in the hour.
bool CollectPossibleExport(EN_export& record, std::span<ZoneExportHour> zones) {
  record.akt_MaxMoznyExport = 0;
  record.akt_SkutExport = 0;
  bool any = false;
  for (ZoneExportHour& z : zones) {
    z.final_export = 0;
    if (!z.has_producer) continue;
    const float candidate = (z.use_mode == 2 || z.use_mode == 4) ? z.for_export : z.produced;
    if (candidate > 0 && z.may_export) {
      record.akt_MaxMoznyExport += candidate;
      any = true;
    }
  }
  return any;
}

void ShareAndAccumulate(EN_export& record, std::span<ZoneExportHour> zones, int month) {
  for (ZoneExportHour& z : zones)
    z.final_export = record.akt_MaxMoznyExport > 0 ? record.akt_SkutExport / record.akt_MaxMoznyExport * z.for_export : 0;
  AddHourToMonthly(record.SkutExport, month, record.akt_SkutExport);
  AddHourToMonthly(record.MaxMoznyExport, month, record.akt_MaxMoznyExport);
  record.NPrimE += record.akt_SkutExport * record.fNPE / 1000;
  record.CO2 += record.akt_SkutExport * record.fCO2 / 1000;
}

}  // namespace

float HourlyExportLimit(std::span<const float> zone_delivered, std::span<const UnheatedSpaceDelivered> unheated) {
  double limit = 0;
  for (float q : zone_delivered) limit += 2.0 * q;
  for (const auto& u : unheated) limit += 2.0 * (static_cast<double>(u.lighting) + u.fans + u.other) * 1000 / 8760;
  return static_cast<float>(limit);
}

void BuildingHourPvExport(EN_export& pv, std::span<ZoneExportHour> zones, int month, float limit, bool limit_applies) {
  if (!CollectPossibleExport(pv, zones)) return;
  pv.Nazev = kPvExportName;
  pv.fNPE = kExportNpe;
  pv.fCO2 = kExportCo2;
  pv.akt_SkutExport = pv.akt_MaxMoznyExport;
  if (limit_applies && pv.akt_MaxMoznyExport > limit) pv.akt_SkutExport = limit;
  ShareAndAccumulate(pv, zones, month);
}

void BuildingHourChpExport(EN_export& chp, const EN_export& pv, std::span<ZoneExportHour> zones, int month,
                           float limit, bool limit_applies) {
  if (!CollectPossibleExport(chp, zones)) return;
  chp.Nazev = kChpExportName;
  chp.fNPE = kExportNpe;
  chp.fCO2 = kExportCo2;
  chp.akt_SkutExport = chp.akt_MaxMoznyExport;
  if (limit_applies) {
    const float rest = limit - pv.akt_SkutExport;
    chp.akt_SkutExport = std::max(0.0f, std::min(rest, chp.akt_MaxMoznyExport));
  }
  ShareAndAccumulate(chp, zones, month);
}

}  // namespace calc
