// daily_loop_routines.cpp: the per-use routines wired to the delivered-energy loop (see the header).
#include "calc/energy/daily_loop_routines.h"

#include <algorithm>

#include <optional>
#include <vector>

#include "calc/energy/air_transport.h"
#include "calc/energy/carrier_records.h"
#include "calc/energy/chp_production.h"
#include "calc/energy/chp_use.h"
#include "calc/energy/collector_sharing.h"
#include "calc/energy/daily_loop_routines_inputs.h"
#include "calc/energy/export_electricity.h"
#include "calc/energy/heating_source_outputs.h"
#include "calc/energy/primary_energy.h"
#include "calc/energy/pv_systems.h"
#include "calc/energy/pv_use.h"
#include "calc/energy/zone_hour_reading.h"
#include "calc/model/calendar.h"
#include "calc/energy/own_electricity.h"
#include "common/records/collector_system_record.h"

namespace calc {

namespace {

// A day that DayToMonth cannot place falls back to 1 January, so the result is 1 instead of an
// access to an empty optional. Day 200 of a 365-day year is 19 July and gives 19.
int DayOfMonth(int day_of_year) { return DayToMonth(day_of_year).value_or(MonthDay{1, 1}).day_of_month; }

// Heat the zone's collectors produce in the hour [Wh]: the hourly series the zone entered, or the
// collector systems of its collector file under the hour's sun and climate.
double CollectorProduction(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const Zone& zone) {
  using Layout = common::records::CollectorSystemRecordLayout;
  // An entered hourly series takes precedence: the collector systems and the hour's climate are
  // then not consulted.
  if (zone.sk_PrimoZadanaProdukce) return ZoneHourCells(run, at).CollectorDirect();
  // Storage for systems read on the spot. It is declared ahead of `systems`, which may refer to
  // it, and so has to live until the output is calculated.
  std::vector<common::records::Record<Layout>> read;
  const std::string& prefix = run.rc.options.TaskPrefix;
  HeldSolarSystems<Layout>* held = HeldSystemsOfZone(run.collectorSystems, at.zone);
  // The assignment in the second branch yields `read` itself, so reading the records and binding
  // the reference happen in one expression. When the pass holds the zone's systems, `read` stays
  // empty.
  const auto& systems = held != nullptr ? held->Of(prefix, at.zone) : (read = ReadSolarSystemRecords<Layout>(prefix, at.zone));
  const SolarSystemHour hour = SolarSystemHourOf(ClimateOfHour(run, at.day, at.hour), at.month,
                                                 DayOfMonth(at.day), at.hour, run.rc.task.SiteLatitude,
                                                 run.rc.task.GroundAlbedo);
  return CollectorSystemsHourOutput(systems, hour);
}

// Whether the zone takes part follows its panel flag here, unlike ChpExportOf. The amounts are the
// zone's state at the moment of the call, so the produced electricity of the hour must already be
// booked.
ZoneExportHour PvExportOf(const Zone& zone, const Zone_EnergyCarriers& c) {
  return {zone.fv_PanelyZadany, c.FV_Vyuziti, c.aktivniFV_out, zone.akt_Qfv, zone.akt_QfvProExport, 0};
}

// There is no flag to ask for cogeneration: each zone is entered with true, and its amounts alone
// tell whether there is anything to export.
ZoneExportHour ChpExportOf(const Zone& zone, const Zone_EnergyCarriers& c) {
  return {true, c.KVET_Vyuziti, c.aktivniKVET_out, zone.akt_QelCHP, zone.akt_QelCHPproExport, 0};
}

// `use` run on the zone's inputs held for the pass with the hour filled in, else on the inputs read whole.
// The inputs read whole live in the branch that reads them: an empty optional of them made every
// zone-hour had its storage cleared in every call.
template <class In, class Use>
float WithHeldOrRead(std::vector<std::optional<In>>& held, const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                     const ZoneRecord& record, float te,
                     In (*read_whole)(const DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&, float),
                     void (*fill_hour)(In&, const DeliveredEnergyRun&, const DeliveredZoneHour&, float), Use use) {
  // The held inputs are changed in place and reused the next hour. fill_hour therefore has to
  // overwrite whatever depends on the hour, or the value of the hour before would carry over.
  if (In* found = HeldForZone(held, at.zone)) {
    fill_hour(*found, run, at, te);
    return use(*found);
  }
  const In read = read_whole(run, at, record, te);
  return use(read);
}

}  // namespace

// Production and demand are found independently and then matched in CollectorHourResults, which
// also gets the zone's current heating and cooling needs. Those needs must be set before this
// call. The sums run in double and are narrowed to float on return.
CollectorCall PerUseRoutines::Collectors(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                         const ZoneRecord& record) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  // Variants other than 1 and zones without collectors get a value-initialised result, and none of
  // their cells are read.
  if (at.variant != 1 || !zone.sk_KolektoryZadany) return {};
  const double production = CollectorProduction(run, at, zone);
  const double demand = CollectorHotWaterDemand(CollectorHotWaterOf(run, at, record));
  const CollectorHour h = CollectorHourResults(production, demand, at.month, CollectorSystemOf(record),
                                               zone.akt_Potreba_Vytapeni, zone.akt_Potreba_Chlazeni);
  return {static_cast<float>(h.production), static_cast<float>(h.useful), static_cast<float>(h.auxiliary)};
}

