#include "calc/energy/daily_loop.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "calc/energy/carrier_records.h"
#include "calc/energy/heating_source_outputs.h"
#include "calc/energy/daily_loop_routines_inputs.h"
#include "calc/energy/hot_water_delivered.h"
#include "calc/energy/hot_water_sources.h"
#include "calc/energy/lighting_delivered.h"
#include "calc/energy/source_outputs.h"
#include "calc/energy/zone_hour_hand_on.h"
#include "calc/energy/zone_hour_reading.h"
#include "calc/driver/run_calculation.h"
#include "calc/hourly/zone_result_block.h"
#include "calc/model/calendar.h"
#include "calc/model/fixed_cell.h"
#include "calc/run/parallel_work.h"
#include "calc/run/work_crew.h"
#include "calc/zones/zone_record_reading.h"

namespace calc {

namespace {

// Sums over the zones of one hour [Wh], CO2 [g].
struct BuildingHourSums {
  float collectors = 0, panels = 0;
  ZoneUses uses;
  float chp = 0, total = 0, primary = 0, co2 = 0;
};

float FiniteOrZero(float x) { return std::isfinite(x) ? x : 0.0f; }

void AddUses(ZoneUses& sum, const ZoneUses& u) {
  sum.lighting += u.lighting;
  sum.hot_water += u.hot_water;
  sum.heating += u.heating;
  sum.cooling += u.cooling;
  sum.humidification += u.humidification;
  sum.dehumidification += u.dehumidification;
  sum.ventilation += u.ventilation;
  sum.warm_air += u.warm_air;
  sum.cold_air += u.cold_air;
  sum.auxiliary += u.auxiliary;
  sum.compensation += u.compensation;
}

void SetNeeds(Zone& zone, int variant, const ZoneHourReading& r) {
  zone.akt_Vypoctena_Ti_oper = r.operative;
  zone.akt_Vypoctena_Ti_vzduch = r.air;
  zone.akt_Potreba_Vytapeni = r.heating;
  zone.akt_Potreba_Chlazeni = r.cooling;
  zone.akt_Potreba_Zvlhcovani = r.humidification;
  zone.akt_Potreba_Odvlhcovani = r.dehumidification;
  zone.akt_VyuzitelneOdpadTeplo = r.usable_waste_heat;
  if (variant != 1) zone.VyuzitiOdpTepla_in = zone.VyuzitiOdpTepla_out = 0;  // the reference buildings use no waste heat
}

// What a zone-hour adds to the hour's sums over the zones; the caller adds them in zone order, so that
// every sum is formed in the same order whether the zones ran one after another or side by side.
struct ZoneHourSums {
  float collectors = 0, panels = 0;
  ZoneUses uses;
  float chp = 0, total = 0;
};

void AddZoneHour(BuildingHourSums& sums, const ZoneHourSums& z) {
  sums.collectors += z.collectors;
  sums.panels += z.panels;
  AddUses(sums.uses, z.uses);
  sums.chp += z.chp;
  sums.total += z.total;
}

ZoneHourSums ZonePass(DeliveredEnergyRun& run, const DeliveredZoneHour& zone_hour, const ZoneRecord& record,
                      const ClimateHour& climate, DeliveredEnergyRoutines& routines, ZoneHourReading& reading) {
  // The zone-hour's routines take the cells read ahead; no other hour's routine sees them.
  struct HeldForTheZoneHour {
    ZoneHourReading** slot;
    ~HeldForTheZoneHour() {
      if (slot != nullptr) *slot = nullptr;
    }
  };
  const auto index = static_cast<std::size_t>(zone_hour.zone - 1);
  const HeldForTheZoneHour held{index < run.heldReadings.size() ? &run.heldReadings[index] : nullptr};
  if (held.slot != nullptr) *held.slot = &reading;
  DeliveredZoneHour at = zone_hour;
  at.reading = HeldReadingOf(run, zone_hour);
  Zone& zone = run.rc.Zones.At(at.zone);
  const bool evaluated = at.variant == 1;
  ZoneHourSums sums;
  const CollectorCall collectors = zone.sk_KolektoryZadany ? routines.Collectors(run, at, record) : CollectorCall{};
  AddHourToMonthly(zone.QscIni, at.month, collectors.production);
  AddHourToMonthly(zone.Qsc, at.month, collectors.useful);
  AddHourToMonthly(zone.QfuelAuxS, at.month, collectors.auxiliary);
  if (evaluated) {
    const char* caption = "Energy produced by solar collectors [Wh]";
    if (zone.sk_KolektoryZadany) WriteZoneResultCell(run, at, 16, caption, collectors.production);
    else WriteZoneResultText(run, at, 16, caption, "0");
  }
  sums.collectors = collectors.production;

  const float panels = zone.fv_PanelyZadany ? FiniteOrZero(routines.Photovoltaics(run, at, record)) : 0.0f;
  AddHourToMonthly(zone.Qfv, at.month, panels);
  if (evaluated) {
    const char* caption = "Energy produced by PV panels [Wh]";
    if (zone.fv_PanelyZadany) WriteZoneResultCell(run, at, 20, caption, panels);
    else WriteZoneResultText(run, at, 20, caption, "0");
  }
  sums.panels = panels;
  zone.akt_Qfv = panels;

  if (reading.lighting_fault) std::rethrow_exception(reading.lighting_fault);
  const float lighting = BookLightingHour(run, at, reading.lighting).total;
  ZoneUses& uses = sums.uses;
  uses.lighting = lighting;
  uses.hot_water = HotWaterDeliveredEnergy(run, at, record, collectors.useful, climate.Te);
  uses.heating = routines.Heating(run, at, record, climate.Te);
  uses.cooling = routines.Cooling(run, at, record, climate.Te);
  if (evaluated) routines.ShareCollectorSurplus(run, at.zone);
  const HumidityCall humidity = routines.Humidity(run, at, record, climate.x);
  uses.humidification = humidity.humidification;
  uses.dehumidification = humidity.dehumidification;
  const AirTransportCall air = routines.AirTransport(run, at, record, collectors.useful, collectors.auxiliary);
  uses.ventilation = air.ventilation;
  uses.warm_air = air.warm_air;
  uses.cold_air = air.cold_air;
  uses.auxiliary = air.auxiliary;
  ChpCall chp = routines.ChpProduction(run, at, record);
  routines.ProducedEnergyUse(run, at, record, uses.hot_water);
  uses.compensation = routines.ChpCompensation(run, at, record, chp.fuel_share);
  const float total = TotalEnergyUseColumn(run, at, uses);
  zone.akt_Qfuel = total;
  sums.chp = chp.electricity;
  sums.total = total;
  return sums;
}

void WriteCollectorAndPanelColumns(DeliveredEnergyRun& run, const DeliveredZoneHour& at) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  WriteZoneResultCell(run, at, 17, "Energy from solar collectors stored in tanks [Wh]", zone.sk_TeploVZasobniku);
  WriteZoneResultCell(run, at, 18, "Energy from solar collectors unused in zone [Wh]", zone.sk_NevyuzTeplo);
  WriteZoneResultCell(run, at, 19, "Energy from solar collectors used in zone [Wh]",
                      zone.akt_QscTV + zone.akt_QscH + zone.akt_QscC);
}

float PanelElectricityUsed(const RunContext& rc, int zone) {
  const auto& f = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1)).FV_in;
  return f.akt_ht_Qfuel + f.akt_cl_Qfuel + f.akt_wt_Qfuel + f.akt_lt_Qfuel + f.akt_vt_Qfuel + f.akt_rh_Qfuel +
         f.akt_ax_Qfuel;
}

