#include "main/pages/zonedialogs/source_dialog_form.h"

#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {
namespace {

using common::str;

void FillList(vbf::ComboBox& list, std::initializer_list<int> texts) {
  list.clear();
  for (int id : texts) list.addItem(str(id));
}

}  // namespace

SourceDialogForm::SourceDialogForm(vbf::Runtime& rt, std::string name, DialogEnvironment env, SourceDialogTexts texts)
    : vbf::Form(rt, std::move(name)), Frame1(*this, "Frame1"), Label2_2(*this, "Label2", &Frame1, 2),
      cmbZdroj(*this, "cmbZdroj", &Frame1), Toolbar1(*this, "Toolbar1", &Frame1),
      Shape5(*this, "Shape5", {0, 1, 2}, &Frame1), Label3(*this, "Label3", {0, 2, 4}, &Frame1),
      cmbUmisteni(*this, "cmbUmisteni", &Frame1), txtNumb5(*this, "txtNumb", {5}, &Frame1),
      Label1_21(*this, "Label1", {21}, &Frame1), chkMenenyZdroj(*this, "chkMenenyZdroj", &Frame1),
      cmbPodil(*this, "cmbPodil", &Frame1), Frame2(*this, "Frame2", &Frame1), Frame3(*this, "Frame3", &Frame1),
      txtNumb(*this, "txtNumb", {0, 1, 2}, &Frame2), Label10(*this, "Label10", {0, 1, 2}, &Frame2),
      Label20(*this, "Label20", {0, 1, 2}, &Frame2), Label50(*this, "Label50", {0, 1, 2}, &Frame3),
      Label70(*this, "Label70", {0, 1, 2}, &Frame3), Shape3(*this, "Shape3", {0, 1, 2}, &Frame2),
      Picture1(*this, "Picture1", &Frame2), cmdOK(*this, "cmdOK"), cmdStorno(*this, "cmdStorno"),
      chkPouzit(*this, "chkPouzit"), lblPZT(*this, "lblPZT"), lblVNK(*this, "lblVNK"), lblZadZdroj(*this, "lblZadZdroj"),
      env_(std::move(env)), texts_(std::move(texts)),
      shares_{txtNumb, Shape3, Picture1, [] { return 1; }, [] { return 1; }, [] { return true; }, env_.separator} {}

void SourceDialogForm::Setup(const vbf::FormLayout& layout) {
  for (vbf::ComboBox* c : {&cmbZdroj, &cmbUmisteni, &cmbPodil}) c->setStyle(vbf::ComboStyle::DropDownList);
  Toolbar1.align = 0;
  Picture1.autoRedraw = true;
  Picture1.setBackColor(vbf::Color{0x80000005});  // the window colour
  vbf::applyLayout(*this, layout);
  shares_.rows = [this] { return ShareRows(presentCount(), adding()); };
  shares_.current = [this] { return static_cast<int>(std::nearbyint(common::TextToNumber(lblZadZdroj.caption(), '.'))); };
  shares_.complements = [this] { return texts_.complementsInEveryMode || cmbPodil.listIndex() == 0; };
  shares_.Wire(runtime().host(), {0, 1, 2});
  calculators::WireNumberField(runtime().host(), txtNumb5[5], env_.separator,
                               {false, [this](float v) {
                                  return PercentText(std::isnan(v) || v < 0 ? 0.0f : v > 100 ? 100.0f : v, env_.separator);
                                }});
  InitialState();
  Load += [this] {
    vbf::SetComboDropDownRows(cmbZdroj, 20);
    InitDialogControls();
    FillSourceList();
    typePageOpened_ = false;
    cmdOK.setEnabled(false);  // until a chosen type loads
  };
  Activate += [this] {
    // The edited source is chosen on the first showing only: coming back from the equipment-type
    // page or the help keeps what the user chose since.
    if (!preselected_) {
      preselected_ = true;
      const std::string_view edited = platform::text::trim_blanks(lblVNK.caption());
      if (!edited.empty()) {
        cmbZdroj.setListIndex(FindChoice(cmbZdroj, edited));
        ChooseSource();
      }
    }
    if (cmbPodil.listIndex() == 0) shares_.Draw();
  };
  cmbPodil.Click += [this] {
    Frame2.setVisible(cmbPodil.listIndex() == 0);
    Frame3.setVisible(cmbPodil.listIndex() != 0);
  };
  cmbUmisteni.Click += [this] { ApplyLocation(cmbUmisteni.listIndex(), Label3[2], txtNumb5[5], Label1_21[21], env_.separator); };
  cmbZdroj.Click += [this] { ChooseSource(); };
  cmdOK.Click += [this] { Confirm(); };
  cmdStorno.Click += [this] { Cancel(); };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) { ToolbarMenu(m.key); };
  if (env_.shell) calculators::RememberPosition(*this, name(), env_.shell);
}

