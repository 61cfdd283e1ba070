// daily_loop_routines_inputs.cpp: filling the per-use routines' inputs of one zone-hour (see the header).
#include "calc/energy/daily_loop_routines_inputs.h"

#include <algorithm>

#include "calc/model/hourly_file_access.h"
#include "calc/energy/zone_hour_reading.h"

namespace calc {

namespace {

using common::records::ZoneRecord;

// The zone record's fields of a supply (heating or cooling): its systems with their source slots, the
// air heating or cooling of system 1 and the storage tanks. Both supplies have the same shapes; two-
// dimensional arrays keep the main program's order, the first index varying fastest (at_system, at_tank).
struct SupplyFields {
  // The record stores a list index here, one less than the number of systems; ReadSupply adds the
  // one back.
  ZoneRecord::U8 systems_less_one;
  ZoneRecord::F32 distribution, emission;
  ZoneRecord::U8 air_system, air_with_ventilation;
  ZoneRecord::F32 air_supply_temperature, air_recirculation;
  ZoneRecord::Txt slot_name;
  ZoneRecord::U8 slot_location, slot_changed;
  ZoneRecord::U8 tank_count;
  // The two factors are the one place where the heating and cooling names differ by more than
  // their prefix, hence the neutral names.
  ZoneRecord::F32 tank_factor1, tank_factor2;
  ZoneRecord::Txt tank_source;
  ZoneRecord::F32 tank_share;
  // Stored as a 16-bit integer and read as a flag: a value other than 0 counts as true.
  ZoneRecord::I16 tank_by_hourly_shares;
};

// The names are matched to SupplyFields by position. Two neighbours of the same type could be
// swapped without a compile error, so a field added to the struct has to be added at the same
// place in both tables.
constexpr SupplyFields kHeatingFields{
    "vyt_PocetSoustav_idx", "vyt_Distribuce",       "vyt_Sdileni",         "vyt_TypSoustavy",
    "vyt_TypSoustavyVetrani", "vyt_TPrivodu",       "vyt_Recirkulace",     "vyt_Zdroj.Nazev",
    "vyt_Zdroj.Umisteni",   "vyt_Zdroj.MenenyZdroj", "vyt_nadrz_Pocet",    "vyt_nadrz_Objem",
    "vyt_nadrz_MernaZtrata", "vyt_nadrz_Zdroj",     "vyt_nadrz_PodilZdroje", "vyt_nadrz_VsechnySystemy"};

constexpr SupplyFields kCoolingFields{
    "chl_PocetSoustav_idx", "chl_Distribuce",       "chl_Sdileni",         "chl_TypSoustavy",
    "chl_TypSoustavyVetrani", "chl_TPrivodu",       "chl_Recirkulace",     "chl_Zdroj.Nazev",
    "chl_Zdroj.Umisteni",   "chl_Zdroj.MenenyZdroj", "chl_nadrz_Pocet",    "chl_nadrz_Objem",
    "chl_nadrz_MernyZisk",  "chl_nadrz_Zdroj",      "chl_nadrz_PodilZdroje", "chl_nadrz_VsechnySystemy"};


// Caps the tank count taken from a record, for heating and cooling as well as for hot water.
constexpr int kMaxTanks = 5;
constexpr int kSlotsPerSystem = 3;
constexpr int kEntriesPerTank = 9;

// Copies one supply out of the record, with `f` choosing between heating and cooling. Slots are
// read for all three systems, including ones not in use; `systems` tells the users how many count.
// Tanks, by contrast, are added just up to their number.
SupplyOfRecord ReadSupply(const ZoneRecord& r, const SupplyFields& f) {
  SupplyOfRecord supply;
  // Index 0 gives one system and 2 gives three; a stored 7 would give 8 and is held to 3. The
  // bounds keep later loops within the three-system arrays.
  supply.systems = std::clamp(r.u8(f.systems_less_one) + 1, 1, 3);
  for (int n = 0; n < 3; ++n) {
    for (int s = 0; s < kSlotsPerSystem; ++s) {
      // Slots are stored flat with the system as the faster index, so the position must come from
      // at_system and not from 3 * n + s.
      const std::size_t i = common::records::at_system(static_cast<std::size_t>(n), static_cast<std::size_t>(s));
      supply.slots[n][s] = HeatingSlot{r.text(f.slot_name, i), r.u8(f.slot_location, i), r.u8(f.slot_changed, i)};
    }
  }
  // A stored count of 8 is cut to 5, and 0 leaves the tank list empty.
  const int tanks = std::min<int>(r.u8(f.tank_count), kMaxTanks);
  for (int c = 0; c < tanks; ++c) {
    const auto tank = static_cast<std::size_t>(c);
    // The names and shares start out empty and are filled by the loop below, entry by entry
    // through at_tank.
    HeatingTank t{r.f32(f.tank_factor1, tank), r.f32(f.tank_factor2, tank), r.i16(f.tank_by_hourly_shares, tank) != 0,
                  {}, {}};
    for (int j = 0; j < kEntriesPerTank; ++j) {
      const auto entry = common::records::at_tank(tank, static_cast<std::size_t>(j));
      t.names[static_cast<std::size_t>(j)] = r.text(f.tank_source, entry);
      t.shares[static_cast<std::size_t>(j)] = r.f32(f.tank_share, entry);
    }
    supply.tanks.push_back(t);
  }
  return supply;
}

// The zone's supplies as the pass holds them, else read from the record into `read`.
const ZoneSupplies& SuppliesOf(const DeliveredEnergyRun& run, int zone, const ZoneRecord& record, ZoneSupplies& read) {
  // The reference returned points either into the run or to the caller's `read`. The caller
  // therefore has to keep `read` alive as long as it uses the result.
  if (const ZoneSupplies* held = HeldForZone(run.supplies, zone)) return *held;
  read = ReadZoneSupplies(record);
  return read;
}

// The record's systems, slots and tanks into heating's or cooling's inputs.
template <class In>
void TakeSupply(In& in, const SupplyOfRecord& supply) {
  // Copies, so the inputs do not depend on the supply they were taken from once this returns.
  in.systems = supply.systems;
  in.slots = supply.slots;
  in.tanks = supply.tanks;
}

// The hour's shares of the systems in use and of their slots.
template <class In>
void FillShares(In& in, const SystemShares& cells) {
  // Each system takes four cells: its own share, then those of its three slots. For the second
  // system, n = 1, the share is cell 4 and the slots are cells 5 to 7. Systems beyond `in.systems`
  // are left as they were, so their shares should not be relied on.
  for (int n = 0; n < in.systems; ++n) {
    in.system_share[n] = cells[static_cast<std::size_t>(4 * n)];
    for (int s = 0; s < kSlotsPerSystem; ++s) in.source_share[n][s] = cells[static_cast<std::size_t>(4 * n + 1 + s)];
  }
}

// Air heating or air cooling of system 1 with the ventilation it may be part of, as the record gives
// it; the hour's forced supply flow comes with the hour (FillForcedSupply).
template <class Air>
Air AirOf(const ZoneRecord& r, const SupplyFields& f) {
  Air air;
  // Exactly 1 switches this on; other codes count as off.
  air.enabled = r.u8(f.air_system) == 1;
  air.with_ventilation = r.u8(f.air_with_ventilation) == 1;
  air.supply_temperature = r.f32(f.air_supply_temperature);
  air.recirculated_percent = r.f32(f.air_recirculation);
  air.ventilation_kind = r.i16("TypVetrani");
  air.natural_share = r.f32("ProcentoPrirozVetrani");
  // Index 0 is system 1, the one system that air heating or cooling applies to.
  air.distribution_eff_1 = r.f32(f.distribution, 0);
  air.emission_eff_1 = r.f32(f.emission, 0);
  return air;
}

template <class Air>
void FillForcedSupply(Air& air, const ZoneHourCells& cells) {
  // The ventilation cells are read just for zones that use them. `enabled` comes from the record
  // and stays the same through the pass, so a held input cannot keep an old flow while enabled.
  if (air.enabled) air.forced_supply_flow = cells.Ventilation().SupplyFlow;
}

template <class In>
void FillHourOf(In& in, const DeliveredZoneHour& at, float te) {
  // Rewrites the identity of the hour in full, which is what lets held inputs be reused from hour
  // to hour.
  in.variant = static_cast<uint8_t>(at.variant);
  in.zone = at.zone;
  in.day = at.day;
  in.hour = at.hour;
  in.month = at.month;
  in.theta_e = te;
}

// The record's part, then the hour's.
template <class In>
In WholeInputs(const DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record, float te,
               In (*of_record)(const DeliveredEnergyRun&, int, const ZoneRecord&),
               void (*fill_hour)(In&, const DeliveredEnergyRun&, const DeliveredZoneHour&, float)) {
  // The order matters: filling the hour needs the number of systems and the air system's
  // `enabled`, and both are set from the record.
  In in = of_record(run, at.zone, record);
  fill_hour(in, run, at, te);
  return in;
}

}  // namespace

ZoneSupplies ReadZoneSupplies(const ZoneRecord& record) {
  return {ReadSupply(record, kHeatingFields), ReadSupply(record, kCoolingFields)};
}

// Gives the part that does not change with the hour, to be kept for a pass or completed at once by
// HeatingInputsOf. If the run holds no supplies for the zone, both supplies are read and the
// heating one is taken. `read` outlives the copy made from it.
HeatingHourInputs HeatingInputsOfRecord(const DeliveredEnergyRun& run, int zone, const ZoneRecord& record) {
  HeatingHourInputs in;
  ZoneSupplies read;
  TakeSupply(in, SuppliesOf(run, zone, record, read).heating);
  in.warm_air = AirOf<WarmAirHeating>(record, kHeatingFields);
  return in;
}

// Expects inputs that HeatingInputsOfRecord has filled, and may be called on them repeatedly.
// Everything taken from the hour's cells or the run's settings is set again on each call.
void FillHeatingHour(HeatingHourInputs& in, const DeliveredEnergyRun& run, const DeliveredZoneHour& at, float te) {
  FillHourOf(in, at, te);
  const ZoneHourCells cells(run, at);
  in.need_nearby = cells.HeatingNeedNearby();
  // The number of systems decides which share cells are asked for, and FillShares then goes
  // through the same number.
  FillShares(in, cells.HeatingShareCells(in.systems));
  FillForcedSupply(in.warm_air, cells);
  in.flags = HeatingRunFlags{run.rc.options.WithSystemCapacities, run.rc.supply.WasteHeatUseOut,
                             run.rc.supply.SharedCollectorUse};
}

HeatingHourInputs HeatingInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                                  float te) {
  return WholeInputs(run, at, record, te, HeatingInputsOfRecord, FillHeatingHour);
}

