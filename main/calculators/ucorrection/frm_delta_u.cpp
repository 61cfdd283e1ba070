/*
 * Runs the modal dialog that works out a correction of U, and hands its result to the caller as
 * text. The constructor builds and fills the controls and attaches the handlers; from then on the
 * texts of the controls are the dialog's state, read back through number() and written through
 * pattern() with one decimal separator. Changes of the fastener choices set the result labels to
 * 0, and the label lblUm in turn governs the protocol button. AskUCorrection wraps the whole life
 * of the dialog: preset, show, read lblU, unload.
 */
#include "main/calculators/ucorrection/frm_delta_u.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/ucorrection/form_layouts.h"
#include "main/calculators/ucorrection/u_corrections.h"
#include "common/placement/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace calculators {
namespace {

// The position in this list is what LocationRainfall receives, so entries may not be reordered or
// inserted without changing that lookup.
constexpr const char* kLocations[] = {"---",       "Brno",           "České Budějovice",
                                      "Harrachov", "Hradec Králové", "Lysá Hora",
                                      "Ostrava",   "Plzeň",          "Praha (Ruzyně)"};

// Controls inside the panels and the frame of the tabs.
void Nest(frmDeltaU& w) {
  // Called before the layout is applied, so that the controls already belong to their panel or
  // frame when they are given their places.
  for (int f : {19, 20}) {
    w.txtNumber[f].setContainer(&w.SSPanel1);
    w.lblUnit[f].setContainer(&w.SSPanel1);
  }
  w.Label3[10].setContainer(&w.SSPanel1);
  w.Label3[14].setContainer(&w.SSPanel1);
  w.Label3[47].setContainer(&w.SSPanel8);
  w.cmdBlog.setContainer(&w.SSPanel8);
  for (int i = 0; i < 3; ++i) w.optNetes[i].setContainer(&w.Frame1);
}

}  // namespace

