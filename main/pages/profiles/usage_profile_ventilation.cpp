// usage_profile_ventilation.cpp: balanced forced ventilation: the exhaust takes the supply's monthly
// values and day courses and gives up its own inputs while the switch is on. The ventilation series
// that follow the entered ones: the months of one value for the whole year, the annual mean of
// twelve monthly rates, and the operating share of forced ventilation, which follows from its flows;
// the forced flows start again when the method changes their unit.
#include "common/number_text.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/ui/number_pattern.h"

namespace pages {

namespace {
constexpr int kNaturalRate = 49, kSupply = 64, kExhaust = 78, kOperation = 91;
constexpr int kSupplyUnit = 12;
constexpr int kSharesMethod = 2, kEnteredFlowsMethod = 1;
}  // namespace

using main_hourly::ProfileQuantity;

bool frmFilebox32::ForcedVentilationChosen() const { return cmbTypVetrani.listIndex() != 0; }

void frmFilebox32::BalancedVentilationChosen() {
  constexpr ProfileQuantity q = ProfileQuantity::kForcedVentilation;
  const bool balanced = chkRovnotlak.value() == 1;
  chkPrisavani.setVisible(!balanced);
  // A locked box (the flows from the presence of persons, balanced by their method) only shows or
  // hides the inflow box: the method's derivation writes the exhaust itself.
  if (showing_ || !chkRovnotlak.enabled()) return;
  if (balanced) {
    for (int i = 0; i <= 12; ++i) Number(78 + i).setText(Number(64 + i).text());
    ExhaustCoursesFollowSupply();
  }
  MethodChosen(q);  // the inputs of the exhaust, and the monthly values of hourly entry
  DrawProfileCharts(SSTab1.tab());
}

void frmFilebox32::ForcedFlowsRestartOnUnitChange() {
  constexpr ProfileQuantity q = ProfileQuantity::kForcedVentilation;
  const int method = cmbMetodaNucVetr.listIndex();
  if (showing_ || method < 0) return;
  const bool toShares = method == kSharesMethod;
  const bool inShares = ctl<vbf::Label>("Label81", kSupplyUnit).caption() == "%";
  if (inShares == toShares) return;
  const float start = toShares ? 100.0f : 0.0f;
  for (main_hourly::DayTypeProfiles* courses : {&store_[q].profiles, &store_.exhaust})
    for (int t = 1; t <= 5; ++t)
      for (int h = 0; h <= 24; ++h) courses->set(static_cast<main_hourly::DayType>(t), h, start);
  const char sep = services().decimalSeparator();
  // The method's own handling derives what follows from the new values afterwards.
  showing_ = true;
  showCourses(q);
  for (int e = 0; e <= 12; ++e)
    for (int first : {kSupply, kExhaust}) Number(first + e).setText(PatternText(start, 1, 1, sep));
  if (method == kEnteredFlowsMethod)
    for (int e = 0; e <= 12; ++e) Number(kOperation + e).setText(PatternText(0, 1, 1, sep));
  showing_ = false;
}

void frmFilebox32::VentilationSeriesFollow(ProfileQuantity q) {
  const int method = MethodList(q).listIndex();
  const char sep = services().decimalSeparator();
  const auto copyToMonths = [this](int annual) {
    for (int m = 1; m <= 12; ++m) Number(annual + m).setText(Number(annual).text());
  };
  if (q == ProfileQuantity::kNaturalVentilation) {
    if (method == 0) copyToMonths(kNaturalRate);
    if (method != 1) return;
    float sum = 0;
    for (int m = 1; m <= 12; ++m) sum += BoxValue(kNaturalRate + m);
    Number(kNaturalRate).setText(PatternText(sum / 12, 1, 2, sep));
    return;
  }
  if (q != ProfileQuantity::kForcedVentilation || (method != 0 && method != 1)) return;
  // Balanced: the exhaust is the supply, also after the supply was edited.
  if (chkRovnotlak.value() == 1)
    for (int e = 0; e <= 12; ++e) Number(kExhaust + e).setText(Number(kSupply + e).text());
  // The ventilation runs in a month whose supply or exhaust flow is above zero.
  const auto share = [this](int element) {
    return BoxValue(kSupply + element) > 0 || BoxValue(kExhaust + element) > 0 ? 100.0f : 0.0f;
  };
  if (method == 0) {
    Number(kOperation).setText(PatternText(share(0), 1, 1, sep));
    for (int annual : {kSupply, kExhaust, kOperation}) copyToMonths(annual);
    return;
  }
  float sum = 0;
  for (int m = 1; m <= 12; ++m) {
    Number(kOperation + m).setText(PatternText(share(m), 1, 1, sep));
    sum += share(m);
  }
  Number(kOperation).setText(PatternText(sum / 12, 1, 1, sep));
}

}  // namespace pages
