// frm_vzduch.cpp: the layer conductivity window's controls, texts, start state, field handlers and
// the handlers that change what the tabs show. The computations are in frm_vzduch_calculations.cpp.
#include "main/calculators/layerconductivity/frm_vzduch.h"

#include <initializer_list>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/layerconductivity/form_layouts.h"
#include "main/catalogues/common/field_entry.h"
#include "common/placement/window_placement.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "main/shell/web_pages.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace layerconductivity {
namespace {

using common::str;


// The display pattern of each txtNumber field.
std::string_view NumberPattern(int index) {
  // Field 8 has three decimals because both AskLayerConductivity and PrefillFromLayer write the
  // conductivity there as "0.000"; leaving the field then keeps the same form.
  switch (index) {
    case 0: case 7: return "#####0.0000";
    case 8: return "#####0.000";
    case 11: return "##0";
    default: return "######0.00";
  }
}

// The detailed air-layer sub-tabs share their emissivities, mean temperature and temperature
// difference: a change of one field is copied to its partner (the difference one way only).
int NumberPartner(int index) {
  // Pairs 1-4, 2-5 and 3-6 point at each other, so a copy comes back to its source with the same
  // text, and the chain has to end there. Field 13 has no entry: an edit of it stays local, while
  // an edit of 12 overwrites it.
  switch (index) {
    case 1: return 4; case 2: return 5; case 3: return 6;
    case 4: return 1; case 5: return 2; case 6: return 3;
    case 12: return 13;
    default: return -1;
  }
}

}  // namespace

// Runs in the constructor after the layout is applied, because the line end points are computed
// from the placed boxes.
void frmVzduch::SetUpDrawings() {
  const auto solid = [](vbf::Shape& s, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    s.fillStyle = 0;
    // Red goes into the lowest byte: 255, 240, 170 becomes 0xAAF0FF. The grey border colours below
    // are packed by hand, where equal parts make the order irrelevant.
    s.fillColor = vbf::Color{r | (g << 8) | (b << 16)};
  };
  solid(Shape2[0], 255, 240, 170);  // the layer's base material
  for (int i : {2, 3, 4, 5, 6, 7}) solid(Shape2[i], 90, 90, 90);  // steel
  for (int i : {8, 9}) Shape2[i].borderColor = vbf::Color{90 | (90 << 8) | (90 << 16)};  // a CD profile: two webs
  for (int i : {0, 1}) solid(Shape7[i], 200, 230, 255);
  solid(Shape3[0], 190, 190, 190);  // wall
  solid(Shape3[1], 255, 240, 170);  // insulation
  solid(Shape3[2], 200, 110, 90);   // outer skin
  solid(Shape3[7], 240, 150, 40);   // pad
  solid(Shape1[0], 255, 240, 170);  // the base material, as a rule insulation
  for (int i : {1, 2}) solid(Shape1[i], 200, 150, 90);  // the secondary material, as a rule timber
  solid(Shape4[0], 255, 240, 170);  // insulation
  for (int i : {1, 2}) solid(Shape4[i], 90, 90, 90);  // the fastener and its head
  solid(Shape6[0], 255, 240, 170);
  for (int i : {1, 2, 3}) solid(Shape6[i], 200, 150, 90);  // the bridges run through the layer
  // Lines run along their placement box: horizontal when it is flat, vertical when it is narrow. Their
  // end points are positions on their tab page, where the tab control's moving of the controls of
  // the tabs not shown does not reach: the placement is taken back from there.
  for (vbf::LineCtl* line : {&Line71, &Line72, &Line73, &linDim[0], &linDim[1], &linDim[2], &linDim[3], &linDim[4],
                              &linDim[5], &linDim[6], &linDim[7]}) {
    // A box as wide as it is high counts as horizontal.
    const bool flat = line->width() >= line->height();
    // Half the hidden offset is the dividing line: a control moved away lies about a full offset
    // to the left, one on the shown tab lies near or above zero. The correction applies to x
    // alone, as the tab control shifts sideways.
    const vbf::Twips left =
        line->left() < -vbf::TabControl::kHiddenOffset / 2 ? line->left() + vbf::TabControl::kHiddenOffset : line->left();
    line->x1 = left;
    line->y1 = line->top();
    line->x2 = flat ? left + line->width() : left;
    line->y2 = flat ? line->top() : line->top() + line->height();
  }
  const char* letters[] = {"s", "d", "b", "t", "s", "d", "b"};
  for (int i = 0; i < 7; ++i) lblDim[i].setCaption(letters[i]);
}

void frmVzduch::ShowProfileDrawing() {
  // No selection (-1) is drawn like the first profile type. Shapes 2 and 3 and shapes 8 and 9
  // exclude each other, so this has to run again after a change of the list or of the air check
  // box.
  const bool cw = cmbTypCW.listIndex() <= 0;
  for (int i : {2, 3}) Shape2[i].setVisible(cw);
  for (int i : {8, 9}) Shape2[i].setVisible(!cw);
  const bool air = chkVzduch.value() == 1;
  for (int i : {0, 1}) Shape7[i].setVisible(air);
}