// The number lists are the indices by which the control arrays are addressed, and they have gaps:
// lblUnit has no 7 to 12, for example. A loop over such an array must name indices that exist.
frmDeltaU::frmDeltaU(vbf::Runtime& rt, char separator, DeltaUContext context)
    : vbf::Form(rt, "frmDeltaU"),
      Label7(*this, "Label7"),
      SSTab1(*this, "SSTab1"),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                &SSTab1),
      Label3(*this, "Label3", {0,  2,  4,  6,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                               25, 26, 27, 28, 29, 30, 31, 32, 34, 36, 37, 39, 41, 42, 43, 44, 45, 46, 47},
             &SSTab1),
      Label4(*this, "Label4", {0, 65}, &SSTab1),
      Label6(*this, "Label6", {0, 1, 2, 3, 4, 5}, &SSTab1),
      lblUnit(*this, "lblUnit", {0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20, 21}, &SSTab1),
      Command1(*this, "Command1", {0, 1, 2, 3}, &SSTab1),
      cmdSkladba(*this, "cmdSkladba", {0, 1, 2, 3}, &SSTab1),
      Shape1(*this, "Shape1", {0, 1, 2, 3}, &SSTab1),
      Shape5(*this, "Shape5", {0, 1, 2}, &SSTab1),
      Frame1(*this, "Frame1", &SSTab1),
      optNetes(*this, "optNetes", {0, 1, 2}),
      cmbSpara(*this, "cmbSpara", &SSTab1),
      cmbMisto(*this, "cmbMisto", &SSTab1),
      cmbDrenaz(*this, "cmbDrenaz", &SSTab1),
      chkChi(*this, "chkChi", &SSTab1),
      Toolbar1(*this, "Toolbar1", &SSTab1),
      SSPanel1(*this, "SSPanel1", &SSTab1),
      SSPanel8(*this, "SSPanel8", &SSTab1),
      cmdSave(*this, "cmdSave", &SSTab1),
      cmdOpen(*this, "cmdOpen", &SSTab1),
      cmdInf(*this, "cmdInf", &SSTab1),
      cmdHelp(*this, "cmdHelp", &SSTab1),
      cmdBlog(*this, "cmdBlog"),
      cmdSrazky(*this, "cmdSrazky", &SSTab1),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6}),
      lblResUnit(*this, "lblResUnit", {0, 1, 2, 3, 4}),
      lblUm(*this, "lblUm"),
      lblUg(*this, "lblUg"),
      lblUf(*this, "lblUf"),
      lblUi(*this, "lblUi"),
      lblU(*this, "lblU"),
      cmdVypocitat(*this, "cmdVypocitat"),
      cmdProtocol(*this, "cmdProtocol"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      CMDialog1(*this, "CMDialog1"),
      separator_(separator),
      context_(std::move(context)) {
  SSTab1.setTabs(5);
  for (vbf::ComboBox* c : {&cmbSpara, &cmbMisto, &cmbDrenaz}) {
    c->setStyle(vbf::ComboStyle::DropDownList);
    vbf::SetComboDropDownRows(*c, 30);
  }
  Toolbar1.align = 0;
  // A menu of typical values: the button carries the dots of the other pages' menus, not its key.
  vbf::ToolButton& anchors = Toolbar1.addButton("LAMBDA", "...", vbf::ButtonStyle::DropDown);
  // The key doubles as the text until loadTexts replaces the latter; the key itself must stay,
  // since the menu handler looks up the cross section by it.
  for (const char* key : {"Kotva1", "Kotva2", "Kotva3"}) anchors.addMenu(key, key);
  Nest(*this);
  vbf::applyLayout(*this, kUCorrectionLayout);
  // Depends on the screen's resolution and follows applyLayout, which would otherwise put the
  // designed height back.
  for (int i = 0; i < 3; ++i) Shape5[i].setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  for (vbf::CommandButton* b : {&cmdSave, &cmdOpen, &cmdInf, &cmdHelp, &cmdBlog, &cmdSrazky}) vbf::SetFlatBorder(*b);
  for (int i = 0; i < 4; ++i) {
    vbf::SetFlatBorder(cmdSkladba[i]);
    vbf::SetFlatBorder(Command1[i]);
  }
  loadTexts();
  // The fields' design-time state: one section of 100 %.
  txtNumber[5].setText("3");
  txtNumber[7].setText("1");
  txtNumber[8].setText("100");
  // A single section holds the whole 100 %, so its share cannot be edited; fields 9 to 11 of the
  // other sections are hidden for the same reason.
  txtNumber[8].setEnabled(false);
  for (int f : {9, 10, 11}) {
    txtNumber[f].setText("1");
    txtNumber[f].setVisible(false);
  }
  txtNumber[12].setText("2");
  txtNumber[18].setText("0");
  for (int f : {13, 14}) txtNumber[f].setEnabled(false);
  // Ties the protocol to a result: when resetResults writes "0" into lblUm, the button is disabled
  // without further code.
  lblUm.Change += [this] { cmdProtocol.setEnabled(common::TextToNumber(lblUm.caption(), separator_) > 0); };
  // Set directly because lblUm has not changed yet and the handler above has not run.
  cmdProtocol.setEnabled(false);
  // Handlers are attached before the lists are filled and the starting values set, so events
  // raised by those steps already find them.
  wireFields();
  wireChoices();
  fillLists();
  // Changed from "1" only now, after wireFields, so whatever is attached to the field sees the
  // change.
  txtNumber[7].setText("2");
  // Fields 17 and 12 are also written by the list handlers; coming after fillLists, these starting
  // values have the last word.
  txtNumber[17].setText(pattern(83, "0.0"));
  txtNumber[12].setText(pattern(2, "0.0"));
  chkChi.setValue(0);
  // Called directly so that the display is right even if setting the tick to 0 raises no Click.
  showFastenerMode();
  cmdVypocitat.Click += [this] { Calculate(); };
  // Only hides the form: AskUCorrection still has to read lblU from it.
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.setCancel(true);
  cmdZrusit.Click += [this] {
    for (vbf::Label* l : {&lblUm, &lblUg, &lblUf, &lblUi, &lblU}) l->setCaption(kCancelledResult);
    hide();
  };
  // Closed by its title bar it hands back nothing, as after "Storno".
  QueryUnload += [this](bool&) {
    // Only a form still on screen was closed by the user. When it is unloaded after OK it is
    // already hidden, and its result must not be overwritten.
    if (visible()) lblU.setCaption(kCancelledResult);
  };
  cmdSave.Click += [this] { SaveDataFile(); };
  cmdOpen.Click += [this] { OpenDataFile(); };
  cmdProtocol.Click += [this] { WriteProtocol(); };
}

// Puts the captions, tooltips and units on the controls, mostly from the string table by number.
// Label3[9] and lblUnit[4] depend on the fastener mode and are settled later by showFastenerMode.
void frmDeltaU::loadTexts() {
  using common::str;
  setCaption(str(363));
  Label7.setCaption(str(3214));
  const int tabs[] = {3179, 364, 365, 6300, 366};
  for (int i = 0; i < 5; ++i) SSTab1.setTabCaption(i, str(tabs[i]));
  Frame1.setCaption(str(367));
  for (int i = 0; i < 3; ++i) optNetes[i].setCaption(str(368 + i));
  const std::pair<int, int> labels[] = {{0, 371},   {2, 372},   {4, 373},    {6, 374},    {8, 376},    {9, 377},
                                        {11, 378},  {13, 379},  {10, 15951}, {14, 15952}, {47, 15953}, {15, 3181},
                                        {16, 3182}, {29, 3200}, {30, 3213},  {32, 373},   {34, 374},   {31, 6304},
                                        {37, 6306}, {39, 6307}, {41, 6308},  {42, 15942}, {43, 15943}, {44, 15944}};
  for (const auto& [index, id] : labels) Label3[index].setCaption(str(id));
  Label3[36].setCaption(str(6305));
  Label3[45].setCaption("Hloubka zapuštění upevňovacího prvku do izolace:");
  Label3[46].setCaption("Tloušťka izolace, kterou upevňovací prvek prochází d0:");
  Label4[0].setCaption(str(375));
  Label4[65].setCaption(str(15950));
  chkChi.setCaption(str(15945));
  cmdHelp.setCaption(str(6448));
  Toolbar1.setToolTipText(str(15946));
  // The menu keys run from 1 and the text numbers from 15947, so "Kotva1" takes 15947 and "Kotva3"
  // takes 15949.
  for (int k = 0; k < 3; ++k) Toolbar1.button("LAMBDA").menu("Kotva" + std::to_string(k + 1)).text = str(15947 + k);
  cmdBlog.setCaption("Blog");
  cmdBlog.setToolTipText(str(15954));
  // Three labels belong to each section, stored in descending order: section 1 uses 19, 18 and 17,
  // section 4 uses 28, 27 and 26. The section buttons count from 0, hence i - 1.
  for (int i = 1; i <= 4; ++i) {
    Label3[3 * i + 16].setCaption(std::to_string(i) + str(3183));
    Label3[3 * i + 15].setCaption(str(3184));
    Label3[3 * i + 14].setCaption(str(3185));
    cmdSkladba[i - 1].setCaption(str(3186) + std::to_string(i));
  }
  cmdProtocol.setCaption(str(3187));
  cmdProtocol.setToolTipText(str(3188));
  cmdSave.setCaption(str(3189));
  cmdSave.setToolTipText(str(3191));
  cmdOpen.setCaption(str(3190));
  cmdOpen.setToolTipText(str(3192));
  const std::pair<int, int> results[] = {{1, 3180}, {3, 383}, {6, 384}, {2, 6309}, {0, 385}, {5, 6478}, {4, 19408}};
  for (const auto& [index, id] : results) Label1[index].setCaption(str(id));
  const int notes[] = {382, 3194, 3195, 3196, 3197, 3193};
  for (int i = 0; i < 6; ++i) Label6[i].setCaption(str(notes[i]));
  cmdVypocitat.setCaption(str(386));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  for (int i = 0; i < 4; ++i) Command1[i].setCaption("?");
  cmdInf.setCaption("?");
  cmdSrazky.setCaption("?");
  const std::pair<int, const char*> units[] = {{0, "m2K/W"},  {1, "m2K/W"},  {2, "m2K/W"},  {3, "m2K/W"},
                                               {4, "W/mK"},   {5, "1/m2"},   {6, "mm2"},    {13, "m2K/W"},
                                               {14, "m2K/W"}, {15, "m2K/W"}, {16, "m2K/W"}, {17, "%"},
                                               {18, "m"},     {19, "m2K/W"}, {20, "m2K/W"}, {21, "m"}};
  for (const auto& [index, unit] : units) lblUnit[index].setCaption(unit);
  for (int i = 0; i < 5; ++i) lblResUnit[i].setCaption("W/(m2K)");
}

// The handlers pass on only the list positions, so the order of the items is part of the
// calculation. cmbSpara is not cleared first, unlike the other two: a second call would double its
// items.
void frmDeltaU::fillLists() {
  using common::str;
  for (int id : {396, 397, 6301, 6302, 6303, 15956}) cmbSpara.addItem(str(id));
  cmbSpara.setListIndex(0);
  cmbMisto.clear();
  for (const char* place : kLocations) cmbMisto.addItem(place);
  cmbMisto.setListIndex(0);
  cmbDrenaz.clear();
  cmbDrenaz.addItem("---");
  for (int id : {15957, 15958, 15959, 15960, 5077, 5078, 5079, 15961}) cmbDrenaz.addItem(str(id));
  // Starts on the first real arrangement, not on "---" as the list of places does.
  cmbDrenaz.setListIndex(1);
}

void frmDeltaU::wireChoices() {
  for (int i = 0; i < 3; ++i) {
    optNetes[i].Click += [this] { resetResults(); };
    WireFocusWalk(optNetes[i], txtNumber[0], txtNumber[3]);
  }
  cmbSpara.Click += [this] { chooseFastener(); };
  cmbSpara.DblClick += [this] { resetResults(); };
  cmbSpara.KeyDown += [this](int&, int) { resetResults(); };
  cmbMisto.Click += [this] {
    // A place with a known rainfall fills field 12 and locks it. Where the lookup gives nothing,
    // the number already there stays and the field is opened for typing. The drainage list below
    // treats field 17 in the same way.
    const auto p = LocationRainfall(cmbMisto.listIndex());
    if (p) txtNumber[12].setText(pattern(*p, "0.0"));
    txtNumber[12].setEnabled(!p);
  };
  cmbDrenaz.Click += [this] {
    const auto f = ArrangementDrainage(cmbDrenaz.listIndex());
    if (f) txtNumber[17].setText(pattern(*f, "0.0"));
    txtNumber[17].setEnabled(!f);
  };
  chkChi.Click += [this] {
    showFastenerMode();
    // The tick chooses the formula that reads the first fastener field: a result of the other one is void.
    resetResults();
  };
  // The cross section follows from the key of the menu item, not from its text, so translated
  // texts do not affect it.
  Toolbar1.ButtonMenuClick +=
      [this](vbf::ButtonMenu& m) { txtNumber[6].setText(pattern(AnchorCrossSection(m.key), "###0.0##")); };
  for (int i = 0; i < 4; ++i)
    Command1[i].Click += [this] {
      using common::str;
      info(str(388) + "\r\n\r\n" + str(389) + "\r\n\r\n" + str(390) + "\r\n" + str(391) + "\r\n" + str(392) +
           "\r\n\r\n" + str(393) + "\r\n\r\n" + str(394) + "\r\n" + str(395));
    };
  cmdInf.Click += [this] { info(common::str(380) + "\r\n\r\n" + common::str(381)); };
  cmdSrazky.Click += [this] { info(common::str(6381)); };
  cmdBlog.Click += [this] {
    // Without an address the button does nothing; whether the page could be opened is not
    // reported.
    if (!context_.articleUrl.empty()) (void)runtime().host().shellOpen(context_.articleUrl);
  };
  // Fetches λ for field 4 from the material catalogue. A return without a choice leaves the
  // field's text alone but still moves the focus there; without a catalogue callback the user gets
  // a beep and a message.
  cmdHelp.Click += [this] {
    if (context_.chooseMaterialLambda) {
      setMousePointer(vbf::kHourglassPointer);
      bool refused = false;
      auto lambda = context_.chooseMaterialLambda(refused);
      // Restored before the outcome is looked at, so that the early return below does not leave
      // the hourglass on.
      setMousePointer(0);
      if (refused) return;  // the catalogue's message ends the pick where it began
      if (lambda) {
        // The catalogue's text may carry the other decimal sign, while number() reads the field
        // with this dialog's separator.
        common::FixDecimalSeparator(*lambda, separator_);
        txtNumber[4].setText(*lambda);
      }
    } else {
      runtime().host().beep();
      runtime().host().msgBox(common::str(26) + "\r\n" + common::str(97), vbf::MsgButtons::OK,
                              vbf::MsgIcon::Exclamation, common::str(28));
      return;
    }
    txtNumber[4].setFocus();
  };
  // k is captured by value, because the loop variable no longer exists when the button is clicked.
  for (int k = 0; k < 4; ++k) cmdSkladba[k].Click += [this, k] { editSection(k); };
}

void frmDeltaU::info(const std::string& text) {
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(167));
}

