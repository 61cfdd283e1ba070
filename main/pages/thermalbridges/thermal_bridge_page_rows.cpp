// thermal_bridge_page_rows.cpp: the rows of the thermal-bridge page: the check boxes and the row look,
// the number cells (formats, the zero floor of L, the value-limit markers), the name cells and the set
// name, the tools items that follow the focus, the b calculator and the row chosen for the catalogue.
#include <string_view>

#include "common/file_paths.h"
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/ui/field_keys.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/limits_marker.h"
#include "main/ui/zone_envelope_page.h"
#include "main/pages/thermalbridges/frm_filebox30.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

// Gives the rows their behaviour. wireFields attaches the handlers: taking the focus turns on the
// fitting tools items and publishes the row in CurrentRowNumber, and losing it undoes both. A
// number cell drops its marker when its text changes; on leaving it is formatted and, if its row
// is in use, checked against the limits from RuleOf. Leaving the set name stores the whole form.
// OpenFactorBCalculator and PickCatalogueRow bring in values from the calculator and the
// catalogue.
constexpr int kEnter = 13;
const vbf::Color kWindow{0x80000005u};
const vbf::Color kButtonFace{0x8000000Fu};

// A number cell's rule: the pattern on leaving, the zero floor, the usual limits and the widths.
struct CellRule {
  std::string_view pattern;
  bool noNegative;
  FieldLimits limits;
  vbf::Twips normal, marked;
  int hint;
};

// Names other than txtL and txtU fall through to the rule for b, so a new kind of cell needs its
// own line. rowClicked and ResetRowCells repeat the widths as literals and must change with them.
CellRule RuleOf(std::string_view name, int index) {
  if (name == "txtL") return {"#########0.00##", true, {0.0001f, 10000, common::str(760)}, 1548, 1416, 1144};
  if (name == "txtU")
    return {"###0.000#", false, {-100, 100, common::str(index < frmFilebox30::kRows ? 763 : 761)}, 1548, 1416, 1144};
  return {"#####0.00##", false, {0.1f, 5, common::str(7135)}, 705, 570, 7136};
}

bool IsLoaded(const vbf::Runtime& rt, std::string_view name) {
  for (const vbf::Form* f : rt.forms())
    if (f->name() == name) return true;
  return false;
}

}  // namespace

void frmFilebox30::wireFields() {
  for (int i = 0; i < kRows; ++i) {
    wireNumberCell(txtL[i], cmdL[i], i + 1, {2, 10});
    wireNumberCell(txtU[i], cmdU[i], i + 1, {2, 10});
    wireNumberCell(txtU[kRows + i], cmdU[kRows + i], kRows + i + 1, {2});
    wireNumberCell(txtB2[i], cmdB2[i], i + 1, {3});
    // The b of a point bridge is numbered like its row: txtB3[4] publishes 10 + 4 + 1 = 15.
    wireNumberCell(txtB3[i], cmdB3[i], kRows + i + 1, {3});
  }
  for (int k = 0; k < 2 * kRows; ++k) {
    wireNameCell(k);
    ChoiceFieldKeys(*this, chkVrstva[k], false);
    chkVrstva[k].Click += [this, k] { rowClicked(k); };
    chkVrstva[k].GotFocus += [this, k] { services().globals.CurrentRowNumber = static_cast<int16_t>(k + 1); };
    chkVrstva[k].LostFocus += [this] { services().globals.CurrentRowNumber = 0; };
  }
  wireSetName();
}