// An entered series is returned as it stands. Otherwise the systems are calculated under the
// hour's sun and climate, from the ones held for the pass if there are any. The variant is handed
// on, not tested as in Collectors.
float PerUseRoutines::Photovoltaics(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord&) {
  if (run.rc.Zones.At(at.zone).fv_PrimoZadanaProdukce) return ZoneHourCells(run, at).PvDirect();
  const PhotovoltaicsCall call{at.variant, at.zone, at.month, DayOfMonth(at.day), at.day, at.hour};
  const ClimateHour climate = ClimateOfHour(run, at.day, at.hour);
  // `climate` is a local passed by address, so the pointer is good for the duration of this call
  // and must not be kept.
  return CalculatePhotovoltaics(call, run.rc.Zones.At(at.zone), run.files, run.rc.options.TaskPrefix,
                                run.rc.task.SiteLatitude, run.rc.task.GroundAlbedo,
                                HeldSystemsOfZone(run.pvSystems, at.zone), &climate);
}

// Prepares what the hourly calls look up by zone, and discards what the previous pass left. It has
// to run before the hours of a pass: Export walks `zones_`, and the other lookups would otherwise
// find nothing held or the former pass's data.
void PerUseRoutines::BeginPass(DeliveredEnergyRun& run, const std::vector<int>& zones,
                               const std::vector<ZoneRecord>& records) {
  // The tables are sized by the highest zone number, not by the number of zones, because they are
  // indexed by zone - 1. Zones {2, 5} give five places, of which 1 and 4 are filled and the rest
  // stay empty. The test for an empty list keeps max_element's end iterator from being
  // dereferenced.
  const int highest = zones.empty() ? 0 : *std::max_element(zones.begin(), zones.end());
  const auto count = static_cast<std::size_t>(std::max(0, highest));
  heating_.assign(count, std::nullopt);
  cooling_.assign(count, std::nullopt);
  air_records_.assign(count, std::nullopt);
  humidity_records_.assign(count, std::nullopt);
  // These start blank and are not filled below: ProducedEnergyUse hands each zone's place to the
  // booking by pointer.
  carrier_entries_.assign(count, ZoneCarrierEntries{});
  own_lists_.assign(count, std::nullopt);
  zones_ = zones;
  // Zones and records are paired by position, and the loop stops at the shorter list. A zone left
  // without a record stays unheld and has its inputs read whole each hour.
  for (std::size_t i = 0; i < zones.size() && i < records.size(); ++i) {
    // A number below 1 would wrap to a huge index once converted to std::size_t.
    if (zones[i] < 1) continue;
    const auto index = static_cast<std::size_t>(zones[i] - 1);
    heating_[index] = HeatingInputsOfRecord(run, zones[i], records[i]);
    cooling_[index] = CoolingInputsOfRecord(run, zones[i], records[i]);
    air_records_[index] = AirTransportRecordOf(records[i]);
    humidity_records_[index] = HumidityDistributionOf(records[i]);
    own_lists_[index] = OwnElectricityListsOf(records[i]);
  }
}

// The inputs come held or read whole, and the same lambda then runs on either. It captures by
// reference, which is fine because WithHeldOrRead calls it before returning. The energy is
// calculated first, as the result columns are written from it.
float PerUseRoutines::Heating(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                              float te) {
  EquipmentFileOutputs outputs(run.rc);
  return WithHeldOrRead(heating_, run, at, record, te, HeatingInputsOf, FillHeatingHour, [&](const HeatingHourInputs& in) {
    // Without sharing data in the run the pointer is null and no list of waste heat givers is
    // handed on. Cooling leaves this member of the shared state out altogether.
    const std::vector<int>* givers = run.sharing ? &run.sharing->heatingWasteHeat : nullptr;
    const float energy = HeatingDeliveredEnergy(run.rc, in, HeatingSharedState{outputs, run.rc.carriers.pools, givers});
    WriteHeatingResult(ZoneCellsOf(run, in.zone), in, energy, run.decimal_separator);
    return energy;
  });
}

