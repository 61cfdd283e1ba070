#include "calc/energy/auxiliary_energy.h"

#include <algorithm>
#include <cstdint>

#include "calc/energy/hot_water_need.h"
#include "calc/energy/zone_hour_reading.h"
#include "calc/envelope/small_codes.h"

namespace calc {

namespace {

constexpr float kReferencePumpFactor = 0.54f;
constexpr uint8_t kAuxiliaryOn = 1;

// Number of systems 1..3 from the stored "count minus 1" byte.
int SystemCount(uint8_t count_minus_one) { return std::clamp(count_minus_one + 1, 1, 3); }

// The share of the collector auxiliary energy that belongs to heat `used` out of the usable heat.
float CollectorShare(CollectorAuxiliary collector, float used) {
  return collector.useful_heat > 0 ? collector.auxiliary * used / collector.useful_heat : 0.0f;
}

bool HeatingRuns(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const Zone& zone) {
  if (!zone.Vytapeni) return false;
  return zone.akt_Potreba_Vytapeni > 0 ||
         ZoneHourCells(run, at).HeatingNeedNearby();
}

bool CoolingRuns(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const Zone& zone) {
  if (!(at.variant == 1 ? zone.Chlazeni : zone.Chlazeni_ref)) return false;
  return zone.akt_Potreba_Chlazeni > 0 ||
         ZoneHourCells(run, at).CoolingNeedNearby();
}

}  // namespace

float PumpPowerOfHour(int variant, float power, int control_code) {
  if (variant == 1) return FactorByCode(control_code) * power;
  float uncontrolled = power;
  if (control_code == 4) uncontrolled = power / 0.83f;
  if (control_code == 5) uncontrolled = power / 0.54f;
  return uncontrolled * kReferencePumpFactor;
}

float HeatingAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                             const common::records::ZoneRecord& record, CollectorAuxiliary collector) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  if (!HeatingRuns(run, at, zone)) return 0.0f;
  float energy = 0;
  const ZoneHourCells cells(run, at);
  for (int n = 0; n < SystemCount(record.u8("vyt_PocetSoustav_idx")); ++n) {
    const auto i = static_cast<std::size_t>(n);
    const float g = cells.HeatingShare(n + 1);
    energy += PumpPowerOfHour(at.variant, record.f32("vyt_PrikonCerpadel", i), record.u8("vyt_TypCerpadel", i)) * g / 100;
    energy += record.f32("vyt_PrikonOstatni", i) * g / 100;
    energy += record.f32("vyt_PrikonRegulace", i) * g / 100;
  }
  return energy + CollectorShare(collector, zone.akt_QscH);
}

float CoolingAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                             const common::records::ZoneRecord& record, CollectorAuxiliary collector) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  if (!CoolingRuns(run, at, zone)) return 0.0f;
  float energy = 0;
  const ZoneHourCells cells(run, at);
  for (int n = 0; n < SystemCount(record.u8("chl_PocetSoustav_idx")); ++n) {
    const auto i = static_cast<std::size_t>(n);
    const float g = cells.CoolingShare(n + 1);
    const uint8_t code = record.u8("chl_TypCerpadel", i);
    energy += PumpPowerOfHour(at.variant, record.f32("chl_PrikonCerpadel", i), code) * g / 100;
    // Recooling pumps keep their own control in every variant.
    energy += FactorByCode(code) * record.f32("chl_PrikonCerpadelZpChl", i) * g / 100;
    energy += record.f32("chl_PrikonOstatni", i) * g / 100;
    energy += record.f32("chl_PrikonRegulace", i) * g / 100;
  }
  return energy + CollectorShare(collector, zone.akt_QscC);
}

float HotWaterAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                              const common::records::ZoneRecord& record, CollectorAuxiliary collector) {
  const ZoneHourCells cells(run, at);
  const float volume = cells.HotWaterVolume();
  const float need = DrawnWaterHeat(record.f32("tv_TTeple"), record.f32("tv_TStudene"), volume) +
                     ExtraNeedHeat(cells.HotWaterExtra());
  if (!(need > 0)) return 0.0f;
  float energy = 0;
  for (int n = 0; n < SystemCount(record.u8("tv_PocetSoustav_idx")); ++n) {
    const auto i = static_cast<std::size_t>(n);
    const float g = cells.HotWaterShare(n + 1);
    const float running = record.f32("tv_PodilProvozuCerpadel", i);
    const float pump = record.f32("tv_PrikonCerpadel", i);
    const uint8_t code = record.u8("tv_TypCerpadel", i);
    if (at.variant == 1)
      energy += FactorByCode(code) * (g / 100 * running / 100 * pump);
    else
      energy += g / 100 * running / 100 * PumpPowerOfHour(at.variant, pump, code);
    energy += g / 100 * record.f32("tv_PrikonRegulace", i);
  }
  // The collector system serves hot water first: its whole auxiliary energy is counted here.
  if (collector.useful_heat > 0) energy += collector.auxiliary;
  return energy;
}

float HumidityAuxiliaryEnergy(const Zone& zone, const common::records::ZoneRecord& record) {
  float energy = 0;
  if (record.u8("Zvlhcovani") == kAuxiliaryOn && zone.akt_Potreba_Zvlhcovani > 0)
    energy += record.f32("hum_PrikonRegulace");
  if (record.u8("Odvlhcovani") == kAuxiliaryOn && zone.akt_Potreba_Odvlhcovani > 0)
    energy += record.f32("dehum_PrikonRegulace");
  return energy;
}

}  // namespace calc