// The cooling counterpart of HeatingInputsOfRecord, with the same split between record and hour.
// The air part is read through kCoolingFields, though the ventilation kind and natural share come
// from fields common to both supplies.
CoolingHourInputs CoolingInputsOfRecord(const DeliveredEnergyRun& run, int zone, const ZoneRecord& record) {
  CoolingHourInputs in;
  ZoneSupplies read;
  TakeSupply(in, SuppliesOf(run, zone, record, read).cooling);
  in.air = AirOf<AirCooling>(record, kCoolingFields);
  return in;
}

// Same preconditions as FillHeatingHour. The run's settings go straight into the inputs here,
// without a flags structure and without a waste heat setting.
void FillCoolingHour(CoolingHourInputs& in, const DeliveredEnergyRun& run, const DeliveredZoneHour& at, float te) {
  FillHourOf(in, at, te);
  const ZoneHourCells cells(run, at);
  in.need_nearby = cells.CoolingNeedNearby();
  FillShares(in, cells.CoolingShareCells(in.systems));
  FillForcedSupply(in.air, cells);
  in.use_source_capacities = run.rc.options.WithSystemCapacities;
  in.collector_surplus_use = run.rc.supply.SharedCollectorUse;
}

CoolingHourInputs CoolingInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& record,
                                  float te) {
  return WholeInputs(run, at, record, te, CoolingInputsOfRecord, FillCoolingHour);
}