// Runs the same way as Heating, on cooling's own held inputs, and draws on the same building
// pools. What one of the two calls changes in the pools is there for the next.
float PerUseRoutines::Cooling(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                              float te) {
  EquipmentFileOutputs outputs(run.rc);
  return WithHeldOrRead(cooling_, run, at, record, te, CoolingInputsOf, FillCoolingHour, [&](const CoolingHourInputs& in) {
    const float energy = CoolingDeliveredEnergy(run.rc, in, HeatingSharedState{outputs, run.rc.carriers.pools});
    WriteCoolingResult(ZoneCellsOf(run, in.zone), in, energy, run.decimal_separator);
    return energy;
  });
}

void PerUseRoutines::ShareCollectorSurplus(DeliveredEnergyRun& run, int zone) {
  // The qualification is needed: inside the class the bare name finds this member, which hides the
  // namespace function with its different parameters.
  calc::ShareCollectorSurplus(run.rc, run.rc.carriers.pools, zone);
}

// Unlike heating and cooling, just the two distribution values are held here, and the inputs are
// built anew each hour. If nothing is held, they are taken from the record for this one call.
HumidityCall PerUseRoutines::Humidity(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                                      float x) {
  const HumidityDistribution* held = HeldForZone(humidity_records_, at.zone);
  const HumidityHourInputs in = HumidityInputsOf(run, at, held != nullptr ? *held : HumidityDistributionOf(record), x);
  const HumidityHourEnergy energy = HumidityTreatmentEnergy(run.rc, in);
  WriteHumidityResults(ZoneCellsOf(run, in.zone), in, energy, run.decimal_separator);
  return {energy.humidification, energy.dehumidification};
}

void PerUseRoutines::ProducedEnergyUse(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                                       float hot) {
  // The variant is narrowed to 8 bits here, while the zone, day, hour and month keep their values.
  const ZoneHour hour{static_cast<uint8_t>(at.variant), at.zone, at.day, at.hour, at.month};
  // The booking reads the run context's tables: the cells read ahead stand for them when they are the pass's.
  ZoneHourReading* held = &run.files == &run.rc.hourly ? HeldReadingOf(run, at) : nullptr;
  const auto index = static_cast<std::size_t>(at.zone - 1);
  // The zone is tested before the index is used, since zone 0 would wrap to the largest
  // std::size_t. Outside the table the booking gets a null pointer in place of a place to keep its
  // entries.
  ZoneCarrierEntries* entries = at.zone >= 1 && index < carrier_entries_.size() ? &carrier_entries_[index] : nullptr;
  const ZoneOwnElectricityLists* lists = HeldForZone(own_lists_, at.zone);
  ZoneHourProducedEnergyUse(run.rc, run.rc.carriers.pools, name_table_, hour, hot, record, held, entries, lists);
}

// Works on the building's pools, so it belongs after the zones of the hour have put their surplus
// there. The steps run in a fixed order: photovoltaics, cogeneration, then generators. The value
// returned is the generators' alone; the first two steps act through the run context.
float PerUseRoutines::SharedElectricityAndGenerators(DeliveredEnergyRun& run, const DeliveredZoneHour& at) {
  RunContext& rc = run.rc;
  BuildingHourPools& pools = rc.carriers.pools;
  if (AnyZoneSharesOwnElectricity(rc)) {
    UpdateZonesOwnUse(rc, pools.shared);
    // A charged battery is reason enough to run this step. With a surplus of 0 and 500 in the
    // shared battery, the stored energy can still be used.
    if (pools.BuildingPvSurplus > 0 || pools.SharedBatteryEnergy > 0)
      ZoneHourPVElectricityUse(rc, pools, rc.supply.MeanBatteryDischargeLoss);
  }
  // This stands outside the sharing test above, so a cogeneration surplus is dealt with even when
  // no zone shares its own electricity.
  if (pools.BuildingChpSurplus > 0) ZoneHourCHPElectricityUse(rc, pools);
  return ZoneHourGeneratorElectricity(rc, names_.by_code, at.day, at.hour, at.month, run.decimal_separator);
}

