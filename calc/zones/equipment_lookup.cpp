/*
 * Finds equipment types by name in the task's equipment file and returns performance curves, rated
 * values or a complete heat source. The curve and rated-value look-ups pass a small callback to
 * ForEachNamed, which visits all matching records in file order, so a later record overwrites an
 * earlier one. FindHeatSourceData has its own loop, because it stops at the first match and lets
 * FillByKind check and fill the part that depends on the kind of source. No state is kept between
 * calls: each one reads the file again.
 */
#include "calc/zones/equipment_lookup.h"

#include <cmath>
#include <functional>

#include "calc/model/calc_record_files.h"
#include "calc/run/fatal_error.h"
#include "calc/run/reporting.h"
#include "calc/model/trimmed.h"
#include "common/records/equipment_record.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using common::records::EquipmentRecordLayout;
using EquipmentRecord = common::records::Record<EquipmentRecordLayout>;

std::vector<EquipmentRecord> ReadEquipment(const std::string& task_prefix) {
  return ReadCalcRecords<EquipmentRecordLayout>(TaskFileOf<EquipmentRecordLayout>(task_prefix));
}

// Calls `take` for every record whose trimmed name equals the trimmed `name`, in file order.
void ForEachNamed(const std::string& task_prefix, const std::string& name,
                  const std::function<void(const EquipmentRecord&)>& take) {
  // Both sides are trimmed, so padding never prevents a match. An empty name is not rejected here
  // and matches records whose name is blank.
  const std::string sought = Trimmed(name);
  for (const EquipmentRecord& r : ReadEquipment(task_prefix))
    if (Trimmed(r.text("Name")) == sought) take(r);
}

// The flag is stored as a Single and compared with a tolerance: 0.9995 counts as set, 0.99 does
// not.
bool HasCurve(const EquipmentRecord& r) { return std::fabs(r.f32("UsePerformanceCurves") - 1.0f) <= 0.001f; }

// Records of the "2020" and "2020.4" versions do not carry the rated values at 620 and 624.
bool CarriesRatedValues(const EquipmentRecord& r) {
  const std::string tag = Trimmed(r.text("VersionTag"));
  return tag != "2020" && tag != "2020.4";
}

// `reason` must be a Czech clause that continues the sentence after the name. FillByKind relies on
// this function never returning: the lines after its checks assume values above 0.
[[noreturn]] void StopOnHeatSource(const EquipmentRecord& r, const std::string& reason) {
  ErrorHalt("Pro zdroj tepla č. " + Trimmed(r.text("Name")) + " " + reason +
            "\r\n\r\nVýpočet nelze provést, opravte prosím zadání.");
}

// The kind-dependent part of a heat source; `dhw` picks the hot-water column of each value pair.
void FillByKind(ZdrojTeplaProChlazeni& s, const EquipmentRecord& r, bool dhw) {
  // TypZdroje must be set before the call, because it selects the fields to read and the check to
  // make.
  switch (s.TypZdroje) {
    case 0:
    case 3:
      s.Ucinnost = dhw ? r.f32("DhwEfficiency") : r.f32("HeatingEfficiency");
      // The negated comparison rejects zero, negative values and anything that is not a number.
      if (!(s.Ucinnost > 0)) StopOnHeatSource(r, "je zadána nulová účinnost výroby tepla.");
      break;
    case 1:
      s.COP = dhw ? r.f32("HeatPumpCopDhw") : r.f32("HeatPumpScopHeating");
      if (!(s.COP > 0)) StopOnHeatSource(r, "je zadán nulový topný faktor.");
      // The single COP must be above 0 even when a curve exists. Without the flag,
      // PouzitVykonKrivku and COP_VK keep their defaults.
      if (HasCurve(r)) {
        s.PouzitVykonKrivku = true;
        for (std::size_t i = 0; i < 6; ++i) s.COP_VK[i] = dhw ? r.f32("DhwCopCurve", i) : r.f32("HeatingCopCurve", i);
      }
      break;
    case 2:
      s.Ucinnost = dhw ? r.f32("ChpHeatEfficiencyDhw") : r.f32("ChpHeatEfficiencyHeating");
      s.Ucinnost_EE = r.f32("ChpElectricEfficiency");
      s.ElektrVykon = r.f32("ChpElectricOutput");
      // Cogeneration needs both efficiencies; the electric output is passed on without a check.
      if (!(s.Ucinnost > 0) || !(s.Ucinnost_EE > 0))
        StopOnHeatSource(r, "je zadána nulová účinnost výroby tepla a/nebo elektřiny.");
      break;
    // An unknown kind does not stop the run: its efficiencies and COP keep their defaults.
    default:
      break;
  }
}

}  // namespace

