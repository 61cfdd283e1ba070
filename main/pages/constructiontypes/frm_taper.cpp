/*
 * Runs two dialogs that pass numbers between them as text in hidden boxes. The list dialog opens
 * the partial-area dialog, which checks and computes its fields and leaves area, thickness and
 * conductivity in txtA, txtD and txtRs before hiding. The list dialog reads them once show
 * returns, drops a result of -100 and appends any other to three parallel lists. On OK it parses
 * the lists back and leaves the layer's values in its own hidden boxes. The three lists must keep
 * the same rows in the same order, since a part is identified by its row index alone.
 */
#include "main/pages/constructiontypes/frm_taper.h"

#include <array>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/common/field_entry.h"
#include "main/pages/constructiontypes/form_layouts.h"
#include "platform/draw/canvas.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace constructiontypes {
namespace {

using common::str;

constexpr const char* kNoResult = "-100";
// The lists hold their values as text and ComputeTaperResult parses it back, so a part added from
// the dialog counts with three decimals: a thickness of 0.1264 enters the layer as 0.126.
constexpr const char* kListPattern = "####0.000";
constexpr const char* kResultPattern = "###0.000";

namespace draw = platform::draw;
constexpr draw::Color kInk{0x00000000}, kSlope{0x00C0C0C0};

// The plan sketch of a shape on a 100 x 72 scale: the outline, the shaded slope and its letters. The
// base d0 stands where the slope adds nothing, d1 (and the fourth shape's d2) where it is highest.
void DrawShape(vbf::PictureBox& box, int shape) {
  draw::Canvas& c = box.canvas();
  c.scale(0, 0, 100, 72);
  c.cls();
  if (shape == 0) {
    c.fillBox(10, 10, 90, 50, kSlope);
    c.box(10, 10, 90, 50, kInk);
    c.line(10, 50, 90, 10, kInk);
  } else {
    c.line(10, 50, 90, 50, kInk);
    c.line(90, 50, 50, 10, kInk);
    c.line(50, 10, 10, 50, kInk);
  }
  struct Letter {
    const char* text;
    double x, y;
  };
  // b under the plan, h beside it; the thickness letters per shape.
  std::vector<Letter> letters{{"b", 48, 54}, {"h", 92, 26}};
  switch (shape) {
    case 0: letters.insert(letters.end(), {{"d0", 0, 52}, {"d1", 80, 0}}); break;       // rising to one edge
    case 1: letters.insert(letters.end(), {{"d0", 0, 52}, {"d1", 54, 0}}); break;       // highest at the apex
    case 2: letters.insert(letters.end(), {{"d0", 54, 0}, {"d1", 24, 54}}); break;      // highest along the base
    default: letters.insert(letters.end(), {{"d0", 0, 52}, {"d1", 54, 0}, {"d2", 82, 54}}); break;
  }
  for (const Letter& l : letters) {
    c.setCurrentX(l.x);
    c.setCurrentY(l.y);
    c.print(l.text, false);
  }
}

}  // namespace

