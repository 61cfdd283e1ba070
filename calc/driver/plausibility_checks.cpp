#include "calc/driver/plausibility_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/model/hourly_file_access.h"
#include "calc/model/input_value_gate.h"
#include "calc/run/fatal_error.h"
#include "calc/run/output_deletion.h"
#include "common/records/composition_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/plausibility.h"
#include "common/records/record_file.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"

namespace calc {
namespace {

using common::records::Plausibility;
using common::records::PlausibilityRule;
using common::records::PlausibilityRuleId;

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Quoted(const std::filesystem::path& file) { return "„" + file.filename().string() + "“"; }

// Where a value comes from, as the message names it.
struct Source {
  std::filesystem::path file;
  std::size_t record = 0;  // 1-based; 0 for a whole zone
  std::string field;       // the layout's field name, with its element when an array
};

std::string SourceText(const Source& s) {
  std::string text = "Soubor vstupních dat " + Quoted(s.file);
  if (s.record > 0) text += ", záznam č. " + std::to_string(s.record);
  if (!s.field.empty()) text += ", položka " + s.field;
  return text;
}

void Warn(RunContext& rc, const std::string& text) {
  rc.report.ShowWarnings(text);
  rc.inputWarnings.push_back(text);
}

// Stops on a value that cannot be; lists one that is only unusual.
void Judge(RunContext& rc, PlausibilityRuleId id, double value, const Source& source, const std::string& of_what = {}) {
  const PlausibilityRule& rule = common::records::plausibility_rule(id);
  const Plausibility verdict = common::records::judge(rule, value);
  if (verdict == Plausibility::Plausible) return;
  const std::string what = std::string(rule.what) + (of_what.empty() ? "" : " " + of_what);
  if (verdict == Plausibility::Impossible)
    throw FatalError(SourceText(source) + ": " + what + " má nemožnou hodnotu " + ValueText(value) + " (" +
                     std::string(rule.physical_text) + ").\r\nVýpočet nelze provést.");
  Warn(rc, SourceText(source) + ": " + what + " má neobvyklou hodnotu " + ValueText(value) + " (" +
                         std::string(rule.usual_text) + ").");
}

template <class Layout>
std::vector<common::records::Record<Layout>> Records(const std::filesystem::path& path) {
  auto records = common::records::read_records<Layout>(path);
  return records ? std::move(*records) : std::vector<common::records::Record<Layout>>{};
}

std::string ZoneText(int zone) { return "zóny č. " + std::to_string(zone); }

// The opaque constructions of an included zone: a file whose every record is empty describes none.
double OpaqueGrossArea(const std::string& prefix, int zone) {
  using common::records::OpaqueRecordLayout;
  const auto path = common::records::zone_file_path(prefix, 'S', zone);
  double gross = 0.0;
  bool any = false;
  for (const auto& record : Records<OpaqueRecordLayout>(path)) {
    if (common::records::is_form_empty(record)) continue;
    any = true;
    if (record.i16("IncludeInCalculation") == 1) gross += std::max(record.f32("GrossSurface"), record.f32("NetSurface"));
  }
  if (!any)
    throw FatalError("Pro zónu č. " + std::to_string(zone) + " chybí popis neprůsvitných konstrukcí: soubor " +
                     Quoted(path) + " obsahuje jen prázdné záznamy.\r\nVýpočet nelze provést.");
  return gross;
}

// What the zones of a building hold besides their opaque constructions. A zone may lack windows or a
// floor on the ground (an upper storey, an inner room); a building whose every zone lacks them is
// suspect, and each of its zones is named.
struct ZonesWithout {
  std::vector<std::string> openings, ground;
  bool any_openings = false, any_ground = false;
};

double OpeningArea(const std::string& prefix, int zone, ZonesWithout& without) {
  using common::records::TransparentRecordLayout;
  const auto path = common::records::zone_file_path(prefix, 'O', zone);
  double area = 0.0;
  bool any = false;
  for (const auto& record : Records<TransparentRecordLayout>(path)) {
    if (common::records::is_form_empty(record)) continue;
    any = true;
    if (record.i16("IncludeInCalculation") == 1)
      area += static_cast<double>(record.f32("Width")) * record.f32("Height") * std::max<int>(1, record.i16("WindowCount"));
  }
  if (any) without.any_openings = true;
  else without.openings.push_back("Zóna č. " + std::to_string(zone) + ": zóna nemá žádné výplně otvorů (soubor " + Quoted(path) + ").");
  return area;
}

double GroundFloorArea(RunContext& rc, const std::string& prefix, int zone, double zone_floor_area,
                       ZonesWithout& without) {
  using common::records::FloorRecordLayout;
  const auto path = common::records::zone_file_path(prefix, 'P', zone);
  double area = 0.0;
  bool any = false;
  const auto floors = Records<FloorRecordLayout>(path);
  for (std::size_t n = 0; n < floors.size(); ++n) {
    if (common::records::is_empty_floor_record(floors[n])) continue;
    any = true;
    if (floors[n].i16("Included") != 1) continue;
    const double floor = floors[n].f32("FloorArea");
    if (zone_floor_area > 0.0)
      Judge(rc, PlausibilityRuleId::GroundFloorArea, floor / zone_floor_area, {path, n + 1, "FloorArea"},
            "(" + ValueText(floor) + " m² proti " + ValueText(zone_floor_area) + " m² " + ZoneText(zone) + ")");
    area += floor;
  }
  if (any) without.any_ground = true;
  else without.ground.push_back("Zóna č. " + std::to_string(zone) + ": zóna nemá žádnou konstrukci na terénu (soubor " + Quoted(path) + ").");
  return area;
}

void CheckZoneAreas(RunContext& rc, const std::string& prefix, int zone, const common::records::ZoneRecord& record,
                    ZonesWithout& without) {
  const auto zones_file = common::records::task_file_path(prefix, "DT2");
  const double floor_area = std::max(record.f32("EnVztPlocha"), record.f32("CistaPodlPlocha"));
  const double opaque = OpaqueGrossArea(prefix, zone);
  const double openings = OpeningArea(prefix, zone, without);
  const double ground = GroundFloorArea(rc, prefix, zone, floor_area, without);
  const auto opening_file = common::records::zone_file_path(prefix, 'O', zone);
  if (opaque > 0.0)
    Judge(rc, PlausibilityRuleId::OpeningArea, openings / opaque, {opening_file, 0, ""},
          "(" + ValueText(openings) + " m² proti " + ValueText(opaque) + " m² " + ZoneText(zone) + ")");
  const double volume = record.f32("V");
  const double envelope = opaque + ground;
  if (volume > 0.0)
    Judge(rc, PlausibilityRuleId::EnvelopePerVolume, envelope / volume, {zones_file, static_cast<std::size_t>(zone), "V"},
          "(" + ValueText(envelope) + " m² obálky proti " + ValueText(volume) + " m³ " + ZoneText(zone) + ")");
}

// The layers in use of every composition: λ, ρ and c within the range of real materials.
void CheckCompositions(RunContext& rc, const std::string& prefix) {
  using common::records::CompositionRecordLayout;
  const auto path = common::records::task_file_path(prefix, "DT6");
  const auto compositions = Records<CompositionRecordLayout>(path);
  for (std::size_t n = 0; n < compositions.size(); ++n) {
    const auto& c = compositions[n];
    const std::string name = "„" + Trimmed(c.text("Nazev")) + "“";
    for (std::size_t layer = 0; layer < 19; ++layer) {
      if (c.i16("Pouzit", layer) != 1 || !(c.f32("D", layer) > 0.0f)) continue;
      const std::string element = " (vrstva č. " + std::to_string(layer + 1) + ")";
      const std::string of = "skladby " + name + element;
      Judge(rc, PlausibilityRuleId::LayerConductivity, c.f32("La", layer), {path, n + 1, "La" + element}, of);
      Judge(rc, PlausibilityRuleId::LayerDensity, c.f32("Ro", layer), {path, n + 1, "Ro" + element}, of);
      Judge(rc, PlausibilityRuleId::LayerHeatCapacity, c.f32("C", layer), {path, n + 1, "C" + element}, of);
    }
  }
}

}  // namespace

std::string StrongestNegativeBridgeText(const std::string& prefix, int zone) {
  using common::records::ThermalBridgeRecordLayout;
  const auto path = common::records::zone_file_path(prefix, 'J', zone);
  const auto sets = Records<ThermalBridgeRecordLayout>(path);
  double lowest = 0.0;
  std::string text;
  for (std::size_t n = 0; n < sets.size(); ++n) {
    for (std::size_t i = 0; i < 10; ++i) {
      const std::string where = "soubor " + Quoted(path) + ", záznam č. " + std::to_string(n + 1);
      if (sets[n].i16("LinearInUse", i) == 1) {
        const double psi = sets[n].f32("LinearPsi", i), length = sets[n].f32("LinearLength", i);
        if (psi * length < lowest) {
          lowest = psi * length;
          text = "lineární tepelná vazba „" + Trimmed(sets[n].text("LinearName", i)) + "“ (" + where + ", řádek " +
                 std::to_string(i + 1) + "): Ψ = " + ValueText(psi) + " W/(m·K) na délce " + ValueText(length) + " m, tj. " +
                 ValueText(psi * length) + " W/K";
        }
      }
      if (sets[n].i16("PointInUse", i) == 1 && sets[n].f32("PointChi", i) < lowest) {
        lowest = sets[n].f32("PointChi", i);
        text = "bodová tepelná vazba „" + Trimmed(sets[n].text("PointName", i)) + "“ (" + where + ", řádek " +
               std::to_string(i + 1) + "): χ = " + ValueText(lowest) + " W/K";
      }
    }
  }
  return text.empty() ? text : "\r\nNejvíce ji snižuje " + text + ".";
}

void CheckRecordPlausibility(RunContext& context) {
  const std::string& prefix = context.options.TaskPrefix;
  const auto zones = Records<common::records::ZoneRecordLayout>(common::records::task_file_path(prefix, "DT2"));
  ZonesWithout without;
  for (int zone = 1; zone <= context.options.ZoneCount && zone <= static_cast<int>(zones.size()); ++zone) {
    const auto& record = zones[static_cast<std::size_t>(zone - 1)];
    if (record.u8("Zahrnout") == 1) CheckZoneAreas(context, prefix, zone, record, without);
  }
  if (!without.any_openings)
    for (const std::string& text : without.openings) Warn(context, text);
  if (!without.any_ground)
    for (const std::string& text : without.ground) Warn(context, text);
  CheckCompositions(context, prefix);
}

void CheckHotWaterPlausibility(RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || !rc.hourly.ZoneCsv[static_cast<std::size_t>(zone - 1)]) continue;
    double year = 0.0;
    for (int day = 1; day <= 365; ++day)
      for (int hour = 1; hour <= 24; ++hour) year += GetZoneHourHotWaterVolume(rc.hourly, zone, day, hour);
    const auto file = HourlyZoneFilePath(rc.options.TaskPrefix, zone);
    const std::string of = "(" + ValueText(year) + " m³ za rok v zóně č. " + std::to_string(zone) + ")";
    const double area = std::max(z.EnVztPlocha, z.CistaPodlPlocha);
    if (area > 0.0) Judge(rc, PlausibilityRuleId::HotWaterPerArea, year / area, {file, 0, "sloupec 10 (objem teplé vody)"}, of);
    if (z.VypoctenyPocetOsob > 0.0f)
      Judge(rc, PlausibilityRuleId::HotWaterPerPerson, year / z.VypoctenyPocetOsob, {file, 0, "sloupec 10 (objem teplé vody)"}, of);
  }
}

}  // namespace calc
