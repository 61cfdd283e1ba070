/*
 * Keeps a section's layers purely as the texts and check boxes of fifteen rows, with no separate
 * data model behind them. The constructor lays out the controls and wires each row; after that a
 * row is filled by typing, by copying the page's rows or from the catalogue. Typed values are
 * brought into shape when their field loses the focus, so copied and catalogue texts stand as
 * received until then. OK and Storno only hide the window, which leaves the rows and the answer in
 * lblK readable for the opener.
 */
#include "main/calculators/detaillayers/frm_skladba.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/detaillayers/form_layouts.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace detaillayers {
namespace {

using common::str;

constexpr int kEnterKey = 13;
constexpr float kMaxThickness = 10;
// The values double as indexes into the cells arrays of wireRow and moveFocus, so their order must
// match those arrays.
enum Column { kCheck = 0, kName = 1, kThickness = 2, kLambda = 3 };
// System colours: a row in use has the window background, one that is not the button face.
constexpr vbf::Color kWindow{0x80000005}, kButtonFace{0x8000000F}, kButtonShadow{0x80000010};

// Must list 0 to kLayerRows - 1, since the loops over kLayerRows index every row array built from
// it.
constexpr std::initializer_list<int> kRowIndexes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};


}  // namespace

// Members are initialised in the order of their declaration, so SSTab1 has to stay declared ahead
// of the controls that receive it as their container. The state is held by reference and must
// outlive the form.
frmSkladba::frmSkladba(vbf::Runtime& rt, shell::ShellState& state, PageLayerSource page)
    : vbf::Form(rt, "frmSkladba"), Label1(*this, "Label1", {0}), SSTab1(*this, "SSTab1"),
      Label16(*this, "Label16", {1}, &SSTab1), Label17(*this, "Label17", {0}, &SSTab1),
      Label18(*this, "Label18", {2}, &SSTab1), Label19(*this, "Label19", {1}, &SSTab1),
      chkVrstva(*this, "chkVrstva", kRowIndexes, &SSTab1), txtJmeno(*this, "txtJmeno", kRowIndexes, &SSTab1),
      txtD(*this, "txtD", kRowIndexes, &SSTab1), txtLa(*this, "txtLa", kRowIndexes, &SSTab1),
      cmdKatalog(*this, "cmdKatalog", kRowIndexes, &SSTab1), Shape1(*this, "Shape1"), cmdImport(*this, "cmdImport"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), lblK(*this, "lblK"), state_(state),
      page_(std::move(page)) {
  SSTab1.setTabs(1);
  SSTab1.tabsPerRow = 1;
  vbf::applyLayout(*this, kFrmSkladbaLayout);
  setControlBox(false);  // left through OK or Storno (Esc) only
  Label1[0].setForeColor(vbf::Color{0x00400000});  // dark blue
  Label18[2].setCaption("D [m]");
  Label18[2].setAlignment(2);
  Label19[1].setAlignment(2);
  Shape1.fillStyle = 0;
  Shape1.fillColor = kButtonShadow;
  Shape1.borderColor = Shape1.fillColor;
  for (vbf::CommandButton* b : {&cmdOK, &cmdZrusit}) {
    vbf::Font bold = b->font();
    bold.bold = true;
    b->setFont(bold);
  }
  cmdZrusit.setCancel(true);
  lblK.setCaption("Label2");
  lblK.setVisible(false);
  // Tab order runs along a row before going down: five controls per row put the check box of row 2
  // at 10, and after 15 rows OK, Storno and import get 75, 76 and 77.
  int tab = 0;
  for (int row = 0; row < kLayerRows; ++row) {
    chkVrstva[row].setCaption(vbf::NumberedRowCaption(row + 1));
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkVrstva[row], &txtJmeno[row], &txtD[row],
                                                                &txtLa[row], &cmdKatalog[row]})
      c->setTabIndex(tab++);
    // Grey is the colour colourRow gives a row whose check box is cleared.
    for (vbf::TextBox* box : {&txtJmeno[row], &txtD[row], &txtLa[row]})
      box->setBackColor(kButtonFace);
    wireRow(row);
  }
  cmdOK.setTabIndex(tab++);
  cmdZrusit.setTabIndex(tab++);
  cmdImport.setTabIndex(tab++);

  Load += [this] {
    for (int row = 0; row < kLayerRows; ++row) vbf::SetFlatBorder(cmdKatalog[row]);
    LoadCaptions();
  };
  cmdImport.Click += [this] { importFromPage(); };
  cmdOK.Click += [this] {
    lblK.setCaption("1");
    hide();
  };
  cmdZrusit.Click += [this] {
    lblK.setCaption("-100");
    hide();
  };
  // A close other than by the buttons counts as Storno.
  QueryUnload += [this](bool&) {
    // Both buttons hide the form first, so when it is unloaded later it is no longer visible and
    // their answer survives.
    if (visible()) lblK.setCaption("-100");
  };
}