// Builds the controls, then tabs, containers, layout and drawings, and wires the handlers last.
// Texts and start values wait for Load, when the handlers are already in place and react to them.
// The index lists have gaps, such as Shape2 without 1 and Shape5 with 3 and 4 alone, so loops over
// these arrays must name existing indexes.
frmVzduch::frmVzduch(vbf::Runtime& rt, shell::ShellState& state, MaterialChooser choose_material)
    : vbf::Form(rt, "frmVzduch"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6}),
      SSTab3(*this, "SSTab3"), SSTab1(*this, "SSTab1"), SSTab2(*this, "SSTab2"),
      Frame3D2(*this, "Frame3D2"), Frame1(*this, "Frame1"), Frame3D1(*this, "Frame3D1"),
      Frame3D1b(*this, "Frame3D1b"), Frame3D1c(*this, "Frame3D1c"), Frame3(*this, "Frame3"),
      optPoloha(*this, "optPoloha", {0, 1, 2}), optTyp(*this, "optTyp", {0, 1}),
      optTZM(*this, "optTZM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
      cmdHelp(*this, "cmdHelp"), cmdInfo(*this, "cmdInfo"), cmdInf(*this, "cmdInf"), infD(*this, "infD"),
      cmdBlog(*this, "cmdBlog"), chkMi(*this, "chkMi"), chkVzduch(*this, "chkVzduch"), chkChi(*this, "chkChi"),
      chkVlivRoC(*this, "chkVlivRoC", {0, 1, 2}),
      Label2(*this, "Label2", {1, 2, 5, 8, 11, 14, 17, 19, 22, 23, 26, 27, 29, 31, 32, 34, 39, 40}),
      Label3(*this, "Label3", {0, 1, 2, 3, 4, 47}),
      Label4(*this, "Label4", {10, 11, 12, 20, 21, 22, 26, 35, 36, 37, 40, 42, 45, 46, 47, 48, 49, 55, 57, 59, 61, 63,
                               64, 65, 66, 68, 69, 70, 71}),
      lblCol(*this, "lblCol", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
      lblGeom(*this, "lblGeom", {0, 1, 2, 3, 4, 5, 6, 7}),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
      txtD(*this, "txtD", {0, 1, 2, 3, 4, 5, 6, 7}),
      txtLa(*this, "txtLa", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}),
      txtC(*this, "txtC", {0, 1, 2, 3, 4, 5}), txtRo(*this, "txtRo", {0, 1, 2, 3, 4, 5}),
      txtNazev(*this, "txtNazev", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      cmbTypCW(*this, "cmbTypCW"), Combo1(*this, "Combo1"), Shape5(*this, "Shape5", {3, 4}),
      Shape7(*this, "Shape7", {0, 1}), Shape2(*this, "Shape2", {0, 2, 3, 4, 5, 6, 7, 8, 9}),
      Shape3(*this, "Shape3", {0, 1, 2, 7}), Shape1(*this, "Shape1", {0, 1, 2}),
      Shape4(*this, "Shape4", {0, 1, 2}), Shape6(*this, "Shape6", {0, 1, 2, 3}), Line71(*this, "Line71"), Line72(*this, "Line72"), Line73(*this, "Line73"),
      linDim(*this, "linDim", {0, 1, 2, 3, 4, 5, 6, 7}), lblDim(*this, "lblDim", {0, 1, 2, 3, 4, 5, 6}),
      cmdShow(*this, "cmdShow", {0, 1, 2, 3, 4, 5}),
      cmdKatal(*this, "cmdKatal", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), ToolHelp(*this, "ToolHelp", {0, 1}),
      SSPanel8(*this, "SSPanel8"), Toolbar1(*this, "Toolbar1"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      txtLambda(*this, "txtLambda"), txtCVysl(*this, "txtCVysl"), txtRoVysl(*this, "txtRoVysl"),
      chkAir(*this, "chkAir"), chkTZM(*this, "chkTZM"),
      state_(state), chooseMaterial_(std::move(choose_material)) {
  SSTab3.setTabs(6);
  SSTab3.tabsPerRow = 3;
  SSTab1.setTabs(3);
  SSTab2.setTabs(3);
  SSTab2.tabsPerRow = 2;
  // Both names of an entry must belong to controls of this form, since the lookup result is used
  // directly.
  for (const ControlContainer& c : kFrmVzduchContainers)
    findControl(c.control, c.index)->setContainer(findControl(c.container));
  vbf::applyLayout(*this, kFrmVzduchLayout);
  // These controls are the window's hidden results: AskLayerConductivity reads the three texts
  // after the modal show, and onOK marks in the two check boxes which kind of calculation ran.
  for (vbf::Control* hidden : std::initializer_list<vbf::Control*>{&txtLambda, &txtCVysl, &txtRoVysl, &chkAir, &chkTZM})
    hidden->setVisible(false);
  infD.setVisible(false);  // shown by a thick profile layer while hints are on
  Toolbar1.align = 0;
  // A menu of typical values: the button carries the dots of the other pages' menus, not its key.
  vbf::ToolButton& lambda = Toolbar1.addButton("LAMBDA", "...", vbf::ButtonStyle::DropDown);
  // The keys double as texts until loadFormTexts replaces them. The same keys are matched there
  // and in the ButtonMenuClick handler, so a renamed key must change in all three places.
  for (const char* key : {"Kotva1", "Kotva2", "Kotva3"}) lambda.addMenu(key, key);
  cmdOK.setDefault(true);
  for (vbf::TextBox* result : {&txtLambda, &txtCVysl, &txtRoVysl}) result->setText("Text1");
  SetUpDrawings();
  wireFields();
  wireChoices();
  wireButtons();
  // The order matters: loadFormTexts fills the lists and selects their first entries, setDefaults
  // then sets the choices, and ShowProfileDrawing reads the resulting state. The tip for thick
  // layers is armed again with each load.
  Load += [this] {
    thickTipRead_ = false;
    for (int i : {3, 4}) Shape5[i].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    for (vbf::CommandButton* b : {&cmdHelp, &cmdInfo, &infD, &cmdBlog, &cmdInf}) vbf::SetFlatBorder(*b);
    for (int i = 0; i <= 5; ++i) vbf::SetFlatBorder(cmdShow[i]);
    for (int i = 0; i <= 1; ++i) vbf::SetFlatBorder(ToolHelp[i]);
    for (int i = 0; i <= 10; ++i) vbf::SetFlatBorder(cmdKatal[i]);
    loadFormTexts();
    setDefaults();
    ShowProfileDrawing();
  };
  // The result of saving is dropped, so a failed save does not keep the window open.
  Unload += [this] { (void)shell::SaveFormPosition(state_.store, *this, "frmVzduch"); };
}

// Reads with the same separator that fmt writes with, so a number shown by the window can be read
// back from its text.
float frmVzduch::num(vbf::TextBox& box) const { return common::TextToNumber(box.text(), state_.decimalSeparator()); }

std::string frmVzduch::fmt(double value, std::string_view pattern) const {
  return common::FormatPattern(value, pattern, state_.decimalSeparator());
}

// Sets more than captions: it also fills both lists, selects their first entries and writes the
// starting values of txtLa 7, 9 and 11. Text numbers that follow each other are reached by adding
// the control index, so optTZM 0 to 10 take 16007 to 16017.
void frmVzduch::loadFormTexts() {
  setCaption(str(6439));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  Label1[5].setCaption(str(6441));
  Label1[6].setCaption(str(6434));
  Label2[40].setCaption(str(15974));
  for (auto [tab, id] : {std::pair{0, 6435}, {1, 6436}, {2, 6437}, {5, 6438}}) SSTab3.setTabCaption(tab, str(id));
  SSTab3.setTabCaption(3, "");
  SSTab3.setTabCaption(4, "");
  SSTab3.setTabCaption(3, str(6542));
  // Tab 4 is hidden but keeps its number, so the last page stays tab 5 here and in onOK, which has
  // no case for 4.
  SSTab3.setTabVisible(4, false);
  for (auto [tab, id] : {std::pair{0, 514}, {1, 515}, {2, 516}}) SSTab1.setTabCaption(tab, str(id));
  for (auto [tab, id] : {std::pair{0, 17005}, {1, 17107}, {2, 17006}}) SSTab2.setTabCaption(tab, str(id));
  for (int i = 0; i <= 5; ++i) cmdShow[i].setCaption(str(6468));
  for (int i = 0; i <= 10; ++i) {
    cmdKatal[i].setCaption(str(6448));
    cmdKatal[i].setToolTipText(str(6449));
  }
  for (int i = 0; i <= 1; ++i) {
    ToolHelp[i].setCaption("?");
    ToolHelp[i].setToolTipText(str(6458));
  }
  // The column headings come in groups: three of four labels starting at 0, 4 and 8, then two of
  // three starting at 12 and 15. Together they cover lblCol 0 to 17.
  for (int first : {0, 4, 8}) {
    lblCol[first].setCaption(str(11706));
    lblCol[first + 1].setCaption(str(6445));
    lblCol[first + 2].setCaption(str(6446));
    lblCol[first + 3].setCaption(str(6447));
  }
  for (int first : {12, 15}) {
    lblCol[first].setCaption(str(11706));
    lblCol[first + 1].setCaption(str(6445));
    lblCol[first + 2].setCaption(str(17011));
  }
  const char* geometry[] = {"d [m]:", "s [m]:", "b [m]:", "b [m]:", "s [m]:", "d [m]:", "t [m]:"};
  for (int i = 0; i <= 6; ++i) lblGeom[i].setCaption(geometry[i]);
  lblGeom[7].setCaption("Zapuštění upevňovacího prvku r [m]:");
  // Air layers.
  Frame3D2.setCaption(str(419));
  for (int i = 0; i <= 2; ++i) optPoloha[i].setCaption(str(420 + i));
  Frame1.setCaption(str(423));
  optTyp[0].setCaption(str(424));
  optTyp[1].setCaption(str(425));
  cmdHelp.setCaption("?");
  cmdInfo.setCaption("i");
  Frame3D1.setCaption(str(426));
  Label2[1].setCaption(str(427));
  chkMi.setCaption(str(429));
  Label1[1].setCaption(str(430));
  Label3[0].setCaption(str(504));
  Label3[3].setCaption(str(505));
  Label1[0].setCaption(str(428));
  Label3[1].setCaption(str(506));
  Frame3D1b.setCaption(str(507));
  Label1[2].setCaption(str(510));
  Label3[2].setCaption(str(511));
  Frame3D1c.setCaption(str(507));
  Label2[14].setCaption(str(512));
  Label1[3].setCaption(str(513));
  for (int i : {2, 8}) Label2[i].setCaption(str(508));
  for (int i : {5, 11}) Label2[i].setCaption(str(509));
  for (int i : {34, 39}) Label2[i].setCaption(str(17106));
  // The drawings of the profile layer and of the anchored insulation mark the heat flow.
  for (int i : {22, 23, 26, 27, 32}) Label2[i].setCaption(str(6451));
  Label2[26].setAlignment(2);
  // Two-material and profile layers.
  Label4[11].setCaption(str(6442));
  Label4[10].setCaption(str(6443));
  Label4[12].setCaption(str(6450));
  for (int i = 0; i <= 2; ++i) chkVlivRoC[i].setCaption(str(6444));
  Label4[21].setCaption(str(6452));
  Label4[26].setCaption(str(6453));
  for (vbf::ComboBox* list : {&cmbTypCW, &Combo1}) list->setStyle(vbf::ComboStyle::DropDownList);
  // Clearing first keeps a repeated load from doubling the entries. Their order is part of the
  // logic: position 0 selects the drawing, the default width, the thickness limit and the help
  // text of the first profile type.
  cmbTypCW.clear();
  cmbTypCW.addItem(str(6454));
  cmbTypCW.addItem(str(6455));
  chkVzduch.setCaption(str(6456));
  Label4[20].setCaption(str(6457));
  Label4[22].setCaption(str(6443));
  infD.setCaption("i");
  infD.setToolTipText(str(6467));
  // Point bridges.
  Label4[37].setCaption(str(17007));
  Label4[69].setCaption(str(19410));
  Label4[70].setCaption(str(19411));
  Label4[40].setCaption(str(17008));
  Label4[71].setCaption(str(19412));
  Label4[42].setCaption(str(17010));
  Combo1.clear();
  // The third entry must stay at position 2, which the Combo1 handler takes as the variant without
  // a pad.
  for (int id : {17015, 17016, 19409}) Combo1.addItem(str(id));
  Label4[46].setCaption(str(17012));
  Label4[47].setCaption("W/K");  // the safety addition is added to χ of one anchor
  Label4[48].setCaption(str(17014));
  Label4[49].setCaption(str(6545));
  txtNazev[7].setText(str(17017));
  txtLa[7].setText(fmt(0.004, "0.000"));
  txtLa[11].setText(fmt(0.087, "0.000"));
  txtLa[9].setText(fmt(0, "0"));
  Label4[55].setCaption(str(17108));
  Label4[57].setCaption(str(17109));
  Label4[59].setCaption(str(3232));
  Label4[61].setCaption(str(3233));
  chkChi.setCaption(str(17110));
  Label4[64].setCaption(str(17111));
  Label4[66].setCaption(str(17112));
  Label4[68].setCaption(str(17113));
  Label4[65].setCaption(str(17114));
  Toolbar1.setToolTipText(str(17119));
  for (auto [key, id] : {std::pair{"Kotva1", 17120}, {"Kotva2", 17121}, {"Kotva3", 17122}})
    Toolbar1.button("LAMBDA").menu(key).text = str(id);
  Label3[47].setCaption(str(19240));
  Label3[4].setCaption(str(19242));
  cmdBlog.setCaption("i");
  cmdBlog.setToolTipText(str(19241));
  cmdInf.setCaption("i");
  Label4[35].setCaption(str(6543));
  Label2[29].setCaption(str(6544));
  Label2[31].setCaption(str(6545));
  Label4[36].setCaption(str(6546));
  // Rough factor.
  Label2[17].setCaption(str(16005));
  Frame3.setCaption(str(16006));
  for (int i = 0; i <= 10; ++i) optTZM[i].setCaption(str(16007 + i));
  Label2[19].setCaption(str(16018));
  Label1[4].setCaption(str(16019));
  // With the first profile type selected here, ShowProfileDrawing at the end of Load draws that
  // type.
  cmbTypCW.setListIndex(0);
  Combo1.setListIndex(0);
}

void frmVzduch::setDefaults() {
  optPoloha[0].setValue(true);
  optTyp[0].setValue(true);
  chkMi.setValue(1);
  for (int i = 0; i <= 2; ++i) chkVlivRoC[i].setValue(1);
  // Going through 1 makes the following 0 a real change, so the Click handler sets captions and
  // visibility for the unchecked state.
  chkChi.setValue(1);
  chkChi.setValue(0);  // the controls as unchecking leaves them
  optTZM[0].setValue(true);
  // Only one field of each linked group is set. The Change handlers from wireFields carry 0.9,
  // 0.9, 10 and 5 on to fields 4, 5, 6 and 13.
  txtNumber[1].setText(fmt(0.9, "####0.00"));
  txtNumber[2].setText(fmt(0.9, "####0.00"));
  txtNumber[3].setText(fmt(10, "####0.00"));
  // Agrees with option 0 chosen above, whose factor in wireChoices is 0.10.
  txtNumber[9].setText(fmt(0.1, "0.00"));
  txtNumber[12].setText(fmt(5, "####0.00"));
  txtLa[21].setText(fmt(3, "0"));
}

void frmVzduch::wireFields() {
  vbf::Host& host = runtime().host();
  auto separator = [this] { return state_.decimalSeparator(); };
  // This helper runs at once and may capture locals by reference, but the LostFocus handlers
  // outlive it: they copy the pattern function and index and refer to the box, which is a member
  // of the form.
  auto numbers = [&](vbf::ControlArray<vbf::TextBox>& fields, std::function<std::string_view(int)> pattern) {
    for (int i : fields.indexes()) {
      vbf::TextBox& box = fields[i];
      catalogues::NumberFieldKeys(host, box, separator);
      // Leaving a field rewrites it through its pattern, so the calculations read the rounded
      // number: 0.12345 in txtNumber 8 becomes 0.123. A trailing # is optional: in txtLa 0.04
      // shows as 0.040, while 0.0375 keeps four decimals.
      box.LostFocus += [this, &box, pattern, i] { box.setText(fmt(num(box), pattern(i))); };
    }
  };
  numbers(txtNumber, NumberPattern);
  numbers(txtD, [](int) { return std::string_view("#####0.0000"); });
  numbers(txtLa, [](int) { return std::string_view("###0.000#"); });
  numbers(txtC, [](int) { return std::string_view("####0.0##"); });
  numbers(txtRo, [](int) { return std::string_view("####0.0#"); });
  for (int i : txtNazev.indexes()) {
    vbf::TextBox& box = txtNazev[i];
    catalogues::NameFieldKeys(host, box);
    box.LostFocus += [&box] { box.setText(std::string(platform::text::trim_blanks(box.text()))); };
  }
  for (int i : txtNumber.indexes()) {
    const int partner = NumberPartner(i);
    // Fields without a partner get no copy handler, which also keeps -1 from being used as an
    // index.
    if (partner < 0) continue;
    txtNumber[i].Change += [this, i, partner] { txtNumber[partner].setText(txtNumber[i].text()); };
  }
  // The profile width is never above 0.08 m, already while it is typed.
  txtD[3].Change += [this] {
    // Typing 0.1 turns into 0.08 at once. The replacement is not above the limit, so the change it
    // causes goes no further.
    if (num(txtD[3]) > 0.08f) txtD[3].setText(fmt(0.08, "fixed"));
  };
  // The tip for thick profile layers, while hints are on.
  auto thick = [this] { return num(txtD[5]) > (cmbTypCW.listIndex() == 0 ? 0.1f : 0.03f); };
  txtD[5].Change += [this, thick] {
    // Nothing is touched once the tip was read or while hints are off, so the button and the field
    // width stay as they were left.
    if (!state_.options.ShowAdvice || thickTipRead_) return;
    const bool show = thick();
    infD.setVisible(show);
    // The field gives up 135 twips of its width while the button is shown and gets them back when
    // it is hidden.
    txtD[5].setWidth(show ? 840 : 975);
  };
  // Catches a profile type changed after the thickness was typed: 0.05 entered for the first type
  // becomes thick under the second, and the tip appears when the field is next left. This handler
  // only shows the button; hiding it is left to Change and to the button itself.
  txtD[5].LostFocus += [this, thick] {
    if (!state_.options.ShowAdvice || thickTipRead_ || !thick()) return;
    infD.setVisible(true);
    txtD[5].setWidth(840);
  };
}

void frmVzduch::wireChoices() {
  // Both options run the same test of option 1, so the button is right whichever of them was
  // clicked.
  for (int i = 0; i <= 1; ++i) optTyp[i].Click += [this] { cmdInfo.setVisible(optTyp[1].value()); };
  cmbTypCW.Click += [this] {
    // Choosing a type replaces a width typed before. Both proposals lie under the 0.08 limit of
    // wireFields, so they pass it unchanged.
    txtD[3].setText(fmt(cmbTypCW.listIndex() == 0 ? 0.05 : 0.06, "#####0.0000"));
    ShowProfileDrawing();
  };
  chkVzduch.Click += [this] { ShowProfileDrawing(); };
  Combo1.Click += [this] {
    // The first two entries show the pad with its name, numbers, catalogue button and drawing. The
    // third hides them together, and the caption below follows the same flag.
    const bool pad = Combo1.listIndex() != 2;
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label4[46], &Label4[47], &Label4[48], &txtNazev[7], &txtLa[7],
                                                                &txtLa[9], &txtLa[11], &cmdKatal[7], &Shape3[7],
                                                                &Line71, &Line72})
      c->setVisible(pad);
    Label4[45].setCaption(str(pad ? 17009 : 19419));
  };
  chkChi.Click += [this] {
    // Switches the page between two ways of entry: controls shown for a value in W/K are hidden
    // for one in W/mK and the other way round. txtD 7 stays visible but is locked while the box is
    // checked. New controls of this page need a place in one of the two groups.
    const bool chi = chkChi.value() == 1;
    Label4[63].setCaption(chi ? "W/K" : "W/mK");
    Label4[64].setCaption(str(chi ? 17115 : 17111));
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label4[66], &txtLa[20], &cmdKatal[10], &Toolbar1})
      c->setVisible(!chi);
    SSPanel8.setVisible(chi);
    cmdBlog.setVisible(chi);
    Label3[47].setVisible(chi);
    txtD[7].setEnabled(!chi);
  };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) {
    // The menu proposes a value by key, for example 18.100 for Kotva2, and an unknown key gives 0.
    // The field can still be edited afterwards.
    const double area = m.key == "Kotva1" ? 9.62f : m.key == "Kotva2" ? 18.1f : m.key == "Kotva3" ? 31.17f : 0.0f;
    txtLa[20].setText(fmt(area, "###0.000"));
  };
  // One factor per option, in the order of optTZM. The last, 0.0, is the starting value for the
  // option where the user types the factor.
  static constexpr float kFactors[] = {0.10f, 0.25f, 0.40f, 0.15f, 0.65f, 0.02f, 0.05f, 0.15f, 0.15f, 0.40f, 0.0f};
  for (int i = 0; i <= 10; ++i) {
    // The handler looks for the option that is on instead of relying on the one clicked. The field
    // is locked first and opened again for option 10 alone: option 4 shows 0.65 and cannot be
    // edited, option 10 shows 0.00 and can.
    optTZM[i].Click += [this] {
      Label2[19].setEnabled(false);
      txtNumber[9].setEnabled(false);
      for (int k = 0; k <= 10; ++k) {
        if (!optTZM[k].value()) continue;
        txtNumber[9].setText(fmt(kFactors[k], "0.00"));
        if (k == 10) {
          Label2[19].setEnabled(true);
          txtNumber[9].setEnabled(true);
        }
        break;
      }
    };
  }
}

