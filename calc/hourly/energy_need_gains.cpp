// energy_need_gains.cpp: the monthly sums of a zone-hour's gains by their parts.
#include "calc/hourly/energy_need_gains.h"

namespace calc {

// Splits one zone-hour's gains into people, appliances and building services and books each part,
// in kWh, under its month and the year. Lighting and additional sources enter only the internal
// total, and the services stay outside that total in sums of their own.
float ServiceGains(const ZoneHourGains& g) {
  return g.fanGain + g.hotWaterTankGain + g.hotWaterDistributionGain + g.heatingTankGain;
}

void AddGainsToMonth(Zone& zone, const ZoneHourGains& g, int month, const FloatRounding& rounding) {
  const double services = ServiceGains(g);
  // A negative or NaN additional source counts as zero, so it can't reduce the internal total.
  const double additional = g.additionalSources > 0.0f ? g.additionalSources : 0.0f;
  const double internal = static_cast<double>(g.peopleGain) + g.applianceGain + g.lightingGain + additional;
  AddHourToMonth(zone.QgOsoby_H, month, g.peopleGain, rounding);
  AddHourToMonth(zone.QgSpotr_H, month, g.applianceGain, rounding);
  AddHourToMonth(zone.QgRozvody_H, month, services, rounding);
  AddHourToMonth(zone.Qgi_H, month, internal, rounding);
  AddHourToMonth(zone.Qgi_C, month, internal, rounding);
  AddHourToMonth(zone.QgOst_C, month, services, rounding);
}

}  // namespace calc
