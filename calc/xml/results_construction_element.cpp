// results_construction_element.cpp: the Constr<n> element of the results file.
#include "calc/xml/results_construction_element.h"

#include <string>

#include "calc/model/energy_carriers.h"  // UpperAsciiTrimmed
#include "calc/protocol/construction_list_elements.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"

namespace calc {

namespace {

// The part rows carry the wall's name followed by a marker; the marker is found in any letter case.
bool HasPartMarker(const std::string& name, const char* suffix) {
  std::string_view marker(suffix);
  marker.remove_prefix(1);  // the marker as found, without the blank before its dash
  return UpperAsciiTrimmed(name).find(UpperAsciiTrimmed(marker)) != std::string::npos;
}

void WritePart(ElementWriter& constr, const ConstructionRow& part) {
  const bool transparent = HasPartMarker(part.Name, kTransparentPartSuffix);
  const bool opaque = HasPartMarker(part.Name, kOpaquePartSuffix);
  if (!transparent && !opaque) return;
  ElementWriter transparent_part = transparent ? constr.Child("Transparent_Part") : constr;
  // A name with both markers gets both elements; the values go below the one added last.
  ElementWriter values = opaque ? constr.Child("Opaque_Part") : transparent_part;
  values.Fixed("Area", part.A, 3);
  values.Fixed("U", part.U, 3);
  values.Fixed("Uref", part.Uref, 3);
  values.Fixed("UN20", part.UN20, 3);
  values.Fixed("Ht", part.Ht, 3);
  values.Fixed("HtN20", part.HtN20, 3);
}

}  // namespace

bool WriteConstructionXml(platform::xml::Node constructions, const ConstructionLists& lists, int number,
                          std::size_t position,
                          std::string_view group_code, char decimal_separator) {
  const std::vector<ConstructionRow>& rows = lists.Rows;
  if (position >= rows.size() || number < 1) return false;
  const ConstructionRow& row = rows[position];
  ElementWriter list(constructions, decimal_separator);
  ElementWriter constr = list.Child(Numbered("Constr", static_cast<std::size_t>(number)));
  constr.Text("GroupCode", ResultText(group_code));
  constr.Text("GroupName", ResultText(row.Group));
  constr.Text("Name", ResultText(row.Name));
  constr.Text("ID", ResultText(row.Id));
  constr.Fixed("Area", row.A, 2);
  constr.Fixed("U", row.U, 3);
  constr.Fixed("Uref", row.Uref, 3);
  constr.Fixed("Urq", row.Urq, 3);
  constr.Fixed("Urc", row.Urc, 3);
  constr.Fixed("UN20", row.UN20, 3);
  constr.Fixed("Ht", row.Ht, 3);
  constr.Fixed("HtN20", row.HtN20, 3);
  constr.Fixed("AnnualHeatLoss", row.Loss, 3);
  constr.Fixed("Ti", row.Ti, 1);
  constr.Text("Exterior", ResultText(row.Boundary));
  constr.Text("Modified", std::to_string(row.Changed));
  // Only a curtain wall followed by both of its part rows shows its parts; the group code decides.
  if (ResultText(group_code) == kCurtainWallGroupCode && rows.size() >= position + 3)
    for (std::size_t part = position + 1; part <= position + 2; ++part) WritePart(constr, rows[part]);
  return constr.ok();
}

}  // namespace calc
