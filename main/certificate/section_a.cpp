// section_a.cpp: section A's blocks, from the task record and the results.
#include "main/certificate/section_a.h"

#include <array>
#include <vector>

#include "main/certificate/data_number.h"
#include "main/certificate/shares.h"
#include "main/taskwindow/result_summary.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

using common::records::TaskRecord;

// Turns a stored code into one of three texts. The range is tested before the cast, since a
// negative code would become a huge index. Any other code gives an empty text, so the field stays
// blank but its separator is still written: code 7 yields nothing, code 1 the second text.
std::string ProtectionText(int16_t code, const std::array<const char*, 3>& texts) {
  return code >= 0 && code <= 2 ? texts[static_cast<std::size_t>(code)] : "";
}

// The address lines are written even when their fields are empty, as a bare "|", so a value keeps
// its line position within the block.
void WriteBuildingData(DataFile& file, const TaskRecord& t) {
  auto text = [&](TaskRecord::Txt field) { return FieldText(t.text(field)); };
  file.line("$$A_IdentifikacniUdaje_1_UdajeOBudove");
  file.line(Fields({text("Obec"), text("CastObce")}));
  file.line(Fields({text("Ulice"), text("CisloDomu")}));
  file.line(Fields({text("KatastralniUzemi"), text("TypVyuziti")}));
  file.line(Fields({text("ParcelniCislo"),
                    ProtectionText(t.i16("OchranaBudovy"),
                                   {"Bez památkové ochrany", "Kulturní památka", "Národní kulturní památka"})}));
  file.line(Fields({text("ObdobiVystavby"),
                    ProtectionText(t.i16("OchranaUzemi"), {"Bez památkové ochrany", "Památková zóna", "Památková rezervace"})}));
  file.line("$$A_IdentifikacniUdaje_2_PopisHodnoceneBudovy");
  // The description may run to several lines, so it has a block of its own. A paragraph that
  // begins with "$$" comes out as "$ $" and cannot pass for a block heading; an empty description
  // still gives one empty line.
  file.lines(TextLines(t.text("Popis")));
}

// Five lines follow the heading whatever the results hold; a figure that cannot be computed leaves
// its line empty instead of dropping it, which would move the later ones up.
void WriteGeometry(DataFile& file, const CertificateSource& s) {
  const float volume = ResultNumber(s, "//Building/Volume");
  const float area = ResultNumber(s, "//Building/EnvelopeArea/A");
  const float aw = ResultNumber(s, "//Building/EnvelopeArea/Aw");
  const float af = ResultNumber(s, "//Building/EnvelopeArea/Af");
  file.line("$$A_IdentifikacniUdaje_3_GeometrickeCharakteristiky");
  file.line(Number(s, volume, "#############0.0"));
  file.line(Number(s, area, "#############0.0"));
  // The guard avoids a division by zero. With an envelope of 600 and a volume of 1000 the line
  // reads 0.60.
  file.line(volume > 0 ? Number(s, area / volume, "#############0.00") : "");
  file.line(Number(s, ResultNumber(s, "//Building/EnergyRelevantArea"), "#############0.0"));
  // Aw as a percentage of Af: 30 of 120 gives 25.0. Without a positive Af the line is empty.
  file.line(af > 0 ? Number(s, 100.0f * aw / af, "#############0.0") : "");
}

std::string YesNo(const CertificateSource& s, const std::string& path) {
  // The comparison is case-sensitive after trimming: " YES " counts as yes, while "yes" or a
  // missing node gives "No".
  return platform::text::trim_blanks(taskwindow::NodeText(s.results, path)) == "YES" ? "Yes" : "No";
}

// One mask serves both for rounding the areas and for writing them. If the two differed, the
// printed parts could again miss their total.
constexpr const char* kAreaMask = "######0.0";

std::string ZonePath(int i) { return "//Building/evlBuilding/Zones/Zone" + std::to_string(i); }