HumidityDistribution HumidityDistributionOf(const ZoneRecord& record) {
  // Filled by position: humidification first, dehumidification second.
  return {record.f32("hum_UcinnostDistribuce"), record.f32("dehum_UcinnostDistribuce")};
}

// Builds the inputs from nothing each hour, so no value can remain from an earlier one. The
// record's part arrives ready in `distribution`, which lets the caller pass a held one.
HumidityHourInputs HumidityInputsOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                    const HumidityDistribution& distribution, float x) {
  HumidityHourInputs in;
  in.variant = static_cast<uint8_t>(at.variant);
  in.zone = at.zone;
  in.day = at.day;
  in.hour = at.hour;
  in.month = at.month;
  in.external_humidity_ratio = x;
  const ZoneHourCells cells(run, at);
  const DeviceShareCells devices = cells.HumidityDeviceShares();
  for (std::size_t k = 0; k < 3; ++k) {
    in.humidifier_share[k] = devices.humidifier[k];
    in.dehumidifier_share[k] = devices.dehumidifier[k];
  }
  in.humidification_distribution = distribution.humidification;
  in.dehumidification_distribution = distribution.dehumidification;
  in.heating_setpoint = cells.Setpoints().Heating;
  in.air_temperature = cells.AirTemperature();
  in.relative_humidity = cells.RelativeHumidity();
  in.external_air_flow = cells.ExternalAirFlow();
  return in;
}

