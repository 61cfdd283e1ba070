// section_f.cpp: section F's blocks. Comparisons use the values as read, not as written.
#include "main/certificate/section_f.h"

#include <array>
#include <cmath>
#include <vector>

#include "main/certificate/data_number.h"
#include "main/certificate/shares.h"
#include "main/taskwindow/result_summary.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

constexpr const char* kGreen = "#189746";
constexpr const char* kRed = "#DB3435";

// The code must equal the trimmed GroupCode of a construction, letter case included; the block is
// the heading line of the group.
struct Group {
  const char* code;
  const char* block;
};
// The order is the order of the blocks in the output, and the index is shared with the per-group
// arrays of WriteCertificateSectionF.
constexpr std::array<Group, 8> kGroups{{
    {"EXTERNAL_WALL", "$$F_ObalkaBudovy_1_StenyVnejsi"},
    {"ROOF", "$$F_ObalkaBudovy_2_Strechy"},
    {"FLOOR_EXTERIOR", "$$F_ObalkaBudovy_3_PodlahyNadVenkovnimProstredim"},
    {"CONSTR_GROUND", "$$F_ObalkaBudovy_4_KonstrukceKZemine"},
    {"CONSTR_UNHEATED_SPACE", "$$F_ObalkaBudovy_5_KonstrukceKNevytapenymProstorum"},
    {"CONSTR_NEIGHBOUR", "$$F_ObalkaBudovy_6_KonstrukceKSousedniBudove"},
    {"WINDOW", "$$F_ObalkaBudovy_7_VyplneOtvoru"},
    {"CURTAIN_WALL", "$$F_ObalkaBudovy_8_LehkyObvodovyPlast"},
}};
// Index of CURTAIN_WALL in kGroups; it has to follow if the table is reordered.
constexpr std::size_t kCurtainWall = 7;

std::string ConstructionPath(int n) { return "//Building/evlBuilding/Constructions/Constr" + std::to_string(n); }

std::string GroupCode(const CertificateSource& s, const std::string& construction) {
  return std::string(platform::text::trim_blanks(taskwindow::NodeText(s.results, construction + "/GroupCode")));
}

// A value equal to the limit is still green. A U of 0.3004 against 0.30 is red although it is
// written as 0.300.
const char* Colour(float value, float limit) { return value > limit ? kRed : kGreen; }

// The dash covers a reference of zero or less and avoids the division: 0.24 against 0.30 gives "80
// %", against 0 "-".
std::string ShareOf(const CertificateSource& s, float value, float reference) {
  return reference > 0 ? Number(s, value * 100 / reference, "###0") + " %" : "-";
}

// Takes the path of the construction and writes eleven fields, as PartLine does.
std::string ConstructionLine(const CertificateSource& s, const std::string& c, bool curtain_wall) {
  const float u = ResultNumber(s, c + "/U");
  const float required = ResultNumber(s, c + "/Urq");
  std::string line = Fields({ResultText(s, c + "/ID"), ResultText(s, c + "/Name"), Number(s, ResultNumber(s, c + "/Ti"), "####0.0"),
                             ResultText(s, c + "/Exterior"), Number(s, ResultNumber(s, c + "/Area"), "####0.0"),
                             Number(s, u, "####0.000"), Number(s, required, "####0.00"), Colour(u, required)});
  // Three dashes hold the places of reference, colour and share; for a curtain wall these are
  // written on the lines of its two parts.
  if (curtain_wall) return line + "|-|-|-";
  const float reference = ResultNumber(s, c + "/Uref");
  return line + "|" + Fields({Number(s, reference, "####0.00"), Colour(u, reference), ShareOf(s, u, reference)});
}