void WritePanelUseColumns(DeliveredEnergyRun& run, const DeliveredZoneHour& at) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  const float used = PanelElectricityUsed(run.rc, at.zone);
  WriteZoneResultCell(run, at, 21, "Energy potentially replaceable by electricity from PV panels [Wh]",
                      zone.fv_NahraditelnaSpotreba);
  WriteZoneResultCell(run, at, 22, "Energy from PV panels stored in batteries and tanks [Wh]",
                      zone.fv_TeploVZasobniku + zone.fv_EnergieVBaterii);
  WriteZoneResultCell(run, at, 23,
                      "Energy from PV panels unused in zone and/or potentially exportable to network [Wh]",
                      zone.fv_NevyuzEnergie + zone.akt_QfvProExport);
  WriteZoneResultCell(run, at, 24,
                      "Energy delivered to zone to compensate inadequate energy from PV panels (e.g. electricity "
                      "from network) [Wh]",
                      zone.fv_NahraditelnaSpotreba - used);
  WriteZoneResultCell(run, at, 25, "Energy from PV panels used in zone [Wh]", used);
}

float SharedBatteryEnergy(const RunContext& rc, const std::vector<int>& zones) {
  float sum = 0;
  for (int z : zones) {
    const Zone& zone = rc.Zones.At(z);
    const bool shares = zone.fv_ZpusobVyuziti == 3 || zone.fv_ZpusobVyuziti == 4;
    const bool battery = zone.fv_TypAkumulace == 1 || zone.fv_TypAkumulace == 3 || zone.fv_TypAkumulace == 4;
    if (zone.fv_PanelyZadany && shares && battery) sum += zone.fv_EnergieVBaterii;
  }
  return std::max(0.0f, sum);
}