void SourceDialogForm::InitialState() {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkPouzit, &lblPZT, &lblVNK, &lblZadZdroj}) c->setVisible(false);
  for (int k : {1, 2})
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumb[k], &Shape3[k], &Label10[k], &Label20[k], &Label50[k], &Label70[k]})
      c->setVisible(false);
  for (vbf::Control* c : DisplayControls()) c->setEnabled(false);
  txtNumb[0].setEnabled(false);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label3[2], &txtNumb5[5], &Label1_21[21]}) c->setEnabled(false);
  for (int k = 0; k < 3; ++k) Shape3[k].borderColor = vbf::Color{0x808080};
}

void SourceDialogForm::InitDialogControls() {
  cmbZdroj.setTag(texts_.helpChoice);
  for (int i = 0; i < 3; ++i) txtNumb[i].setTag(texts_.helpShares);
  cmbUmisteni.setTag(texts_.helpLocation);
  txtNumb5[5].setTag(texts_.helpEfficiency);
  chkMenenyZdroj.setTag(texts_.helpChanged);
  cmbPodil.setTag(texts_.helpMode);
  Frame1.setCaption(texts_.frame);
  Label2_2.setCaption(texts_.frame);
  cmbZdroj.setToolTipText(texts_.choiceTip);
  Toolbar1.setToolTipText(texts_.toolbarTip);
  auto& add = Toolbar1.addButton("ADD", "+", vbf::ButtonStyle::DropDown);
  add.toolTipText = texts_.toolbarTip;
  add.addMenu("DT5", texts_.menuTypes);
  add.addMenu("Clear", texts_.menuClear);
  InitDisplay();
  cmdStorno.setCaption(str(25));
  cmdStorno.setCancel(true);
  Frame2.setCaption(texts_.shareFrame);
  Label3[0].setCaption(texts_.location);
  FillList(cmbUmisteni, {18470, 18471});
  cmbUmisteni.setListIndex(0);
  Label3[2].setCaption(texts_.efficiency);
  Label1_21[21].setCaption("%");
  chkMenenyZdroj.setCaption(texts_.changed);
  Label3[4].setCaption(str(19790));
  FillList(cmbPodil, {19791, 19792});
  cmbPodil.setListIndex(0);
  Frame3.setCaption(texts_.rolesFrame);
  Label70[0].setCaption(texts_.mainRole);
  Label70[1].setCaption(texts_.extraRole);
  Label70[2].setCaption(texts_.extraRole);
  for (int i = 0; i < 3; ++i) Label20[i].setCaption("%");
}

void SourceDialogForm::FillSourceList() {
  cmbZdroj.clear();
  for (const std::string& entry : EquipmentChoices(EquipmentFile(env_.taskBase), [this](const EquipmentRecord& r) { return Lists(r); }))
    cmbZdroj.addItem(entry);
}

void SourceDialogForm::ChooseSource() {
  if (FindChoice(cmbZdroj, cmbZdroj.text()) < 0) return ClearAll();
  const auto type = FindEquipmentType(EquipmentFile(env_.taskBase), cmbZdroj.text());
  if (!type) {
    // A type that cannot be read (no file, no record of that name, a blank name listed by number)
    // cannot be handed to the zone: OK waits for a type that loads.
    refuse(texts_.loadError);
    cmdOK.setEnabled(false);
    return;
  }
  ShowType(*type);
  ApplyChangedSetting(type->f32("ChangeStatus"), chkMenenyZdroj);
  cmdOK.setEnabled(true);
}

void SourceDialogForm::ClearAll() {
  ClearDisplay();
  chkMenenyZdroj.setValue(0);
  chkMenenyZdroj.setEnabled(true);
  cmdOK.setEnabled(false);
}

bool SourceDialogForm::adding() const { return cmdOK.caption() == texts_.addOk; }

int SourceDialogForm::presentCount() const {
  return static_cast<int>(std::nearbyint(common::TextToNumber(lblPZT.caption(), env_.separator)));
}

