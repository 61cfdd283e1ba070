// export_electricity.cpp: hourly export limit and export of PV and CHP electricity (see the header).
#include "calc/energy/export_electricity.h"

#include <algorithm>

#include "calc/energy/carrier_records.h"
#include "calc/energy/daily_loop.h"
#include "calc/model/energy_carriers.h"
#include "calc/model/fixed_cell.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/protocol_texts.h"

namespace calc {
namespace {

// Steps shared by PV and CHP: the possible export; false when there is none in the hour.
bool CollectPossibleExport(EN_export& record, std::span<ZoneExportHour> zones) {
  // The hour's values are cleared before anything can return, so an hour without export leaves
  // zeros and not the previous hour's figures. BuildingHourChpExport relies on this when it reads
  // the PV export.
  record.akt_MaxMoznyExport = 0;
  record.akt_SkutExport = 0;
  bool any = false;
  for (ZoneExportHour& z : zones) {
    z.final_export = 0;
    if (!z.has_producer) continue;
    // Use modes 2 and 4 offer only the zone's for_export amount; in the other modes the whole
    // production counts as possible export.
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
  // Unlike the akt_ fields, NPrimE and CO2 run on from hour to hour, so each hour may be booked
  // only once. Dividing by 1000 brings them to the larger unit: an export of 5000 at a factor of
  // 2.6 adds 13.
  record.NPrimE += record.akt_SkutExport * record.fNPE / 1000;
  record.CO2 += record.akt_SkutExport * record.fCO2 / 1000;
}

}  // namespace

// The limit is twice the energy delivered in the hour. Unheated spaces bring annual amounts, which
// are spread evenly over 8760 hours and multiplied by 1000 to match the zones' unit: 876 a year
// becomes 100 an hour and adds 200.
float HourlyExportLimit(std::span<const float> zone_delivered, std::span<const UnheatedSpaceDelivered> unheated) {
  double limit = 0;
  for (float q : zone_delivered) limit += 2.0 * q;
  for (const auto& u : unheated) limit += 2.0 * (static_cast<double>(u.lighting) + u.fans + u.other) * 1000 / 8760;
  return static_cast<float>(limit);
}

void BuildingHourPvExport(EN_export& pv, std::span<ZoneExportHour> zones, int month, float limit, bool limit_applies,
                          common::FactorEdition edition) {
  // Without possible export the record is not named and nothing is added to its monthly sums.
  if (!CollectPossibleExport(pv, zones)) return;
  NameExport(pv, kPvExportName, edition);
  pv.akt_SkutExport = pv.akt_MaxMoznyExport;
  if (limit_applies && pv.akt_MaxMoznyExport > limit) pv.akt_SkutExport = limit;
  ShareAndAccumulate(pv, zones, month);
}

void BuildingHourChpExport(EN_export& chp, const EN_export& pv, std::span<ZoneExportHour> zones, int month,
                           float limit, bool limit_applies, common::FactorEdition edition) {
  if (!CollectPossibleExport(chp, zones)) return;
  NameExport(chp, kChpExportName, edition);
  chp.akt_SkutExport = chp.akt_MaxMoznyExport;
  if (limit_applies) {
    // PV has first claim on the limit, so BuildingHourPvExport must have run for the same hour.
    // With a limit of 6000 and 4000 exported by PV, 2000 remain, and a possible CHP export of 3000
    // is cut to 2000. The lower bound of zero holds when PV alone exceeds the limit.
    const float rest = limit - pv.akt_SkutExport;
    chp.akt_SkutExport = std::max(0.0f, std::min(rest, chp.akt_MaxMoznyExport));
  }
  ShareAndAccumulate(chp, zones, month);
}

namespace {

constexpr int kChpUseColumn = 36;

// The grid entry's primary energy and CO2 of the hour rescaled to the generator's factors.
void ApplyGeneratorFactors(EN_standard& b, const GeneratorElektriny& g, common::FactorEdition edition) {
  // The hour's amounts are scaled by the ratio of new to old factor: 1.3 against 2.6 halves them.
  // When the entry has no positive factor of its own, the grid factor of the edition stands in and
  // also prevents a division by zero.
  const float rn = g.fNPE / (b.fNPE > 0 ? b.fNPE : common::GridElectricityPrimaryFactor(edition));
  for (float EN_standard::*f : {&EN_standard::akt_ax_NPrimE, &EN_standard::akt_ax_NPrimE_C, &EN_standard::akt_ax_NPrimE_F,
                                &EN_standard::akt_ax_NPrimE_H, &EN_standard::akt_ax_NPrimE_RH,
                                &EN_standard::akt_ax_NPrimE_W, &EN_standard::akt_cl_NPrimE, &EN_standard::akt_ht_NPrimE,
                                &EN_standard::akt_lt_NPrimE, &EN_standard::akt_rh_NPrimE, &EN_standard::akt_vt_NPrimE,
                                &EN_standard::akt_wt_NPrimE})
    b.*f *= rn;
  const float rc = g.fCO2 / (b.fCO2 > 0 ? b.fCO2 : common::kGridElectricityCo2Factor);
  for (float EN_standard::*f : {&EN_standard::akt_ax_CO2, &EN_standard::akt_cl_CO2, &EN_standard::akt_ht_CO2,
                                &EN_standard::akt_lt_CO2, &EN_standard::akt_rh_CO2, &EN_standard::akt_vt_CO2,
                                &EN_standard::akt_wt_CO2})
    b.*f *= rc;
}

// Adds `add` to a result cell of the zone-hour in the zone's evaluated-building block. The hour's own
// row, read and written: the result getters read the last hour of the year from the first hour's row,
// which would put the first hour's value plus the fuel into the last hour and the fuel into the first.
void AddToResultCell(RunContext& rc, int zone, int day, int hour, int column, float add, char sep) {
  // Zones count from 1 and the tables from 0. A zone without a table is passed over silently.
  auto& table = rc.hourly.ZoneCsv.at(static_cast<std::size_t>(zone - 1));
  if (!table) return;
  const int row = kEvaluatedBlockStart + HourOfYear(day, hour);
  // The amount is added to what the cell holds, so a second call for the same hour would count it
  // twice. The sum is stored with three decimals.
  SetFixedCell(*table, row, column, CellNumber(*table, row, column) + add, 3, sep);
}

}  // namespace

// The result is the sum over the zones of the additional generator fuel, not of the electricity.
// Zones that are not included, have another electricity source or lack a grid electricity entry
// add nothing.
float ZoneHourGeneratorElectricity(RunContext& rc, std::string (*carrier_name)(int code), int day, int hour,
                                   int month, char decimal_separator) {
  float total = 0;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || z.ZdrojElektriny != 1) continue;
    Zone_EnergyCarriers& c = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1));
    const int index = FindGridElectricityCarrier(c);
    if (index < 0) continue;
    EN_standard& b = c.Typ[static_cast<std::size_t>(index)];
    const GeneratorElektriny& g = z.Elektrocentrala;
    const float e = b.akt_ht_Qfuel + b.akt_cl_Qfuel + b.akt_wt_Qfuel + b.akt_lt_Qfuel + b.akt_vt_Qfuel +
                    b.akt_rh_Qfuel + b.akt_ax_Qfuel;
    // The electricity e is already booked as fuel of the uses, so only the excess is added here.
    // At 40 percent efficiency, 100 of electricity needs 250 of fuel and 150 is booked; an
    // efficiency of zero books nothing.
    b.akt_gen_Qfuel = g.Ucinnost > 0 ? e / (g.Ucinnost * 0.01f) - e : 0;
    AddToResultCell(rc, zone, day, hour, kChpUseColumn, b.akt_gen_Qfuel, decimal_separator);
    AddHourToMonthly(z.QfuelG_total, month, b.akt_gen_Qfuel);
    AddHourToMonthly(z.Qfuel, month, b.akt_gen_Qfuel);
    total += b.akt_gen_Qfuel;
    // The extra fuel also goes into the zone's total column, so that the total keeps in step with
    // the generator's own column.
    AddToResultCell(rc, zone, day, hour, kTotalColumn, b.akt_gen_Qfuel, decimal_separator);
    // Must come before fCO2 and fNPE are overwritten below, because the scaling divides by the
    // entry's old factors.
    ApplyGeneratorFactors(b, g, rc.task.Factors);
    b.akt_gen_NPrimE = b.akt_gen_Qfuel * g.fNPE;
    b.akt_gen_CO2 = b.akt_gen_Qfuel * g.fCO2;
    // The code changes only in the last hour of the year; until then the entry keeps the code it
    // had when FindGridElectricityCarrier found it.
    if (day == 365 && hour == 24) b.KodEN = 100;
    b.fCO2 = g.fCO2;
    b.fNPE = g.fNPE;
    // Carrier 13 takes its name from the generator's own text, the others from the callback;
    // without a callback the name is left empty.
    b.Nazev = g.Energonositel == 13 ? g.VlastniEN : (carrier_name ? carrier_name(g.Energonositel) : std::string());
  }
  return total;
}

}  // namespace calc