// The row of the hour in the variant's block of the whole-building file as the energy-need pass writes
// it: hour n of the year on row n of the block. (BuildingRow is the reading rule, which takes hour 8,760
// from the block's first row; writing by it would put the last hour over the first.)
int BuildingResultRow(const DeliveredZoneHour& at) {
  return kEvaluatedBlockStart * (at.variant - 1) + HourOfYear(at.day, at.hour);
}

// The hour's cells of the whole-building file from the first column on, as SetResultCell writes each:
// the line looked up once for them all (the pass writes 27 of them every hour).
template <std::size_t N>
void WriteBuildingCells(DeliveredEnergyRun& run, int row, int first_column, const float (&values)[N]) {
  FixedCellLine line(run.files.BuildingCsv, row);
  for (std::size_t i = 0; i < N; ++i)
    line.Fixed(first_column + static_cast<int>(i), std::isfinite(values[i]) ? values[i] : 0.0f, 3, run.decimal_separator);
}

// Columns 5 to 14 of the evaluated block of the whole-building file, with their captions at hour 1.
void WriteBuildingProduction(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const std::vector<int>& zones,
                             const BuildingHourSums& sums, float& export_value) {
  float stored = 0, unused = 0, used = 0, replaceable = 0, pv_stored = 0, pv_unused = 0, pv_used = 0;
  export_value = 0;
  for (int z : zones) {
    const Zone& zone = run.rc.Zones.At(z);
    stored += zone.sk_TeploVZasobniku;
    unused += zone.sk_NevyuzTeplo;
    used += zone.akt_QscTV + zone.akt_QscH + zone.akt_QscC;
    replaceable += zone.fv_NahraditelnaSpotreba;
    pv_stored += zone.fv_TeploVZasobniku + zone.fv_EnergieVBaterii;
    pv_unused += zone.akt_QfvProExport + zone.fv_NevyuzEnergie;
    pv_used += PanelElectricityUsed(run.rc, z);
    export_value += zone.akt_Qfv_FinExport + zone.akt_QelCHP_FinExport;
  }
  const float values[] = {sums.collectors, stored, unused, used, sums.panels, replaceable,
                          pv_stored, pv_unused, replaceable - pv_used, pv_used};
  if (HourOfYear(at.day, at.hour) == 1) WriteBuildingCaptions(run.files.BuildingCsv, at.variant, 5, 14);
  WriteBuildingCells(run, BuildingResultRow(at), 5, values);
}

// Columns 15 to 31 of the variant's block of the whole-building file, with the unheated spaces and, at
// hour 1, the captions.
void WriteBuildingUses(DeliveredEnergyRun& run, const DeliveredZoneHour& at, int unheated_spaces,
                       BuildingHourSums& sums, float export_value) {
  float unheated = 0, unheated_primary = 0, unheated_co2 = 0;
  for (int k = 1; k <= unheated_spaces; ++k) {
    const auto& space = run.rc.buildings.UnheatedZones.at(static_cast<std::size_t>(k - 1));
    unheated += (space.QfuelL[0] + space.QfuelF[0] + space.QfuelOther[0]) * 1000.0f / 8760.0f;
    const auto& en = space.EnNos;
    // The space's year values are held in double; its hour's share is formed in single precision.
    const auto hour_share = [](double a, double b, double c, double d) {
      return (static_cast<float>(a) + static_cast<float>(b) + static_cast<float>(c) + static_cast<float>(d)) *
             1000.0f / 8760.0f;
    };
    unheated_primary += hour_share(en.ax_NPrimE, en.lt_NPrimE, en.vt_NPrimE, en.gen_NPrimE);
    unheated_co2 += hour_share(en.ax_CO2, en.lt_CO2, en.vt_CO2, en.gen_CO2);
  }
  sums.total += unheated;
  sums.primary += unheated_primary;
  sums.co2 += unheated_co2;
  const ZoneUses& u = sums.uses;
  const float values[] = {u.lighting, u.hot_water, u.heating, u.cooling, u.humidification, u.dehumidification,
                          u.ventilation, u.warm_air, u.cold_air, u.auxiliary, u.compensation, sums.chp,
                          at.variant == 1 ? export_value : 0.0f, unheated, sums.total, sums.primary, sums.co2};
  if (HourOfYear(at.day, at.hour) == 1) WriteBuildingCaptions(run.files.BuildingCsv, at.variant, 15, 31);
  WriteBuildingCells(run, BuildingResultRow(at), 15, values);
}