// `written` is the part's area as the line shows it (the two parts add up to the wall's area).
std::string PartLine(const CertificateSource& s, const std::string& part, const char* name, float written) {
  // The area as read decides whether the part has values at all; the adjusted one is only shown.
  const float area = ResultNumber(s, part + "/Area");
  const std::string head = Fields({"", name, "-", "-"}) + "|";
  if (!(area > 0)) return head + "-|-|-|-|-|-|-";
  const float u = ResultNumber(s, part + "/U");
  const float reference = ResultNumber(s, part + "/Uref");
  return head + Fields({Number(s, written, "#######0.0"), Number(s, u, "#####0.000"), "-", "-",
                        Number(s, reference, "###0.00"), Colour(u, reference), ShareOf(s, u, reference)});
}

std::string ThermalBridgeLine(const CertificateSource& s) {
  const float reference = ResultCount(s, "//Building/ReferenceLevel") == 0 ? 0.02f : 0.014f;
  const float area = ResultNumber(s, "//Building/EnvelopeArea/A");
  // Without an envelope area there is nothing to divide by, so value and share become dashes,
  // while the reference is still written.
  if (!(area > 0)) return Fields({"-", Number(s, reference, "###0.000"), "#000000", "-"});
  // Spread over the envelope: 4 over an area of 400 is 0.010, which is 50 % of 0.02 or 71 % of
  // 0.014.
  const float delta = ResultNumber(s, "//Building/evlBuilding/HeatTransferCoeffs/Ht/Htj") / area;
  return Fields({Number(s, delta, "####0.000"), Number(s, reference, "###0.000"), Colour(delta, reference),
                 Number(s, delta * 100 / reference, "###0") + " %"});
}

}  // namespace

void WriteCertificateSectionF(DataFile& file, const CertificateSource& source) {
  file.line("$$F_ObalkaBudovy_0_Nadpis");
  const int count = ResultCount(source, "//Building/evlBuilding/Constructions/TotNumber");
  // Counted apart from the areas, so that a group whose areas are all zero still gets its block.
  std::array<int, kGroups.size()> members{};
  // A group's total is the sum of the areas as its lines show them, so that the lines add up to it.
  std::array<long, kGroups.size()> tenths{};
  // This first pass is needed because a group's total is written before its lines. A construction
  // whose code matches no group is left out of the section.
  for (int n = 1; n <= count; ++n) {
    const float area = ResultNumber(source, ConstructionPath(n) + "/Area");
    const std::string code = GroupCode(source, ConstructionPath(n));
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
      if (code != kGroups[g].code) continue;
      ++members[g];
      // Whole tenths keep the sum exact: two areas of 10.04 are shown as 10.0 each and make 20.0,
      // where the raw sum would be written as 20.1.
      tenths[g] += std::lround(static_cast<double>(RoundAsWritten(area, "####0.0")) * 10.0);
    }
  }
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    if (members[g] == 0) continue;
    file.line(kGroups[g].block);
    file.line(Number(source, static_cast<float>(static_cast<double>(tenths[g]) / 10.0), "#######0.0"));
    // Goes through all constructions again for each group, so the lines of a group keep the order
    // of their numbers.
    for (int n = 1; n <= count; ++n) {
      const std::string c = ConstructionPath(n);
      if (GroupCode(source, c) != kGroups[g].code) continue;
      file.line(ConstructionLine(source, c, g == kCurtainWall));
      if (g != kCurtainWall) continue;
      // The pattern is that of the area in ConstructionLine. Parts of 1.04 and 1.04 under 2.08
      // would each be written as 1.0 and miss the 2.1 shown for the wall.
      const std::vector<float> parts =
          PartsMakingTotal({ResultNumber(source, c + "/Transparent_Part/Area"), ResultNumber(source, c + "/Opaque_Part/Area")},
                           ResultNumber(source, c + "/Area"), "####0.0");
      file.line(PartLine(source, c + "/Transparent_Part", "...... průsvitná část", parts[0]));
      file.line(PartLine(source, c + "/Opaque_Part", "...... neprůsvitná část", parts[1]));
    }
  }
  // Written even when there are no constructions.
  file.line("$$F_ObalkaBudovy_9_TepelneVazby");
  file.line(ThermalBridgeLine(source));
}

}  // namespace certificate
