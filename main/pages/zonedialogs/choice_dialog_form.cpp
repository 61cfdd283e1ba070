#include "main/pages/zonedialogs/choice_dialog_form.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/dialogs/field_help.h"
#include "main/pages/zonedialogs/read_only_locks.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {

ChoiceDialogForm::ChoiceDialogForm(vbf::Runtime& rt, std::string name, DialogEnvironment env,
                                   const ChoiceDialogTexts& texts)
    : vbf::Form(rt, std::move(name)), Frame1(*this, "Frame1"), Label2_2(*this, "Label2", &Frame1, 2),
      cmbZdroj(*this, "cmbZdroj", &Frame1), Toolbar1(*this, "Toolbar1", &Frame1), Shape5_0(*this, "Shape5", {0}, &Frame1),
      Frame2(*this, "Frame2", &Frame1), txtNumb(*this, "txtNumb", {0, 1, 2}, &Frame2),
      Label10(*this, "Label10", {0, 1, 2}, &Frame2), Label20(*this, "Label20", {0, 1, 2}, &Frame2),
      Shape3(*this, "Shape3", {0, 1, 2}, &Frame2), Picture1(*this, "Picture1", &Frame2), cmdOK(*this, "cmdOK"),
      cmdStorno(*this, "cmdStorno"), chkPouzit(*this, "chkPouzit"), lblPZT(*this, "lblPZT"), lblVNK(*this, "lblVNK"),
      lblZadZdroj(*this, "lblZadZdroj"), env_(std::move(env)), texts_(texts),
      shares_{txtNumb, Shape3, Picture1, [] { return 1; }, [] { return 1; }, [] { return true; }, env_.separator} {}

void ChoiceDialogForm::Setup(const vbf::FormLayout& layout) {
  cmbZdroj.setStyle(vbf::ComboStyle::DropDownList);
  Toolbar1.align = 0;
  Picture1.autoRedraw = true;
  Picture1.setBackColor(vbf::Color{0x80000005});  // the window colour
  Picture1.canvas().setBackColor(platform::draw::rgb(255, 255, 255));
  vbf::applyLayout(*this, layout);
  shares_.rows = [this] { return ShareRows(presentCount(), adding()); };
  shares_.current = [this] { return static_cast<int>(std::nearbyint(common::TextToNumber(lblZadZdroj.caption(), '.'))); };
  shares_.complements = [this] { return FirstShareFollows(); };
  shares_.maxDecimals = ShareDecimals();
  shares_.Wire(runtime().host(), {0, 1, 2}, [this](int i) { ShareChanged(i); });
  InitialState();
  Load += [this] {
    // The mark round the source list follows the screen's resolution, as the list's height does.
    Shape5_0[0].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    vbf::SetComboDropDownRows(cmbZdroj, 20);
    InitDialogControls();
    FillSourceList();
    typePageOpened_ = false;
    cmdOK.setEnabled(false);  // until a chosen type loads
  };
  Activate += [this] {
    // The edited item is chosen on the first showing only: coming back from the equipment-type page
    // or the help keeps what the user chose since.
    if (!preselected_) {
      preselected_ = true;
      const std::string_view edited = platform::text::trim_blanks(lblVNK.caption());
      // Adding starts with nothing chosen, even from a list of one: the user picks the source.
      if (!edited.empty()) {
        SelectSource(FindChoice(cmbZdroj, edited));
      }
    }
    if (SharesInUse()) shares_.Draw();
    Activated();
    if (locks_) locks_->Sync();
  };
  cmbZdroj.Click += [this] { ChooseSource(); };
  cmdOK.Click += [this] { Confirm(); };
  cmdStorno.Click += [this] { Cancel(); };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) { ToolbarMenu(m.key); };
  // The "+" itself adds or changes equipment types, as its tool tip says: the first item of its menu.
  Toolbar1.ButtonClick += [this](vbf::ToolButton& b) {
    if (b.key == "ADD") ToolbarMenu("DT5");
  };
  dialogs::WireDialogFieldHelp(*this, env_.shell);
}