struct HourLoop {
  DeliveredEnergyRun& run;
  const std::vector<int>& zones;
  const std::vector<ZoneRecord>& records;
  const DailyLoopSettings& settings;
  DeliveredEnergyRoutines& routines;
  std::vector<ZoneDayReading> readings;  // by the zones' order
  // The zones of an hour side by side on it (ZonesIndependentInTheHour); none: one after another.
  WorkCrew* zoneCrew = nullptr;
  // The next day read on the crew while the day's hours run (HoursBesideTheNextDay): its readings, and
  // the cells the zones gathered before the day, written into their tables meanwhile. Empty when the
  // pass does not read that way (HoursMayRunBesideTheReading).
  std::vector<ZoneDayReading> nextReadings = {};
  std::vector<ZoneResultWrites> earlierWrites = {};
  // What each zone-hour side by side leaves, by the zones' order.
  struct SideBySide {
    std::vector<ZoneHourSums> sums;
    std::vector<ZoneHourHandOn> handOn;
    std::vector<std::exception_ptr> faults;
    std::vector<char> ran;
  } side = {};
};

// Writes what the zone gathered into its table.
void ApplyGatheredWrites(DeliveredEnergyRun& run, int zone) {
  if (ZoneResultWrites* gathered = GatheredWritesOf(run, zone))
    gathered->ApplyTo(*run.files.ZoneCsv.at(static_cast<std::size_t>(zone - 1)));
}

// The zones gather the result cells of their days, to be written side by side, when the days are read
// side by side. Nothing the pass reads of a zone's table is a cell it wrote on the same day: the hours
// read the needs and inputs, which the pass does not write, and the lighting of their own row before
// writing it (the last hour of the year reads the first hour's row, written long before). Except for a
// zone with its own generator of electricity: the generator's booking reads two of the zone's cells back
// in the hour that wrote them (export_electricity.h), so that zone writes straight away.
void GatherZoneWrites(DeliveredEnergyRun& run, const std::vector<int>& zones) {
  const auto count = static_cast<std::size_t>(std::max(0, run.rc.options.ZoneCount));
  run.gatheredWrites.assign(count, std::nullopt);
  for (int z : zones) {
    const auto index = static_cast<std::size_t>(z - 1);
    if (z < 1 || index >= count || !run.files.ZoneCsv.at(index)) continue;
    if (run.rc.Zones.At(z).ZdrojElektriny == 1) continue;
    run.gatheredWrites[index].emplace();
  }
}

// The day's readings of every zone, side by side on the crew when there is one (each piece reads only
// its own zone's table and settings, after writing the zone's cells of the day before into it) with the
// cells of the routines, else one zone after another with the needs and the lighting only.
void ReadZoneDays(WorkCrew* crew, HourLoop& loop, int variant, int day, int month) {
  const auto read = [&](std::size_t i) {
    ApplyGatheredWrites(loop.run, loop.zones[i]);
    ReadZoneDay(loop.run, variant, loop.zones[i], loop.records[i], day, month, crew != nullptr, loop.readings[i]);
  };
  if (crew == nullptr) {
    for (std::size_t i = 0; i < loop.zones.size(); ++i) read(i);
    return;
  }
  // The pieces hold their faults in the readings; nothing else is thrown.
  if (const std::exception_ptr fault = crew->Run(loop.zones.size(), std::cref(read))) std::rethrow_exception(fault);
}

// The source names a zone takes heat or cold from by name in the equipment file (whose hour outputs
// the zones that name a source draw on in turn).
void AddSourceNames(const Zone& zone, std::vector<std::string_view>& names) {
  for (int k = 0; k < zone.vyt_PocetZdroju && k < 9; ++k) names.push_back(TrimmedNameView(zone.vyt_Zdroj[k].Nazev));
  for (int k = 0; k < zone.tv_PocetZdroju && k < 9; ++k) names.push_back(TrimmedNameView(zone.tv_Zdroj[k].Nazev));
  for (int k = 0; k < zone.chl_PocetZdroju && k < 9; ++k) {
    names.push_back(TrimmedNameView(zone.chl_Zdroj[k].Nazev));
    names.push_back(TrimmedNameView(zone.chl_Zdroj[k].ZdrojTepla.Nazev));
  }
}

bool UsesCogeneration(const Zone& zone) {
  for (int k = 0; k < zone.vyt_PocetZdroju && k < 9; ++k)
    if (zone.vyt_Zdroj[k].TypZdroje == 2) return true;
  for (int k = 0; k < zone.tv_PocetZdroju && k < 9; ++k)
    if (zone.tv_Zdroj[k].TypZdroje == 2) return true;
  return false;
}

