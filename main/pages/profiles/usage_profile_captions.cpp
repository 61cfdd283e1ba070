// usage_profile_captions.cpp: captions of the usage-profile page that follow the entry methods: a
// series' caption, unit and month names are as open to input as its boxes, and forced ventilation
// names its flows by the method (flows or shares of the nominal flow) and by the balance.
#include "main/pages/profiles/frm_filebox32.h"

namespace pages {
namespace {

constexpr int kSupplyCaption = 65, kSupplyMonthsCaption = 62, kSupplyUnit = 12;
constexpr int kExhaustCaption = 35, kExhaustMonthsCaption = 36, kExhaustUnit = 13;
constexpr int kExhaustTab = 1;

}  // namespace

using main_hourly::ProfileQuantity;

void frmFilebox32::SeriesCaptionsFollowBoxes(ProfileQuantity q) {
  for (int first : profiles::SectionOf(q).series) {
    if (first < 0) continue;
    const profiles::NumberBoxes& series = *profiles::SeriesOf(first);
    const bool annual = Number(first).enabled(), months = Number(first + 1).enabled();
    Caption(series.caption).setEnabled(annual);
    if (series.unitLabel >= 0) ctl<vbf::Label>("Label81", series.unitLabel).setEnabled(annual);
    Caption(series.monthsCaption).setEnabled(months);
    for (int m = 0; m < 12; ++m) MonthLabel(series, m).setEnabled(months);
  }
}

void frmFilebox32::ForcedVentilationCaptions() {
  const int method = cmbMetodaNucVetr.listIndex();
  const bool balanced = chkRovnotlak.value() == 1;
  if (method >= 0) {
    const bool share = method == 2;
    // Supply: shares, the ventilation air of balanced ventilation, or the supply air.
    const int supply = share ? 17911 : balanced ? 17921 : 17876;
    const int supplyMonths = share ? 17912 : balanced ? 17922 : 17877;
    const int supplyButton = share ? 17913 : balanced ? 17923 : 17878;
    Caption(kSupplyCaption).setCaption(text(supply));
    Caption(kSupplyMonthsCaption).setCaption(text(supplyMonths));
    EditorButton(ProfileQuantity::kForcedVentilation).setCaption(text(supplyButton));
    Caption(kExhaustCaption).setCaption(text(share ? 17911 : 17882));
    Caption(kExhaustMonthsCaption).setCaption(text(share ? 17912 : 17883));
    cmdNucVetrOut_PoHodinach.setCaption(text(share ? 17913 : 17884));
    for (int unit : {kSupplyUnit, kExhaustUnit}) ctl<vbf::Label>("Label81", unit).setCaption(share ? "%" : "m3/h/m2");
    // The field help explains the flows or the shares, as the boxes hold them.
    for (int annual : {64, 78}) {
      Number(annual).setTag(share ? "678" : "677");
      for (int m = 1; m <= 12; ++m) Number(annual + m).setTag(share ? "680" : "673");
    }
  }
  // Balanced ventilation has one air flow: its tab names both halves and the exhaust's tab goes.
  if (balanced && SSTab3.tab() == kExhaustTab) SSTab3.setTab(0);
  SSTab3.setTabCaption(0, text(balanced ? 17920 : 17879));
  SSTab3.setTabCaption(kExhaustTab, balanced ? "" : text(17880));
  SSTab3.setTabEnabled(kExhaustTab, !balanced);
  SSTab3.setTabVisible(kExhaustTab, !balanced);
}

}  // namespace pages
