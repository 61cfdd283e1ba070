// usage_profile_ventilation.cpp: balanced forced ventilation: the exhaust takes the supply's monthly
// values and day courses and gives up its own inputs while the switch is on.
#include "main/pages/profiles/frm_filebox32.h"

namespace pages {

using main_hourly::ProfileQuantity;

void frmFilebox32::BalancedVentilationChosen() {
  constexpr ProfileQuantity q = ProfileQuantity::kForcedVentilation;
  const bool balanced = chkRovnotlak.value() == 1;
  chkPrisavani.setVisible(!balanced);
  if (showing_) return;
  if (balanced) {
    for (int i = 0; i <= 12; ++i) Number(78 + i).setText(Number(64 + i).text());
    store_.exhaust = store_[q].profiles;
    showing_ = true;
    showCourses(q);
    showing_ = false;
  }
  MethodChosen(q);  // the inputs of the exhaust, and the monthly values of hourly entry
  DrawProfileCharts(SSTab1.tab());
}

}  // namespace pages
