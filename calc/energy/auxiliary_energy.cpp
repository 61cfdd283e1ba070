/*
 * Works out one zone-hour's auxiliary energy for heating, cooling, hot water and humidity control.
 * AuxiliaryRecordOf decodes the zone record into a plain struct, which the four energy functions
 * combine with the hour's shares and the needs already stored in the zone, so those needs must be
 * set before the calls. Each function first decides whether its system runs and returns zero if
 * not. They change nothing in the zone; the caller books the results. Powers in W count for one
 * full hour, so the sums are Wh.
 */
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
  // For example, 40 Wh of auxiliary energy with 250 of 1000 Wh of heat used gives 10 Wh. Without
  // usable heat the result is zero, which also avoids a division by zero.
  return collector.useful_heat > 0 ? collector.auxiliary * used / collector.useful_heat : 0.0f;
}

bool HeatingRuns(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const Zone& zone) {
  if (!zone.Vytapeni) return false;
  // A need in the hour itself settles the answer, so the neighbouring hours are looked up only
  // when it is zero.
  return zone.akt_Potreba_Vytapeni > 0 ||
         ZoneHourCells(run, at).HeatingNeedNearby();
}

bool CoolingRuns(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const Zone& zone) {
  // Reference variants have a cooling switch of their own, so a zone may be cooled in one variant
  // and not in another.
  if (!(at.variant == 1 ? zone.Chlazeni : zone.Chlazeni_ref)) return false;
  return zone.akt_Potreba_Chlazeni > 0 ||
         ZoneHourCells(run, at).CoolingNeedNearby();
}

}  // namespace

// The evaluated building (variant 1) applies the factor of its control code. Reference variants
// first undo the reduction for codes 4 and 5, then apply the common reference factor: 83 W with
// code 4 becomes 100 W, then 54 W.
float PumpPowerOfHour(int variant, float power, int control_code) {
  if (variant == 1) return FactorByCode(control_code) * power;
  float uncontrolled = power;
  if (control_code == 4) uncontrolled = power / 0.83f;
  if (control_code == 5) uncontrolled = power / 0.54f;
  return uncontrolled * kReferencePumpFactor;
}

AuxiliaryRecord AuxiliaryRecordOf(const common::records::ZoneRecord& record) {
  AuxiliaryRecord a;
  // The stored byte is widened to int before 1 is added, so 255 becomes 256 and is clamped to 3
  // instead of wrapping to 0. Loops over these counts therefore stay within the three-element
  // arrays.
  a.heating_systems = SystemCount(record.u8("vyt_PocetSoustav_idx"));
  a.cooling_systems = SystemCount(record.u8("chl_PocetSoustav_idx"));
  a.hot_water_systems = SystemCount(record.u8("tv_PocetSoustav_idx"));
  // All three slots are read whatever the counts; the energy functions stop at the count.
  for (std::size_t i = 0; i < 3; ++i) {
    a.heating_pump[i] = record.f32("vyt_PrikonCerpadel", i);
    a.heating_pump_code[i] = record.u8("vyt_TypCerpadel", i);
    a.heating_other[i] = record.f32("vyt_PrikonOstatni", i);
    a.heating_control[i] = record.f32("vyt_PrikonRegulace", i);
    a.cooling_pump[i] = record.f32("chl_PrikonCerpadel", i);
    a.cooling_pump_code[i] = record.u8("chl_TypCerpadel", i);
    a.cooling_recooling_pump[i] = record.f32("chl_PrikonCerpadelZpChl", i);
    a.cooling_other[i] = record.f32("chl_PrikonOstatni", i);
    a.cooling_control[i] = record.f32("chl_PrikonRegulace", i);
    a.hot_water_running[i] = record.f32("tv_PodilProvozuCerpadel", i);
    a.hot_water_pump[i] = record.f32("tv_PrikonCerpadel", i);
    a.hot_water_pump_code[i] = record.u8("tv_TypCerpadel", i);
    a.hot_water_control[i] = record.f32("tv_PrikonRegulace", i);
  }
  a.hot_water_temperature = record.f32("tv_TTeple");
  a.cold_water_temperature = record.f32("tv_TStudene");
  a.humidification = record.u8("Zvlhcovani");
  a.dehumidification = record.u8("Odvlhcovani");
  a.humidification_control = record.f32("hum_PrikonRegulace");
  a.dehumidification_control = record.f32("dehum_PrikonRegulace");
  return a;
}

float HeatingAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const AuxiliaryRecord& record,
                             CollectorAuxiliary collector) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  if (!HeatingRuns(run, at, zone)) return 0.0f;
  float energy = 0;
  const ZoneHourCells cells(run, at);
  for (int n = 0; n < record.heating_systems; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Shares are percentages and systems are numbered from 1, while the record arrays start at 0.
    const float g = cells.HeatingShare(n + 1);
    energy += PumpPowerOfHour(at.variant, record.heating_pump[i], record.heating_pump_code[i]) * g / 100;
    energy += record.heating_other[i] * g / 100;
    energy += record.heating_control[i] * g / 100;
  }
  // Added after the early return, so an hour without heating takes no collector share.
  return energy + CollectorShare(collector, zone.akt_QscH);
}

float CoolingAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const AuxiliaryRecord& record,
                             CollectorAuxiliary collector) {
  const Zone& zone = run.rc.Zones.At(at.zone);
  if (!CoolingRuns(run, at, zone)) return 0.0f;
  float energy = 0;
  const ZoneHourCells cells(run, at);
  for (int n = 0; n < record.cooling_systems; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const float g = cells.CoolingShare(n + 1);
    const uint8_t code = record.cooling_pump_code[i];
    energy += PumpPowerOfHour(at.variant, record.cooling_pump[i], code) * g / 100;
    // Recooling pumps keep their own control in every variant.
    energy += FactorByCode(code) * record.cooling_recooling_pump[i] * g / 100;
    energy += record.cooling_other[i] * g / 100;
    energy += record.cooling_control[i] * g / 100;
  }
  return energy + CollectorShare(collector, zone.akt_QscC);
}

float HotWaterAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const AuxiliaryRecord& record,
                              CollectorAuxiliary collector) {
  const ZoneHourCells cells(run, at);
  const float volume = cells.HotWaterVolume();
  const float need = DrawnWaterHeat(record.hot_water_temperature, record.cold_water_temperature, volume) +
                     ExtraNeedHeat(cells.HotWaterExtra());
  // Written as a negated comparison so that a NaN need also ends here with zero.
  if (!(need > 0)) return 0.0f;
  float energy = 0;
  for (int n = 0; n < record.hot_water_systems; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const float g = cells.HotWaterShare(n + 1);
    const float running = record.hot_water_running[i];
    const float pump = record.hot_water_pump[i];
    const uint8_t code = record.hot_water_pump_code[i];
    // Both branches scale the pump by its share and running time: 40 W at a 100 % share, running
    // 50 % of the time, gives 20 Wh before the control factor. The multiplication order differs,
    // so merging them could change the last digits of the result.
    if (at.variant == 1)
      energy += FactorByCode(code) * (g / 100 * running / 100 * pump);
    else
      energy += g / 100 * running / 100 * PumpPowerOfHour(at.variant, pump, code);
    // Control power is not reduced by the pump's running time.
    energy += g / 100 * record.hot_water_control[i];
  }
  // The collector system serves hot water first: its whole auxiliary energy is counted here.
  if (collector.useful_heat > 0) energy += collector.auxiliary;
  return energy;
}

float HumidityAuxiliaryEnergy(const Zone& zone, const AuxiliaryRecord& record) {
  float energy = 0;
  // Humidifying and dehumidifying are tested separately and can both add to the hour. Their
  // control power is taken whole, without a system share.
  if (record.humidification == kAuxiliaryOn && zone.akt_Potreba_Zvlhcovani > 0) energy += record.humidification_control;
  if (record.dehumidification == kAuxiliaryOn && zone.akt_Potreba_Odvlhcovani > 0)
    energy += record.dehumidification_control;
  return energy;
}

}  // namespace calc