// The indexes in txtNumber are b 0, h 1, d0 2, d1 3, λ 4 and d2 5; input(), the tab order and
// addPart rely on them. The handlers capture this, so the form must stay at its address while they
// are attached.
frmTaper2::frmTaper2(vbf::Runtime& rt, char separator, pages::MaterialPicker pickMaterial)
    : vbf::Form(rt, "frmTaper2"), Label1(*this, "Label1"), Frame3D2(*this, "Frame3D2", {1}),
      optTyp(*this, "optTyp", {0, 1, 2, 3}, &Frame3D2[1]), picTyp(*this, "picTyp", {0, 1, 2, 3}, &Frame3D2[1]),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5}), cmdKatal(*this, "cmdKatal"), cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"), txtA(*this, "txtA"), txtD(*this, "txtD"), txtRs(*this, "txtRs"),
      separator_(separator), pickMaterial_(std::move(pickMaterial)) {
  vbf::applyLayout(*this, kFrmTaper2Layout);
  for (vbf::TextBox* out : {&txtA, &txtD, &txtRs}) out->setVisible(false);
  cmdZrusit.setCancel(true);
  // Tab order: the shapes, b, h, d0, d1, d2, λ, the catalogue, OK, Storno.
  int tab = 0;
  for (int i = 0; i < 4; ++i) optTyp[i].setTabIndex(tab++);
  for (int field : {0, 1, 2, 3, 5, 4}) txtNumber[field].setTabIndex(tab++);
  for (vbf::CommandButton* b : {&cmdKatal, &cmdOK, &cmdZrusit}) b->setTabIndex(tab++);
  for (int i = 0; i < 6; ++i) {
    vbf::TextBox& box = txtNumber[i];
    catalogues::NumberFieldKeys(runtime().host(), box, [this] { return separator_; });
    // Leaving a field rewrites it with three decimals, and input() later reads that text, so the
    // computation uses the rounded number the user sees. The box is captured by reference, which
    // holds because it belongs to the form.
    box.LostFocus += [this, &box] {
      box.setText(common::FormatPattern(common::TextToNumber(box.text(), separator_), kListPattern, separator_));
    };
  }
  for (int i = 0; i < 4; ++i) optTyp[i].Click += [this] { enableSecondSlope(); };
  Load += [this] {
    vbf::SetFlatBorder(cmdKatal);
    SetTaper2Texts();
    optTyp[0].setValue(true);
    enableSecondSlope();
    for (int i = 0; i < 4; ++i) DrawShape(picTyp[i], i);
  };
  cmdOK.Click += [this] { confirm(); };
  cmdZrusit.Click += [this] {
    for (vbf::TextBox* out : {&txtRs, &txtD, &txtA}) out->setText(kNoResult);
    hide();
  };
  cmdKatal.Click += [this] {
    if (!pickMaterial_) return;
    setMousePointer(vbf::kHourglassPointer);  // while the catalogue is shown over this dialog
    const std::optional<pages::LayerMaterial> chosen = pickMaterial_(nullptr);
    setMousePointer(0);
    if (!chosen) return;
    std::string lambda = chosen->lambda;
    // The field is parsed with separator_, so the catalogue's text has to use it too before it
    // goes in.
    common::FixDecimalSeparator(lambda, separator_);
    txtNumber[4].setText(lambda);
  };
  QueryUnload += [this](bool&) {
    // Closing the window while it is visible counts as Storno. After OK the form is already
    // hidden, so the unload that follows must not overwrite the results.
    if (visible())
      for (vbf::TextBox* out : {&txtRs, &txtD, &txtA}) out->setText(kNoResult);
  };
}

void frmTaper2::SetTaper2Texts() {
  setCaption(str(6557));
  Label1.setCaption(str(6558));
  Frame3D2[1].setCaption(str(6559));
  const int shapes[] = {6560, 6561, 6562, 15975};
  for (int i = 0; i < 4; ++i) optTyp[i].setCaption(str(shapes[i]));
  const std::pair<int, int> labels[] = {{2, 6563}, {1, 6564}, {5, 6565}, {7, 6566}, {9, 6567}, {10, 15976}};
  for (const auto& [index, id] : labels) Label2[index].setCaption(str(id));
  for (int index : {3, 0, 4, 6, 11}) Label2[index].setCaption("m");
  Label2[8].setCaption("W/mK");
  cmdKatal.setCaption(str(98));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
}

// Only the fourth shape uses d2. Its text stays in the disabled box and input() still reads it,
// but CheckTaperInput and the formulas of the other shapes ignore it.
void frmTaper2::enableSecondSlope() {
  const bool on = optTyp[3].value();
  txtNumber[5].setEnabled(on);
  Label2[10].setEnabled(on);
  Label2[11].setEnabled(on);
}