// Adapts the fields to the chosen fastener: those concerning conductivity, cross section and depth
// are enabled only for kinds calculated by conductivity.
void frmDeltaU::chooseFastener() {
  resetResults();
  const bool byConductivity = FastenerByConductivity(cmbSpara.listIndex());
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[4]), static_cast<vbf::Control*>(&Label3[9]),
                          static_cast<vbf::Control*>(&lblUnit[4]), static_cast<vbf::Control*>(&cmdHelp),
                          static_cast<vbf::Control*>(&txtNumber[6]), static_cast<vbf::Control*>(&Label3[13]),
                          static_cast<vbf::Control*>(&Toolbar1), static_cast<vbf::Control*>(&chkChi)})
    c->setEnabled(byConductivity);
  for (int f : {18, 21, 19, 20}) {
    txtNumber[f].setEnabled(byConductivity);
    lblUnit[f].setEnabled(byConductivity);
  }
  for (int l : {45, 46, 10, 14}) Label3[l].setEnabled(byConductivity);
  // Written at every choice, so a number typed into field 5 before is replaced by 3 or 6.
  txtNumber[5].setText(byConductivity ? "3" : "6");
  Label4[65].setCaption(common::str(byConductivity ? 15950 : 15955));
}

// Switches the display between the two ways of entering a fastener. Field 4 serves both: its label
// and unit change, W/K with the tick and W/mK without, while the number in it stays. Controls of
// the other way are hidden, not disabled, so most of what chooseFastener has enabled or disabled
// is kept.
void frmDeltaU::showFastenerMode() {
  const bool chi = chkChi.value() == 1;
  Label3[9].setCaption(common::str(chi ? 15962 : 15963));
  lblUnit[4].setCaption(chi ? "W/K" : "W/mK");
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[6]), static_cast<vbf::Control*>(&Label3[13]),
                          static_cast<vbf::Control*>(&lblUnit[6]), static_cast<vbf::Control*>(&Toolbar1),
                          static_cast<vbf::Control*>(&cmdHelp), static_cast<vbf::Control*>(&cmbSpara),
                          static_cast<vbf::Control*>(&Shape5[0]), static_cast<vbf::Control*>(&Label3[8]),
                          static_cast<vbf::Control*>(&SSPanel1)})
    c->setVisible(!chi);
  // chooseFastener sets these two fields as well, so the later of the two calls decides whether
  // they can be edited.
  for (int f : {18, 21}) txtNumber[f].setEnabled(!chi);
  SSPanel8.setVisible(chi);
}

