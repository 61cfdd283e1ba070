#include "main/pages/servicedialogs/frm_akumulace_sk.h"

#include <cmath>

#include "common/number_mask.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/dialogs/field_help.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "main/pages/servicedialogs/schema_pictures.h"
#include "main/pages/servicedialogs/storage_fields.h"
#include "main/pages/servicedialogs/tank_calculator.h"
#include "main/shell/shell_state.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace servicedialogs {
namespace {

using common::str;

constexpr int kHotWaterTank = 0, kSolarTank = 1;
constexpr vbf::Twips kNormalWidth = 876, kMarkedWidth = 740;

struct StorageField {
  const char* pattern;
  float upper;
  int phrase;
};
constexpr StorageField kFields[] = {{"########0.000", 1000000, 19819},
                                    {"########0.0##", 1000000, 8290},
                                    {"########0.0##", 1000, 9108}};

}  // namespace

frmAkumulaceSK::frmAkumulaceSK(vbf::Runtime& rt, char separator, shell::ShellState* shell)
    : vbf::Form(rt, "frmAkumulaceSK"), cmbTyp(*this, "cmbTyp"), txtNumber(*this, "txtNumber", {0, 1, 2}),
      cmdNumber(*this, "cmdNumber", {0, 1, 2}), cmdPomVyp(*this, "cmdPomVyp", {0, 1}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6}), picSchema(*this, "picSchema", {0, 1}), Shape5(*this, "Shape5"),
      cmdOK(*this, "cmdOK"), separator_(separator), shell_(shell) {
  vbf::applyLayout(*this, kCollectorStorageLayout);
  Shape5.setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  dialogs::WireDialogFieldHelp(*this, shell);  // F1 anywhere: the focused field's help
  setCaption(str(19811));
  setControlBox(false);  // left through its OK button only
  Label1[0].setCaption(str(19812));
  Label1[1].setCaption(str(19813));
  Label1[2].setCaption(str(19817));
  Label1[3].setCaption(str(18730));
  Label1[4].setCaption(str(18731));
  Label1[5].setCaption("l");
  Label1[6].setCaption(str(19818));
  cmdPomVyp[0].setCaption("kWh");
  cmdPomVyp[1].setCaption("Wh/(l.d)");
  for (int i = 0; i < 2; ++i) cmdPomVyp[i].setToolTipText(str(681));
  for (int i = 0; i < 2; ++i) vbf::SetFlatBorder(cmdPomVyp[i]);
  cmdOK.setCaption(str(24));
  // Only the three ways of storage can be chosen: a typed text would leave no code to store.
  cmbTyp.setStyle(vbf::ComboStyle::DropDownList);
  for (int item : {19814, 19815, 19816}) cmbTyp.addItem(str(item));
  const int tags[] = {855, 344, 345};
  for (int i = 0; i < 3; ++i) {
    txtNumber[i].setText("0");
    txtNumber[i].setTag(std::to_string(tags[i]));
    StorageFieldRules rules;
    rules.correct = [](float v) { return v >= 0 ? v : 0.0f; };
    rules.pattern = kFields[i].pattern;
    rules.swallowEnter = i < 2;
    rules.limits = pages::FieldLimits{0, kFields[i].upper, str(kFields[i].phrase)};
    WireStorageField(*this, txtNumber[i], &cmdNumber[i], separator_, shell_, std::move(rules), kNormalWidth,
                     kMarkedWidth);
    if (i < 2) EnterMovesOn(*this, txtNumber[i]);  // the loss field, the last, keeps the focus
  }
  int tab = 0;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&cmbTyp, &txtNumber[0], &cmdPomVyp[0], &txtNumber[1],
                                                              &txtNumber[2], &cmdPomVyp[1], &cmdOK})
    c->setTabIndex(tab++);
  cmbTyp.setTag("856");
  DrawStorageSchema(picSchema[0].canvas(), StorageSchema::SolarTank);
  DrawStorageSchema(picSchema[1].canvas(), StorageSchema::HotWaterTank);
  cmbTyp.Click += [this] { ApplyKind(); };
  cmdPomVyp[0].Click += [this] { CalculateCapacity(); };
  cmdPomVyp[1].Click += [this] { CalculateLoss(); };
  cmdOK.Click += [this] { hide(); };
  if (shell_ != nullptr) calculators::RememberPosition(*this, "frmAkumulaceSK", shell_);
  cmbTyp.setListIndex(0);
}

void frmAkumulaceSK::ApplyKind() {
  const int kind = cmbTyp.listIndex();
  picSchema[0].setVisible(kind == kSolarTank);
  picSchema[1].setVisible(kind == kHotWaterTank);
  const bool capacity = kind == kHotWaterTank || kind == kSolarTank;
  const auto zeroed = [this](int i) {
    txtNumber[i].setText("0");
    cmdNumber[i].setVisible(false);
    txtNumber[i].setWidth(kNormalWidth);
  };
  Label1[2].setEnabled(capacity);
  cmdPomVyp[0].setEnabled(capacity);
  txtNumber[0].setEnabled(capacity);
  if (!capacity) zeroed(0);
  const bool solar_tank = kind == kSolarTank;
  for (int i : {3, 4, 5}) Label1[i].setEnabled(solar_tank);
  cmdPomVyp[1].setEnabled(solar_tank);
  for (int i : {1, 2}) {
    txtNumber[i].setEnabled(solar_tank);
    if (!solar_tank) zeroed(i);
  }
}

void frmAkumulaceSK::CalculateCapacity() {
  frmKapacitaNadrze calculator(runtime(), separator_);
  if (const auto result = AskTankCalculator(calculator, txtNumber[1].text(), "#########0.000", shell_))
    txtNumber[0].setText(*result);
}

void frmAkumulaceSK::CalculateLoss() {
  frmZasobnik calculator(runtime(), separator_);
  if (const auto result = AskTankCalculator(calculator, txtNumber[1].text(), "#########0.0", shell_))
    txtNumber[2].setText(*result);
}

CollectorStorage EditCollectorStorage(vbf::Runtime& rt, char separator, shell::ShellState* shell,
                                      const CollectorStorage& stored) {
  frmAkumulaceSK dialog(rt, separator, shell);
  const long kind = std::lround(ReadNumberText(stored.cells[0], separator));
  if (kind >= 0 && kind < dialog.cmbTyp.listCount()) dialog.cmbTyp.setListIndex(static_cast<int>(kind));
  dialog.txtNumber[0].setText(common::FormatNumberMask(ReadNumberText(stored.cells[1], separator), "########0.000", separator));
  for (int i : {1, 2})
    dialog.txtNumber[i].setText(
        common::FormatNumberMask(ReadNumberText(stored.cells[static_cast<std::size_t>(i + 1)], separator), "########0.0##", separator));
  dialog.show(true);
  // The dialog decides what its fields hold when it goes; the zone takes them back however it went.
  CollectorStorage result;
  result.cells[0] = std::to_string(dialog.cmbTyp.listIndex());
  for (int i = 0; i < 3; ++i) result.cells[static_cast<std::size_t>(i + 1)] = dialog.txtNumber[i].text();
  if (dialog.loaded()) (void)dialog.unload();
  return result;
}

}  // namespace servicedialogs