void ChoiceDialogForm::InitialState() {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkPouzit, &lblPZT, &lblVNK, &lblZadZdroj}) c->setVisible(false);
  for (int k : {1, 2})
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumb[k], &Shape3[k], &Label10[k], &Label20[k]})
      c->setVisible(false);
  for (vbf::Control* c : DisplayControls()) c->setEnabled(false);
  txtNumb[0].setEnabled(false);
  for (int k = 0; k < 3; ++k) Shape3[k].borderColor = vbf::Color{0x808080};
}

void ChoiceDialogForm::InitDialogControls() {
  cmbZdroj.setTag(texts_.helpChoice);
  for (int i = 0; i < 3; ++i) txtNumb[i].setTag(texts_.helpShares);
  Frame1.setCaption(texts_.frame);
  Label2_2.setCaption(texts_.choiceLabel);
  cmbZdroj.setToolTipText(texts_.choiceTip);
  Toolbar1.setToolTipText(texts_.toolbarTip);
  auto& add = Toolbar1.addButton("ADD", "+", vbf::ButtonStyle::DropDown);
  add.toolTipText = texts_.toolbarTip;
  add.addMenu("DT5", texts_.menuTypes);
  add.addMenu("Clear", texts_.menuClear);
  InitDisplay();
  cmdStorno.setCaption(common::str(25));
  cmdStorno.setCancel(true);
  Frame2.setCaption(texts_.shareFrame);
  for (int i = 0; i < 3; ++i) Label20[i].setCaption("%");
  InitSettings();
}

void ChoiceDialogForm::FillSourceList() {
  cmbZdroj.clear();
  // A file that is there but will not open is told (the user may retry); given up, the list stays
  // empty as for a missing file.
  const auto fits = [this](const EquipmentRecord& r) { return Lists(r); };
  for (const std::string& entry : EquipmentChoices(EquipmentFile(env_.taskBase), fits, &runtime().host()))
    cmbZdroj.addItem(entry);
}

void ChoiceDialogForm::LockDisplay(std::vector<vbf::Control*> fields, std::string_view tip) {
  locks_ = std::make_unique<ReadOnlyLocks>(*this, std::move(fields), tip);
}

// The list's Click runs only when its index changes; the display follows the choice once either way
// (run twice, a type that cannot be read would be refused twice).
void ChoiceDialogForm::SelectSource(int index) {
  if (cmbZdroj.listIndex() == index) ChooseSource();
  else cmbZdroj.setListIndex(index);
}

void ChoiceDialogForm::ChooseSource() {
  ShowChosenSource();
  if (locks_) locks_->Sync();  // the display shows or hides values by the type
}

void ChoiceDialogForm::ShowChosenSource() {
  if (FindChoice(cmbZdroj, cmbZdroj.text()) < 0) {
    ClearDisplay();
    ChoiceCleared();
    cmdOK.setEnabled(false);
    return;
  }
  const auto type = FindEquipmentType(EquipmentFile(env_.taskBase), cmbZdroj.text(), &runtime().host());
  if (!type) {
    // A type that cannot be read (no file, no record of that name, a blank name listed by number)
    // cannot be handed to the zone: OK waits for a type that loads.
    refuse(texts_.loadError);
    cmdOK.setEnabled(false);
    return;
  }
  ShowType(*type);
  ChoiceMade(*type);
  cmdOK.setEnabled(true);
}

bool ChoiceDialogForm::adding() const { return cmdOK.caption() == texts_.addOk; }

int ChoiceDialogForm::presentCount() const {
  return static_cast<int>(std::nearbyint(common::TextToNumber(lblPZT.caption(), env_.separator)));
}