void frmDeltaU::resetResults() {
  for (vbf::Label* l : {&lblUm, &lblUg, &lblUf, &lblUi, &lblU}) l->setCaption("0");
}

float frmDeltaU::number(int field) const { return common::TextToNumber(txtNumber[field].text(), separator_); }

std::string frmDeltaU::pattern(float v, const char* mask) const {
  return common::FormatNumberMask(v, mask, separator_);
}

// Fills the starting values from the caller's composition. For layers 0.3/0.5 and 0.1/0.04 with
// the default surfaces, the sum is 3.1, the largest single resistance 2.5 with thickness 0.1, and
// the total 0.13 + 3.1 + 0.04 = 3.27. Several values go into more than one field.
void frmDeltaU::PresetFromPage() {
  const float rsi = context_.pageRsi > 0 ? context_.pageRsi : 0.13f;
  const float rse = context_.pageRse > 0 ? context_.pageRse : 0.04f;
  for (int f : {2, 13}) txtNumber[f].setText(pattern(rsi, "0.00#"));
  for (int f : {3, 14}) txtNumber[f].setText(pattern(rse, "0.00#"));
  float sum = 0, largest = 0, thickness = 0;
  for (const SectionLayer& layer : context_.page) {
    // A λ that is not above 0 is skipped before the division. If no layer remains, the sum, the
    // largest resistance and its thickness stay 0.
    if (layer.inUse != 1 || !(layer.lambda > 0)) continue;
    const float r = layer.thickness / layer.lambda;
    sum = sum + r;
    // Strictly greater, so of two layers with equal resistance the first one supplies the
    // thickness.
    if (r > largest) {
      largest = r;
      thickness = layer.thickness;
    }
  }
  txtNumber[1].setText(pattern(sum, "###0.00#"));
  // Reads fields 2 and 3 back, so they must be filled first and the total agrees with the rounded
  // numbers shown. A surface resistance so small that it is displayed as 0, such as 0.0004, leads
  // to the fixed 0.14 instead.
  const float total = number(2) > 0 && number(3) > 0 ? number(2) + sum + number(3) : sum + 0.14f;
  txtNumber[16].setText(pattern(total, "###0.00#"));
  txtNumber[20].setText(pattern(total, "###0.00#"));
  txtNumber[0].setText(pattern(largest, "###0.00#"));
  txtNumber[19].setText(pattern(largest, "###0.00#"));
  txtNumber[21].setText(pattern(thickness, "###0.0000"));
}

