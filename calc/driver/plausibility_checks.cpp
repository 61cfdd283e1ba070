#include "calc/driver/plausibility_checks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <map>
#include <string>
#include <vector>

#include "calc/model/hourly_file_access.h"
#include "calc/model/input_value_gate.h"
#include "calc/model/zone_hour_input_row.h"
#include "calc/run/fatal_error.h"
#include "calc/run/output_deletion.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_record.h"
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

// The opaque constructions of an included zone that hold any input; a file whose every record is
// empty describes none and stops the run.
std::vector<common::records::OpaqueRecord> OpaqueConstructions(const std::string& prefix, int zone) {
  using common::records::OpaqueRecordLayout;
  const auto path = common::records::zone_file_path(prefix, 'S', zone);
  auto walls = Records<OpaqueRecordLayout>(path);
  const bool any = std::any_of(walls.begin(), walls.end(), [](const auto& r) { return !common::records::is_form_empty(r); });
  if (!any)
    throw FatalError("Pro zónu č. " + std::to_string(zone) + " chybí popis neprůsvitných konstrukcí: soubor " +
                     Quoted(path) + " obsahuje jen prázdné záznamy.\r\nVýpočet nelze provést.");
  return walls;
}

// The zones without openings or without a construction on the ground. A zone may well lack either (an
// upper storey, an inner room), but an envelope file left out by mistake changes the result without a
// word, so such zones are named; one line per kind names them all. Upper storeys have no floor file
// of their own, and an interface joins two zones with no up or down: a zone without a floor file is
// named when no included zone has a construction on the ground, or when the constructions on the
// ground do not reach half the horizontal projection of the zones' roofs to the outdoor air (a
// building's roofs cover what stands on the ground or on a space beneath). A floor file that exists
// and holds nothing (0 bytes, or only empty records) is always named.
struct ZonesWithout {
  std::vector<int> openings;
  std::vector<int> ground_file_missing;
  std::vector<int> ground_file_empty;
  bool any_ground = false;
  double ground_area = 0.0;      // [m²] of the included floors on the ground
  // [m²] the horizontal projection of the opaque constructions to the outdoor air sloped up to 60°: the
  // roofs (a ceiling over an unheated cellar, under b < 1, is no roof)
  double horizontal_area = 0.0;

  [[nodiscard]] bool GroundShortOfRoofs() const { return any_ground && ground_area < 0.5 * horizontal_area; }

  std::vector<int> GroundToName() const {
    std::vector<int> zones = ground_file_empty;
    if (!any_ground || GroundShortOfRoofs())
      zones.insert(zones.end(), ground_file_missing.begin(), ground_file_missing.end());
    std::sort(zones.begin(), zones.end());
    return zones;
  }
};

// The zone's openings that hold any input; none when the file is missing.
std::vector<common::records::TransparentRecord> Openings(const std::string& prefix, int zone, ZonesWithout& without) {
  using common::records::TransparentRecordLayout;
  auto openings = Records<TransparentRecordLayout>(common::records::zone_file_path(prefix, 'O', zone));
  std::erase_if(openings, [](const auto& r) { return common::records::is_form_empty(r); });
  if (openings.empty()) without.openings.push_back(zone);
  return openings;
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
  std::error_code ec;
  const bool file_there = std::filesystem::exists(path, ec);
  if (any)
    without.any_ground = true;
  else
    (floors.empty() && !file_there ? without.ground_file_missing : without.ground_file_empty).push_back(zone);
  without.ground_area += area;
  return area;
}

// "2, 4 a 7–99": the zone numbers in order, three or more in a row as a range.
std::string ZoneNumbersText(const std::vector<int>& zones) {
  std::vector<std::string> parts;
  for (std::size_t n = 0; n < zones.size();) {
    std::size_t last = n;
    while (last + 1 < zones.size() && zones[last + 1] == zones[last] + 1) ++last;
    if (last >= n + 2) {
      parts.push_back(std::to_string(zones[n]) + "–" + std::to_string(zones[last]));
    } else {
      for (std::size_t k = n; k <= last; ++k) parts.push_back(std::to_string(zones[k]));
    }
    n = last + 1;
  }
  std::string text;
  for (std::size_t n = 0; n < parts.size(); ++n) text += (n == 0 ? "" : n + 1 == parts.size() ? " a " : ", ") + parts[n];
  return text;
}