// Whether the zones of the variant's hours can be calculated side by side. A zone-hour reads and writes
// its own zone, its own carriers, its own monthly sums and its own table (or gathered writes), and
// besides those:
// - the building's pools of the hour: PV and cogeneration electricity given to other zones, the shared
//   battery, the cogeneration fuel totals, the collectors' surplus shared between zones (evaluated
//   building only);
// - the waste heat of other zones' cooling, taken in zone order (evaluated building only);
// - the hour outputs of the sources in the equipment file, drawn down by every zone that names the source;
// - a zone with its own generator of electricity books it on the building and writes its table at once;
// - the report's warnings, the protocol's notices, the equipment memo's mark of a change and the PV
//   purposes copied for the sharing zones, which the zone-hours side by side hold for the calculation
//   thread (zone_hour_hand_on.h).
// A variant whose zones touch none of the first four shares nothing within the hour; the rest is handed
// on in zone order, and the sums over the zones are added in zone order, so the results are the same bits
// either way. Decided once for the pass, as the zones' settings do not change while its hours run.
bool ZonesIndependentInTheHour(DeliveredEnergyRun& run, const std::vector<int>& zones, int variant) {
  std::vector<std::string_view> names;
  std::vector<std::size_t> first_of_zone;
  for (int z : zones) {
    const Zone& zone = run.rc.Zones.At(z);
    if (GatheredWritesOf(run, z) == nullptr) return false;
    if (zone.ZdrojElektriny != 0 || zone.fv_PanelyZadany || UsesCogeneration(zone)) return false;
    if (variant == 1 && (zone.sk_KolektoryZadany || zone.VyuzitiOdpTepla_in != 0 || zone.VyuzitiOdpTepla_out != 0))
      return false;
    first_of_zone.push_back(names.size());
    AddSourceNames(zone, names);
  }
  first_of_zone.push_back(names.size());
  // No source named by two zones (a zone naming one source twice draws on it alone).
  for (std::size_t a = 0; a + 1 < first_of_zone.size(); ++a)
    for (std::size_t i = first_of_zone[a]; i < first_of_zone[a + 1]; ++i) {
      if (names[i].empty()) continue;
      for (std::size_t j = first_of_zone[a + 1]; j < names.size(); ++j)
        if (names[j] == names[i]) return false;
    }
  return true;
}

// The zones' passes of the hour side by side on the crew. Each piece first writes its zone's cells of the
// hour before into its table (the zone's hours read nothing of the table but the cells read ahead), so a
// zone's gathered writes hold the hour's cells only. A zone that fails stops the run as one zone after
// another would: the zones before it and its own part of the hour done, their warnings reported; the
// cells the zones after it wrote in the hour are dropped. (Their zones' fields are left as calculated,
// which a stopped run does not take up; the faults a cell read in the hour raises never get here, see
// SomeCellNotReadAhead.)
void ZonePassesSideBySide(HourLoop& loop, int variant, int day, int hour, int month, const ClimateHour& climate,
                          BuildingHourSums& sums) {
  DeliveredEnergyRun& run = loop.run;
  HourLoop::SideBySide& side = loop.side;
  const std::size_t count = loop.zones.size();
  const auto slot = static_cast<std::size_t>(hour - 1);
  std::fill(side.ran.begin(), side.ran.end(), 0);
  const auto pass = [&](std::size_t i) {
    const int z = loop.zones[i];
    side.faults[i] = nullptr;
    try {
      ApplyGatheredWrites(run, z);
      side.ran[i] = 1;
      const HoldZoneHourHandOn hold(side.handOn[i]);
      side.sums[i] = ZonePass(run, ZoneHourOfPass(run, variant, z, day, hour, month), loop.records[i], climate,
                              loop.routines, loop.readings[i][slot]);
    } catch (...) {
      side.faults[i] = std::current_exception();
    }
  };
  if (const std::exception_ptr fault = loop.zoneCrew->Run(count, std::cref(pass))) std::rethrow_exception(fault);
  for (std::size_t i = 0; i < count; ++i) {
    HandOnZoneHour(run.rc, side.handOn[i]);
    if (!side.faults[i]) {
      AddZoneHour(sums, side.sums[i]);
      continue;
    }
    for (std::size_t j = i + 1; j < count; ++j) {
      side.handOn[j].Clear();
      if (side.ran[j] == 0) continue;
      if (ZoneResultWrites* gathered = GatheredWritesOf(run, loop.zones[j])) *gathered = ZoneResultWrites{};
    }
    std::rethrow_exception(side.faults[i]);
  }
}

