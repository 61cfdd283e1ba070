/*
 * Turns stored equipment records into choice rows and into a new form record. ReadImportFile loads
 * the records, ImportEntry makes a row from one of them, and ImportedType merges a chosen record
 * into a blank form. Codes that a record stores as floats pass through Whole, whose -1 result then
 * counts as "no code" in the range checks further on. Nothing here writes a file; the functions
 * return new values and leave their inputs alone.
 */
#include "main/pages/equipmenttypes/equipment_import.h"

#include <cmath>

#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "platform/text/fixed_text.h"

namespace pages::equipment {
namespace {

namespace rec = common::records;
using rec::EquipmentRecord;

// Rounds to the nearest integer, so 3.9997 gives 4. NaN and infinity have no integer value to cast
// to, so they become -1, which lies outside the code ranges tested below.
int Whole(float v) { return std::isfinite(v) ? static_cast<int>(std::nearbyint(v)) : -1; }

}  // namespace

std::optional<std::vector<EquipmentRecord>> ReadImportFile(const std::filesystem::path& path) {
  auto records = rec::read_whole_records<rec::EquipmentRecordLayout>(path);
  if (!records) return std::nullopt;
  return std::move(*records);
}

std::string EnergyCarrierName(int code) {
  // The test for a negative code has to come before the cast to size_t, where -1 would turn into a
  // huge index.
  return code >= 0 && code < static_cast<int>(kCarrierTexts.size())
             ? common::str(kCarrierTexts[static_cast<std::size_t>(code)])
             : std::string();
}

std::array<std::string, 3> ImportEntry(const EquipmentRecord& r, int n) {
  std::string name(platform::text::trim_blanks(r.text("Name")));
  // A name made up of blanks counts as missing: record 4 then shows text 18008, a space and "4".
  if (name.empty()) name = common::str(18008) + " " + std::to_string(n);
  static const int kKinds[] = {17690, 17691, 17692, 17732, 19443};
  const int kind = r.i16("DeviceKind");
  int carrier = -1;
  // The kind decides which carrier field is shown. Kind 3 with FanCarrier 2 gives text 17732 and
  // the carrier text at index 2. Any other kind leaves carrier at -1, so both columns stay empty.
  switch (kind) {
    case 0: carrier = r.i16("HeatCarrier"); break;
    case 1: carrier = r.i16("ColdCarrier"); break;
    case 2: carrier = r.i16("HumidityCarrier"); break;
    case 3: carrier = r.i16("FanCarrier"); break;
    case 4: carrier = Whole(r.f32("GeneratorCarrier")); break;
    default: break;
  }
  return {name, kind >= 0 && kind <= 4 ? common::str(kKinds[kind]) : std::string(), EnergyCarrierName(carrier)};
}

EquipmentRecord ImportedType(const EquipmentRecord& source, const std::string& currentName, bool used) {
  EquipmentRecord r = BlankEquipmentForm();
  r.set_i16("InUse", used ? 1 : 0);
  // Zone slots find their type by name, so a type in use keeps its name; taking the source's name
  // would break those links.
  r.set_text("Name", used ? currentName : std::string(platform::text::trim_blanks(source.text("Name"))));
  // The parameters the import takes; the bypass, the fan-control curve, the rated values, the monthly
  // fan powers and the external heat source keep the blank form's values.
  static const char* const kInts[] = {"DeviceKind", "HeatSourceType", "HeatSourceUse", "HeatPumpSource",
                                      "HeatPumpOutletTemperature", "AmbientEnergySource", "HeatPumpDhwTemperature",
                                      "ChpType", "HeatCarrier", "HeatSourceEnexCode", "ColdSourceType",
                                      "CondenserCoolingType", "ColdCarrier", "ColdSourceEnexCode", "HumidityPurpose",
                                      "CondensingDehumidification", "HumidityCarrier", "AirDeviceType",
                                      "FanPowerKnown", "FanSystemClass", "FanCarrier"};
  static const char* const kSingles[] = {
      "HeatingEfficiency", "DhwEfficiency", "HeatPumpScopHeating", "HeatPumpCopDhw", "ChpHeatEfficiencyHeating",
      "ChpHeatEfficiencyDhw", "ChpElectricEfficiency", "HeatCarrierPrimaryFactor", "HeatCarrierCo2Factor",
      "RatedHeatingOutput", "RatedDhwOutput", "ChpElectricOutput", "SeasonalCoolingFactor", "IntegratedHeatEfficiency",
      "CondenserCoolingPowerFactor", "RecoolingOperationFactor", "ColdCarrierPrimaryFactor", "ColdCarrierCo2Factor",
      "RatedCoolingOutput", "HumidifierEfficiency", "MoistureRecoveryEfficiency", "DehumidifierEfficiency",
      "HumidityCarrierPrimaryFactor", "HumidityCarrierCo2Factor", "HumidityRatedElectricInput",
      "HumidityRatedHeatInput", "HeatRecoveryEfficiency", "SpecificFanPower", "ConstantControlFactor",
      "FanCarrierPrimaryFactor", "FanCarrierCo2Factor", "GeneratorEfficiency", "GeneratorCarrierPrimaryFactor",
      "GeneratorCarrierCo2Factor"};
  static const char* const kTexts[] = {"HeatCarrierName", "ColdCarrierName", "HumidityCarrierName", "FanCarrierName",
                                       "GeneratorCarrierName"};
  // Copies the field's raw bytes to the same offset, which works because source and result share
  // one layout. Integers, singles, texts and curves therefore need no conversion. A name passed
  // here must exist in kFields, as the lookup result is used directly as an index.
  const auto copy = [&](std::string_view name) {
    const auto& field = rec::EquipmentRecordLayout::kFields[rec::find_field(rec::EquipmentRecordLayout::kFields, name)];
    const auto from = source.bytes().subspan(field.offset, field.bytes());
    std::copy(from.begin(), from.end(), r.mutable_bytes().begin() + static_cast<std::ptrdiff_t>(field.offset));
  };
  for (const char* f : kInts) copy(f);
  for (const char* f : kSingles) copy(f);
  for (const char* f : kTexts) copy(f);
  // Rounded instead of copied byte by byte, so the form holds a whole code, or -1 for a non-finite
  // value.
  r.set_f32("GeneratorCarrier", static_cast<float>(Whole(source.f32("GeneratorCarrier"))));
  const int status = Whole(source.f32("ChangeStatus"));
  // Statuses other than 0, 1 and 2 fall back to 0, which SetChangedFlag treats as undecided: 1.6
  // becomes 2, while 7 becomes 0.
  r.set_f32("ChangeStatus", status >= 0 && status <= 2 ? static_cast<float>(status) : 0.0f);
  // With 0 here, CopyColdSource writes an empty heat source name even for the absorption types 9
  // and 12.
  r.set_i16("ExternalHeatForAbsorption", 0);
  // The switch and the four curves are taken together, so an imported switch does not end up
  // beside blank curves.
  if (rec::carries_performance_curves(source)) {
    r.set_f32("UsePerformanceCurves", static_cast<float>(Whole(source.f32("UsePerformanceCurves"))));
    for (const char* f : {"HeatingCopCurve", "HeatingOutputCurve", "DhwCopCurve", "DhwOutputCurve"}) copy(f);
  }
  return r;
}

}  // namespace pages::equipment