// Gathers the zones into parallel lists, lets the building calculation work on them and copies the
// results back. Place i of `delivered`, `pv` and `chp` belongs to zones[i], so the three must be
// filled in the same loop and none may skip a zone.
void PerUseRoutines::Export(DeliveredEnergyRun& run, const DeliveredZoneHour& at) {
  RunContext& rc = run.rc;
  const std::vector<int>& zones = zones_;
  std::vector<float>& delivered = export_delivered_;
  std::vector<ZoneExportHour>& pv = export_pv_;
  std::vector<ZoneExportHour>& chp = export_chp_;
  // The lists are members and still hold the previous hour. Clearing drops the elements but keeps
  // the capacity.
  delivered.clear();
  pv.clear();
  chp.clear();
  for (int z : zones) {
    const Zone& zone = rc.Zones.At(z);
    // The checked access throws for a zone number outside the carrier table, where plain indexing
    // would read beyond it.
    const Zone_EnergyCarriers& c = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(z - 1));
    delivered.push_back(zone.akt_Qfuel);
    pv.push_back(PvExportOf(zone, c));
    chp.push_back(ChpExportOf(zone, c));
  }
  std::vector<UnheatedSpaceDelivered>& unheated = export_unheated_;
  unheated.clear();
  // The count comes from the settings, not from the table, so at() throws if it exceeds the number
  // of unheated zones stored.
  for (int k = 0; k < unheated_space_count_; ++k) {
    const UnheatedZone& u = rc.buildings.UnheatedZones.at(static_cast<std::size_t>(k));
    unheated.push_back({u.QfuelL[0], u.QfuelF[0], u.QfuelOther[0]});
  }
  const float limit = HourlyExportLimit(delivered, unheated);
  // The limit is added to the month's total whether or not it is applied; `limited` matters in the
  // two calls below.
  AddHourToMonthly(rc.buildings.EvaluatedBuilding.TotalLimit, at.month, limit);
  const bool limited = rc.options.LimitExportedElectricity;
  // Photovoltaics goes first because the cogeneration step is also handed PvExport, which by then
  // includes this hour. Both get the same limit.
  BuildingHourPvExport(rc.carriers.PvExport, pv, at.month, limit, limited, rc.task.Factors);
  BuildingHourChpExport(rc.carriers.ChpExport, rc.carriers.PvExport, chp, at.month, limit, limited,
                        rc.task.Factors);
  // final_export is read after both calls, when the lists carry their results. The zones are
  // written back by the same index as they were gathered.
  for (std::size_t i = 0; i < zones.size(); ++i) {
    Zone& zone = rc.Zones.At(zones[i]);
    zone.akt_Qfv_FinExport = pv[i].final_export;
    zone.akt_QelCHP_FinExport = chp[i].final_export;
  }
}

EmissionsCall PerUseRoutines::PrimaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at) {
  // It writes into the run context's tables: the pass's gathered writes stand for them when they are the pass's.
  ZoneResultWrites* gathered = &run.files == &run.rc.hourly ? GatheredWritesOf(run, at.zone) : nullptr;
  const ZoneHourEmissions e = PrimaryEnergyAndEmissions(run.rc, static_cast<uint8_t>(at.variant), at.zone, at.day,
                                                        at.hour, at.month, run.decimal_separator, gathered);
  return {e.npe, e.co2};
}

AirTransportCall PerUseRoutines::AirTransport(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                              const ZoneRecord& record, float useful, float auxiliary) {
  // The held record part spares taking it from the zone record again; the overload without it
  // serves zones that are not held.
  if (const AirTransportRecord* held = HeldForZone(air_records_, at.zone))
    return AirTransportAndAuxiliaryEnergy(run, at, record, *held, useful, auxiliary);
  return AirTransportAndAuxiliaryEnergy(run, at, record, useful, auxiliary);
}

ChpCall PerUseRoutines::ChpProduction(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record) {
  return CHPElectricityProduction(run, at, record);
}

float PerUseRoutines::ChpCompensation(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                                      float& fuel_share) {
  // `fuel_share` is passed on by reference, so a change made in the calculation reaches the
  // caller.
  return CHPCompensationEnergy(run, at, record, fuel_share);
}

std::unique_ptr<DeliveredEnergyRoutines> MakeDeliveredEnergyRoutines(const CarrierNames& names,
                                                                     int unheated_space_count) {
  // One object must serve a whole pass, since what BeginPass stores is used by the hourly calls
  // that follow.
  return std::make_unique<PerUseRoutines>(names, unheated_space_count);
}

}  // namespace calc