// A zone-hour whose cells could not all be read ahead: it reads them in the hour and may stop the run on
// one, which the zones after it must not have begun. Such an hour's zones run one after another.
bool SomeCellNotReadAhead(const HourLoop& loop, std::size_t slot) {
  for (const ZoneDayReading& day : loop.readings) {
    const ZoneHourReading& r = day[slot];
    if (r.lighting_fault || !r.inputs || !r.results) return true;
  }
  return false;
}

void CalculateHour(HourLoop& loop, int variant, int day, int hour, const MonthDay& date) {
  DeliveredEnergyRun& run = loop.run;
  const std::vector<int>& zones = loop.zones;
  DeliveredEnergyRoutines& routines = loop.routines;
  RunContext& rc = run.rc;
  rc.carriers.pools.ClearHour();
  BuildingHourSums sums;
  const ClimateHour climate = GetClimateHour(run.files, day, hour);
  run.hourClimate = DeliveredEnergyRun::HeldClimate{day, hour, climate};
  CheckSourceCapacities(rc, climate.Te, rc.options.WithSystemCapacities);
  const auto slot = static_cast<std::size_t>(hour - 1);
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const ZoneHourReading& r = loop.readings[i][slot];
    if (r.needs_fault) std::rethrow_exception(r.needs_fault);
    SetNeeds(rc.Zones.At(zones[i]), variant, r);
  }
  if (loop.zoneCrew != nullptr && !SomeCellNotReadAhead(loop, slot))
    ZonePassesSideBySide(loop, variant, day, hour, date.month, climate, sums);
  else
    for (std::size_t i = 0; i < zones.size(); ++i)
      AddZoneHour(sums, ZonePass(run, ZoneHourOfPass(run, variant, zones[i], day, hour, date.month), loop.records[i],
                                 climate, routines, loop.readings[i][slot]));
  const DeliveredZoneHour building_hour{variant, 0, day, hour, date.month};
  if (variant == 1)
    for (int z : zones) WriteCollectorAndPanelColumns(run, ZoneHourOfPass(run, variant, z, day, hour, date.month));
  rc.carriers.pools.SharedBatteryEnergy = SharedBatteryEnergy(rc, zones);
  if (variant == 1) {
    const float generators = FiniteOrZero(routines.SharedElectricityAndGenerators(run, building_hour));
    sums.uses.compensation += generators;
    sums.total += generators;
    for (int z : zones) WritePanelUseColumns(run, ZoneHourOfPass(run, variant, z, day, hour, date.month));
    routines.Export(run, building_hour);
  }
  for (int z : zones) {
    const EmissionsCall e = routines.PrimaryEnergy(run, DeliveredZoneHour{variant, z, day, hour, date.month});
    sums.primary += FiniteOrZero(e.primary_energy);
    sums.co2 += FiniteOrZero(e.co2);
  }
  if (zones.size() <= 1 && loop.settings.unheated_space_count <= 0) return;
  float export_value = 0;
  if (variant == 1) WriteBuildingProduction(run, building_hour, zones, sums, export_value);
  WriteBuildingUses(run, building_hour, loop.settings.unheated_space_count, sums, export_value);
}

// The cells the zones gathered of the last day, side by side on the crew when there is one. A write has no
// fault to report (a failed one is ignored, as when written straight away).
void ApplyAllGatheredWrites(WorkCrew* crew, HourLoop& loop) {
  const auto apply = [&](std::size_t i) { ApplyGatheredWrites(loop.run, loop.zones[i]); };
  if (crew == nullptr) {
    for (std::size_t i = 0; i < loop.zones.size(); ++i) apply(i);
    return;
  }
  if (const std::exception_ptr fault = crew->Run(loop.zones.size(), std::cref(apply))) std::rethrow_exception(fault);
}

// Whether the pass can read a zone's next day on the crew while the calculation thread runs the day's
// hours. The reading of a zone touches its own table, its memo of the nearby needs and a few of its
// settings that no hour writes; its cells are ones the pass never writes (the lighting only in rows
// of later hours, and the first hour's row, long written, for the last hour of the year), so it reads
// what it would read after the day. The hours must then keep off the zones' tables: every zone gathers
// its cells (a zone with its own generator of electricity writes and reads its table in the hour), the
// routines take the cells read ahead (they do for the run's own tables only), and the hours use the
// crew for nothing else (the zones' passes of an hour side by side). Whether a day's hours find all
// their cells read ahead is seen day by day (EveryCellOfTheDayReadAhead).
bool HoursMayRunBesideTheReading(HourLoop& loop, const WorkCrew* crew) {
  DeliveredEnergyRun& run = loop.run;
  if (crew == nullptr || loop.zoneCrew != nullptr || &run.files != &run.rc.hourly) return false;
  return std::all_of(loop.zones.begin(), loop.zones.end(), [&](int z) { return GatheredWritesOf(run, z) != nullptr; });
}

