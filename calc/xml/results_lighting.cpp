// results_lighting.cpp: the lighting section of the results file.
#include "calc/xml/results_lighting.h"

#include <cstddef>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_file_checks.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"
#include "common/records/record_file.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_file_name.h"

namespace calc {
namespace {

namespace rec = common::records;

// Writes the Lighting element in one pass: included zones first, then lit unheated spaces, then
// the total. The running number n passes from the zone loop to WriteUnheatedSpaces, which
// continues it and returns how many entries it added, so the entries are numbered without a gap.
// Zone figures come from the run and its hourly files; those of unheated spaces combine a task
// file record with the run's energy result.
constexpr const char* kUnheatedSpaceName = "Nevytápěný prostor";

void WriteZoneEntry(ElementWriter& lighting, std::size_t n, const RunContext& rc, int zone_number) {
  const Zone& zone = rc.Zones.At(zone_number);
  // n is the position among the written entries and not the zone number: with zone 2 left out,
  // zone 3 becomes Zone_2 but keeps the ID OS3.
  ElementWriter out = lighting.Child(Numbered("Zone_", n));
  out.Text("ZoneName", ResultText(zone.Nazev));
  out.Text("ID", "OS" + std::to_string(zone_number));
  out.Fixed("EnergyRelArea", zone.EnVztPlocha, 2);
  if (zone.QfuelL[0] > 0)
    out.General("EnergyUse", zone.QfuelL[0]);
  else
    out.Text("EnergyUse", "0");
  out.Text("PrevailingTypeOfSources", ResultText(zone.osv_PrevazTypZdroju));
  out.Fixed("Illuminance", ZoneMaxRequiredIlluminance(rc.hourly, zone_number), 2);
  out.Fixed("Coeff_TypeOfSources", zone.osv_CinitelTypuZdroju, 2);
  out.Fixed("Coeff_Control", zone.osv_CinitelRizeni, 2);
  out.Fixed("Coeff_ConstIllumin", zone.osv_CinitelKonstOsv, 2);
  out.Fixed("Coeff_DayLight", zone.osv_CinitelZavlNaSvetle, 2);
}

void WriteUnheatedSpaceEntry(ElementWriter& lighting, std::size_t n, const rec::UnheatedSpaceUseRecord& record,
                             int record_number, float energy) {
  ElementWriter out = lighting.Child(Numbered("Zone_", n));
  std::string name = ResultText(record.text("SpaceName"));
  // A blank name is replaced using the record's place in the file, so record 3 becomes Nevytápěný
  // prostor 3.
  if (name.empty()) name = std::string(kUnheatedSpaceName) + " " + std::to_string(record_number);
  const bool power_known = record.i16("LightingPowerKnown") == 1;
  out.Text("ZoneName", name);
  out.Text("ID", "ON" + std::to_string(record_number));
  out.Fixed("EnergyRelArea", power_known ? record.f32("FloorSurface") : record.f32("FloorSurfaceOverall"), 2);
  out.General("EnergyUse", energy);
  out.Text("PrevailingTypeOfSources", "");
  out.Fixed("Illuminance", record.f32("RequiredIlluminance"), 2);
  // Constants stand here and at Coeff_ConstIllumin, so the entry has the same elements in the same
  // order as a zone's.
  out.Fixed("Coeff_TypeOfSources", 0.0f, 2);
  out.Fixed("Coeff_Control", record.f32("ControlFactor"), 2);
  out.Fixed("Coeff_ConstIllumin", 1.0f, 2);
  out.Fixed("Coeff_DayLight", record.f32("DaylightFactor"), 2);
}

// The unheated spaces with lighting energy; returns how many were written. The run holds the results of
// the counted records in their order (the k-th counted record at UnheatedZones[k - 1]), so the k-th
// counted record is paired with entry k; records that are not counted have no results.
std::size_t WriteUnheatedSpaces(ElementWriter& lighting, std::size_t n, const RunContext& rc) {
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoVentilationDeviceData(prefix)) return 0;
  auto records = rec::read_records<rec::UnheatedSpaceUseRecordLayout>(rec::task_file_path(prefix, "DT4"));
  if (!records) throw FatalError(kInputDataMessage);
  const auto& results = rc.buildings.UnheatedZones;
  std::size_t written = 0;
  std::size_t counted = 0;
  int record_number = 0;
  for (const rec::UnheatedSpaceUseRecord& record : *records) {
    // Counts records left out of the calculation too, since the ID refers to the place in the
    // file.
    ++record_number;
    if (!rec::is_included_in_calculation(record)) continue;
    // Counted before the energy test, so a space without energy still uses up its result;
    // otherwise later spaces would get their neighbour's energy. Running out of results ends the
    // loop.
    if (++counted > results.size()) break;
    const float energy = results[counted - 1].QfuelL[0];
    if (!(energy > 0)) continue;
    // After three zones the first space written is Zone_4.
    WriteUnheatedSpaceEntry(lighting, n + ++written, record, record_number, energy);
  }
  return written;
}

}  // namespace

float ZoneMaxRequiredIlluminance(const HourlyFiles& files, int zone) {
  std::vector<float> hours;
  hours.reserve(8760);
  // The year has 365 days of 24 hours, 8760 values, with days and hours counted from 1.
  for (int day = 1; day <= 365; ++day)
    for (int hour = 1; hour <= 24; ++hour) hours.push_back(GetZoneHourIlluminance(files, zone, day, hour));
  return MaxRequiredIlluminance(hours);
}

bool WriteLightingSection(platform::xml::Node hvac, const RunContext& rc, char decimal_separator) {
  ElementWriter lighting = ElementWriter(hvac, decimal_separator).Child("Lighting");
  std::size_t n = 0;
  for (int i = 1; i <= rc.options.ZoneCount; ++i)
    if (rc.Zones.At(i).Zahrnout) WriteZoneEntry(lighting, ++n, rc, i);
  const std::size_t spaces = WriteUnheatedSpaces(lighting, n, rc);
  // The zone part is the run's own count and not n, so it must agree with the Zahrnout flags
  // tested above.
  lighting.Integer("NumberOfZones", static_cast<long long>(rc.zoneModel.IncludedZoneCount) +
                                        static_cast<long long>(spaces));
  return lighting.ok();
}

}  // namespace calc
