/*
 * Runs a dialog that collects the inputs of the three resistance methods and leaves the result as
 * text in the hidden box txtLambda. The constructor builds the controls and attaches their
 * handlers, and Load fills in captions and starting values. From then on the text boxes themselves
 * hold the inputs, and OK computes with the method of the selected tab. OK and Cancel end by
 * hiding the form, so txtLambda can still be read.
 */
#include "main/calculators/airlayer/frm_odpor2.h"

#include <optional>
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/airlayer/air_layer_resistance.h"
#include "main/calculators/airlayer/form_layouts.h"
#include "main/catalogues/common/field_entry.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace airlayer {
namespace {

using common::str;

// Left in txtLambda on Cancel and when a method gives no result, so a reader cannot tell the two
// apart. No method returns a negative resistance, so it cannot be mistaken for one.
constexpr const char* kUnusable = "-100";
constexpr const char* kInputPattern = "####0.00";

// The inputs kept equal on the two formula tabs: (from, to); ΔT goes from the detailed tab only.
constexpr std::pair<int, int> kCopies[] = {{1, 4}, {2, 5}, {3, 6}, {8, 9}, {4, 1}, {5, 2}, {6, 3}};

// Thickness and cavity width are in metres and get four decimals; two would cut 0.0125 to 0.01.
bool IsDimension(int index) { return index == 0 || index == 7; }

}  // namespace

frmOdpor2::frmOdpor2(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmOdpor2"),
      Frame3D1(*this, "Frame3D1", {0, 1, 2}), Frame3D2(*this, "Frame3D2", {1}), Frame1(*this, "Frame1"),
      lblD(*this, "lblD", &Frame3D1[0]), lblDUnit(*this, "lblDUnit", &Frame3D1[0]),
      optPoloha(*this, "optPoloha", {0, 1, 2}, &Frame3D2[1]), optTyp(*this, "optTyp", {0, 1}, &Frame1),
      cmdHelp(*this, "cmdHelp", &Frame1), SSTab1(*this, "SSTab1"),
      lblInfo(*this, "lblInfo", {0, 1, 2, 3, 4, 5, 6}, &SSTab1),
      lblField(*this, "lblField", {0, 1, 2, 3, 4, 5, 6}, &Frame3D1[1]),
      lblSymbol(*this, "lblSymbol", {0, 1, 2, 3, 4, 5, 6, 7, 8}, &Frame3D1[1]),
      lblUnit(*this, "lblUnit", {0, 1, 2, 3, 4}, &Frame3D1[1]),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, &Frame3D1[1]),
      txtLambda(*this, "txtLambda"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), separator_(separator) {
  SSTab1.setTabs(3);
  SSTab1.tabsPerRow = 3;
  Frame3D1[1].setContainer(&SSTab1);
  Frame3D1[2].setContainer(&SSTab1);
  txtNumber[0].setContainer(&Frame3D1[0]);
  // The arrays were built with Frame3D1[1] as their container, so the elements of the small-cavity
  // tab are moved to its own frame here.
  for (int i : {4, 5, 6, 7, 9}) txtNumber[i].setContainer(&Frame3D1[2]);
  for (int i : {3, 4, 5, 6}) lblField[i].setContainer(&Frame3D1[2]);
  for (int i : {4, 5, 6, 7, 8}) lblSymbol[i].setContainer(&Frame3D1[2]);
  for (int i : {2, 3, 4}) lblUnit[i].setContainer(&Frame3D1[2]);
  vbf::applyLayout(*this, kFrmOdpor2Layout);
  txtLambda.setVisible(false);
  txtLambda.setText("Text1");
  cmdZrusit.setCancel(true);
  // Load writes only boxes 1, 2, 3 and 8 and relies on the Change handlers attached here to fill
  // 4, 5, 6 and 9.
  wireNumbers();
  Load += [this] {
    vbf::SetFlatBorder(cmdHelp);
    SetDialogTexts();
    optPoloha[0].setValue(true);
    optTyp[0].setValue(true);
    for (int i : {1, 2}) txtNumber[i].setText(common::FormatPattern(0.9, kInputPattern, separator_));
    txtNumber[3].setText(common::FormatPattern(10, kInputPattern, separator_));
    txtNumber[8].setText(common::FormatPattern(5, kInputPattern, separator_));
  };
  cmdOK.Click += [this] {
    computeByTab();
    hide();
  };
  cmdZrusit.Click += [this] {
    // Replaces the result of an earlier OK, which the hidden box would otherwise still hold.
    txtLambda.setText(kUnusable);
    hide();
  };
  cmdHelp.Click += [this] { showHelp(); };
}