// Every zone-hour of the day held by the readings finds there every cell its routines ask for (a needs
// or lighting fault ends a zone's reading, so its later hours would read their tables).
bool EveryCellOfTheDayReadAhead(const HourLoop& loop) {
  for (const ZoneDayReading& day : loop.readings)
    for (const ZoneHourReading& r : day)
      if (r.needs_fault || r.lighting_fault || !r.inputs || !r.results || !r.heating_nearby || !r.cooling_nearby ||
          !r.hot_water_nearby)
        return false;
  return true;
}

// The day's hours beside the zones' readings of the next day, each reading writing first what its zone
// gathered before the day into its table. The batch has a piece for each reading and one for the hours,
// which the calculation thread takes with its first piece: the hours' data stay in its caches from one
// day to the next (a helper that found the batch first would take them otherwise, and the hours ran
// slower on whichever core that was). Only when the helpers have taken every piece before it does the
// last of them run the hours. A fault of the hours is the one raised; the readings keep theirs for their
// hours, as when read after the day.
void HoursBesideTheNextDay(WorkCrew& crew, HourLoop& loop, int variant, int day, const MonthDay& date) {
  DeliveredEnergyRun& run = loop.run;
  const std::size_t count = loop.zones.size();
  for (std::size_t i = 0; i < count; ++i) std::swap(loop.earlierWrites[i], *GatheredWritesOf(run, loop.zones[i]));
  const MonthDay next = *DayToMonth(day + 1);
  const std::thread::id calculation_thread = std::this_thread::get_id();
  std::atomic<bool> hours_taken{false};
  std::atomic<std::size_t> next_reading{0};
  std::exception_ptr hours_fault;
  const auto hours = [&] {
    try {
      for (int hour = 1; hour <= 24; ++hour) CalculateHour(loop, variant, day, hour, date);
    } catch (...) {
      hours_fault = std::current_exception();
    }
  };
  const auto piece = [&](std::size_t) {
    if (std::this_thread::get_id() == calculation_thread && !hours_taken.exchange(true)) return hours();
    if (const std::size_t i = next_reading.fetch_add(1); i < count) {
      const int z = loop.zones[i];
      loop.earlierWrites[i].ApplyTo(*run.files.ZoneCsv.at(static_cast<std::size_t>(z - 1)));
      ReadZoneDay(run, variant, z, loop.records[i], day + 1, next.month, true, loop.nextReadings[i]);
      return;
    }
    if (!hours_taken.exchange(true)) hours();
  };
  const std::exception_ptr reading_fault = crew.Run(count + 1, std::cref(piece));
  if (hours_fault) std::rethrow_exception(hours_fault);
  if (reading_fault) std::rethrow_exception(reading_fault);
  loop.readings.swap(loop.nextReadings);
}

// One crew for the whole pass, none for a single zone. Its batches are the days' readings beside the
// hours (the calculation thread takes the hours, a helper a few zones' days) or the zones of an hour:
// a helper pays its way only with a few zones of its own, as in the hourly passes.
std::unique_ptr<WorkCrew> PassCrewFor(const DailyLoopSettings& settings, std::size_t zones) {
  constexpr std::size_t kZonesPerHelper = 3;
  const std::size_t helpers = (zones + kZonesPerHelper - 1) / kZonesPerHelper;
  const auto threads = static_cast<unsigned>(std::min<std::size_t>(WorkThreadCount(), zones < 2 ? 1 : 1 + helpers));
  if (!settings.zones_side_by_side || threads < 2) return nullptr;
  return std::make_unique<WorkCrew>(threads);
}

}  // namespace

std::vector<int> IncludedZones(const RunContext& rc) {
  std::vector<int> zones;
  for (int z = 1; z <= rc.options.ZoneCount; ++z)
    if (rc.Zones.At(z).Zahrnout) zones.push_back(z);
  return zones;
}

