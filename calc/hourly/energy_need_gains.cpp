// energy_need_gains.cpp: the gains of a zone-hour by their parts and their monthly sums.
#include "calc/hourly/energy_need_gains.h"

namespace calc {

namespace {

ZoneHourGainInputs GainInputs(const HourlyFiles& files, int zone, const PassHour& at, const ZoneHourAirInputs& air) {
  const ZoneGains g = GetZoneHourGains(files, zone, at.day, at.hour);
  ZoneHourGainInputs in;
  in.people = g.People;
  in.appliances = g.Appliances;
  in.additional = g.Additional;
  in.required_illuminance = g.Illuminance;
  in.absence = GetZoneHourAbsenceFactor(files, zone, at.day, at.hour);
  in.heating_setpoint = air.heating_setpoint;
  in.Vsup = air.Vsup;
  in.Vexh = air.Vexh;
  in.supply_share = air.supply_share;
  in.exhaust_share = air.exhaust_share;
  in.external_illuminance = GetClimateHourIlluminance(files, at.day, at.hour);
  return in;
}

}  // namespace

void AddHourToMonth(Monthly13& sum, int month, double watts, const FloatRounding& rounding) {
  rounding.Add(sum[static_cast<std::size_t>(month)], watts / 1000.0);
  rounding.Add(sum[0], watts / 1000.0);
}

ZoneHourGains ZoneHourGainParts(RunContext& rc, const HourlyFiles& files, int variant, int zone, const PassHour& at,
                                const ZoneHourAirInputs& air) {
  return ZoneHourGainsAndFans(rc, variant, zone, GainInputs(files, zone, at, air), true);
}

float ServiceGains(const ZoneHourGains& g) {
  return g.fanGain + g.hotWaterTankGain + g.hotWaterDistributionGain + g.heatingTankGain;
}

void AddGainsToMonth(Zone& zone, const ZoneHourGains& g, int month, const FloatRounding& rounding) {
  const double services = ServiceGains(g);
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
