/*
 * Runs the location, efficiency, changed-source and share-mode controls that the heating, cooling
 * and hot-water dialogs have in common. SetupSource wires the handlers, InitSettings fills lists
 * and captions, PresentSettings lays the request over them, and TakeSettings reads the controls
 * back into the choice. Selecting a list entry in code runs its Click handler too, so the order of
 * assignments matters. What differs between the dialogs comes from texts_ and Roles().
 */
#include "main/pages/zonedialogs/source_dialog_form.h"

#include "common/placement/window_placement.h"
#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {
namespace {

using common::str;

void FillList(vbf::ComboBox& list, std::initializer_list<int> texts) {
  list.clear();
  for (int id : texts) list.addItem(str(id));
}

}  // namespace

// The control arrays keep their own numbering: txtNumb5 has the single member 5 and Label1_21 the
// single member 21, so neither has an element 0.
SourceDialogForm::SourceDialogForm(vbf::Runtime& rt, std::string name, DialogEnvironment env,
                                   const SourceDialogTexts& texts)
    : ChoiceDialogForm(rt, std::move(name), std::move(env), texts), Shape5(*this, "Shape5", {1, 2}, &Frame1),
      Label3(*this, "Label3", {0, 2, 4}, &Frame1), cmbUmisteni(*this, "cmbUmisteni", &Frame1),
      txtNumb5(*this, "txtNumb", {5}, &Frame1), Label1_21(*this, "Label1", {21}, &Frame1),
      chkMenenyZdroj(*this, "chkMenenyZdroj", &Frame1), cmbPodil(*this, "cmbPodil", &Frame1),
      Frame3(*this, "Frame3", &Frame1), Label50(*this, "Label50", {0, 1, 2}, &Frame3),
      Label70(*this, "Label70", {0, 1, 2}, &Frame3), texts_(texts) {}

void SourceDialogForm::SetupSource(const vbf::FormLayout& layout) {
  for (vbf::ComboBox* c : {&cmbUmisteni, &cmbPodil}) c->setStyle(vbf::ComboStyle::DropDownList);
  Setup(layout);
  // The marks round the lists follow the screen's resolution, as the lists' heights do.
  Load += [this] {
    const vbf::Twips h = placement::FrameShapeHeight(runtime().host().screen().dpi);
    Shape5[1].setHeight(h);
    if (texts_.modeMarkFollowsScreen) Shape5[2].setHeight(h);
  };
  calculators::WireNumberField(runtime().host(), txtNumb5[5], separator(),
                               {false, [this](float v) {
                                  // Brings the number into 0..100 before formatting it: -5 or a
                                  // value that is no number gives 0, 130 gives 100.
                                  return PercentText(std::isnan(v) || v < 0 ? 0.0f : v > 100 ? 100.0f : v, separator());
                                }});
  for (int k : {1, 2}) {
    Label50[k].setVisible(false);
    Label70[k].setVisible(false);
  }
  const RoleRows roles = Roles();
  for (int k : {1, 2}) {
    roles.captions[k].setVisible(false);
    roles.roles[k].setVisible(false);
  }
  // Matches the location preselected later, in the building, where the efficiency does not apply;
  // ApplyLocation enables the three for a source outside.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label3[2], &txtNumb5[5], &Label1_21[21]}) c->setEnabled(false);
  cmbPodil.Click += [this] { ShowModeFrames(cmbPodil.listIndex()); };
  cmbUmisteni.Click += [this] { ApplyLocation(cmbUmisteni.listIndex(), Label3[2], txtNumb5[5], Label1_21[21], separator()); };
}

void SourceDialogForm::ShowModeFrames(int mode) {
  Frame2.setVisible(mode == 0);
  Frame3.setVisible(mode != 0);
}

// With a second share of 35 the first becomes 65 in mode 0; in the other modes it stays put unless
// the dialog's texts ask for the complement everywhere.
bool SourceDialogForm::FirstShareFollows() const { return texts_.complementsInEveryMode || cmbPodil.listIndex() == 0; }