void ChoiceDialogForm::refuse(std::string_view text) {
  runtime().host().beep();
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

std::string ChoiceDialogForm::ShareRefusal(const std::array<float, 3>& shares, int rows) const {
  return SharesAreValid(shares, rows) ? std::string() : texts_.shareError;
}

void ChoiceDialogForm::Confirm() {
  const char sep = env_.separator;
  const std::array<float, 3> values{common::TextToNumber(txtNumb[0].text(), sep), common::TextToNumber(txtNumb[1].text(), sep),
                                    common::TextToNumber(txtNumb[2].text(), sep)};
  if (const std::string refusal = ShareRefusal(values, ShareRows(presentCount(), adding())); !refusal.empty())
    return refuse(refusal);
  const std::string name(platform::text::trim_blanks(cmbZdroj.text()));
  if (name.empty()) return refuse(texts_.noSource);
  if (IsDuplicateSource(name, request_.systemNames, std::string(platform::text::trim_blanks(lblVNK.caption()))))
    return refuse(texts_.duplicate);
  SourceChoice choice;
  choice.name = name;
  choice.shares = values;
  TakeSettings(choice);
  result_ = choice;
  chkPouzit.setValue(1);
  hide();
}

void ChoiceDialogForm::Cancel() {
  if (typePageOpened_)
    runtime().host().msgBox(texts_.stornoNotice, vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(167));
  result_.reset();
  chkPouzit.setValue(0);
  hide();
}

void ChoiceDialogForm::ToolbarMenu(const std::string& key) {
  if (key == "Clear") {
    SelectSource(-1);
    return;
  }
  if (key != "DT5") return;
  const std::string name(platform::text::trim_blanks(cmbZdroj.text()));
  std::vector<std::string> before;
  for (int i = 0; i < cmbZdroj.listCount(); ++i) before.push_back(cmbZdroj.list(i));
  // A page that was not shown (its file could be neither opened nor created) changed nothing: the
  // list and the choice stay as they are.
  if (!OpenTypePage(*this, env_, name)) return;
  typePageOpened_ = true;
  FillSourceList();
  int chosen = FindChoice(cmbZdroj, name);
  // Nothing was chosen (or the chosen type was renamed): a source just made on the type page is the
  // one the user went there for. Otherwise nothing is chosen, even in a list of one, as when adding.
  for (int i = 0; chosen < 0 && i < cmbZdroj.listCount(); ++i)
    if (std::find(before.begin(), before.end(), cmbZdroj.list(i)) == before.end()) chosen = i;
  SelectSource(chosen);
}

std::string ChoiceDialogForm::RowCaption(const SourceRequest& request, int k) const {
  if (k + 1 == request.slot) return request.adding ? texts_.addedRow : texts_.editedRow;
  return std::to_string(k + 1) + texts_.otherRow;
}

void ChoiceDialogForm::Present(const SourceRequest& request) {
  // The remembered position loads the window: only now, when the derived dialog has wired its Load
  // and its lists' Click (loading it during Setup ran Load before them, and the share mode's Click
  // never hid the frame of the other mode).
  if (env_.shell && !positionRemembered_) {
    positionRemembered_ = true;
    calculators::RememberPosition(*this, name(), env_.shell);
  }
  load();
  request_ = request;
  setCaption(request.adding ? texts_.addCaption : texts_.editCaption);
  cmdOK.setCaption(request.adding ? texts_.addOk : texts_.editOk);
  cmdOK.setToolTipText(request.adding ? texts_.addOkTip : texts_.editOkTip);
  cmdStorno.setToolTipText(request.adding ? texts_.addStornoTip : texts_.editStornoTip);
  lblPZT.setCaption(std::to_string(request.count));
  lblVNK.setCaption(request.editedName);
  lblZadZdroj.setCaption(std::to_string(request.slot));
  const int rows = ShareRows(request.count, request.adding);
  PresentSettings(request, rows, RowCaption(request, request.slot - 1));
  ShowShareRows(request);
}

// One share row per item the kind has after the dialog; a lone item holds 100, an added one "0".
void ChoiceDialogForm::ShowShareRows(const SourceRequest& request) {
  const int rows = ShareRows(request.count, request.adding);
  for (int k = 0; k < rows && k < 3; ++k) {
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumb[k], &Shape3[k], &Label10[k], &Label20[k]})
      c->setVisible(true);
    Label10[k].setCaption(RowCaption(request, k));
  }
  if (rows <= 1) {
    txtNumb[0].setText(ShareText(100));
    return;
  }
  for (int k = 0; k < rows && k < 3; ++k) {
    const bool isNew = request.adding && k + 1 == request.slot;
    // A source joining a lone one takes its share from the whole 100 the lone one held.
    const float stored = k == 0 && request.count <= 1 ? 100.0f : request.shares[static_cast<std::size_t>(k)];
    txtNumb[k].setText(isNew ? "0" : ShareText(stored));
  }
}

std::string ChoiceDialogForm::ShareText(float value) const { return ShownNumber(value, 1, ShareDecimals(), env_.separator); }

}  // namespace zonedialogs