void frmFilebox30::wireNumberCell(vbf::TextBox& box, vbf::CommandButton& marker, int row,
                                  std::initializer_list<int> tools) {
  box.KeyDown += [](int& code, int) {
    if (code == kEnter) code = 0;  // Enter leaves the focus in the cell
  };
  NumericFieldKeys(*this, box);
  // The handlers run long after this call, when the array behind the initializer_list is gone, so
  // they hold a copy.
  const std::vector<int> items(tools);
  box.GotFocus += [this, &box, row, items] {
    for (int item : items) skeleton().mnuPomuckyItem[item].setEnabled(true);
    services().globals.CurrentRowNumber = static_cast<int16_t>(row);
    pnlTip.setCaption(text(RuleOf(box.name(), box.index()).hint));
  };
  // The marker judged the old text, so it goes on a change. b does not enter the overview counts,
  // hence no recount for it.
  box.Change += [this, &box, &marker] {
    const CellRule rule = RuleOf(box.name(), box.index());
    HideLimitsMarker({box, marker, rule.normal, rule.marked});
    if (box.name() != "txtB2" && box.name() != "txtB3") UpdateOverviewLine();
  };
  box.LostFocus += [this, &box, &marker, items] {
    for (int item : items) skeleton().mnuPomuckyItem[item].setEnabled(false);
    services().globals.CurrentRowNumber = 0;
    pnlTip.setCaption("");
    cellLeft(box, marker);
  };
  marker.Click += [this, &box, &marker] { markerClicked(box, marker); };
}

void frmFilebox30::cellLeft(vbf::TextBox& box, vbf::CommandButton& marker) {
  const char sep = services().decimalSeparator();
  const CellRule rule = RuleOf(box.name(), box.index());
  float v = common::TextToNumber(box.text(), sep);
  if (rule.noNegative && v < 0) v = 0;
  // Setting the text can raise Change, which hides the marker, so the limits are checked
  // afterwards, on the formatted text. A length of -5 is floored to 0, shown as 0,00 and then
  // marked, being below 0.0001.
  box.setText(number(v, rule.pattern));
  // txtU already runs over twenty rows; txtB3 starts again at 0, so txtB3[2] belongs to check box
  // 12.
  const int row = box.name() == "txtB3" ? kRows + box.index() : box.index();
  const bool bCell = box.name() == "txtB2" || box.name() == "txtB3";
  // Any one of these conditions ends the work after formatting, without a marker; the calculator
  // window matters to the b cells alone.
  if (!common::DirectoryExists(services().shell.dirs.ThermalBridgeCatalogueDir) || chkVrstva[row].value() != 1 ||
      !services().shell.options.CheckLimits || IsLoaded(runtime(), "frmHELP") || (bCell && IsLoaded(runtime(), "frmCalcB")))
    return;
  (void)MarkWhenOutsideLimits(host(), {box, marker, rule.normal, rule.marked}, common::TextToNumber(box.text(), sep),
                              rule.limits);
}

void frmFilebox30::markerClicked(vbf::TextBox& box, vbf::CommandButton& marker) {
  const CellRule rule = RuleOf(box.name(), box.index());
  ExplainLimits(host(), {box, marker, rule.normal, rule.marked}, rule.limits, services().decimalSeparator());
}

void frmFilebox30::wireNameCell(int k) {
  vbf::TextBox& box = txtJmeno[k];
  TextFieldKeys(*this, box, TextKeyVariant::Refusing, false);
  box.setMaxLength(150);
  box.GotFocus += [this, k] {
    enableTools({2}, true);
    // Item 10 serves linear bridges only, so a point row leaves it off.
    if (k < kRows) enableTools({10}, true);
    services().globals.CurrentRowNumber = static_cast<int16_t>(k + 1);
    pnlTip.setCaption(text(1144));
  };
  box.LostFocus += [this, k] {
    enableTools({2}, false);
    if (k < kRows) enableTools({10}, false);
    pnlTip.setCaption("");
    services().globals.CurrentRowNumber = 0;
  };
}