void frmVzduch::message(const std::string& text, vbf::MsgIcon icon, std::string_view title) {
  runtime().host().msgBox(text, vbf::MsgButtons::OK, icon, title);
}

void frmVzduch::wireButtons() {
  cmdOK.Click += [this] { onOK(); };
  cmdZrusit.Click += [this] {
    // "-100" is the cancel mark that both AskLayerConductivity functions compare as exact text.
    // The window is hidden, not unloaded, so that they can still read its fields.
    txtLambda.setText("-100");
    hide();
  };
  // Closed by its close box: as Storno.
  QueryUnload += [this](bool&) {
    // The callers also unload the window after OK, when it is already hidden. The test keeps the
    // cancel mark from replacing a computed result in that case.
    if (shown()) txtLambda.setText("-100");
  };
  for (int i = 0; i <= 5; ++i) cmdShow[i].Click += [this, i] { onShow(i); };
  for (int i = 0; i <= 10; ++i) cmdKatal[i].Click += [this, i] { fromCatalogue(i); };
  const std::string empty = "\r\n\r\n";
  // The break text is captured by copy because the handler outlives this function's local
  // variable.
  cmdHelp.Click += [this, empty] {
    message(str(431) + empty + str(432) + empty + str(433) + "\r\n" + str(434) + "\r\n" + str(435) + "\r\n" +
                str(436) + empty + str(437) + empty + str(438) + "\r\n" + str(439) + "\r\n" + str(440),
            vbf::MsgIcon::Information, str(167));
  };
  cmdInfo.Click += [this, empty] {
    message(str(17101) + "\r\n" + str(17102) + empty + str(17103) + "\r\n" + str(17104) + empty + str(17105),
            vbf::MsgIcon::Exclamation, str(167));
  };
  cmdInf.Click += [this, empty] { message(str(380) + empty + str(381), vbf::MsgIcon::Information, str(167)); };
  infD.Click += [this, empty] {
    const std::string text = cmbTypCW.listIndex() == 0
                                 ? str(6463)
                                 : str(6464) + "\r\n" + str(6465) + empty + str(6466);
    message(text, vbf::MsgIcon::Information, str(167));
    // From here both thickness handlers stay quiet until the next load. The field gets its full
    // width back and then the focus, as the button that was clicked disappears.
    thickTipRead_ = true;
    infD.setVisible(false);
    txtD[5].setWidth(975);
    (void)txtD[5].setFocus();
  };
  ToolHelp[0].Click += [this] { message(str(6459) + "\r\n" + str(6460), vbf::MsgIcon::Information, str(6458)); };
  ToolHelp[1].Click += [this, empty] {
    message(str(6459) + "\r\n" + str(6461) + empty + str(6462), vbf::MsgIcon::Information, str(6458));
  };
  cmdBlog.Click += [this] {
    (void)runtime().host().shellOpen(shell::ReadText(state_.store, shell::kBlogSiteKey) + std::string(shell::kDowelArticlePath));
  };
}

