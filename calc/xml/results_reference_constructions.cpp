// results_reference_constructions.cpp: refBuilding/Constructions.
#include "calc/xml/results_reference_constructions.h"

#include <string>

#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"
#include "calc/xml/results_heat_transfer.h"

namespace calc {

// Writes the constructions of the reference building, one numbered element per row of the lists.
// WriteConstructionsSection picks and orders the rows and calls back for each chosen one; the
// callback looks the row up by its position and passes it to WriteReferenceConstruction. Success
// is reported through two flags, which are joined at the end.
bool WriteReferenceConstruction(platform::xml::Node constructions, int number, const ConstructionRow& row,
                                std::string_view group_code, char decimal_separator) {
  ElementWriter parent(constructions, decimal_separator);
  ElementWriter c = parent.Child(Numbered("Constr", static_cast<std::size_t>(number)));
  c.Text("GroupCode", ResultText(group_code));
  c.Text("GroupName", ResultText(row.Group));
  c.Text("Name", ResultText(row.Name));
  c.Fixed("Area", row.A, 2);
  c.Fixed("Uref", row.Uref, 3);
  c.Fixed("HtRef_NZEB2022", row.Ht_ABC, 3);
  c.Fixed("HtRef", row.Ht_ref, 3);
  c.Fixed("Ti", row.Ti, 1);
  c.Text("Exterior", ResultText(row.Boundary));
  return c.ok();
}

bool WriteReferenceConstructions(platform::xml::Node ref_building, const ConstructionLists& lists,
                                 char decimal_separator) {
  // The callback returns nothing, so it reports a failure through this captured flag. The flag is
  // only ever cleared, so a later row that succeeds cannot hide an earlier failure.
  bool constructions_ok = true;
  const ConstructionWriter write = [&](platform::xml::Node constructions, int number, std::size_t position,
                                       std::string_view group_code) {
    // number is the running number in the file and position the index in lists.Rows; they differ
    // as soon as rows are reordered or left out.
    if (!WriteReferenceConstruction(constructions, number, lists.Rows[position], group_code, decimal_separator))
      constructions_ok = false;
  };
  bool section_ok = false;
  (void)WriteConstructionsSection(ref_building, lists, write, section_ok);  // the reference has no group losses
  return section_ok && constructions_ok;
}

}  // namespace calc