void frmSkladba::LoadCaptions() {
  Label16[1].setCaption(str(3203));
  Label17[0].setCaption(str(3204));
  Label19[1].setCaption(str(3205));
  for (int row = 0; row < kLayerRows; ++row) cmdKatalog[row].setCaption(str(3206));
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
  SSTab1.setTabCaption(0, str(3207));
  cmdImport.setCaption(str(3208));
  cmdImport.setToolTipText(str(3209));
}

// At least four decimals and at most five: with a decimal comma 0.05 becomes 0,0500.
std::string frmSkladba::thicknessText(float d) const {
  return common::FormatPattern(d, "0.0000#", state_.decimalSeparator());
}

// At least three decimals and at most four: with a decimal comma 0.04 becomes 0,040.
std::string frmSkladba::lambdaText(float lambda) const {
  return common::FormatPattern(lambda, "####0.000#", state_.decimalSeparator());
}

void frmSkladba::colourRow(int row) {
  const vbf::Color colour = chkVrstva[row].value() == 1 ? kWindow : kButtonFace;
  for (vbf::TextBox* box : {&txtJmeno[row], &txtD[row], &txtLa[row]}) box->setBackColor(colour);
}

void frmSkladba::wireRow(int row) {
  vbf::Host& host = runtime().host();
  chkVrstva[row].Click += [this, row] { colourRow(row); };
  // Enter moves the focus in the KeyDown handler below, which leaves the key code unchanged, so
  // the character is dropped here.
  chkVrstva[row].KeyPress += [](int& key) {
    if (key == kEnterKey) key = 0;
  };
  catalogues::NameFieldKeys(host, txtJmeno[row]);
  // The separator is passed as a function, so the fields ask for the current setting instead of
  // keeping the one from construction.
  for (vbf::TextBox* box : {&txtD[row], &txtLa[row]})
    catalogues::NumberFieldKeys(host, *box, [this] { return state_.decimalSeparator(); });
  // The trimmed name is written back first, then cut at its first comma after the message: "Brick,
  // solid" ends as "Brick".
  txtJmeno[row].LostFocus += [this, row] {
    std::string name(platform::text::trim_blanks(txtJmeno[row].text()));
    txtJmeno[row].setText(name);
    if (const std::size_t comma = name.find(','); comma != std::string::npos) {
      runtime().host().beep();
      runtime().host().msgBox(str(166), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
      txtJmeno[row].setText(name.substr(0, comma));
    }
  };
  // A thickness above kMaxThickness is lowered to it without a message, so 12 is rewritten as 10
  // with four decimals.
  txtD[row].LostFocus += [this, row] {
    const float d = std::min(common::TextToNumber(txtD[row].text(), state_.decimalSeparator()), kMaxThickness);
    txtD[row].setText(thicknessText(d));
  };
  txtLa[row].LostFocus += [this, row] {
    txtLa[row].setText(lambdaText(common::TextToNumber(txtLa[row].text(), state_.decimalSeparator())));
  };
  const vbf::Control* cells[] = {&chkVrstva[row], &txtJmeno[row], &txtD[row], &txtLa[row]};
  // Row and column are captured by value, so each handler keeps its own cell after the loop has
  // moved on.
  for (int column = kCheck; column <= kLambda; ++column) {
    auto& control = const_cast<vbf::Control&>(*cells[column]);
    control.KeyDown += [this, row, column](int& code, int shift) {
      if (code == kEnterKey) moveFocus(row, column, true);
      else if (code == vbf::key::Left && (shift & vbf::key::CtrlMask)) moveFocus(row, column, false);
    };
  }
  cmdKatalog[row].Click += [this, row] { takeFromCatalogue(row); };
}

// The walk wraps at both ends. Forward from the conductivity of row 14, column 4 exceeds kLambda,
// so it goes to the check box of row 15 % 15 = 0. Back from the check box of row 0 it goes to the
// conductivity of row (0 + 14) % 15 = 14; adding kLayerRows first avoids a negative remainder. The
// catalogue button is not part of the walk.
void frmSkladba::moveFocus(int row, int column, bool forward) {
  int target_row = row;
  int target_column = column + (forward ? 1 : -1);
  if (target_column > kLambda) {
    target_column = kCheck;
    target_row = (row + 1) % kLayerRows;
  } else if (target_column < kCheck) {
    target_column = kLambda;
    target_row = (row + kLayerRows - 1) % kLayerRows;
  }
  vbf::Control* cells[] = {&chkVrstva[target_row], &txtJmeno[target_row], &txtD[target_row], &txtLa[target_row]};
  (void)cells[target_column]->setFocus();
}

// An empty page_ is tested first because calling an empty std::function throws. Without page rows
// nothing changes; otherwise all fifteen rows are overwritten, blank ones included, and an inUse
// value other than 1 clears the check box.
void frmSkladba::importFromPage() {
  const std::optional<PageLayers> rows = page_ ? page_() : std::nullopt;
  if (!rows) return;
  for (int row = 0; row < kLayerRows; ++row) {
    const PageLayerText& r = (*rows)[row];
    chkVrstva[row].setValue(r.inUse == 1 ? 1 : 0);
    txtJmeno[row].setText(r.name);
    txtD[row].setText(r.thickness);
    txtLa[row].setText(r.lambda);
  }
}

// A cancelled choice leaves the row as it was. The focus ends on the name in either case, so
// leaving that field also applies the comma rule to a name from the catalogue. The check box is
// not touched: choosing a material does not put the row in use.
void frmSkladba::takeFromCatalogue(int row) {
  setMousePointer(vbf::kHourglassPointer);
  const std::optional<materials::MaterialChoice> chosen = materials::ChooseMaterial(runtime(), state_);
  setMousePointer(0);
  if (chosen) {
    const char sep = state_.decimalSeparator();
    txtJmeno[row].setText(chosen->name);
    // A material without a positive thickness keeps the thickness already in the row.
    if (chosen->thickness > 0) txtD[row].setText(common::SingleText(chosen->thickness, sep));
    // Works on a copy because the separator is replaced in place.
    std::string lambda = chosen->lambda;
    common::FixDecimalSeparator(lambda, sep);
    txtLa[row].setText(lambda);
  }
  (void)txtJmeno[row].setFocus();
}

// Controls are looked up by name and index, so the page must have all four arrays with indexes 0
// to 14. The texts are copied, and later edits on the page do not reach the result.
PageLayers PageLayersOf(const vbf::Form& page) {
  PageLayers rows;
  for (int i = 0; i < kLayerRows; ++i) {
    rows[i] = {page.ctl<vbf::CheckBox>("chkVrstva", i).value(), page.ctl<vbf::TextBox>("txtNazev", i).text(),
               page.ctl<vbf::TextBox>("txtD", i).text(), page.ctl<vbf::TextBox>("txtLambda", i).text()};
  }
  return rows;
}

}  // namespace detaillayers