HeatPumpCurve FindHeatPumpCurve(const std::string& task_prefix, const std::string& name, bool heating) {
  HeatPumpCurve curve;
  ForEachNamed(task_prefix, name, [&](const EquipmentRecord& r) {
    // Returning here keeps a curve found earlier: if the first record has the flag and the second
    // does not, the first one's curve is the result.
    if (!HasCurve(r)) return;
    curve.found = true;
    for (std::size_t i = 0; i < 6; ++i) {
      curve.cop[i] = heating ? r.f32("HeatingCopCurve", i) : r.f32("DhwCopCurve", i);
      curve.output[i] = heating ? r.f32("HeatingOutputCurve", i) : r.f32("DhwOutputCurve", i);
    }
  });
  return curve;
}

float DT5SourceValue2(const std::string& task_prefix, const std::string& name, bool heating) {
  float value = 0.0f;
  ForEachNamed(task_prefix, name, [&](const EquipmentRecord& r) {
    // Overwritten at each match, so the last record wins, even if its output is 0.
    value = heating ? r.f32("RatedHeatingOutput") : r.f32("RatedDhwOutput");
  });
  return value;
}

float DT5SourceValue(const std::string& task_prefix, const std::string& name) {
  float value = 0.0f;
  ForEachNamed(task_prefix, name, [&](const EquipmentRecord& r) { value = r.f32("RatedCoolingOutput"); });
  return value;
}

float DT5ValueByName(const std::string& task_prefix, const std::string& name) {
  float value = 0.0f;
  ForEachNamed(task_prefix, name, [&](const EquipmentRecord& r) {
    // An older record is passed over and does not reset the value: 3.2 from a newer record
    // survives a "2020" record of the same name further down.
    if (CarriesRatedValues(r)) value = r.f32("RatedHeatingCop");
  });
  return value;
}

float DT5ValueByName2(const std::string& task_prefix, const std::string& name) {
  float value = 0.0f;
  ForEachNamed(task_prefix, name, [&](const EquipmentRecord& r) {
    if (CarriesRatedValues(r)) value = r.f32("RatedCoolingFactor");
  });
  return value;
}

ZdrojTeplaProChlazeni FindHeatSourceData(const std::string& task_prefix, const std::string& name) {
  ZdrojTeplaProChlazeni s;
  const std::string sought = Trimmed(name);
  // Without this return, an empty name would match a record with a blank name.
  if (sought.empty()) return s;
  for (const EquipmentRecord& r : ReadEquipment(task_prefix)) {
    if (Trimmed(r.text("Name")) != sought) continue;  // the first record of the name is used
    // Chooses the hot-water or the heating column for the efficiency or COP, the curve and the
    // heat output alike, so the values always belong to the same use.
    const bool dhw = r.i16("HeatSourceUse") == 1;
    s.TypZdroje = static_cast<uint8_t>(r.i16("HeatSourceType"));  // the low byte: the kind byte
    // Needs TypZdroje from the line above and ends the run if the source has no usable efficiency
    // or COP.
    FillByKind(s, r, dhw);
    s.TepVykon = dhw ? r.f32("RatedDhwOutput") : r.f32("RatedHeatingOutput");
    s.Energonositel = static_cast<uint8_t>(r.i16("HeatCarrier"));
    s.fNPE = r.f32("HeatCarrierPrimaryFactor");
    s.fCO2 = r.f32("HeatCarrierCo2Factor");
    s.VlastniEN = Trimmed(r.text("HeatCarrierName"));
    break;
  }
  return s;
}

}  // namespace calc
