// results_zones.cpp: the building temperature, the zones with their sub-zones and the unheated spaces
// of the evaluated building in the results file.
#include "calc/xml/results_zones.h"

#include <algorithm>

#include "calc/model/calc_record_files.h"
#include "calc/model/hour_numbers.h"
#include "calc/model/hourly_file_access.h"
#include "calc/run/input_data_message.h"
#include "calc/model/protocol_texts.h"
#include "calc/zones/subzone_format_check.h"
#include "calc/model/trimmed.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"
#include "platform/text/fixed_text.h"

namespace calc {
namespace {

using common::records::SubZoneRecordLayout;
using platform::xml::Node;
using SubzoneRecord = common::records::Record<SubZoneRecordLayout>;

// Turns the computed values of a run into the first sections of the evaluated building in the
// results document. Each section writer adds one element below the node it is given and returns
// the state of that element's writer. The zones are walked by their number in the run but named by
// a running ordinal over the included ones; WriteZone receives both, using the first to find data
// and files and the second for IDs. Sub-zone records are read from disk while their zone is being
// written, and set-points come from the annual means or from the hourly table, depending on the
// kind of calculation.
constexpr int kHoursOfYear = 8760;
// Columns count from zero: in a row "1;18;28" the hour is column 0, the heating set-point 18 is
// column 1 and the cooling set-point 28 is column 2.
constexpr int kHeatingSetpointColumn = 1;
constexpr int kCoolingSetpointColumn = 2;

// The highest (or lowest) value of a set-point column of the zone's input block over the hours of the
// year; the running value starts at start, so a file without rows gives it back. The numbers are those
// the passes read, held since the table's load.
float ExtremeHourlySetpoint(const RunContext& rc, int zone, int column, float start, bool highest) {
  const platform::csv::CsvTable& table = rc.hourly.Zone(zone);
  // Zones are numbered from 1 but the blocks of held numbers from 0, so zone 1 uses element 0.
  HourNumbers& numbers = rc.hourly.zoneInputNumbers[static_cast<std::size_t>(zone - 1)];
  float value = start;
  // A longer table is read up to 8760 rows and a shorter one to its end, so the row index stays
  // inside the table.
  const int rows = std::min(kHoursOfYear, table.row_count());
  for (int row = 0; row < rows; ++row) {
    const float cell = numbers.At(table, row, column);
    // One comparison serves both searches: with 18 and 21.5 in the column, the highest value goes
    // from -10000 to 18 to 21.5.
    if (highest ? cell > value : cell < value) value = cell;
  }
  return value;
}

// The search starts far below any real temperature, so the first row replaces the start value. The
// limited calculation returns before the hourly table is touched.
float HeatingSetpoint(const RunContext& rc, int zone) {
  const Zone& z = rc.Zones.At(zone);
  if (rc.options.AverageTransmittanceOnly) return z.vyt_Ti[0];
  return ExtremeHourlySetpoint(rc, zone, kHeatingSetpointColumn, -10000.0f, true);
}

// Mirrors HeatingSetpoint with a downward search, so it starts at 10000; the values 28, 24.5 and
// 27 give 24.5.
float CoolingSetpoint(const RunContext& rc, int zone) {
  const Zone& z = rc.Zones.At(zone);
  if (rc.options.AverageTransmittanceOnly) return z.chlaz_Ti[0];
  return ExtremeHourlySetpoint(rc, zone, kCoolingSetpointColumn, 10000.0f, false);
}

// The valid sub-zone records of a zone in file order; none for a file of an older format (after its
// warning) or a missing file.
std::vector<SubzoneRecord> ValidSubzones(RunContext& rc, int zone) {
  const std::string& prefix = rc.options.TaskPrefix;
  // The format is checked before any record is read, so data of an older format is not taken for
  // the current layout.
  if (!CheckSubzoneFileFormat(rc.report, prefix, zone, rc.options.ZoneCount)) return {};
  std::vector<SubzoneRecord> valid;
  for (auto& r : ReadCalcRecords<SubZoneRecordLayout>(ZoneFileOf<SubZoneRecordLayout>(prefix, zone), kDiskErrorMessage))
    if (SubzoneIsValid(r)) valid.push_back(std::move(r));
  return valid;
}

// Both numbers are those of the results file, not of the input: if zone 2 is excluded, the second
// valid sub-zone of zone 3 gets the ID Z2.2.
void WriteSubzone(ElementWriter& zone_writer, int ordinal, std::size_t j, const SubzoneRecord& r) {
  ElementWriter s = zone_writer.Child(Numbered("Subzone", j));
  s.Text("ID", "Z" + std::to_string(ordinal) + "." + std::to_string(j));
  s.Text("Name", ResultText(r.text("Name")));
  s.Fixed("EnergyRelArea", r.f32("ReferenceFloorSpace"), 1);
  s.Fixed("TiM", r.f32("DesignInternalTemperature"), 2);
  const bool heated = r.u8("Heated") == 1;
  s.YesNo("Heating", heated);
  if (heated) s.Fixed("Ti_Heating", r.f32("HeatingSetpoint.Values"), 2);
  else s.Text("Ti_Heating", "-");
  const bool cooled = r.u8("Cooled") == 1;
  s.YesNo("Cooling", cooled);
  if (cooled) s.Fixed("Ti_Cooling", r.f32("CoolingSetpoint.Values"), 2);
  else s.Text("Ti_Cooling", "-");
  s.YesNo("UsageProfileFromCSN", r.u8("ProfileKind") == 0);
  s.Text("UsageProfile", ResultText(SubzoneProfileName(r)));
}

// Elements 11 and 12 of a zone: a quotient by the envelope area, or the literal "0" without one.
void WriteEnvelopeQuotients(ElementWriter& w, const Zone& z) {
  // The test keeps the division away from a zero area. With SumaA_UN_b 60 and an area of 200, the
  // second value is 60 / 200 + 0.02 = 0.32.
  if (z.CelkObalPlocha > 0.0f) {
    w.Fixed("Uem", ZoneUem(z), 2);
    w.Fixed("UemN20_CSN_730540",
            static_cast<float>(static_cast<double>(z.SumaA_UN_b) / z.CelkObalPlocha + 0.02), 2);
  } else {
    w.Text("Uem", "0");
    w.Text("UemN20_CSN_730540", "0");
  }
}

// <kind> YES/NO, then Ti_<kind> (the set-point, read only for a conditioned zone) and
// Ti_<kind>_AnnualMean, or "-" in both.
template <class Setpoint>
void WriteConditioning(ElementWriter& w, const std::string& kind, bool on, Setpoint setpoint, float annual_mean) {
  w.YesNo(kind, on);
  // The set-point comes as a callable so that it is evaluated in this branch alone; a zone that is
  // neither heated nor cooled can then be written without its hourly table.
  if (on) {
    w.Fixed("Ti_" + kind, setpoint(), 2);
    w.Fixed("Ti_" + kind + "_AnnualMean", annual_mean, 2);
  } else {
    w.Text("Ti_" + kind, "-");
    w.Text("Ti_" + kind + "_AnnualMean", "-");
  }
}

void WriteZone(ElementWriter& zones, RunContext& rc, int zone, int ordinal) {
  const Zone& z = rc.Zones.At(zone);
  ElementWriter w = zones.Child(Numbered("Zone", static_cast<std::size_t>(ordinal)));
  w.Text("ID", "Z" + std::to_string(ordinal));
  w.Text("Name", ResultText(z.Nazev));
  // The file name keeps the zone's number in the run, padded to two digits: zone 3 gives 03.csv
  // even where it is written as Zone2.
  w.Text("CSVfile", (zone < 10 ? "0" : "") + std::to_string(zone) + ".csv");
  // The records are collected before anything is written about them, because their count precedes
  // the sub-zone elements.
  const std::vector<SubzoneRecord> subzones = ValidSubzones(rc, zone);
  w.Integer("NumberOfSubzones", static_cast<long long>(subzones.size()));
  for (std::size_t j = 1; j <= subzones.size(); ++j) WriteSubzone(w, ordinal, j, subzones[j - 1]);
  w.Fixed("EnergyRelevantArea", z.EnVztPlocha, 2);
  w.Fixed("FloorArea", z.CistaPodlPlocha, 2);
  w.Integer("TypeForCSN", z.TypZonyProCSN);
  w.Integer("RefType", z.TypRefZony);
  w.Fixed("EnvelopeArea", z.CelkObalPlocha, 2);
  WriteEnvelopeQuotients(w, z);
  w.Fixed("Volume", ZoneGrossVolume(z), 2);
  w.Fixed("TiM", z.Tim, 2);
  WriteConditioning(w, "Heating", z.Vytapeni, [&] { return HeatingSetpoint(rc, zone); }, z.vyt_Ti[0]);
  WriteConditioning(w, "Cooling", z.Chlazeni, [&] { return CoolingSetpoint(rc, zone); }, z.chlaz_Ti[0]);
  // Without a reference area the divisor is 1, which writes the need itself: 1234.4 becomes 1234,
  // while 5000 over an area of 50 gives 100.
  const double area = z.EnVztPlocha > 0.0f ? static_cast<double>(z.EnVztPlocha) : 1.0;
  w.Fixed("QH_need_EnergyRelArea", static_cast<float>(static_cast<double>(z.Qh[0]) / area), 0);
}

}  // namespace

bool SubzoneIsValid(const SubzoneRecord& r) {
  return common::records::takes_part_in_calculation(r);
}

std::string SubzoneProfileName(const SubzoneRecord& r) {
  std::string name;
  // The sub-zone kind is tested first, so ProfileKind matters for the name only when the kind is
  // not 0.
  if (r.u8("SubZoneKind") == 0) {
    ResidentialProfileName(r.u8("StandardProfileResidential"), name);
  } else if (r.u8("ProfileKind") != 0) {
    name = std::string(kOwnProfileText) + " (" + Trimmed(r.text("OwnProfileName")) + ")";
  } else {
    // The stored number depends on the record's version tag: 8 in a record tagged 2020 names
    // profile 7, in one tagged 2022 profile 8.
    UsageProfileName(common::records::standard_profile_non_residential(r), name);
  }
  return name;
}

bool WriteBuildingHeatingTemperature(Node evl_building, const RunContext& rc, char separator) {
  const BuildingZones b{rc.Zones, rc.options.ZoneCount};
  ElementWriter evl(evl_building, separator);
  // Index 0 stands for the year and 1 to 12 for the months. The returned writer belongs to the new
  // element, so the months become its children beside its own text.
  ElementWriter t = evl.ChildWithValue("Ti_Heating", FixedText(MeanInternalTemperature(b, true, 0), 1, separator));
  for (int m = 1; m <= 12; ++m)
    t.Fixed(Numbered("Ti_Month", static_cast<std::size_t>(m)), MeanInternalTemperature(b, true, m), 1);
  return t.ok();
}

bool WriteZonesSection(Node evl_building, RunContext& rc, char separator) {
  ElementWriter evl(evl_building, separator);
  ElementWriter zones = evl.Child("Zones");
  // This count is kept apart from the zones' Zahrnout flags, so the two must agree or the total
  // will differ from the number of zone elements below.
  zones.Integer("TotNumber", rc.zoneModel.IncludedZoneCount);
  int ordinal = 0;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone)
    if (rc.Zones.At(zone).Zahrnout) WriteZone(zones, rc, zone, ++ordinal);
  return zones.ok();
}

bool WriteUnheatedSpacesSection(Node evl_building, const std::vector<std::string>& names) {
  // The separator has no effect here, since the section holds only whole numbers and texts.
  ElementWriter evl(evl_building, '.');
  ElementWriter spaces = evl.Child("UnheatedSpaces");
  spaces.Integer("TotNumber", static_cast<long long>(names.size()));
  for (std::size_t j = 1; j <= names.size(); ++j) {
    ElementWriter space = spaces.Child(Numbered("UnheatedSpace", j));
    space.Text("ID", Numbered("NZ", j));
    space.Text("Name", ResultText(names[j - 1]));
  }
  return spaces.ok();
}

}  // namespace calc