void SourceDialogForm::refuse(std::string_view text) {
  runtime().host().beep();
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

void SourceDialogForm::Confirm() {
  const char sep = env_.separator;
  const int rows = ShareRows(presentCount(), adding());
  const std::array<float, 3> values{common::TextToNumber(txtNumb[0].text(), sep), common::TextToNumber(txtNumb[1].text(), sep),
                                    common::TextToNumber(txtNumb[2].text(), sep)};
  if (cmbPodil.listIndex() == 0) {
    if (!SharesAreValid(values, rows)) return refuse(texts_.shareError);
  } else if (!(NominalOutput() > 0)) {
    return refuse(texts_.outputError);
  }
  const std::string name(platform::text::trim_blanks(cmbZdroj.text()));
  if (name.empty()) return refuse(texts_.noSource);
  if (IsDuplicateSource(name, request_.systemNames, std::string(platform::text::trim_blanks(lblVNK.caption()))))
    return refuse(texts_.duplicate);
  SourceChoice choice;
  choice.name = name;
  choice.location = cmbUmisteni.listIndex();
  choice.outsideEfficiency = common::TextToNumber(txtNumb5[5].text(), sep);
  choice.changed = chkMenenyZdroj.value();
  choice.shareMode = cmbPodil.listIndex();
  choice.shares = values;
  result_ = choice;
  chkPouzit.setValue(1);
  hide();
}

void SourceDialogForm::Cancel() {
  if (typePageOpened_)
    runtime().host().msgBox(texts_.stornoNotice, vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
  result_.reset();
  chkPouzit.setValue(0);
  hide();
}

void SourceDialogForm::ToolbarMenu(const std::string& key) {
  if (key == "Clear") {
    cmbZdroj.setListIndex(-1);
    ChooseSource();
    return;
  }
  if (key != "DT5") return;
  const std::string name(platform::text::trim_blanks(cmbZdroj.text()));
  OpenTypePage(*this, env_, name, typePageOpened_);
  FillSourceList();
  cmbZdroj.setListIndex(FindChoice(cmbZdroj, name));
  ChooseSource();
}

void SourceDialogForm::Present(const SourceRequest& request) {
  load();
  request_ = request;
  const std::string s = std::to_string(request.system);
  setCaption((request.adding ? texts_.addCaption : texts_.editCaption) + " " + s);
  cmdOK.setCaption(request.adding ? texts_.addOk : texts_.editOk);
  cmdOK.setToolTipText(request.adding ? texts_.addOkTip : texts_.editOkTip);
  cmdStorno.setToolTipText(request.adding ? texts_.addStornoTip : texts_.editStornoTip);
  lblPZT.setCaption(std::to_string(request.count));
  lblVNK.setCaption(request.editedName);
  lblZadZdroj.setCaption(std::to_string(request.slot));
  if (!request.adding) {
    cmbUmisteni.setListIndex(request.location);
    txtNumb5[5].setText(request.location == 1 ? PercentText(request.outsideEfficiency, env_.separator) : "");
    chkMenenyZdroj.setValue(request.changed != 0 ? 1 : 0);
  }
  ShowShareRows(request);
}

// The rows of the sources the system has after the dialog: shares in mode 0, roles in mode 1; the
// handled source's row is named "Přidávaný zdroj:" or "Upravovaný zdroj:", the others by position. The
// mode can be chosen only while the handled source is the system's only one.
void SourceDialogForm::ShowShareRows(const SourceRequest& request) {
  const int rows = ShareRows(request.count, request.adding);
  const bool single = rows <= 1;
  cmbPodil.setListIndex(request.shareMode);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&cmbPodil, &Label3[4]}) c->setEnabled(single);
  Shape5[2].setVisible(single);
  const std::string handled = str(request.adding ? 18466 : 18467);
  auto caption = [&](int k) { return k + 1 == request.slot ? handled : std::to_string(k + 1) + str(18468); };
  const bool percentages = request.shareMode == 0;
  for (int k = 0; k < rows && k < 3; ++k) {
    if (percentages || single) {
      for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumb[k], &Shape3[k], &Label10[k], &Label20[k]})
        c->setVisible(true);
      Label10[k].setCaption(caption(k));
    }
    if (!percentages || single) {
      Label50[k].setVisible(true);
      Label70[k].setVisible(true);
      Label50[k].setCaption(caption(k));
      vbf::Font font = Label70[k].font();
      font.bold = k + 1 == request.slot;
      Label70[k].setFont(font);
    }
  }
  if (single) {
    txtNumb[0].setText(PercentText(100, env_.separator));
    return;
  }
  for (int k = 0; k < rows && k < 3; ++k) {
    const bool isNew = request.adding && k + 1 == request.slot;
    txtNumb[k].setText(isNew ? "0" : PercentText(request.shares[static_cast<std::size_t>(k)], env_.separator));
  }
}

}  // namespace zonedialogs
