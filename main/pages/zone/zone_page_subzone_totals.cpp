// zone_page_subzone_totals.cpp: the zone after its sub-zones changed (the sub-zone page closed, a
// sub-zone copied or deleted): the zone record, the required U-values and the hourly file rebuilt
// from the sub-zones by the program's routine, and the zone shown again from the rewritten record so
// that the page's next storing keeps the new totals.
#include "main/pages/zone/frm_filebox2.h"

namespace pages::zone {

bool frmFilebox2::rebuildZoneFromSubZones() {
  if (!context_.rebuildFromSubZones) return false;
  setHourglass(true);
  const bool rebuilt = context_.rebuildFromSubZones(static_cast<int>(CurrentForm()));
  setHourglass(false);
  if (rebuilt) ShowCurrentForm(kShowOnLoad);
  return rebuilt;
}

}  // namespace pages::zone