void frmOdpor2::SetDialogTexts() {
  setCaption(str(1470));
  Frame3D1[0].setCaption(str(426));
  lblD.setCaption(str(427));
  lblDUnit.setCaption("m");
  Frame3D2[1].setCaption(str(419));
  for (int i = 0; i < 3; ++i) optPoloha[i].setCaption(str(420 + i));
  Frame1.setCaption(str(423));
  optTyp[0].setCaption(str(424));
  optTyp[1].setCaption(str(425));
  cmdHelp.setCaption("?");
  for (int i = 0; i < 3; ++i) SSTab1.setTabCaption(i, str(514 + i));
  const int info[] = {504, 505, 428, 506, 510, 511, 513};
  for (int i = 0; i < 7; ++i) lblInfo[i].setCaption(str(info[i]));
  for (int i : {1, 2}) Frame3D1[i].setCaption(str(507));
  // Entries 0 to 2 label the detailed tab and 3 to 6 the small-cavity tab, so shared inputs repeat
  // their string id.
  const int fields[] = {508, 509, 8545, 508, 509, 512, 8545};
  for (int i = 0; i < 7; ++i) lblField[i].setCaption(str(fields[i]));
  const char* symbols[] = {"Eps1:", "Eps2:", "Tm:", "DeltaT:", "Eps1:", "Eps2:", "Tm:", "b:", "DeltaT:"};
  for (int i = 0; i < 9; ++i) lblSymbol[i].setCaption(symbols[i]);
  const char* units[] = {"C", "C", "C", "m", "C"};
  for (int i = 0; i < 5; ++i) lblUnit[i].setCaption(units[i]);
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
}

void frmOdpor2::wireNumbers() {
  for (int i = 0; i <= 9; ++i) {
    vbf::TextBox& box = txtNumber[i];
    catalogues::NumberFieldKeys(runtime().host(), box, [this] { return separator_; });
    // The text comparison ends the two-way copying: 0.8 typed in box 1 goes to box 4, whose own
    // Change finds box 1 equal and stops.
    box.Change += [this, i] {
      for (const auto& [from, to] : kCopies)
        if (from == i && txtNumber[to].text() != txtNumber[i].text()) txtNumber[to].setText(txtNumber[i].text());
    };
    // Rewriting the text also rounds the input itself, because number() reads the box again when
    // the result is computed.
    box.LostFocus += [this, i] {
      const char* pattern = IsDimension(i) ? "#####0.0000" : "######0.00";
      txtNumber[i].setText(common::FormatPattern(number(i), pattern, separator_));
    };
  }
}

float frmOdpor2::number(int index) const { return common::TextToNumber(txtNumber[index].text(), separator_); }

void frmOdpor2::computeByTab() {
  AirLayer layer;
  layer.thickness = number(0);
  // The option index becomes the HeatFlow value, so the options must keep the order of the enum.
  for (int i = 0; i < 3; ++i)
    if (optPoloha[i].value()) layer.flow = static_cast<HeatFlow>(i);
  layer.slightlyVentilated = optTyp[1].value();
  std::optional<double> r;
  switch (SSTab1.tab()) {
    case 0: r = TableResistance(layer); break;
    // The braces fill CavitySurfaces by position: both emissivities, mean temperature, then
    // temperature difference. All are floats, so a swapped pair would compile unnoticed.
    case 1: r = DetailedResistance(layer, {number(1), number(2), number(3), number(8)}); break;
    default: r = SmallCavityResistance(layer, {number(4), number(5), number(6), number(9)}, number(7)); break;
  }
  txtLambda.setText(r ? common::FormatPattern(*r, "###0.00", separator_) : std::string(kUnusable));
}

void frmOdpor2::showHelp() {
  // The string ids, 0 for an empty line.
  const int lines[] = {431, 0, 432, 0, 433, 434, 435, 436, 0, 437, 0, 438, 439, 440};
  std::string text;
  for (int id : lines) {
    // The break goes before each line but the first, so an id of 0 adds a break alone and shows as
    // an empty line.
    if (!text.empty()) text += "\r\n";
    if (id != 0) text += str(id);
  }
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
}

}  // namespace airlayer
