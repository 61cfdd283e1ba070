#include "calc/energy/air_transport.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/energy/auxiliary_energy.h"
#include "calc/energy/carrier_records.h"
#include "calc/energy/heating_source_outputs.h"
#include "calc/energy/zone_hour_reading.h"
#include "calc/model/input_file_checks.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/zones/air_device_kinds.h"
#include "calc/zones/zone_record_reading.h"

namespace calc {

namespace {

// Control type whose fans run at the nominal flow whatever the hour's flow.
constexpr uint8_t kNominalFlowControl = 5;
constexpr int kDevices = 3;

float FiniteOrZero(float x) { return std::isfinite(x) ? x : 0.0f; }

// The loaded device of record device d, or none.
ZarizeniVZT* ZoneDevice(Zone& zone, const AirTransportRecord& names, int d) {
  const int index = names.zone_devices[static_cast<std::size_t>(d)];
  return index >= 0 && index < zone.vent_PocetZarizeni ? &zone.vent_Zarizeni[static_cast<std::size_t>(index)] : nullptr;
}

// Slots of AirTransportRecord::monthly_fan_powers after the devices'.
constexpr std::size_t kWarmAirSlot = 3;
constexpr std::size_t kColdAirSlot = 4;

// The month's specific fan power of the equipment type named in `slot` of `names` when the equipment
// file gives monthly values, else the entered one. Asked every hour, so it looks in the run's equipment
// file held in memory (the run changes only the sources' outputs there, never a name or a fan power)
// once per name of the pass.
float MonthlyFanPower(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const AirTransportRecord& names,
                      std::size_t slot, const std::string& name, float entered) {
  std::optional<VentilationSourceData>& data = names.monthly_fan_powers[slot];
  if (!data) {
    run.rc.equipmentFile.Load(run.rc.options.TaskPrefix);
    data = FindVentilationSourceData(run.rc.equipmentFile.Records(), name);
  }
  return data->found ? data->values[static_cast<std::size_t>(std::clamp(at.month, 1, 12) - 1)] : entered;
}

// Specific fan power of record device d [W/(m³/s)].
float DeviceFanPower(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& r,
                     const AirTransportRecord& names, int d) {
  if (at.variant != 1) return kReferenceFanPower;
  const auto i = static_cast<std::size_t>(d);
  return MonthlyFanPower(run, at, names, i, names.devices[i], r.f32("vent_Zarizeni.MernyPrikon", i));
}

struct FanPowers {
  float supply = 0;
  float exhaust = 0;
};

FanPowers PowersByKind(uint8_t kind, float sfp, int variant) {
  switch (kind) {
    case kExhaustFan:
    case kExtractUnit:
      return {0, sfp};
    case kSupplyUnit:
      return {sfp, 0};
    case kSupplyExtractUnit:
      return variant == 1 ? FanPowers{sfp / 2, sfp / 2} : FanPowers{kReferenceFanPower, kReferenceFanPower};
    default:
      return {};  // the record holds no other kind; such a device moves no air here
  }
}

AirDeviceFlows FlowsOfDevice(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& r, int d,
                             const ZoneVentilation& v) {
  const DeviceShares shares = ZoneHourCells(run, at).AirDeviceShares(d);
  const float a = shares.Inflow;
  const float b = shares.Outflow;
  return {v.SupplyFlow * a / 100, a * r.f32("PrutokINJmen") / 100, v.ExhaustFlow * b / 100,
          b * r.f32("PrutokOUTJmen") / 100};
}

// Fan energy of record device d in the hour [Wh]: supply fan, then exhaust fan.
FanPowers DeviceFanEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& r,
                          const AirTransportRecord& names, int d, const AirDeviceFlows& f) {
  const auto i = static_cast<std::size_t>(d);
  const uint8_t kind = r.u8("vent_Zarizeni.Typ", i);
  FanPowers p = PowersByKind(kind, DeviceFanPower(run, at, r, names, d), at.variant);
  CheckAirDeviceKindMatchesFlows(at.zone, kind, f);
  const bool factor_given = r.u8("vent_Zarizeni.TypVypoctuVC", i) != 0;
  const uint8_t control = r.u8("vent_Zarizeni.TypSystProVC", i);
  if (at.variant != 1) {
    p.supply *= kReferencePartLoad;
    p.exhaust *= kReferencePartLoad;
  } else if (factor_given) {
    p.supply *= r.f32("vent_Zarizeni.VahCinitel", i);
    p.exhaust *= r.f32("vent_Zarizeni.VahCinitel", i);
  } else {
    std::array<float, 8> curve{};
    for (int k = 0; k < 8; ++k) curve[static_cast<std::size_t>(k)] = r.f32("vent_Zarizeni.PodilSPF", SystemSlot(d, k));
    p.supply *= FanPowerPartLoadFactor(control, f.nominal_supply, f.supply, curve);
    p.exhaust *= FanPowerPartLoadFactor(control, f.nominal_exhaust, f.exhaust, curve);
  }
  const bool nominal = !factor_given && control == kNominalFlowControl;
  return {p.supply * (nominal ? f.nominal_supply : f.supply) / 3600,
          p.exhaust * (nominal ? f.nominal_exhaust : f.exhaust) / 3600};
}

struct VentilationHour {
  float fans = 0;         // F [Wh]
  float other_parts = 0;  // Po [Wh]
};

VentilationHour ForcedVentilation(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& r,
                                  const AirTransportRecord& names, Zone& zone) {
  const int16_t kind = r.i16("TypVetrani");
  if (!(kind == 1 || (kind == 2 && r.f32("ProcentoPrirozVetrani") < 100))) return {};
  const ZoneVentilation v = ZoneHourCells(run, at).Ventilation();
  if (!(v.SupplyFlow > 0 || v.ExhaustFlow > 0)) return {};
  VentilationHour hour;
  for (int d = 0; d < kDevices; ++d) {
    if (names.devices[static_cast<std::size_t>(d)].empty()) continue;
    const AirDeviceFlows f = FlowsOfDevice(run, at, r, d, v);
    if (!((f.nominal_supply > 0 && f.supply > 0) || (f.nominal_exhaust > 0 && f.exhaust > 0))) continue;
    const FanPowers e = DeviceFanEnergy(run, at, r, names, d, f);
    if (ZarizeniVZT* device = ZoneDevice(zone, names, d)) {
      device->akt_QF_fuel = e.supply + e.exhaust;
      AddHourToMonthly(device->QF_fuel, at.month, device->akt_QF_fuel);
    }
    hour.fans += e.supply;
    hour.fans += e.exhaust;
  }
  hour.other_parts = r.f32("vent_PrikonOstatni");
  return hour;
}

// The record fields of the warm-air or the cold-air unit and the device fields its energy is booked to.
struct AirUnitFields {
  ZoneRecord::U8 enabled;
  ZoneRecord::U8 combined;
  ZoneRecord::Txt name;
  ZoneRecord::U8 kind;
  ZoneRecord::F32 fan_power;
  ZoneRecord::F32 part_load;
  float ZarizeniVZT::*device_hour;
  Monthly13 ZarizeniVZT::*device_months;
};
constexpr AirUnitFields kWarmAirUnit{"vyt_TypSoustavy",     "vyt_TypSoustavyVetrani", "vyt_TypVZT",
                                     "vyt_VZT_Typ",         "vyt_VZT_MernyPrikon",    "vyt_VZT_VahCinitel",
                                     &ZarizeniVZT::akt_QH_fuel, &ZarizeniVZT::QH_fuel};
constexpr AirUnitFields kColdAirUnit{"chl_TypSoustavy",     "chl_TypSoustavyVetrani", "chl_TypVZT",
                                     "chl_VZT_Typ",         "chl_VZT_MernyPrikon",    "chl_VZT_VahCinitel",
                                     &ZarizeniVZT::akt_QC_fuel, &ZarizeniVZT::QC_fuel};

// Specific fan power of a warm-air or cold-air unit of `kind` [W/(m³/s)]; `own` is the evaluated
// building or a unit of its own (not combined with the forced ventilation).
float UnitFanPower(DeliveredEnergyRun& run, const DeliveredZoneHour& at, uint8_t kind, const AirTransportRecord& names,
                   std::size_t slot, const std::string& name, float entered, bool own) {
  const auto monthly = [&] { return MonthlyFanPower(run, at, names, slot, name, entered); };
  switch (kind) {
    case 1:
      return own ? monthly() : kReferenceFanPower;
    case 3:
      return own ? monthly() / 2 : kReferenceFanPower;
    case 4:
      return monthly();
    case 5:
      return monthly() / 2;
    default:
      return 0.0f;  // kind 6 (all devices of the ventilation) and unknown kinds
  }
}

void BookToDevice(ZarizeniVZT* device, const AirUnitFields& u, int month, float energy) {
  if (device == nullptr) return;
  device->*u.device_hour += energy;
  AddHourToMonthly(device->*u.device_months, month, energy);
}

// The extra air of a unit combined with the forced ventilation, moved by the ventilation devices by their
// inflow shares because the unit has no fan power of its own.
float ExtraAirByDevices(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& r,
                        const AirTransportRecord& names, const AirUnitFields& u, float extra_flow) {
  Zone& zone = run.rc.Zones.At(at.zone);
  float total = 0;
  for (int d = 0; d < kDevices; ++d) {
    const auto i = static_cast<std::size_t>(d);
    if (names.devices[i].empty()) continue;
    const uint8_t kind = r.u8("vent_Zarizeni.Typ", i);
    float sfp = 0;
    if (kind == kSupplyUnit) sfp = DeviceFanPower(run, at, r, names, d);
    if (kind == kSupplyExtractUnit)
      sfp = at.variant == 1 ? DeviceFanPower(run, at, r, names, d) / 2 : kReferenceFanPower;
    const float power = sfp * (at.variant == 1 ? r.f32("vent_Zarizeni.VahCinitel", i) : kReferencePartLoad);
    const float share = ZoneHourCells(run, at).AirDeviceShares(d).Inflow;
    const float energy = extra_flow / 3600 * share / 100 * power;
    total += energy;
    BookToDevice(ZoneDevice(zone, names, d), u, at.month, energy);
  }
  return total;
}

// Energy of the warm-air or cold-air unit moving `unit_flow` [m³/h] in the hour [Wh].
float AirUnitTransport(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& r,
                       const AirTransportRecord& names, const AirUnitFields& u, std::size_t slot,
                       const std::string& name, float unit_flow) {
  if (r.u8(u.enabled) != 1 || name.empty()) return 0.0f;
  const bool combined = r.u8(u.combined) == 1;
  const bool own = at.variant == 1 || !combined;
  const float power = UnitFanPower(run, at, r.u8(u.kind), names, slot, name, r.f32(u.fan_power), own) *
                      (own ? r.f32(u.part_load) : kReferencePartLoad);
  if (!combined) return unit_flow > 0 ? unit_flow / 3600 * power : 0.0f;
  const float supply = ZoneHourCells(run, at).Ventilation().SupplyFlow;
  if (!(unit_flow > supply)) return 0.0f;
  const float extra = unit_flow - supply;
  if (!(power > 0)) return ExtraAirByDevices(run, at, r, names, u, extra);
  const float energy = power * extra / 3600;
  Zone& zone = run.rc.Zones.At(at.zone);
  for (std::size_t k = 0; k < zone.vent_PocetZarizeni && k < zone.vent_Zarizeni.size(); ++k)
    if (TrimmedNameView(zone.vent_Zarizeni[k].Nazev) == name) BookToDevice(&zone.vent_Zarizeni[k], u, at.month, energy);
  return energy;
}

void ResetAirTransportHour(Zone& zone) {
  for (std::size_t k = 0; k < zone.vent_PocetZarizeni && k < zone.vent_Zarizeni.size(); ++k)
    zone.vent_Zarizeni[k].akt_QF_fuel = zone.vent_Zarizeni[k].akt_QC_fuel = zone.vent_Zarizeni[k].akt_QH_fuel = 0;
  zone.akt_QfuelF_vytap = zone.akt_QfuelF_chlaz = zone.akt_QfuelA = 0;
  zone.akt_QfuelAuxC = zone.akt_QfuelAuxF = zone.akt_QfuelAuxH = zone.akt_QfuelAuxRH = zone.akt_QfuelAuxW = 0;
}

// Sets the current-hour field, adds it to its months and returns it.
float Book(float& hour_field, MonthlySum13& months, int month, float energy) {
  hour_field = energy;
  AddHourToMonthly(months, month, energy);
  return energy;
}

}  // namespace