// Runs the calculation of the visible tab and sub-tab with false, where the show buttons pass
// true, then hides the window so that the modal call returns. The two marks are set before the
// calculation: air layers give chkAir 1, the rough factor gives chkTZM 1, and the other pages
// leave both at 0.
void frmVzduch::onOK() {
  switch (SSTab3.tab()) {
    case 0:
      chkTZM.setValue(0);
      chkAir.setValue(1);
      if (SSTab1.tab() == 0) CalcAirLayerCommon(false);
      else if (SSTab1.tab() == 1) CalcAirLayerDetailed(false);
      else CalcSmallAirCavity(false);
      break;
    case 1: case 2: case 3:
      chkTZM.setValue(0);
      chkAir.setValue(0);
      if (SSTab3.tab() == 1) CalcInhomogeneousLayer(false);
      else if (SSTab3.tab() == 2) CalcMetalProfileLayer(false);
      else if (SSTab2.tab() == 0) CalcDoubleSkinAnchors(false);
      else if (SSTab2.tab() == 1) CalcFastenerLayer(false);
      else CalcMinorBridgesLayer(false);
      break;
    case 5:
      chkTZM.setValue(1);
      chkAir.setValue(0);
      CalcApproximateLambda();
      break;
    default: break;
  }
  hide();
}