// "Zóna č. 2: zóna nemá … (soubor „Ukol.O02“)." for one zone, "Zóny č. 2 a 5: zóny nemají … (soubory
// …)." for several; the files are left out beyond a few zones, whose numbers say it all.
std::string ZonesWithoutText(const std::string& prefix, const std::vector<int>& zones, char letter,
                             const std::string& what_one, const std::string& what_several) {
  constexpr std::size_t kFilesNamedUpTo = 5;
  auto file = [&](int zone) { return Quoted(common::records::zone_file_path(prefix, letter, zone)); };
  if (zones.size() == 1)
    return "Zóna č. " + std::to_string(zones[0]) + ": zóna " + what_one + " (soubor " + file(zones[0]) + ").";
  std::string files;
  for (const int zone : zones) files += (files.empty() ? "" : ", ") + file(zone);
  return "Zóny č. " + ZoneNumbersText(zones) + ": zóny " + what_several +
         (zones.size() <= kFilesNamedUpTo ? " (soubory " + files + ")." : ".");
}

}  // namespace

std::vector<OpeningsInHost> OpeningsByHost(std::span<const common::records::OpaqueRecord> walls,
                                           std::span<const common::records::TransparentRecord> openings) {
  // The openings in the calculation, by their id; each counts once, in the first construction that
  // lists it.
  std::map<float, double> not_yet_placed;
  std::vector<double> unnumbered;
  for (const auto& opening : openings) {
    if (common::records::is_form_empty(opening) || opening.i16("IncludeInCalculation") != 1) continue;
    const double area = static_cast<double>(opening.f32("Width")) * opening.f32("Height") *
                        std::max<int>(1, opening.i16("WindowCount"));
    const float id = opening.f32("OpeningId");
    if (id > 0.0f && !not_yet_placed.contains(id)) not_yet_placed[id] = area;
    else unnumbered.push_back(area);
  }
  std::vector<OpeningsInHost> hosts;
  double zone_gross = 0.0;
  bool any_net_entered = false;
  for (std::size_t n = 0; n < walls.size(); ++n) {
    const auto& wall = walls[n];
    if (common::records::is_form_empty(wall)) continue;
    double placed = 0.0;
    for (const float id : common::records::placed_opening_numbers(wall)) {
      if (const auto it = not_yet_placed.find(id); it != not_yet_placed.end()) {
        placed += it->second;
        not_yet_placed.erase(it);
      }
    }
    // A gross area holds its openings. A net area is what is left beside them; the page keeps the
    // construction's outline (its gross area or width × height) beside it where the user gave one, and
    // the outline holds the openings. Without an outline the net area bounds nothing.
    const bool gross_entered =
        wall.i16("SurfaceInputMethod") == static_cast<int16_t>(common::records::SurfaceInputMethod::GrossLessOpenings);
    const double net = wall.f32("NetSurface");
    const double outline = std::max(static_cast<double>(wall.f32("GrossSurface")),
                                    static_cast<double>(wall.f32("TotalWidth")) * wall.f32("TotalHeight"));
    const bool outline_known = !gross_entered && outline >= net && outline > 0.0;
    const double gross = gross_entered ? wall.f32("GrossSurface") : outline_known ? outline : net + placed;
    if (placed > 0.0) hosts.push_back({n + 1, placed, gross});
    if (wall.i16("IncludeInCalculation") != 1) continue;
    // A gross area left at zero (a record of an older program) still holds its net area.
    zone_gross += gross_entered ? std::max(gross, net) : gross;
    any_net_entered = any_net_entered || (!gross_entered && !outline_known);
  }
  double elsewhere = 0.0;
  for (const auto& [id, area] : not_yet_placed) elsewhere += area;
  for (const double area : unnumbered) elsewhere += area;
  // Openings placed in none may sit beside a construction of net area without an outline as well as
  // within one of gross area or of a known outline.
  if (elsewhere > 0.0) hosts.push_back({0, elsewhere, zone_gross + (any_net_entered ? elsewhere : 0.0)});
  return hosts;
}

