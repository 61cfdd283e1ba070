// usage_profile_setpoints.cpp: the heating and cooling set-point tabs and the humidity-limit tabs
// follow their entry method: the captions name a design value for entered values and an average for
// hourly courses, and a space without heating, cooling, humidification or dehumidification has its
// inputs covered (their values stay and are stored), the note of a profile in use with them.
#include "main/pages/profiles/frm_filebox32.h"

namespace pages {
namespace {

using main_hourly::ProfileQuantity;

struct Captions {
  int annual, months;
};
struct SetpointTab {
  ProfileQuantity quantity;
  std::array<Captions, 3> byMethod;  // one value, twelve values, hourly courses
  vbf::Frame frmFilebox32::*cover;
  int useNote;  // the element of Label2 that tells of a profile in use
};
constexpr SetpointTab kSetpointTabs[] = {
    {ProfileQuantity::kHeatingSetpoint, {{{19606, 19607}, {19606, 19607}, {17852, 17853}}}, &frmFilebox32::pnlTiVyt, 1},
    {ProfileQuantity::kCoolingSetpoint, {{{19608, 19609}, {19608, 19609}, {17861, 17862}}}, &frmFilebox32::pnlTiChlaz, 2},
    // Twelve entered humidity limits are averaged for the annual caption, unlike the set points.
    {ProfileQuantity::kMinHumidity, {{{19715, 19716}, {19709, 19716}, {19709, 19711}}}, &frmFilebox32::pnlRHPlus, 3},
    {ProfileQuantity::kMaxHumidity, {{{19717, 19718}, {19710, 19718}, {19710, 19712}}}, &frmFilebox32::pnlRHMinus, 4},
};

}  // namespace

void frmFilebox32::SetpointLayout(ProfileQuantity q) {
  for (const SetpointTab& t : kSetpointTabs) {
    if (t.quantity != q) continue;
    const int method = MethodList(q).listIndex();
    const profiles::NumberBoxes& series = *profiles::SeriesOf(profiles::SectionOf(q).series[0]);
    vbf::Label& annual = Caption(series.caption);
    vbf::Label& months = Caption(series.monthsCaption);
    if (method >= 0 && method < profiles::kNoEntryMethod) {
      annual.setCaption(text(t.byMethod[static_cast<std::size_t>(method)].annual));
      months.setCaption(text(t.byMethod[static_cast<std::size_t>(method)].months));
    }
    // The cover hides the inputs; they are hidden with it so that nothing shows through or takes the focus.
    const bool covered = method == profiles::kNoEntryMethod;
    (this->*t.cover).setVisible(covered);
    std::vector<vbf::Control*> inputs{&annual, &months, &ctl<vbf::Label>("Label81", series.unitLabel), &EditorButton(q)};
    for (int e = 0; e <= 12; ++e) inputs.push_back(&Number(series.first + e));
    for (int m = 0; m < 12; ++m) inputs.push_back(&MonthLabel(series, m));
    for (vbf::Control* c : inputs) c->setVisible(!covered);
    // The button of the hourly courses is there only while they are the entry.
    EditorButton(q).setVisible(method == 2);
  }
  ShowUseNotes();
}

// The note lies on its tab under the cover, which hides it with the inputs while the tab has no entry.
void frmFilebox32::ShowUseNotes() {
  const bool used = chkUsed.value() == 1;
  for (const SetpointTab& t : kSetpointTabs) Label2[t.useNote].setVisible(used && !(this->*t.cover).visible());
}

}  // namespace pages