// Button 0 serves all three air sub-tabs and needs the tab to choose. Buttons 3 to 5 do not follow
// the sub-tab order of onOK: minor bridges are button 3 but the last sub-tab, double skin anchors
// button 4 but the first.
void frmVzduch::onShow(int index) {
  switch (index) {
    case 0:
      if (SSTab1.tab() == 0) CalcAirLayerCommon(true);
      else if (SSTab1.tab() == 1) CalcAirLayerDetailed(true);
      else CalcSmallAirCavity(true);
      break;
    case 1: CalcInhomogeneousLayer(true); break;
    case 2: CalcMetalProfileLayer(true); break;
    case 3: CalcMinorBridgesLayer(true); break;
    case 4: CalcDoubleSkinAnchors(true); break;
    case 5: CalcFastenerLayer(true); break;
    default: break;
  }
}

void frmVzduch::fromCatalogue(int index) {
  // Without a chooser the catalogue buttons do nothing.
  if (!chooseMaterial_) return;
  setMousePointer(vbf::kHourglassPointer);
  const auto choice = chooseMaterial_();
  setMousePointer(0);
  // A cancelled choice leaves the fields as they are; the pointer has been restored by then.
  if (!choice) return;
  // Maps the button to its conductivity field in txtLa. The first six match their index, after
  // that button 6 writes field 10, 7 writes 11, 8 writes 13, 9 writes 15 and 10 writes 19.
  static constexpr int kLambdaField[] = {0, 1, 2, 3, 4, 5, 10, 11, 13, 15, 19};
  const char sep = state_.decimalSeparator();
  // Takes the text by value, since the separator is corrected in place and the chosen material
  // should stay as it was delivered.
  auto fixed = [sep](std::string text) {
    common::FixDecimalSeparator(text, sep);
    return text;
  };
  // There are ten name fields, so button 10 fills a conductivity only. Heat capacity and density
  // exist for the first six materials, which the second test keeps to.
  if (index < 10) txtNazev[index].setText(choice->name);
  txtLa[kLambdaField[index]].setText(fixed(choice->lambda));
  if (index <= 5) {
    txtC[index].setText(fixed(choice->cp));
    txtRo[index].setText(fixed(choice->rho));
  }
}