namespace {

// Each construction's openings against its gross area; the openings placed in none against the
// gross area of all the zone's walls and roofs.
void CheckOpeningAreas(RunContext& rc, const std::string& prefix, int zone,
                       const std::vector<common::records::OpaqueRecord>& walls,
                       const std::vector<common::records::TransparentRecord>& openings) {
  const auto wall_file = common::records::zone_file_path(prefix, 'S', zone);
  const auto opening_file = common::records::zone_file_path(prefix, 'O', zone);
  for (const OpeningsInHost& host : OpeningsByHost(walls, openings)) {
    if (!(host.host_area > 0.0)) continue;  // no area to hold them: the envelope's own checks speak
    const std::string of = "(" + ValueText(host.openings_area) + " m² proti " + ValueText(host.host_area) + " m² ";
    if (host.wall_record > 0)
      Judge(rc, PlausibilityRuleId::OpeningAreaInConstruction, host.openings_area / host.host_area,
            {wall_file, host.wall_record, "OpeningNumbers"}, of + "konstrukce " + ZoneText(zone) + ")");
    else
      Judge(rc, PlausibilityRuleId::OpeningArea, host.openings_area / host.host_area, {opening_file, 0, ""},
            of + ZoneText(zone) + ")");
  }
}

// The gross area of the zone's opaque constructions in the calculation.
double OpaqueGrossArea(const std::vector<common::records::OpaqueRecord>& walls) {
  double gross = 0.0;
  for (const auto& wall : walls)
    if (!common::records::is_form_empty(wall) && wall.i16("IncludeInCalculation") == 1)
      gross += std::max(wall.f32("GrossSurface"), wall.f32("NetSurface"));
  return gross;
}

// The zone's linear thermal bridges in use against its envelope, named by the longest of them. A zone
// whose bridges are taken approximately (a surcharge on U) does not use them.
void CheckBridgeLengths(RunContext& rc, const std::string& prefix, int zone, const common::records::ZoneRecord& record,
                        double envelope) {
  using common::records::ThermalBridgeRecordLayout;
  if (record.u8("VazbyPriblizne") != 0 || !(envelope > 0.0)) return;
  const auto path = common::records::zone_file_path(prefix, 'J', zone);
  const auto sets = Records<ThermalBridgeRecordLayout>(path);
  double total = 0.0, longest = 0.0;
  Source source{path, 0, ""};
  for (std::size_t n = 0; n < sets.size(); ++n)
    for (std::size_t i = 0; i < 10; ++i) {
      if (sets[n].i16("LinearInUse", i) != 1) continue;
      const double length = sets[n].f32("LinearLength", i);
      if (!(length > 0.0)) continue;
      total += length;
      if (length > longest) {
        longest = length;
        source = {path, n + 1, "LinearLength (řádek " + std::to_string(i + 1) + ", " + ValueText(length) + " m)"};
      }
    }
  if (total > 0.0)
    Judge(rc, PlausibilityRuleId::BridgeLengthPerEnvelope, total / envelope, source,
          "(" + ValueText(total) + " m proti " + ValueText(envelope) + " m² obálky " + ZoneText(zone) + ")");
}

// A construction's stored U (the one its heat loss and the label take) against the U of the layers
// of its composition, which the hourly model takes: two values of one construction cannot be far
// apart. A composition given by its U alone has no layers to set against it.
void CheckStoredU(RunContext& rc, const std::string& prefix, int zone,
                  const std::vector<common::records::OpaqueRecord>& walls,
                  const std::vector<common::records::CompositionRecord>& compositions) {
  const auto wall_file = common::records::zone_file_path(prefix, 'S', zone);
  for (std::size_t n = 0; n < walls.size(); ++n) {
    const auto& wall = walls[n];
    if (common::records::is_form_empty(wall) || wall.i16("IncludeInCalculation") != 1) continue;
    const double stored = wall.f32("UValue");
    const std::string name = wall.text("TypeName");
    const auto c = std::find_if(compositions.begin(), compositions.end(),
                                [&](const auto& r) { return r.text("Nazev") == name; });
    if (!(stored > 0.0) || name.empty() || c == compositions.end() || c->i16("ZadaniU") != 0) continue;
    // The layers as the model takes them: the first fifteen in use and counted, a thickness or λ not
    // above zero as the model's stand-ins.
    double resistance = static_cast<double>(c->f32("Rsi")) + c->f32("Rse");
    bool any = false;
    for (std::size_t layer = 0; layer < 15; ++layer) {
      if (c->i16("Pouzit", layer) != 1 || c->i16("Nezapocitat", layer) != 0) continue;
      const double d = c->f32("D", layer) > 0.0f ? c->f32("D", layer) : 0.01;
      const double lambda = c->f32("La", layer) > 0.0f ? c->f32("La", layer) : 1.0;
      resistance += d / lambda;
      any = true;
    }
    if (!any || !(resistance > 0.0)) continue;
    const double layers_u = 1.0 / resistance + std::max(0.0f, c->f32("DeltaU"));
    Judge(rc, PlausibilityRuleId::StoredUToLayers, stored / layers_u, {wall_file, n + 1, "UValue"},
          "(" + ValueText(stored) + " proti " + ValueText(layers_u) + " W/(m²·K) ze skladby „" + Trimmed(name) + "“ " +
              ZoneText(zone) + ")");
  }
}

// A curtain wall whose transparent part lets the sun in (g above 0) but whose glazing correction factor
// is 0 gains no sun at all through that part: the factor is typed on the curtain-wall type page, whose
// blank form shows 0, so a type entered by its U alone may leave it. The calculation keeps the factor
// as given and names the wall, rather than letting the glazing's gains vanish unnoticed.
void CheckCurtainWallGlazing(RunContext& rc, const std::string& prefix, int zone) {
  const auto file = common::records::zone_file_path(prefix, 'C', zone);
  const auto walls = Records<common::records::CurtainWallRecordLayout>(file);
  for (std::size_t n = 0; n < walls.size(); ++n) {
    const auto& wall = walls[n];
    if (common::records::is_form_empty(wall) || wall.i16("Included") != 1) continue;
    const double area = wall.f32("TotalTransparentArea");
    if (!(area > 0.0) || !(wall.f32("GlazingG") > 0.0f) || wall.f32("GlazingCorrectionFactor") > 0.0f) continue;
    Warn(rc, SourceText({file, n + 1, "GlazingCorrectionFactor"}) + ": lehký obvodový plášť „" +
                 Trimmed(wall.text("TypeName")) + "“ " + ZoneText(zone) + " má průsvitnou část " + ValueText(area) +
                 " m² s nulovým korekčním činitelem zasklení, jeho průsvitnou částí proto do výpočtu nevstupují "
                 "žádné solární zisky. Zkontrolujte prosím typ LOP.");
  }
}

// An included construction with an area but a U of 0 (an opening whose U was cleared, a form left
// without its U) loses no heat through itself, and a changed one has no U to be tested against the
// requirement of changed elements: both leave the results without a word, so the construction is named.
bool IsChangedConstruction(int16_t state) {
  using common::records::ChangeCategory;
  return state == static_cast<int16_t>(ChangeCategory::Changed) ||
         state == static_cast<int16_t>(ChangeCategory::ChangedWithSubsidy);
}

void WarnWithoutU(RunContext& rc, const Source& source, const std::string& what, double area, bool changed) {
  Warn(rc, SourceText(source) + ": " + what + " má při ploše " + ValueText(area) +
               " m² nulový součinitel prostupu tepla U, prostupem tepla se proto ve výpočtu neuplatní" +
               (changed ? " a jako měněná konstrukce nebude posouzena" : "") + ". Zkontrolujte prosím zadání U.");
}

void CheckConstructionsWithoutU(RunContext& rc, const std::string& prefix, int zone) {
  const auto wall_file = common::records::zone_file_path(prefix, 'S', zone);
  const auto walls = Records<common::records::OpaqueRecordLayout>(wall_file);
  for (std::size_t n = 0; n < walls.size(); ++n) {
    const auto& wall = walls[n];
    const double area = wall.f32("NetSurface");
    if (common::records::is_form_empty(wall) || wall.i16("IncludeInCalculation") != 1 || !(area > 0.0) ||
        wall.f32("UValue") > 0.0f)
      continue;
    WarnWithoutU(rc, {wall_file, n + 1, "UValue"},
                 "neprůsvitná konstrukce „" + Trimmed(wall.text("TypeName")) + "“ " + ZoneText(zone), area,
                 IsChangedConstruction(wall.i16("ChangeCategory")));
  }
  const auto opening_file = common::records::zone_file_path(prefix, 'O', zone);
  const auto openings = Records<common::records::TransparentRecordLayout>(opening_file);
  for (std::size_t n = 0; n < openings.size(); ++n) {
    const auto& opening = openings[n];
    const double area = static_cast<double>(opening.f32("Width")) * opening.f32("Height") * opening.i16("WindowCount");
    if (common::records::is_form_empty(opening) || opening.i16("IncludeInCalculation") != 1 || !(area > 0.0) ||
        opening.f32("UValue") > 0.0f)
      continue;
    WarnWithoutU(rc, {opening_file, n + 1, "UValue"},
                 "výplň otvoru „" + Trimmed(opening.text("WindowTypeName")) + "“ " + ZoneText(zone), area,
                 IsChangedConstruction(opening.i16("ChangeKind")));
  }
}

void CheckZoneAreas(RunContext& rc, const std::string& prefix, int zone, const common::records::ZoneRecord& record,
                    ZonesWithout& without) {
  const auto zones_file = common::records::task_file_path(prefix, "DT2");
  const double floor_area = std::max(record.f32("EnVztPlocha"), record.f32("CistaPodlPlocha"));
  const auto walls = OpaqueConstructions(prefix, zone);
  const auto openings = Openings(prefix, zone, without);
  const double ground = GroundFloorArea(rc, prefix, zone, floor_area, without);
  CheckOpeningAreas(rc, prefix, zone, walls, openings);
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  for (const auto& wall : walls)
    if (!common::records::is_form_empty(wall) && wall.i16("IncludeInCalculation") == 1 && wall.f32("Slope") <= 60.0f &&
        wall.f32("TemperatureReductionFactor") >= 1.0f)
      without.horizontal_area += std::max(wall.f32("GrossSurface"), wall.f32("NetSurface")) * std::cos(wall.f32("Slope") * kDegree);
  const double volume = record.f32("V");
  const double envelope = OpaqueGrossArea(walls) + ground;
  const Source volume_source{zones_file, static_cast<std::size_t>(zone), "V"};
  if (volume > 0.0) {
    // One construction that alone holds more than half the envelope and more than the volume can
    // enclose is what is wrong, not the volume: the message names its area.
    std::size_t largest = 0;
    double largest_area = 0.0;
    for (std::size_t n = 0; n < walls.size(); ++n) {
      const auto& wall = walls[n];
      if (common::records::is_form_empty(wall) || wall.i16("IncludeInCalculation") != 1) continue;
      const double area = std::max(wall.f32("GrossSurface"), wall.f32("NetSurface"));
      if (area > largest_area) {
        largest_area = area;
        largest = n + 1;
      }
    }
    const double enclosed = common::records::plausibility_rule(PlausibilityRuleId::EnvelopePerVolume).physical.highest;
    if (largest > 0 && largest_area > 0.5 * envelope && largest_area / volume > enclosed) {
      const auto& wall = walls[largest - 1];
      Judge(rc, PlausibilityRuleId::EnvelopePerVolume, envelope / volume,
            {common::records::zone_file_path(prefix, 'S', zone), largest,
             wall.f32("GrossSurface") > wall.f32("NetSurface") ? "GrossSurface" : "NetSurface"},
            "(" + ValueText(envelope) + " m² obálky, z toho " + ValueText(largest_area) + " m² této konstrukce, proti " +
                ValueText(volume) + " m³ " + ZoneText(zone) + ")");
    }
    Judge(rc, PlausibilityRuleId::EnvelopePerVolume, envelope / volume, volume_source,
          "(" + ValueText(envelope) + " m² obálky proti " + ValueText(volume) + " m³ " + ZoneText(zone) + ")");
  }
  if (volume > 0.0 && floor_area > 0.0)
    Judge(rc, PlausibilityRuleId::VolumePerFloorArea, volume / floor_area, volume_source,
          "(" + ValueText(volume) + " m³ proti " + ValueText(floor_area) + " m² " + ZoneText(zone) + ")");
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
  const auto compositions =
      Records<common::records::CompositionRecordLayout>(common::records::task_file_path(prefix, "DT6"));
  ZonesWithout without;
  for (int zone = 1; zone <= context.options.ZoneCount && zone <= static_cast<int>(zones.size()); ++zone) {
    const auto& record = zones[static_cast<std::size_t>(zone - 1)];
    if (record.u8("Zahrnout") == 1) CheckZoneAreas(context, prefix, zone, record, without);
  }
  if (!without.openings.empty())
    Warn(context, ZonesWithoutText(prefix, without.openings, 'O', "nemá žádné výplně otvorů", "nemají žádné výplně otvorů"));
  if (const std::vector<int> ground = without.GroundToName(); !ground.empty()) {
    std::string text =
        ZonesWithoutText(prefix, ground, 'P', "nemá žádnou konstrukci na terénu", "nemají žádnou konstrukci na terénu");
    if (without.GroundShortOfRoofs() && !without.ground_file_missing.empty())
      text += " Konstrukce na terénu ostatních zón (" + ValueText(without.ground_area) +
              " m²) nedosahují ani poloviny vodorovného průmětu střech (" +
              ValueText(without.horizontal_area) + " m²).";
    Warn(context, text);
  }
  CheckCompositions(context, prefix);
  // After the layers' own check, which names a layer no material has.
  for (int zone = 1; zone <= context.options.ZoneCount && zone <= static_cast<int>(zones.size()); ++zone)
    if (zones[static_cast<std::size_t>(zone - 1)].u8("Zahrnout") == 1)
      CheckStoredU(context, prefix, zone,
                   Records<common::records::OpaqueRecordLayout>(common::records::zone_file_path(prefix, 'S', zone)),
                   compositions);
  for (int zone = 1; zone <= context.options.ZoneCount && zone <= static_cast<int>(zones.size()); ++zone)
    if (zones[static_cast<std::size_t>(zone - 1)].u8("Zahrnout") == 1) {
      CheckConstructionsWithoutU(context, prefix, zone);
      CheckCurtainWallGlazing(context, prefix, zone);
    }
}

namespace {

// An hour's air flows of the zone against its air volume: each column's largest hour, as air changes
// an hour (the natural air change rate is one already).
void CheckAirChanges(RunContext& rc, int zone, const Zone& z) {
  if (!(z.V > 0.0f)) return;
  struct Largest {
    int column;
    const char* name;
    bool rate;  // the column holds air changes an hour, not a flow
    double value = 0.0;
    int hour = 0;
  };
  Largest largest[] = {{3, "intenzita přirozeného větrání", true},
                       {4, "přívod vzduchu nuceným větráním", false},
                       {5, "odvod vzduchu nuceným větráním", false},
                       {64, "přirozený přívod vzduchu", false}};
  for (int day = 1; day <= 365; ++day)
    for (int hour = 1; hour <= 24; ++hour) {
      const ZoneVentilation flows = GetZoneHourVentilation(rc.hourly, zone, day, hour);
      const double values[] = {ZoneHourInputRow(rc.hourly, zone, day, hour)(3), flows.SupplyFlow, flows.ExhaustFlow,
                               flows.NaturalInflow};
      for (std::size_t k = 0; k < std::size(largest); ++k)
        if (values[k] > largest[k].value) {
          largest[k].value = values[k];
          largest[k].hour = (day - 1) * 24 + hour;
        }
    }
  const auto file = HourlyZoneFilePath(rc.options.TaskPrefix, zone);
  for (const Largest& l : largest) {
    if (!(l.value > 0.0)) continue;
    const double rate = l.rate ? l.value : l.value / z.V;
    const std::string of = l.rate ? "(" + ValueText(l.value) + " 1/h v hodině " + std::to_string(l.hour) + " v zóně č. " +
                                        std::to_string(zone) + ")"
                                  : "(" + ValueText(l.value) + " m³/h v hodině " + std::to_string(l.hour) + " proti " +
                                        ValueText(z.V) + " m³ vzduchu zóny č. " + std::to_string(zone) + ")";
    Judge(rc, PlausibilityRuleId::AirChangesPerHour, rate,
          {file, 0, "sloupec " + std::to_string(l.column + 1) + " (" + l.name + "), řádek " + std::to_string(l.hour + 1)}, of);
  }
}

// The zone's largest hourly required illuminance against what light a room can have.
void CheckRequiredIlluminance(RunContext& rc, int zone) {
  double largest = 0.0;
  int largest_hour = 0;
  for (int day = 1; day <= 365; ++day)
    for (int hour = 1; hour <= 24; ++hour)
      if (const double lux = GetZoneHourIlluminance(rc.hourly, zone, day, hour); lux > largest) {
        largest = lux;
        largest_hour = (day - 1) * 24 + hour;
      }
  if (largest_hour == 0) return;
  Judge(rc, PlausibilityRuleId::RequiredIlluminance, largest,
        {HourlyZoneFilePath(rc.options.TaskPrefix, zone), 0,
         "sloupec 7 (požadovaná osvětlenost), řádek " + std::to_string(largest_hour + 1)},
        "(" + ValueText(largest) + " lx v hodině " + std::to_string(largest_hour) + " v zóně č. " + std::to_string(zone) + ")");
}

}  // namespace

void CheckBridgePlausibility(RunContext& context) {
  using common::records::FloorRecordLayout;
  const std::string& prefix = context.options.TaskPrefix;
  const auto zones = Records<common::records::ZoneRecordLayout>(common::records::task_file_path(prefix, "DT2"));
  for (int zone = 1; zone <= context.options.ZoneCount && zone <= static_cast<int>(zones.size()); ++zone) {
    const auto& record = zones[static_cast<std::size_t>(zone - 1)];
    if (record.u8("Zahrnout") != 1) continue;
    double envelope = OpaqueGrossArea(Records<common::records::OpaqueRecordLayout>(common::records::zone_file_path(prefix, 'S', zone)));
    for (const auto& floor : Records<FloorRecordLayout>(common::records::zone_file_path(prefix, 'P', zone)))
      if (!common::records::is_empty_floor_record(floor) && floor.i16("Included") == 1) envelope += floor.f32("FloorArea");
    CheckBridgeLengths(context, prefix, zone, record, envelope);
  }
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
    CheckAirChanges(rc, zone, z);
    CheckRequiredIlluminance(rc, zone);
  }
}

}  // namespace calc
