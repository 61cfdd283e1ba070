/*
 * Looks up equipment by name in the task's DT5 file, for a heat pump's curve and for the heat
 * source behind a cooling source. A lookup that reaches the file reads it anew and compares
 * trimmed names. With duplicate names the order of the records matters: the curve comes from the
 * last match that has one, the heat source from the first match. An unreadable file or a source
 * with unusable efficiency ends in a FatalError, while a name that is not found gives a default
 * result.
 */
#include "calc/zones/source_equipment.h"

#include <cmath>
#include <vector>

#include "calc/frame/fatal_error.h"
#include "calc/frame/input_data_message.h"
#include "calc/zones/zone_record_reading.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using common::records::EquipmentRecord;
using common::records::EquipmentRecordLayout;

std::vector<EquipmentRecord> ReadEquipmentFile(const std::string& task_prefix) {
  auto records = common::records::read_records<EquipmentRecordLayout>(
      common::records::task_file_path(task_prefix, "DT5"));
  if (!records) throw FatalError(kInputDataMessage);
  return std::move(*records);
}

std::string Trimmed(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

bool NameIs(const EquipmentRecord& r, const std::string& trimmed_name) {
  return Trimmed(r.text("Name")) == trimmed_name;
}

// The flag is stored as a float, so 1 is matched with a tolerance: 1.0005 counts as set, 0.99 does
// not.
bool HasCurve(const EquipmentRecord& r) { return std::fabs(r.f32("UsePerformanceCurves") - 1.0f) <= 0.001f; }

}  // namespace

HeatPumpCurve TaskEquipmentFile::HeatPumpCurveOf(const std::string& name, bool heating) const {
  HeatPumpCurve curve;
  const std::string sought = Trimmed(name);
  for (const EquipmentRecord& r : ReadEquipmentFile(task_prefix_)) {  // the last match wins
    if (!NameIs(r, sought) || !HasCurve(r)) continue;
    curve.found = true;
    for (std::size_t i = 0; i < 6; ++i) {
      curve.cop[i] = heating ? r.f32("HeatingCopCurve", i) : r.f32("DhwCopCurve", i);
      curve.output[i] = heating ? r.f32("HeatingOutputCurve", i) : r.f32("DhwOutputCurve", i);
    }
  }
  return curve;
}

ZdrojTeplaProChlazeni TaskEquipmentFile::HeatSourceForCooling(const std::string& name) const {
  ZdrojTeplaProChlazeni source;
  const std::string sought = Trimmed(name);
  // A blank name would otherwise match the first record whose own name is blank.
  if (sought.empty()) return source;
  for (const EquipmentRecord& r : ReadEquipmentFile(task_prefix_)) {
    if (!NameIs(r, sought)) continue;  // the first match is used
    // Selects the hot-water or the heating columns for the efficiency, the curve and the rated
    // output alike.
    const bool dhw = r.i16("HeatSourceUse") == 1;
    const auto stop = [&](const char* reason) {
      throw FatalError(InputStopMessage("Pro zdroj tepla č. " + Trimmed(r.text("Name")) + " " + reason));
    };
    source.Nazev = sought;
    source.TypZdroje = static_cast<uint8_t>(r.i16("HeatSourceType"));
    switch (source.TypZdroje) {
      case 0:
      case 3:
        source.Ucinnost = dhw ? r.f32("DhwEfficiency") : r.f32("HeatingEfficiency");
        // The negated comparison also stops on NaN, which a test for <= 0 would let through.
        if (!(source.Ucinnost > 0)) stop("je zadána nulová účinnost výroby tepla.");
        break;
      case 1:
        source.COP = dhw ? r.f32("HeatPumpCopDhw") : r.f32("HeatPumpScopHeating");
        // The rated factor must be positive even when a curve follows.
        if (!(source.COP > 0)) stop("je zadán nulový topný faktor.");
        if (HasCurve(r)) {
          source.PouzitVykonKrivku = true;
          for (std::size_t i = 0; i < 6; ++i)
            source.COP_VK[i] = dhw ? r.f32("DhwCopCurve", i) : r.f32("HeatingCopCurve", i);
        }
        break;
      case 2:
        source.Ucinnost = dhw ? r.f32("ChpHeatEfficiencyDhw") : r.f32("ChpHeatEfficiencyHeating");
        source.Ucinnost_EE = r.f32("ChpElectricEfficiency");
        source.ElektrVykon = r.f32("ChpElectricOutput");
        if (!(source.Ucinnost > 0) || !(source.Ucinnost_EE > 0))
          stop("je zadána nulová účinnost výroby tepla a/nebo elektřiny.");
        break;
      // Other types keep the default efficiencies but still get the output and carrier data below.
      default:
        break;
    }
    source.TepVykon = dhw ? r.f32("RatedDhwOutput") : r.f32("RatedHeatingOutput");
    source.Energonositel = static_cast<uint8_t>(r.i16("HeatCarrier"));
    source.fNPE = r.f32("HeatCarrierPrimaryFactor");
    source.fCO2 = r.f32("HeatCarrierCo2Factor");
    source.VlastniEN = Trimmed(r.text("HeatCarrierName"));
    return source;
  }
  return source;
}

}  // namespace calc