AirTransportRecord AirTransportRecordOf(const ZoneRecord& record) {
  // Names as the calculation compares them: without leading and trailing blanks and control characters,
  // so a name of control characters alone counts as no name.
  AirTransportRecord names;
  for (std::size_t d = 0; d < names.devices.size(); ++d)
    names.devices[d] = TrimmedName(record.text("vent_Zarizeni.Nazev", d));
  names.warm_air_unit = TrimmedName(record.text(kWarmAirUnit.name));
  names.cold_air_unit = TrimmedName(record.text(kColdAirUnit.name));
  // The zone keeps only the devices in use (named, with a share, a known kind), in record order.
  int in_use = 0;
  for (std::size_t d = 0; d < names.zone_devices.size(); ++d)
    if (common::records::is_ventilation_device(record, d)) names.zone_devices[d] = in_use++;
  names.auxiliary = AuxiliaryRecordOf(record);
  return names;
}

AirTransportCall AirTransportAndAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                const ZoneRecord& record, float collector_heat,
                                                float collector_auxiliary) {
  return AirTransportAndAuxiliaryEnergy(run, at, record, AirTransportRecordOf(record), collector_heat,
                                        collector_auxiliary);
}

AirTransportCall AirTransportAndAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                const ZoneRecord& record, const AirTransportRecord& names,
                                                float collector_heat, float collector_auxiliary) {
  Zone& zone = run.rc.Zones.At(at.zone);
  ResetAirTransportHour(zone);
  const CollectorAuxiliary collector{collector_heat, collector_auxiliary};
  float heating = HeatingAuxiliaryEnergy(run, at, names.auxiliary, collector);
  float cooling = CoolingAuxiliaryEnergy(run, at, names.auxiliary, collector);
  const float hot_water = FiniteOrZero(HotWaterAuxiliaryEnergy(run, at, names.auxiliary, collector));
  const VentilationHour ventilation = ForcedVentilation(run, at, record, names, zone);

  AirTransportCall out;
  out.ventilation = FiniteOrZero(ventilation.fans);
  if (zone.Vytapeni && zone.akt_Potreba_Vytapeni > 0)
    out.warm_air = FiniteOrZero(
        AirUnitTransport(run, at, record, names, kWarmAirUnit, kWarmAirSlot, names.warm_air_unit, zone.akt_VAhuAuxH));
  const bool cooled = at.variant == 1 ? zone.Chlazeni : zone.Chlazeni_ref;
  if (cooled && zone.akt_Potreba_Chlazeni > 0)
    out.cold_air = FiniteOrZero(
        AirUnitTransport(run, at, record, names, kColdAirUnit, kColdAirSlot, names.cold_air_unit, zone.akt_VAhuAuxC));
  zone.akt_QfuelF_vytap = out.warm_air;
  AddHourToMonthly(zone.QfuelF_vytap, at.month, out.warm_air);
  zone.akt_QfuelF_chlaz = out.cold_air;
  AddHourToMonthly(zone.QfuelF_chlaz, at.month, out.cold_air);
  heating = FiniteOrZero(heating) + out.warm_air;
  cooling = FiniteOrZero(cooling) + out.cold_air;
  const float humidity = FiniteOrZero(HumidityAuxiliaryEnergy(zone, names.auxiliary));

  out.auxiliary += Book(zone.akt_QfuelAuxH, zone.QfuelAuxH, at.month, heating);
  out.auxiliary += Book(zone.akt_QfuelAuxC, zone.QfuelAuxC, at.month, cooling);
  out.auxiliary += Book(zone.akt_QfuelAuxW, zone.QfuelAuxW, at.month, hot_water);
  out.auxiliary += Book(zone.akt_QfuelAuxRH, zone.QfuelAuxRH, at.month, humidity);
  AddHourToMonthly(zone.QfuelF_total, at.month, out.ventilation);
  out.auxiliary += Book(zone.akt_QfuelAuxF, zone.QfuelAuxF, at.month, FiniteOrZero(ventilation.other_parts));
  Book(zone.akt_QfuelA, zone.QfuelA, at.month, out.auxiliary);

  WriteZoneResultCell(run, at, kVentilationColumn, kVentilationCaption, out.ventilation);
  WriteZoneResultCell(run, at, kWarmAirColumn, kWarmAirCaption, out.warm_air);
  WriteZoneResultCell(run, at, kColdAirColumn, kColdAirCaption, out.cold_air);
  WriteZoneResultCell(run, at, kAuxiliaryColumn, kAuxiliaryCaption, out.auxiliary);
  return out;
}

}  // namespace calc