void SourceDialogForm::InitSettings() {
  cmbUmisteni.setTag(texts_.helpLocation);
  txtNumb5[5].setTag(texts_.helpEfficiency);
  chkMenenyZdroj.setTag(texts_.helpChanged);
  cmbPodil.setTag(texts_.helpMode);
  Label3[0].setCaption(texts_.location);
  // The position in the list is the stored value, so the order counts: 0 in the building, 1
  // outside. The share modes below work the same way.
  FillList(cmbUmisteni, {18470, 18471});
  cmbUmisteni.setListIndex(0);
  Label3[2].setCaption(texts_.efficiency);
  Label1_21[21].setCaption("%");
  chkMenenyZdroj.setCaption(texts_.changed);
  Label3[4].setCaption(str(19790));
  cmbPodil.clear();
  for (int id : texts_.modes) cmbPodil.addItem(str(id));
  cmbPodil.setListIndex(0);
  const RoleRows roles = Roles();
  roles.frame.setCaption(texts_.rolesFrame);
  roles.roles[0].setCaption(texts_.mainRole);
  roles.roles[1].setCaption(texts_.extraRole);
  roles.roles[2].setCaption(texts_.extraRole);
}

// The system's number in the caption, the stored settings of an edited source, and the share mode:
// it can be chosen only while the handled source is the system's only one.
void SourceDialogForm::PresentSettings(const SourceRequest& request, int rows, const std::string&) {
  // Adds to the caption already there, which must therefore be set before this runs.
  setCaption(caption() + " " + std::to_string(request.system));
  if (!request.adding) {
    // The zone record reads every location but 0 as outside the building; the list has the two.
    const int location = request.location == 0 ? 0 : 1;
    // Selected before the efficiency is written: the Click handler may put a default of 50 into
    // the field, and the stored value must replace it.
    cmbUmisteni.setListIndex(location);
    txtNumb5[5].setText(location == 1 ? PercentText(request.outsideEfficiency, separator()) : "");
    chkMenenyZdroj.setValue(request.changed != 0 ? 1 : 0);
  }
  // A source being added counts as a row, so adding to a system with one source gives two rows and
  // locks the mode.
  const bool single = rows <= 1;
  // A stored mode the list does not have (a damaged zone) counts as its last one, main and
  // supplementary sources.
  const int modes = cmbPodil.listCount();
  cmbPodil.setListIndex(request.shareMode >= 0 && request.shareMode < modes ? request.shareMode : modes - 1);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&cmbPodil, &Label3[4]}) {
    c->setEnabled(single);
    if (texts_.hidesFixedMode) c->setVisible(single);
  }
  Shape5[2].setVisible(single);
  const RoleRows roles = Roles();
  // Only shows rows; those past the first start hidden from SetupSource.
  for (int k = 0; k < rows && k < 3; ++k) {
    roles.captions[k].setVisible(true);
    roles.roles[k].setVisible(true);
    roles.captions[k].setCaption(RowCaption(request, k));
    vbf::Font font = roles.roles[k].font();
    // The slot counts from 1 and k from 0, so slot 2 puts the second row in bold.
    font.bold = k + 1 == request.slot;
    roles.roles[k].setFont(font);
  }
}

// An empty result means no objection. Only mode 0 tests the shares; the other modes ask for a
// nominal output above 0 instead.
std::string SourceDialogForm::ShareRefusal(const std::array<float, 3>& shares, int rows) const {
  if (cmbPodil.listIndex() == 0) return ChoiceDialogForm::ShareRefusal(shares, rows);
  return NominalOutput() > 0 ? std::string() : texts_.outputError;
}

// A ChangeStatus of 1 ticks and locks the box; 0 unlocks it and leaves the tick as it was.
void SourceDialogForm::ChoiceMade(const EquipmentRecord& r) { ApplyChangedSetting(r.f32("ChangeStatus"), chkMenenyZdroj); }

void SourceDialogForm::ChoiceCleared() {
  chkMenenyZdroj.setValue(0);
  // Without this the lock set by the last type would outlive the choice.
  chkMenenyZdroj.setEnabled(true);
}

void SourceDialogForm::TakeSettings(SourceChoice& choice) const {
  // The list has two entries, so a stored location of 2, shown as outside, is handed back as 1.
  choice.location = cmbUmisteni.listIndex();
  choice.outsideEfficiency = common::TextToNumber(txtNumb5[5].text(), separator());
  choice.changed = chkMenenyZdroj.value();
  choice.shareMode = cmbPodil.listIndex();
}

}  // namespace zonedialogs