std::optional<std::string> AskLayerConductivity(vbf::Runtime& rt, shell::ShellState& state,
                                                frmVzduch::MaterialChooser choose_material, float current_lambda) {
  rt.setMousePointer(vbf::kHourglassPointer);  // while the calculator loads; it is used with the arrow
  frmVzduch window(rt, state, std::move(choose_material));
  // Loading comes first because Load fills the lists and sets the defaults that the handlers
  // depend on; the current conductivity is written after that.
  window.load();
  shell::RestoreFormPosition(window, "frmVzduch", state.placement());
  window.txtNumber[8].setText(common::FormatPattern(current_lambda, "0.000", state.decimalSeparator()));
  rt.setMousePointer(0);
  window.show(true);
  std::optional<std::string> lambda;
  // Nothing is returned when the window was unloaded or carries the cancel mark. The text is
  // copied before the unload, which also saves the window position.
  if (window.loaded() && window.txtLambda.text() != "-100") lambda = window.txtLambda.text();
  if (window.loaded()) window.unload();
  return lambda;
}

// Spreads one table row over all the pages that can use it, since the user may pick any of them.
// The window must be loaded already: setting txtD 5 goes through the thickness check, which reads
// the selected profile type.
void PrefillFromLayer(frmVzduch& w, const LayerHandOver& h, char sep) {
  const LayerHandOver::Row& r = h.row;
  w.txtNumber[0].setText(r.d);
  w.txtNumber[8].setText(common::FormatPattern(common::TextToNumber(r.lambda, sep), "0.000", sep));
  // The pairs are material index and thickness index: material 0 goes with txtD 0, material 3 with
  // txtD 5.
  for (const auto& [material, dim] : {std::pair{0, 0}, {3, 5}}) {
    w.txtNazev[material].setText(r.name);
    w.txtD[dim].setText(r.d);
    w.txtLa[material].setText(r.lambda);
  }
  w.txtD[6].setText(common::FormatPattern(0.0006, "0.0000", sep));
  w.txtD[4].setText(common::FormatPattern(0.4, "0.0000", sep));
  w.txtNazev[5].setText(r.name);
  w.txtLa[5].setText(r.lambda);
  // Heat capacity and density are filled together or not at all, so a material does not get one
  // without the other.
  if (h.heat && h.density)
    for (int material : {0, 3, 5}) {
      w.txtC[material].setText(*h.heat);
      w.txtRo[material].setText(*h.density);
    }
  w.txtNazev[8].setText(r.name);
  w.txtLa[13].setText(r.lambda);
  // Some txtLa fields hold thicknesses in spite of the array's name: 6, 8 and 14 take d, while 10,
  // 13 and 15 take the conductivities that belong to them.
  w.txtLa[8].setText(r.d);
  // The first row of a construction has no layer before it; the three fields then keep their
  // contents.
  if (h.previous) {
    w.txtNazev[6].setText(h.previous->name);
    w.txtLa[6].setText(h.previous->d);
    w.txtLa[10].setText(h.previous->lambda);
  }
  w.txtNazev[9].setText(r.name);
  w.txtLa[14].setText(r.d);
  w.txtLa[15].setText(r.lambda);
  w.txtD[7].setText("0");
  w.txtLa[17].setText(h.rsi);
  w.txtLa[18].setText(h.rse);
  // An empty text means that no U could be computed, and the field is left alone.
  if (!h.uWhole.empty()) w.txtLa[16].setText(h.uWhole);
}

