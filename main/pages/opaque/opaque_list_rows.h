// opaque_list_rows.h: one row of the opaque page's overview list (thirteen columns) from the values of
// a construction, whether they come from a stored record (the whole list) or from the page's fields
// (the selected row while the user edits), and the reference value U,ref shown in it.
#pragma once

#include <string>

#include "platform/forms/list_view.h"

namespace pages::opaque {

struct OpaqueRowValues {
  std::string name;
  int orientation = 0;
  bool grossMethod = false;  // the area from the gross area less the openings
  double width = 0, height = 0;
  int openings = 0;
  double net = 0, u = 0, un20 = 0, urq = 0, b = 0;
  bool shaded = false;
  int change = 0;            // -1: no entry, the column keeps its text
  std::string comment;
  bool included = true;
  bool orientationMissing = false;  // a stored orientation 9: incomplete whatever else is given
};

// The item's text, twelve columns, grey colour when not included, and the state picture (16 not
// included, 17 incomplete, 4 complete). `theta` and `referenceLevel` as for ReferenceU
// (requirement_values.h).
void FillOpaqueRow(vbf::ListItem& item, const OpaqueRowValues& v, int referenceLevel, double theta, char separator);

}  // namespace pages::opaque
