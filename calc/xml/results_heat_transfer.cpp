// results_heat_transfer.cpp: the building's heat transfer coefficients and its constructions in the
// results file.
#include "calc/xml/results_heat_transfer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "calc/xml/result_numbers.h"
#include "platform/text/fixed_text.h"

namespace calc {
namespace {

using platform::xml::Node;

constexpr std::size_t kCurtainWallGroup = 7;

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

// The rows that follow a curtain wall with its transparent and opaque parts.
bool IsCurtainWallPart(std::string_view name) {
  const std::string upper = AsciiUpper(platform::text::trim_blanks(name));
  // The part suffixes without their leading blank, which trimming may have taken.
  const std::string_view transparent = std::string_view(kTransparentPartSuffix).substr(1);
  const std::string_view opaque = std::string_view(kOpaquePartSuffix).substr(1);
  return upper.find(transparent) != std::string::npos || upper.find(opaque) != std::string::npos;
}

bool BelongsToGroup(const ConstructionRow& row, std::size_t group) {
  // A group title carried with a line break or tab at an end still names its group.
  if (ResultText(row.Group) != kConstructionGroups[group].Title) return false;
  return group != kCurtainWallGroup || !IsCurtainWallPart(row.Name);
}

}  // namespace

void WriteBuildingCoefficients(ElementWriter parent, std::string_view name, const BuildingZones& b, int variant) {
  ElementWriter coeffs = parent.Child(name);
  coeffs.Fixed("H", BuildingH(b, variant), 3);
  coeffs.Fixed("Hv", BuildingHV(b, variant), 3);
  ElementWriter ht = coeffs.Child("Ht");
  ht.Fixed("Ht", BuildingHT(b, variant), 3);
  ht.Fixed("Hd", BuildingHd(b, variant), 3);
  ht.Fixed("Hg", BuildingHg(b, variant), 3);
  ht.Fixed("Hu", BuildingHu(b, variant), 3);
  ht.Fixed("Hc", BuildingHConstTemp(b, variant), 3);
  // The evaluated building's Hs has always been written with a point, whatever the separator of the
  // file; the reference buildings' blocks write it as their other values.
  if (variant == 1) ht.Text("Hs", "0.000");
  else ht.Fixed("Hs", 0.0f, 3);
  ht.Fixed("Htj", BuildingHBridges(b, variant), 3);
}

bool WriteHeatTransferCoefficients(Node evl_building, const BuildingZones& b, char separator) {
  const ElementWriter evl(evl_building, separator);
  WriteBuildingCoefficients(evl, "HeatTransferCoeffs", b, 1);
  return evl.ok();
}

ConstructionGroupLosses WriteConstructionsSection(Node evl_building, const ConstructionLists& lists,
                                                  const ConstructionWriter& write_construction, bool& ok) {
  ElementWriter evl(evl_building, '.');
  ElementWriter constructions = evl.Child("Constructions");
  ConstructionGroupLosses losses{};
  int number = 0;
  for (std::size_t group = 0; group < kConstructionGroups.size(); ++group) {
    for (std::size_t position = 0; position < lists.Rows.size(); ++position) {
      const ConstructionRow& row = lists.Rows[position];
      if (!BelongsToGroup(row, group)) continue;
      ++number;
      if (constructions.ok()) write_construction(constructions.node(), number, position, kConstructionGroups[group].Code);
      losses[group] = static_cast<float>(static_cast<double>(losses[group]) + row.Loss);
    }
  }
  constructions.Integer("TotNumber", number);
  ok = constructions.ok();
  return losses;
}

}  // namespace calc
