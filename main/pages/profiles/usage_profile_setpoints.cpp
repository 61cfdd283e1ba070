// usage_profile_setpoints.cpp: the heating and cooling set-point tabs follow their entry method: the
// captions name a design value for one or twelve entered values and an average for hourly courses,
// and a space without heating or cooling has its inputs covered (their values stay and are stored).
#include "main/pages/profiles/frm_filebox32.h"

namespace pages {
namespace {

using main_hourly::ProfileQuantity;

struct SetpointTab {
  ProfileQuantity quantity;
  int tab, annualCaption, monthsCaption, unitLabel;
  int designAnnual, designMonths, averageAnnual, averageMonths;
};
constexpr SetpointTab kSetpointTabs[] = {
    {ProfileQuantity::kHeatingSetpoint, 1, 27, profiles::kHeatingMonthsCaption, 6, 19606, 19607, 17852, 17853},
    {ProfileQuantity::kCoolingSetpoint, 2, 26, profiles::kCoolingMonthsCaption, 8, 19608, 19609, 17861, 17862},
};
constexpr int kNoEntry = 3;

}  // namespace

void frmFilebox32::SetpointLayout(ProfileQuantity q) {
  for (const SetpointTab& t : kSetpointTabs) {
    if (t.quantity != q) continue;
    const int method = MethodList(q).listIndex();
    vbf::Label& annual = Caption(t.annualCaption);
    vbf::Label& months = Caption(t.monthsCaption);
    if (method == 0 || method == 1) {
      annual.setCaption(text(t.designAnnual));
      months.setCaption(text(t.designMonths));
    } else if (method == 2) {
      annual.setCaption(text(t.averageAnnual));
      months.setCaption(text(t.averageMonths));
    }
    annual.setEnabled(method == 0);
    months.setEnabled(method == 1);
    // The cover hides the inputs; they are hidden with it so that nothing shows through or takes the focus.
    const bool covered = method == kNoEntry;
    (q == ProfileQuantity::kHeatingSetpoint ? pnlTiVyt : pnlTiChlaz).setVisible(covered);
    const int first = profiles::SectionOf(q).series[0];
    std::vector<vbf::Control*> inputs{&annual, &months, &ctl<vbf::Label>("Label81", t.unitLabel), &EditorButton(q)};
    for (int e = 0; e <= 12; ++e) inputs.push_back(&Number(first + e));
    for (int m = 0; m < 12; ++m) inputs.push_back(&ctl<vbf::Label>("lblMesic", 12 * t.tab + m));
    for (vbf::Control* c : inputs) c->setVisible(!covered);
  }
}

}  // namespace pages