std::string WholeConstructionU(const std::vector<std::pair<float, float>>& rows, float rsi, float rse,
                               char separator) {
  // Rows without a positive thickness and conductivity are skipped, which also avoids dividing by
  // zero for empty rows. One layer of 0.2 m with 0.04 gives 5; with surfaces 0.13 and 0.04 the
  // total is 5.17 and the text 0.19.
  float layers = 0;
  for (const auto& [d, lambda] : rows)
    if (d > 0 && lambda > 0) layers += d / lambda;
  const float rt = rsi + layers + rse;
  // A total of zero or less gives an empty text, which PrefillFromLayer recognises.
  return rt > 0 ? common::FormatPattern(1 / rt, "###0.00", separator) : std::string();
}

LayerHandOver LayerHandOverOf(const LayerTable& t, int row, char sep) {
  const auto number = [sep](const vbf::TextBox& box) { return common::TextToNumber(box.text(), sep); };
  LayerHandOver h;
  h.row = {t.name[row].text(), t.d[row].text(), t.lambda[row].text()};
  // Both optionals are filled here even if the cells are empty, so PrefillFromLayer copies them
  // along this path.
  h.heat = t.heat[row].text();
  h.density = t.density[row].text();
  // Row 0 has nothing above it, so previous stays empty and row - 1 is not read.
  if (row >= 1) h.previous = {t.name[row - 1].text(), t.d[row - 1].text(), t.lambda[row - 1].text()};
  h.rsi = t.rsi.text();
  h.rse = t.rse.text();
  std::vector<std::pair<float, float>> rows;
  // Takes the whole table, not just the chosen row, for the U of the construction. The fields must
  // be numbered from 0 without gaps, as the count serves as the limit of the index.
  for (int i = 0; i < t.d.count(); ++i) rows.emplace_back(number(t.d[i]), number(t.lambda[i]));
  h.uWhole = WholeConstructionU(rows, number(t.rsi), number(t.rse), sep);
  return h;
}

// Hands over a whole layer and returns three texts, where the function above passes in and returns
// a conductivity only. Cancelling works the same way, through the mark or an unloaded window.
std::optional<LayerConductivityResult> AskLayerConductivity(vbf::Runtime& rt, shell::ShellState& state,
                                                            frmVzduch::MaterialChooser choose_material,
                                                            const LayerHandOver& h, int shorten_by) {
  frmVzduch window(rt, state, std::move(choose_material));
  window.load();
  shell::RestoreFormPosition(window, "frmVzduch", state.placement());
  // Applied after the stored position is restored, so the reduction acts on the final height; 0
  // leaves it alone.
  if (shorten_by != 0) window.setHeight(window.height() - shorten_by);
  PrefillFromLayer(window, h, state.decimalSeparator());
  window.show(true);
  std::optional<LayerConductivityResult> result;
  if (window.loaded() && window.txtLambda.text() != "-100")
    result = LayerConductivityResult{window.txtLambda.text(), window.txtCVysl.text(), window.txtRoVysl.text()};
  if (window.loaded()) window.unload();
  return result;
}

}  // namespace layerconductivity