// Joins the record's hot water system with the hour's volume, extra demand and shares, for the
// demand that the collectors can cover.
HotWaterHour CollectorHotWaterOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& r) {
  HotWaterHour w;
  w.cold_water = r.f32("tv_TStudene");
  w.hot_water = r.f32("tv_TTeple");
  const ZoneHourCells cells(run, at);
  w.volume = cells.HotWaterVolume();
  w.extra_mj = cells.HotWaterExtra();
  w.systems = std::clamp(r.u8("tv_PocetSoustav_idx") + 1, 1, 3);
  w.common_distribution = r.i16("tv_StejnyRozvod") != 0;
  for (std::size_t n = 0; n < 3; ++n) {
    const bool used = static_cast<int>(n) < w.systems;
    // A system not in use gets share 0 without its cell being read. With a stored index of 1 there
    // are two systems, so the third gets 0, while its pipe data are still taken from the record.
    // HotWaterShare counts systems from 1, hence the + 1.
    w.shares[n] = used ? cells.HotWaterShare(static_cast<int>(n) + 1) : 0;
    w.pipe_length[n] = r.f32("tv_DelkaRozvodu", n);
    w.pipe_loss[n] = r.f32("tv_ZtrataRozvodu", n);
    w.regained[n] = r.f32("tv_ZZT", n);
  }
  w.tanks = std::min<int>(r.u8("tv_nadrz_Pocet"), kMaxTanks);
  // All five places are read whatever the count, so `tanks` must be respected when the volumes and
  // losses are used.
  for (std::size_t c = 0; c < static_cast<std::size_t>(kMaxTanks); ++c) {
    w.tank_volume[c] = r.f32("tv_nadrz_Objem", c);
    w.tank_loss[c] = r.f32("tv_nadrz_MernaZtrata", c);
  }
  return w;
}

// Needs nothing but the record, so the result is the same for each hour of a zone. The monthly
// limits sit at indices 0 to 11, whereas the month of a zone-hour counts from 1.
CollectorZoneSystem CollectorSystemOf(const ZoneRecord& r) {
  CollectorZoneSystem s;
  s.pipe_length = r.f32("sk_RozvodDelka");
  s.pipe_loss = r.f32("sk_RozvodZtrata");
  s.auxiliary_power = r.f32("sk_PrikonCerpadel");
  s.control_code = r.u8("sk_TypCerpadel");
  s.use_code = r.u8("sk_PouzitiKolektoru");
  for (std::size_t m = 0; m < 12; ++m) s.monthly_limit[m] = r.f32("sk_PodilTV", m);
  return s;
}

}  // namespace calc