void frmDeltaU::editSection(int k) {
  // The first section starts from the caller's composition as long as it has no usable layer of
  // its own. This copy stays even if the editing that follows is cancelled.
  if (k == 0 && !detaillayers::HasUsableLayer(sections[0])) sections[0] = context_.page;
  if (!context_.editSection) return;
  // The editor works on a copy, which replaces the section only when it returns true. It is given
  // the section number counted from 1.
  SectionComposition rows = sections[static_cast<std::size_t>(k)];
  if (context_.editSection(k + 1, rows)) sections[static_cast<std::size_t>(k)] = rows;
}

// Shows the dialog and returns the text of lblU, or nothing after Storno or closing by the title
// bar.
std::optional<std::string> AskUCorrection(vbf::Runtime& rt, char separator, DeltaUContext context,
                                          shell::ShellState* state) {
  frmDeltaU dialog(rt, separator, std::move(context));
  RememberPosition(dialog, "frmDeltaU", state);
  dialog.PresetFromPage();
  // Modal: the lines below run only once the dialog has been hidden or closed.
  dialog.show(true);
  std::optional<std::string> result;
  // loaded() is asked first, because a form closed by its title bar may already be unloaded and
  // its label should then not be read.
  if (dialog.loaded() && dialog.lblU.caption() != kCancelledResult) {
    std::string text = dialog.lblU.caption();
    common::FixDecimalSeparator(text, separator);
    result = text;
  }
  // OK and Storno only hide the form, so it is unloaded here, after the result has been copied
  // out.
  if (dialog.loaded()) dialog.unload();
  return result;
}

}  // namespace calculators