void frmFilebox30::wireSetName() {
  // The name is cut to the 150 characters the record holds before the reserved characters are taken
  // out, so the notice about removed characters speaks only of what is kept.
  txtSada.LostFocus += [this] {
    const std::string trimmed(platform::text::trim_blanks(txtSada.text()));
    const std::string cut = platform::text::first_characters(trimmed, 150);
    if (cut != txtSada.text()) txtSada.setText(cut);
  };
  TextFieldKeys(*this, txtSada, TextKeyVariant::Refusing, false);
  txtSada.Change += [this] { UpdateOverviewLine(); };
  // Added last, so that the cutting and the key handling have finished with the name before it is
  // stored. Showing the form again gives an emptied name its default, and the list is rebuilt
  // after that to carry it.
  txtSada.LostFocus += [this] {
    if (!StoreCurrentForm()) return;  // shown again from the record, the form would lose what was typed
    ShowFormRecord(kShowOnLoad);
    RefreshFormList();
  };
}

void frmFilebox30::rowClicked(int k) {
  // An unused row is not checked, so its markers go; its values stay. k = 12 is a point row, and
  // its b is txtB3[2].
  if (chkVrstva[k].value() == 0) {
    HideLimitsMarker({txtU[k], cmdU[k], 1548, 1416});
    if (k < kRows) {
      HideLimitsMarker({txtL[k], cmdL[k], 1548, 1416});
      HideLimitsMarker({txtB2[k], cmdB2[k], 705, 570});
    } else {
      HideLimitsMarker({txtB3[k - kRows], cmdB3[k - kRows], 705, 570});
    }
  }
  SetRowAppearance(chkVrstva[k].value() == 1, k);
  UpdateOverviewLine();
}

void frmFilebox30::ResetRowCells() {
  for (int i = 0; i < kRows; ++i) {
    HideLimitsMarker({txtL[i], cmdL[i], 1548, 1416});
    HideLimitsMarker({txtU[i], cmdU[i], 1548, 1416});
    HideLimitsMarker({txtU[kRows + i], cmdU[kRows + i], 1548, 1416});
    HideLimitsMarker({txtB2[i], cmdB2[i], 705, 570});
    HideLimitsMarker({txtB3[i], cmdB3[i], 705, 570});
  }
}

// Only the background changes: an unused row can still be typed into.
void frmFilebox30::SetRowAppearance(bool in_use, int row) {
  const vbf::Color colour = in_use ? kWindow : kButtonFace;
  txtJmeno[row].setBackColor(colour);
  txtU[row].setBackColor(colour);
  if (row < kRows) {
    txtL[row].setBackColor(colour);
    txtB2[row].setBackColor(colour);
  } else {
    txtB3[row - kRows].setBackColor(colour);
  }
}

void frmFilebox30::OpenFactorBCalculator(int row, int kind) {
  if (row < 0 || row >= kRows || !context_.factorB) return;
  const std::string interior =
      ZoneInteriorTemperatureText(context_.zonePage, context_.taskBase, zone_, services().decimalSeparator());
  const auto result = context_.factorB(interior);
  // A result of -100 is treated like a cancelled calculator, and the cell keeps its text. A result
  // of 0.5 is entered as 0,50 under the decimal comma.
  if (!result || *result == "-100") return;
  (kind == 2 ? txtB2 : txtB3)[row].setText(calculators::ReductionFactorFieldText(*result, services().decimalSeparator()));
}

void frmFilebox30::PickCatalogueRow() {
  frmCisloRadky dialog(runtime());
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.Label1.setCaption(text(1145));
  dialog.Label2.setCaption(text(1146));
  dialog.show(true);
  const int chosen = dialog.ChosenRow();
  if (dialog.loaded()) (void)dialog.unload();
  if (chosen < 1) return;
  // The chosen row counts within the shown tab: 3 on the point tab becomes 13. It is set before
  // the hand-over, which is then asked for that row.
  services().globals.CurrentRowNumber = static_cast<int16_t>(SSTab1.tab() == 0 ? chosen : chosen + kRows);
  handOver_.TakeBridgeFromCatalogue();
}

}  // namespace pages