TaperInput frmTaper2::input() const {
  TaperInput in;
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  in.b = number(0);
  in.h = number(1);
  in.d0 = number(2);
  in.d1 = number(3);
  in.lambda = number(4);
  in.d2 = number(5);
  // The fourth shape is the fallback when none of the first three options is set. The cast below
  // needs the first three TaperShape values to be numbered like the options.
  in.shape = TaperShape::TriangleThreeHeights;
  for (int i = 0; i < 3; ++i)
    if (optTyp[i].value()) {
      in.shape = static_cast<TaperShape>(i);
      break;
    }
  return in;
}

// On a fault the dialog stays open with the input untouched and the result boxes unwritten, so the
// user can correct it. On success hide comes last, because addPart reads the boxes once show
// returns.
void frmTaper2::confirm() {
  const TaperInputFault fault = CheckTaperInput(input());
  if (fault != TaperInputFault::None) {
    runtime().host().beep();
    runtime().host().msgBox(str(fault == TaperInputFault::NotPositive ? 6568 : 15977), vbf::MsgButtons::OK,
                            vbf::MsgIcon::Critical, str(28));
    return;
  }
  ComputeTaperPart();
  hide();
}

void frmTaper2::ComputeTaperPart() {
  const TaperPart part = constructiontypes::ComputeTaperPart(input());
  txtD.setText(common::FormatPattern(part.thickness, kResultPattern, separator_));
  txtRs.setText(common::FormatPattern(part.lambda, kResultPattern, separator_));
  txtA.setText(common::FormatPattern(part.area, kResultPattern, separator_));
}

// txtLa and txtD bring in the starting λ and d0 for a new part; txtLaP and txtDP take the result
// out. Remove and copy start disabled, since no row is selected yet.
frmTaper1::frmTaper1(vbf::Runtime& rt, char separator, pages::MaterialPicker pickMaterial)
    : vbf::Form(rt, "frmTaper1"), Label1(*this, "Label1", {0, 9, 13, 14, 15}), Label2(*this, "Label2"),
      picSketch(*this, "picSketch"), cmdAdd(*this, "cmdAdd"), cmdRemove(*this, "cmdRemove"),
      cmdCopy(*this, "cmdCopy"), cmdClear(*this, "cmdClear", {0}), lstCP(*this, "lstCP"), lstCM(*this, "lstCM"),
      lstNM(*this, "lstNM"), txtLa(*this, "txtLa"), txtD(*this, "txtD"), txtLaP(*this, "txtLaP"),
      txtDP(*this, "txtDP"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), separator_(separator),
      pickMaterial_(std::move(pickMaterial)) {
  vbf::applyLayout(*this, kFrmTaper1Layout);
  for (vbf::TextBox* carrier : {&txtLa, &txtD, &txtLaP, &txtDP}) carrier->setVisible(false);
  cmdZrusit.setCancel(true);
  enableRowButtons(false);
  Load += [this] {
    for (vbf::CommandButton* b : {&cmdAdd, &cmdRemove, &cmdCopy, &cmdClear[0]}) vbf::SetFlatBorder(*b);
    SetTaper1Texts();
    DrawShape(picSketch, 0);
  };
  for (vbf::ListBox* list : {&lstCP, &lstCM, &lstNM})
    list->Click += [this, list] { SelectPartRow(list->listIndex()); };
  cmdAdd.Click += [this] { addPart(); };
  cmdRemove.Click += [this] { removePart(); };
  cmdCopy.Click += [this] { copyPart(); };
  cmdClear[0].Click += [this] { clearParts(); };
  cmdOK.Click += [this] {
    ComputeTaperResult();
    hide();
  };
  cmdZrusit.Click += [this] {
    txtLaP.setText(kNoResult);
    txtDP.setText(kNoResult);
    hide();
  };
  QueryUnload += [this](bool&) {
    if (!visible()) return;
    txtLaP.setText(kNoResult);
    txtDP.setText(kNoResult);
  };
}

