/*
 * Creates new equipment records and brings older ones up to the current tag. Four small predicates
 * decide from the version tag which groups of fields a record really carries, and the upgrade
 * fills the groups that are not carried with neutral or derived values. The tag is the only thing
 * they look at, so it has to stay unchanged until the upgrade has finished.
 */
#include "common/records/equipment_record.h"

#include <initializer_list>

namespace common::records {
namespace {

constexpr int16_t kNaturalGas = 0;
constexpr int16_t kGridElectricity = 5;
constexpr int16_t kOwnCarrier = 13;

// Compares the whole tag, not its beginning: "2020.4" does not match "2020".
bool tag_is_one_of(const EquipmentRecord& r, std::initializer_list<std::string_view> tags) {
  const std::string tag = r.text("VersionTag");
  for (std::string_view t : tags)
    if (tag == t) return true;
  return false;
}

}  // namespace

EquipmentRecord new_equipment_record(const NewRecordCarrierFactors& factors) {
  EquipmentRecord r;  // other numbers, lists and check boxes 0; working fields and reserve zero bytes
  r.set_text("VersionTag", kEquipmentVersionTag);
  r.set_text("Name", "");
  r.set_text("ExternalHeatSourceName", "");
  r.set_f32("HeatingEfficiency", 90.0f);
  r.set_f32("DhwEfficiency", 90.0f);
  r.set_f32("IntegratedHeatEfficiency", 90.0f);
  r.set_f32("ConstantControlFactor", 1.0f);
  r.set_i16("FanControlSystem", 1);
  r.set_f32("HasBypass", 1.0f);
  // The carriers with the factors of the table in force [kWh/kWh] and [kg/kWh].
  r.set_i16("HeatCarrier", kNaturalGas);
  r.set_f32("HeatCarrierPrimaryFactor", factors.natural_gas.primary);
  r.set_f32("HeatCarrierCo2Factor", factors.natural_gas.co2);
  r.set_text("HeatCarrierName", "Vlastní energonositel");
  r.set_i16("ColdCarrier", kGridElectricity);
  r.set_f32("ColdCarrierPrimaryFactor", factors.grid_electricity.primary);
  r.set_f32("ColdCarrierCo2Factor", factors.grid_electricity.co2);
  r.set_text("ColdCarrierName", "Vlastní energonositel");
  r.set_i16("HumidityCarrier", kGridElectricity);
  r.set_f32("HumidityCarrierPrimaryFactor", factors.grid_electricity.primary);
  r.set_f32("HumidityCarrierCo2Factor", factors.grid_electricity.co2);
  r.set_text("HumidityCarrierName", "Vlastní energonositel");
  r.set_i16("FanCarrier", kGridElectricity);
  r.set_f32("FanCarrierPrimaryFactor", factors.grid_electricity.primary);
  r.set_f32("FanCarrierCo2Factor", factors.grid_electricity.co2);
  r.set_text("FanCarrierName", "Vlastní energonositel");
  // Unlike the four carriers above, this one is held in a float field; a small whole number such
  // as 13 is stored exactly. Its factors below are fixed and do not come from the caller's table.
  r.set_f32("GeneratorCarrier", kOwnCarrier);
  r.set_f32("GeneratorCarrierPrimaryFactor", 1.2f);
  r.set_f32("GeneratorCarrierCo2Factor", 0.249f);
  r.set_text("GeneratorCarrierName", "palivo pro elektrocentrálu");
  return r;
}

// These predicates list the tags that lack a group, so a blank or unknown tag counts as carrying
// it and its values are kept.
bool carries_rated_change_values(const EquipmentRecord& r) { return !tag_is_one_of(r, {"2020", "2020.4"}); }
bool carries_bypass(const EquipmentRecord& r) { return !tag_is_one_of(r, {"2020", "2020.4", "2020.5"}); }
bool carries_monthly_fan_powers(const EquipmentRecord& r) { return !tag_is_one_of(r, {"2020"}); }
bool carries_performance_curves(const EquipmentRecord& r) { return !tag_is_one_of(r, {"2020", "2020.4", "2020.5"}); }

// The groups are tested one by one because they came with different tags. A "2020.4" record keeps
// its monthly fan powers but has the rated values and curves cleared and the bypass set; a
// "2020.5" record keeps its rated values as well.
void upgrade_equipment_record(EquipmentRecord& r) {
  if (!carries_rated_change_values(r)) {
    r.set_f32("RatedHeatingCop", 0.0f);
    r.set_f32("RatedCoolingFactor", 0.0f);
  }
  if (!carries_bypass(r)) r.set_f32("HasBypass", 1.0f);
  if (!carries_monthly_fan_powers(r)) {
    r.set_f32("MonthlyFanPowerGiven", 0.0f);
    // Every month takes the record's single fan power, so the monthly values agree with it even
    // though the flag above says that none were given.
    for (std::size_t m = 0; m < EquipmentRecord::count("MonthlySpecificFanPower"); ++m)
      r.set_f32("MonthlySpecificFanPower", r.f32("SpecificFanPower"), m);
  }
  if (!carries_performance_curves(r)) {
    r.set_f32("UsePerformanceCurves", 0.0f);
    // The length of HeatingCopCurve bounds the loop for all four curves, so they have to keep
    // equal lengths if one is resized.
    for (std::size_t i = 0; i < EquipmentRecord::count("HeatingCopCurve"); ++i) {
      r.set_f32("HeatingCopCurve", 0.0f, i);
      r.set_f32("HeatingOutputCurve", 0.0f, i);
      r.set_f32("DhwCopCurve", 0.0f, i);
      r.set_f32("DhwOutputCurve", 0.0f, i);
    }
  }
  // Must stay last: with the new tag written earlier, the checks above would no longer see the old
  // one, and fields the record never carried would be left as read.
  r.set_text("VersionTag", kEquipmentVersionTag);
}

}  // namespace common::records