float TotalEnergyUseColumn(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneUses& u) {
  // The warm-air and cold-air fans are part of the auxiliary energy (the heating and cooling auxiliaries
  // take them in), as the carriers book them: added once more they were counted twice in the total.
  float total = u.lighting + u.hot_water + u.heating + u.cooling + u.humidification + u.dehumidification +
                u.ventilation + u.auxiliary + u.compensation;
  if (!(total >= 0)) total = 0;  // negative or not a number
  AddHourToMonthly(run.rc.Zones.At(at.zone).Qfuel, at.month, total);
  WriteZoneResultCell(run, at, kTotalColumn, kTotalCaption, total);
  return total;
}

void DeliveredEnergyCalculation(RunContext& rc, HourlyFiles& files, int variant, const DailyLoopSettings& settings,
                                DeliveredEnergyRoutines& routines) {
  DeliveredEnergyRun run{rc, files, settings.decimal_separator};
  const std::vector<int> zones = IncludedZones(rc);
  std::vector<ZoneRecord> records;
  records.reserve(zones.size());
  const auto zone_count = static_cast<std::size_t>(std::max(0, rc.options.ZoneCount));
  run.hotWaterSystems.resize(zone_count);
  run.hotWaterLinks.resize(zone_count);
  run.supplies.resize(zone_count);
  run.collectorSystems.resize(zone_count);
  run.pvSystems.resize(zone_count);
  for (int z : zones) {
    records.push_back(ReadPreparedZoneRecord(rc.options.TaskPrefix, z));
    const auto index = static_cast<std::size_t>(z - 1);
    if (index >= zone_count) continue;
    run.hotWaterSystems[index] = ReadHotWaterSystems(records.back());
    run.hotWaterLinks[index] = HotWaterSourceLinksOf(rc.Zones.At(z), *run.hotWaterSystems[index]);
    run.supplies[index] = ReadZoneSupplies(records.back());
  }
  // The reference buildings use no waste heat (ReadNeeds turns it off every hour) and no shared storage.
  run.sharing = variant == 1 ? SharingZonesOf(rc) : SharingZones{};
  routines.BeginPass(run, zones, records);
  const std::unique_ptr<WorkCrew> crew = PassCrewFor(settings, zones.size());
  if (crew) GatherZoneWrites(run, zones);
  run.heldReadings.assign(zone_count, nullptr);
  HourLoop loop{run, zones, records, settings, routines, std::vector<ZoneDayReading>(zones.size())};
  const auto side_by_side_from = static_cast<std::size_t>(std::max(2, settings.zone_passes_side_by_side_from));
  if (crew && zones.size() >= side_by_side_from && ZonesIndependentInTheHour(run, zones, variant)) {
    loop.zoneCrew = crew.get();
    loop.side.sums.resize(zones.size());
    loop.side.handOn.resize(zones.size());
    loop.side.faults.resize(zones.size());
    loop.side.ran.resize(zones.size());
  }
  const bool beside_the_reading = HoursMayRunBesideTheReading(loop, crew.get());
  if (beside_the_reading) {
    loop.nextReadings.resize(zones.size());
    loop.earlierWrites.resize(zones.size());
  }
  try {
    bool read_ahead = false;  // the readings hold the day already
    for (int day = 1; day <= 365; ++day) {
      rc.report.ShowMessage("Výpočet dodané a primární energie ... den č. " + std::to_string(day));
      rc.report.ShowProgress(100 * day / 365);
      if (DriverState* progress = settings.progress) {
        progress->MainProgressValue = std::min(100.0f, progress->MainProgressValue + progress->StepShare / 365.0f);
        rc.report.ShowMainProgress(static_cast<int>(progress->MainProgressValue));
      }
      const MonthDay date = *DayToMonth(day);
      if (!read_ahead) ReadZoneDays(crew.get(), loop, variant, day, date.month);
      read_ahead = beside_the_reading && day < 365 && EveryCellOfTheDayReadAhead(loop);
      if (read_ahead) {
        HoursBesideTheNextDay(*crew, loop, variant, day, date);
        continue;
      }
      // Hours that may read a table find it as the reading of their day left it.
      if (beside_the_reading) ApplyAllGatheredWrites(crew.get(), loop);
      for (int hour = 1; hour <= 24; ++hour) CalculateHour(loop, variant, day, hour, date);
    }
  } catch (...) {
    // The tables hold what the pass wrote up to the fault, as when every cell is written straight away.
    for (std::size_t i = 0; i < loop.earlierWrites.size(); ++i)
      loop.earlierWrites[i].ApplyTo(*files.ZoneCsv.at(static_cast<std::size_t>(zones[i] - 1)));
    ApplyAllGatheredWrites(nullptr, loop);
    throw;
  }
  ApplyAllGatheredWrites(crew.get(), loop);
  run.gatheredWrites.clear();
}

}  // namespace calc