void frmTaper1::SetTaper1Texts() {
  setCaption(str(6547));
  Label1[9].setCaption(str(6548));
  Label1[0].setCaption(str(6549));
  cmdAdd.setCaption(str(6550));
  for (int i = 0; i < 3; ++i) Label1[13 + i].setCaption(str(6551 + i));
  cmdRemove.setCaption(str(6554));
  cmdClear[0].setCaption(str(6555));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  cmdCopy.setCaption(str(2375));
  Label2.setCaption(str(15974));
}

void frmTaper1::enableRowButtons(bool selected) {
  cmdRemove.setEnabled(selected);
  cmdCopy.setEnabled(selected);
}

// Lists already at the row are left alone, so a Click raised by setting an index cannot recurse
// without end. A row of -1 clears the selection and disables remove and copy.
void frmTaper1::SelectPartRow(int row) {
  for (vbf::ListBox* list : {&lstCP, &lstCM, &lstNM})
    if (list->listIndex() != row) list->setListIndex(row);
  enableRowButtons(row != -1);
}

void frmTaper1::appendPart(const TaperPart& part) {
  lstCP.addItem(common::FormatPattern(part.area, kListPattern, separator_));
  lstCM.addItem(common::FormatPattern(part.thickness, kListPattern, separator_));
  lstNM.addItem(common::FormatPattern(part.lambda, kListPattern, separator_));
}

// The part dialog is a local object that is loaded, placed, given its starting values, shown, read
// and unloaded in that order. Its text boxes are read before unload.
void frmTaper1::addPart() {
  frmTaper2 part(runtime(), separator_, pickMaterial_);
  part.load();
  if (placePartDialog) placePartDialog(part);
  part.txtNumber[4].setText(txtLa.text());
  part.txtNumber[2].setText(txtD.text());
  part.show(true);
  const auto number = [this](const vbf::TextBox& box) { return common::TextToNumber(box.text(), separator_); };
  const TaperPart added{number(part.txtA), number(part.txtD), number(part.txtRs)};
  if (part.loaded()) part.unload();
  // After Storno the three values are -100 and nothing is appended; zero passes.
  if (added.area >= 0 && added.thickness >= 0 && added.lambda >= 0) appendPart(added);
  // Selects the last row, new or not; an empty list gives 0 - 1 = -1, which disables the row
  // buttons.
  SelectPartRow(lstCP.listCount() - 1);
}

// The row is read once before the loop, since removing it from lstCP may change that list's index
// and the other lists would then lose a different row.
void frmTaper1::removePart() {
  const int row = lstCP.listIndex();
  if (row >= 0)
    for (vbf::ListBox* list : {&lstCP, &lstCM, &lstNM}) list->removeItem(row);
  enableRowButtons(lstCP.listIndex() >= 0);
}

void frmTaper1::copyPart() {
  // Needs a selected row, and the button is disabled without one. Each list copies its own
  // selected value to its end, so the copies form one part only because SelectPartRow keeps the
  // three indexes equal.
  for (vbf::ListBox* list : {&lstCP, &lstCM, &lstNM}) {
    const float value = common::TextToNumber(list->list(list->listIndex()), separator_);
    list->addItem(common::SingleText(value, separator_));
  }
}

void frmTaper1::clearParts() {
  for (vbf::ListBox* list : {&lstCP, &lstCM, &lstNM}) list->clear();
  enableRowButtons(false);
}

void frmTaper1::ComputeTaperResult() {
  std::vector<TaperPart> parts;
  for (int i = 0; i < lstCP.listCount(); ++i) {
    parts.push_back({common::TextToNumber(lstCP.list(i), separator_), common::TextToNumber(lstCM.list(i), separator_),
                     common::TextToNumber(lstNM.list(i), separator_)});
  }
  const std::optional<TaperLayer> layer = ComputeTaperLayer(parts);
  txtDP.setText(layer ? common::FormatPattern(layer->thickness, kResultPattern, separator_) : kNoResult);
  txtLaP.setText(layer ? common::FormatPattern(layer->lambda, kResultPattern, separator_) : kNoResult);
}

}  // namespace constructiontypes