// A zone's line and its sub-zones' lines; `area` is the zone's area as written. The sub-zones' areas
// are listed under it and so are rounded as one set that makes it.
void WriteZone(DataFile& file, const CertificateSource& s, int i, float area) {
  const std::string zone = ZonePath(i);
  const int subzones = ResultCount(s, zone + "/NumberOfSubzones");
  // Only a zone with exactly one sub-zone shows that sub-zone's profile. A missing count reads as
  // 0 and so gets the text for several sub-zones, with no lines under it.
  file.line(Fields({ResultText(s, zone + "/ID"), ResultText(s, zone + "/Name"),
                    subzones == 1 ? ResultText(s, zone + "/Subzone1/UsageProfile") : "Složena z více podzón:",
                    YesNo(s, zone + "/Heating"), YesNo(s, zone + "/Cooling"),
                    Number(s, ResultNumber(s, zone + "/TiM"), "###0.0"), Number(s, area, kAreaMask)}));
  if (subzones <= 1) return;
  std::vector<float> areas;
  for (int j = 1; j <= subzones; ++j) areas.push_back(ResultNumber(s, zone + "/Subzone" + std::to_string(j) + "/EnergyRelArea"));
  const float exact = ResultNumber(s, zone + "/EnergyRelevantArea");
  // The sub-zones are fitted only if the zone's own rounding is the area written for it. If the
  // zone was shifted to suit the building, as when 30.25 is written as 30.2 and not 30.3, they
  // keep their exact areas and are rounded one by one.
  if (RoundAsWritten(exact, kAreaMask) == area) areas = PartsMakingTotal(areas, exact, kAreaMask);
  for (int j = 1; j <= subzones; ++j) {
    const std::string sub = zone + "/Subzone" + std::to_string(j);
    // Sub-zone lines have the same seven fields as a zone line; their heating and cooling fields
    // are a fixed "No", not read from the results.
    file.line(Fields({ResultText(s, sub + "/ID"), ResultText(s, sub + "/Name"), ResultText(s, sub + "/UsageProfile"),
                      "No", "No", Number(s, ResultNumber(s, sub + "/TiM"), "###0.0"),
                      Number(s, areas[static_cast<std::size_t>(j - 1)], kAreaMask)}));
  }
}

void WriteZones(DataFile& file, const CertificateSource& s) {
  file.line("$$A_IdentifikacniUdaje_4_VypoctoveZony");
  const int zones = ResultCount(s, "//Building/evlBuilding/Zones/TotNumber");
  // The zones' areas make the building's energy-relevant area of the geometry block.
  std::vector<float> areas;
  // All areas are gathered before any line is written, because the rounding of one zone depends on
  // the others. Zones are numbered from 1 in the results but from 0 in the vector.
  for (int i = 1; i <= zones; ++i) areas.push_back(ResultNumber(s, ZonePath(i) + "/EnergyRelevantArea"));
  areas = PartsMakingTotal(areas, ResultNumber(s, "//Building/EnergyRelevantArea"), kAreaMask);
  for (int i = 1; i <= zones; ++i) WriteZone(file, s, i, areas[static_cast<std::size_t>(i - 1)]);
  const int spaces = ResultCount(s, "//Building/evlBuilding/UnheatedSpaces/TotNumber");
  for (int j = 1; j <= spaces; ++j) {
    const std::string space = "//Building/evlBuilding/UnheatedSpaces/UnheatedSpace" + std::to_string(j);
    // Unheated spaces keep the seven fields too, with dashes for profile, TiM and area.
    file.line(Fields({ResultText(s, space + "/ID"), ResultText(s, space + "/Name"), "-", "No", "No", "-", "-"}));
  }
}

}  // namespace

void WriteCertificateSectionA(DataFile& file, const CertificateSource& source) {
  file.line("$$_DruhaStranka_Nadpis");
  file.line("$$A_IdentifikacniUdaje_0_Nadpis");
  WriteBuildingData(file, source.task);
  WriteGeometry(file, source);
  WriteZones(file, source);
}

}  // namespace certificate
