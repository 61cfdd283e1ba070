/*
 * Runs the modal window that turns a construction's U and area, plus data about the ground, into a
 * U reduction held as text. The constructor builds and nests the controls, writes defaults and
 * wires handlers; AskGroundReduction then hands over the opener's values, shows the window and
 * reads the answer before unloading it. The controls are the store of the inputs: GatherInputs
 * reads them for the calculation, StoredInputs for the opener. The show methods fit the controls
 * to one choice and clear lblUred, whose caption decides whether cmdOK is enabled. lblU and
 * lblArea need their captions before stored inputs are applied or the window is shown.
 */
#include "main/calculators/groundreduction/frm_redukce_u.h"

#include <charconv>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/groundreduction/form_layouts.h"
#include "main/calculators/thermalresistance/frm_odpor.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace calculators {
namespace {

// Indexes into txtNumber, with gaps such as 12. Each one also has an entry in kFieldTexts, which
// TextOf relies on, so a new field belongs in both lists and in the array built by the
// constructor.
constexpr int kFields[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 24};
// Two lblUnit elements without an input box: kFieldTexts has no entry for them, so loadTexts sets
// their unit directly.
constexpr int kUnitOfU = 21, kUnitOfResult = 22;

// Ties a txtNumber index to the Label1 element that names it, since the two arrays are numbered
// independently: field 3 is labelled by Label1[5]. A null caption means the text comes from
// kStringCaptions, a null unit that the field has no lblUnit element (2 and 19), and help 0 that
// it gets no help tag.
struct FieldText {
  int field, label;
  const char* caption;
  const char* unit;
  int help;
};
// Captions for the slab (type 0); the type layout changes those of fields 1, 3, 4 and 6.
const FieldText kFieldTexts[] = {
    {0, 67, nullptr, "W/(m.K)", 48},
    {1, 2, "Tloušťka obvodové stěny:", "m", 609},
    {2, 4, nullptr, nullptr, 50},
    {3, 5, "Plocha hodnocené podlahové konstrukce:", "m2", 607},
    {4, 7, "Exponovaný obvod hodnocené podlahy:", "m", 608},
    {6, 11, "Tepelný odpor hodnocené podlahy:", "m2K/W", 615},
    {7, 16, nullptr, "m", 58},
    {8, 18, nullptr, "W/(m.K)", 59},
    {9, 20, nullptr, "m", 60},
    {10, 22, nullptr, "W/(m.K)", 61},
    {13, 15, nullptr, "m2K/W", 611},
    {14, 13, nullptr, "m2K/W", 612},
    {15, 30, nullptr, "m", 613},
    {16, 32, nullptr, "m", 614},
    {17, 34, nullptr, "m2", 69},
    {18, 36, nullptr, "m/s", 70},
    {19, 38, nullptr, nullptr, 71},
    {20, 40, nullptr, "m3/s", 72},
    {11, 26, "Plocha hodnocené suterénní stěny:", "m2", 0},
    {5, 10, "Tepelný odpor hodnocené suterénní stěny:", "m2K/W", 0},
    {24, 48, nullptr, "m", 610},
};
// Field index and string table id, for just those fields whose caption in kFieldTexts is null, so
// no label is set from both tables.
const std::pair<int, int> kStringCaptions[] = {{0, 1253},  {2, 1255},  {7, 1270},  {8, 1271},  {9, 1272},
                                               {10, 1273}, {13, 1275}, {14, 1276}, {15, 1277}, {16, 1278},
                                               {17, 1286}, {18, 1287}, {19, 1288}, {20, 1289}, {24, 1292}};

std::vector<int> LabelIndexes() {
  std::vector<int> v{0, 24, 49, 50};
  for (const FieldText& f : kFieldTexts) v.push_back(f.label);
  return v;
}

// The callers pass fields that have an entry; the first entry is returned for an unknown one, so a
// missing entry would show up as a changed label of field 0.
const FieldText& TextOf(int field) {
  for (const FieldText& f : kFieldTexts)
    if (f.field == field) return f;
  return kFieldTexts[0];
}

// The panels of the three construction kinds and the frames inside them hold their fields.
void Nest(frmRedukceU& w) {
  // Moves boxes, units and captions together, so that hiding a panel takes them along. The exists
  // test is needed for field 19, which has no unit label. Fields 0 to 4 and 6 are not passed in:
  // the types share them, so they stay outside the three panels.
  const auto into = [&w](vbf::Control& container, std::initializer_list<int> fields,
                         std::initializer_list<int> labels) {
    for (int f : fields) {
      w.txtNumber[f].setContainer(&container);
      if (w.lblUnit.exists(f)) w.lblUnit[f].setContainer(&container);
    }
    for (int l : labels) w.Label1[l].setContainer(&container);
  };
  // The casts give the list a single element type, as the controls are of different classes.
  // chkPsi sits on the panel and not in Frame1, because showPsi hides Frame1 and the box must
  // remain reachable for unticking.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&w.Frame2), static_cast<vbf::Control*>(&w.chkPsi),
                          static_cast<vbf::Control*>(&w.Frame1), static_cast<vbf::Control*>(&w.Frame4)})
    c->setContainer(&w.pnlZemina);
  for (int i = 0; i < 3; ++i) w.optOkraj[i].setContainer(&w.Frame2);
  into(w.Frame1, {7, 8, 9}, {16, 18, 20});
  into(w.Frame4, {10}, {22, 24});
  into(w.pnlPrulez, {13, 14, 15, 16}, {15, 13, 30, 32});
  w.Frame3.setContainer(&w.pnlPrulez);
  w.SSTab3.setContainer(&w.pnlPrulez);
  for (int i = 0; i < 4; ++i) w.optVetr[i].setContainer(&w.Frame3);
  into(w.SSTab3, {17, 18, 19, 20}, {34, 36, 38, 40});
  into(w.pnlSuteren, {11, 5, 24}, {26, 10, 48});
}

}  // namespace

frmRedukceU::frmRedukceU(vbf::Runtime& rt, char separator, GroundReductionServices services)
    : vbf::Form(rt, "frmRedukceU"),
      Label1(*this, "Label1",
             {0, 2, 4, 5, 7, 10, 11, 13, 15, 16, 18, 20, 22, 24, 26, 30, 32, 34, 36, 38, 40, 48, 49, 50, 67}),
      Label2(*this, "Label2", {0, 2}),
      lblUnit(*this, "lblUnit", {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 20, 24, 21, 22}),
      Label3(*this, "Label3"),
      lblU(*this, "lblU"),
      lblUred(*this, "lblUred"),
      lblArea(*this, "lblArea"),
      chkInput(*this, "chkInput"),
      chkPsi(*this, "chkPsi"),
      cmbTypKce(*this, "cmbTypKce"),
      pnlZemina(*this, "pnlZemina"),
      pnlPrulez(*this, "pnlPrulez"),
      pnlSuteren(*this, "pnlSuteren"),
      Frame1(*this, "Frame1"),
      Frame2(*this, "Frame2"),
      Frame3(*this, "Frame3"),
      Frame4(*this, "Frame4"),
      optOkraj(*this, "optOkraj", {0, 1, 2}),
      optVetr(*this, "optVetr", {0, 1, 2, 3}),
      SSTab3(*this, "SSTab3"),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 24}),
      cmdVypocet(*this, "cmdVypocet"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      Shape5(*this, "Shape5"),
      separator_(separator),
      services_(std::move(services)) {
  cmbTypKce.setStyle(vbf::ComboStyle::DropDownList);
  SSTab3.setTabs(2);
  Nest(*this);
  vbf::applyLayout(*this, kGroundReductionLayout);
  lblArea.setVisible(false);
  chkInput.setVisible(false);
  loadTexts();
  setHelpTags();
  const char sep = separator_;
  for (int f : kFields) {
    WireNumberField(rt.host(), txtNumber[f], sep,
                    {false, [sep](float v) { return common::FormatNumberMask(v, "#########0.00##", sep); }});
    // A change of a box, whether typed or set by code, empties the result, so that a reduction on
    // show belongs to the inputs beside it.
    txtNumber[f].Change += [this] { clearResult(); };
  }
  // A ground conductivity of 2 and a groundwater factor of 1, which leaves U as computed. Fields
  // 3, 5, 6 and 11 get no default here because they belong to showType.
  txtNumber[0].setText(common::FormatNumberMask(2, "####0.0", sep));
  txtNumber[2].setText(common::FormatNumberMask(1, "####0.0", sep));
  for (int f : {1, 4, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 24}) txtNumber[f].setText("0");
  // cmdOK follows the caption: "-0,168" enables it, an empty or blank caption disables it, so
  // clearResult locks OK as well. The call after this one sets the opening state, before the
  // caption has changed at all.
  lblUred.Change += [this] { cmdOK.setEnabled(lblUred.caption().find_first_not_of(' ') != std::string::npos); };
  cmdOK.setEnabled(false);
  cmbTypKce.Click += [this] { showType(); };
  for (int i = 0; i < 3; ++i) optOkraj[i].Click += [this] { showEdge(); };
  for (int i = 0; i < 4; ++i) optVetr[i].Click += [this] { showVentilation(); };
  chkPsi.Click += [this] { showPsi(); };
  // The known-correction frame lies over the parameters' frame: it shows only once the box is ticked.
  Frame4.setVisible(false);
  optOkraj[0].setValue(true);
  optVetr[0].setValue(true);
  cmbTypKce.setListIndex(0);
  // The two explicit calls bring frames and fields into line with the options, whether or not
  // setting an option raised its Click.
  showEdge();
  showVentilation();
  cmdVypocet.Click += [this] { Calculate(); };
  WireResultButtons(*this, cmdOK, cmdZrusit, lblUred);
  setKeyPreview(true);
  KeyDown += [this](int& code, int) {
    // A code of 0 marks the key as used up. F2 acts only in the resistance fields 6, 13 and 14; in
    // other controls its code is passed on unchanged.
    if (code == vbf::key::F1) {
      code = 0;
      showFieldHelp();
    } else if (code == vbf::key::F2) {
      for (int f : {6, 13, 14})
        if (activeControl() == &txtNumber[f]) {
          code = 0;
          openResistanceCalculator(f);
        }
    }
  };
  Load += [this] { Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi)); };
  // The opener sets lblU and lblArea after construction, so the layout that depends on them runs
  // here, once. With stored inputs showType must not run: it would overwrite restored resistances
  // and areas and clear the result, so the calculation runs instead. Later activations change
  // nothing, or edited values would be lost.
  Activate += [this] {
    if (!firstActivation_) return;
    firstActivation_ = false;
    if (chkInput.value() == 1)
      Calculate();
    else
      showType();
  };
}

void frmRedukceU::loadTexts() {
  using common::str;
  setCaption(str(17448));
  Label1[49].setCaption(str(17449));
  Label1[50].setCaption(str(17450));
  Label1[0].setCaption(str(17451));
  // The item order is a contract: the list index is cast to GroundConstruction in GatherInputs,
  // compared with 0 to 3 in showType and stored by the opener.
  for (int id : {1258, 17468, 17452, 17453}) cmbTypKce.addItem(str(id));
  for (const FieldText& f : kFieldTexts) {
    if (f.caption) Label1[f.label].setCaption(f.caption);
    if (f.unit) lblUnit[f.field].setCaption(f.unit);
  }
  for (const auto& [field, id] : kStringCaptions) Label1[TextOf(field).label].setCaption(str(id));
  lblUnit[kUnitOfU].setCaption("W/(m2K)");
  lblUnit[kUnitOfResult].setCaption("W/(m2K)");
  Frame2.setCaption(str(1264));
  // Relies on consecutive string ids, 1265 to 1267 here and 1280 to 1283 for the ventilation
  // options.
  for (int i = 0; i < 3; ++i) optOkraj[i].setCaption(str(1265 + i));
  Label1[24].setCaption(str(1274));
  chkPsi.setCaption(str(3058));
  Frame1.setCaption("Parametry okrajové izolace:");
  Frame3.setCaption(str(1279));
  for (int i = 0; i < 4; ++i) optVetr[i].setCaption(str(1280 + i));
  SSTab3.setTabCaption(0, str(1284));
  SSTab3.setTabCaption(1, str(1285));
  Label2[2].setCaption(str(17466));
  Label2[0].setCaption(str(17465));
  Label3.setCaption(str(15974));
  cmdVypocet.setCaption(str(17467));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
}

// Tags carry the help topic as decimal text, which showFieldHelp parses on F1. Fields 5 and 11
// have help 0 and stay untagged.
void frmRedukceU::setHelpTags() {
  cmbTypKce.setTag("606");
  chkPsi.setTag("57");
  for (int i = 0; i < 3; ++i) optOkraj[i].setTag("56");
  for (int i = 0; i < 4; ++i) optVetr[i].setTag("68");
  for (const FieldText& f : kFieldTexts)
    if (f.help != 0) txtNumber[f.field].setTag(std::to_string(f.help));
}

float frmRedukceU::number(const std::string& text) const { return common::TextToNumber(text, separator_); }
// For the derived resistances this rounding also enters the calculation, because GatherInputs
// reads the box back: 2.0522 is shown and computed as 2.05.
std::string frmRedukceU::fixed2(float v) const { return common::FormatNumberMask(v, "0.00", separator_); }

// The opener's U and area describe the assessed construction, so they fill the floor's fields 6
// and 3 for a floor, but the wall's fields 5 and 11 for a basement wall. The wall type also needs
// the floor's own values, which the opener does not give, so 3 and 6 are then emptied and opened
// for typing. With U "0,45", field 6 gets 1/0.45 - 0.17 = 2.05, or field 5 gets 1/0.45 - 0.13 =
// 2.09.
void frmRedukceU::showType() {
  clearResult();
  const int type = cmbTypKce.listIndex() < 0 ? 0 : cmbTypKce.listIndex();
  pnlZemina.setVisible(type == 0);
  pnlPrulez.setVisible(type == 1);
  pnlSuteren.setVisible(type >= 2);
  const bool wall = type == 3;
  Label1[5].setCaption(wall ? "Plocha podlahy v suterénu:" : "Plocha hodnocené podlahové konstrukce:");
  Label1[7].setCaption(wall ? "Exponovaný obvod podlahy v suterénu:" : "Exponovaný obvod hodnocené podlahy:");
  Label1[11].setCaption(wall ? "Tepelný odpor podlahy v suterénu:" : "Tepelný odpor hodnocené podlahy:");
  Label1[2].setCaption(type >= 2 ? common::str(1290) : "Tloušťka obvodové stěny:");
  for (int f : {3, 6}) {
    txtNumber[f].setEnabled(wall);
    Label1[TextOf(f).label].setEnabled(wall);
    lblUnit[f].setEnabled(wall);
  }
  if (!wall) {
    txtNumber[6].setText(fixed2(FillResistanceFromU(number(lblU.caption()), false)));
    txtNumber[3].setText(lblArea.caption());
    // Both basement types share pnlSuteren, so wall values left from an earlier choice would stay
    // on show here.
    if (type == 2) {
      txtNumber[5].setText("");
      txtNumber[11].setText("");
    }
  } else {
    txtNumber[6].setText("");
    txtNumber[3].setText("");
    txtNumber[5].setText(fixed2(FillResistanceFromU(number(lblU.caption()), true)));
    txtNumber[11].setText(lblArea.caption());
  }
  for (int f : {5, 11}) {
    txtNumber[f].setEnabled(false);
    Label1[TextOf(f).label].setEnabled(false);
    lblUnit[f].setEnabled(false);
  }
}

// Without edge insulation the fields and both frames are disabled but keep their values, and the
// early return leaves the frames' visibility alone. Otherwise both frames are enabled and showPsi
// picks the one to show.
void frmRedukceU::showEdge() {
  clearResult();
  const bool none = optOkraj[0].value();
  for (int f : {7, 8, 9, 10}) {
    txtNumber[f].setEnabled(!none);
    Label1[TextOf(f).label].setEnabled(!none);
    lblUnit[f].setEnabled(!none);
  }
  chkPsi.setEnabled(!none);
  Frame1.setEnabled(!none);
  Frame4.setEnabled(!none);
  if (none) return;  // the disabled width or depth keeps the caption of the insulation chosen last
  Label1[20].setCaption(common::str(optOkraj[1].value() ? 1272 : 1301));
  showPsi();
}

// The two frames exclude each other because SlabEdgePsi ignores fields 7 to 9 once the correction
// is known.
void frmRedukceU::showPsi() {
  clearResult();
  const bool known = chkPsi.value() == 1;
  Frame1.setVisible(!known);
  Frame4.setVisible(known);
  (known ? Frame4 : Frame1).setEnabled(true);
}

void frmRedukceU::showVentilation() {
  clearResult();
  const bool none = optVetr[0].value();
  SSTab3.setEnabled(!none);
  for (int f : {17, 18, 19, 20}) {
    txtNumber[f].setEnabled(!none);
    Label1[TextOf(f).label].setEnabled(!none);
    if (lblUnit.exists(f)) lblUnit[f].setEnabled(!none);
  }
  if (none) return;
  // Both tabs are enabled before one is selected, because the previous choice may have disabled
  // the one now needed: natural ventilation disables tab 1, which forced ventilation then selects.
  SSTab3.setTabEnabled(0, true);
  SSTab3.setTabEnabled(1, true);
  const bool natural = optVetr[1].value();
  SSTab3.setTab(natural ? 0 : 1);
  SSTab3.setTabEnabled(natural ? 1 : 0, false);
}

// Reads the fields of all types, hidden ones included; the calculation of the chosen type checks
// and uses what it needs. Option indexes are cast straight to the enums, so both orders must
// agree.
GroundReductionInput frmRedukceU::GatherInputs() const {
  const auto f = [this](int i) { return number(txtNumber[i].text()); };
  GroundReductionInput in;
  in.type = static_cast<GroundConstruction>(cmbTypKce.listIndex() < 0 ? 0 : cmbTypKce.listIndex());
  in.lambda = f(0), in.w = f(1), in.gw = f(2), in.area = f(3), in.perimeter = f(4), in.rw = f(5), in.rf = f(6);
  in.dn = f(7), in.lambdaN = f(8), in.edgeD = f(9), in.psiGe = f(10), in.abw = f(11);
  in.rwc = f(13), in.rg = f(14), in.h = f(15), in.zc = f(16);
  in.openings = f(17), in.wind = f(18), in.shielding = f(19), in.flow = f(20), in.z = f(24);
  for (int i = 0; i < 3; ++i)
    if (optOkraj[i].value()) in.edge = static_cast<EdgeInsulation>(i);
  for (int i = 0; i < 4; ++i)
    if (optVetr[i].value()) in.ventilation = static_cast<CrawlVentilation>(i);
  in.psiKnown = chkPsi.value() == 1;
  return in;
}

// Failed checks are shown one box at a time, in the order they were found. deltaU is then absent
// and lblUred stays as it is.
void frmRedukceU::Calculate() {
  const GroundReduction r = ComputeReduction(GatherInputs(), number(lblU.caption()));
  vbf::Host& host = runtime().host();
  for (const std::string& error : r.errors) {
    host.beep();
    host.msgBox(error, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Chyba");
  }
  if (r.deltaU) lblUred.setCaption(ReductionText(*r.deltaU, separator_));
}

void frmRedukceU::ApplyStoredInputs(const GroundReductionInputs& stored) {
  // A record of another program or a damaged one may hold a choice the window does not offer: that
  // choice is left as the window opened it.
  if (stored.type >= 0 && stored.type < cmbTypKce.listCount()) cmbTypKce.setListIndex(stored.type);
  // The values follow the type because showType writes fields 3 and 6, or 5 and 11, and would
  // replace them. Indexes the array lacks are skipped; fields absent from the record keep what the
  // window holds.
  for (const auto& [field, value] : stored.fields)
    if (txtNumber.exists(field))
      txtNumber[field].setText(common::FormatNumberMask(value, "#########0.00##", separator_));
  if (optOkraj.exists(stored.edge)) optOkraj[stored.edge].setValue(true);
  showEdge();
  if (optVetr.exists(stored.ventilation)) optVetr[stored.ventilation].setValue(true);
  showVentilation();
  chkPsi.setValue(stored.psiKnown ? 1 : 0);
  // Tells the first activation to calculate instead of running showType.
  chkInput.setValue(1);
}

GroundReductionInputs frmRedukceU::StoredInputs() const {
  GroundReductionInputs s;
  s.type = cmbTypKce.listIndex();
  // Takes the fields of the other types too, so that crawl space data, for instance, is kept while
  // a slab is chosen.
  for (int f : kFields) s.fields[f] = number(txtNumber[f].text());
  for (int i = 0; i < 3; ++i)
    if (optOkraj[i].value()) s.edge = i;
  for (int i = 0; i < 4; ++i)
    if (optVetr[i].value()) s.ventilation = i;
  s.psiKnown = chkPsi.value() == 1;
  return s;
}

void frmRedukceU::openResistanceCalculator(int field) {
  // Field 13 is a wall and starts from surface resistances of 0.13 and 0.04; fields 6 and 14 start
  // from 0.17 and 0. An empty answer leaves the field untouched.
  const bool walls = field == 13;
  const auto r = AskThermalResistance(
      runtime(), separator_, services_.resistance,
      [&](frmOdpor& w) {
        w.txtAlfaI.setText(common::PlainNumberText(walls ? 0.13f : 0.17f, separator_));
        w.txtAlfaE.setText(common::PlainNumberText(walls ? 0.04f : 0.0f, separator_));
        w.txtNazevKce.setText("");
      },
      services_.state);
  if (r) txtNumber[field].setText(*r);
}

void frmRedukceU::showFieldHelp() {
  auto* box = activeControl();
  if (!services_.fieldHelp) return;
  // The topic stays 0 when nothing has the focus or the tag holds no number. Options and the type
  // list can ask for help too, but only a text box takes a picked value.
  int topic = 0;
  if (box != nullptr) std::from_chars(box->tag().data(), box->tag().data() + box->tag().size(), topic);
  auto* text = dynamic_cast<vbf::TextBox*>(box);
  const auto picked = services_.fieldHelp(topic, text ? text->text() : std::string());
  if (picked && text) {
    std::string value = *picked;
    common::FixDecimalSeparator(value, separator_);
    text->setText(value);
  }
}

std::optional<GroundReductionAnswer> AskGroundReduction(vbf::Runtime& rt, char separator,
                                                        GroundReductionServices services, const std::string& u0,
                                                        const std::string& area,
                                                        const std::optional<GroundReductionInputs>& stored,
                                                        shell::ShellState* state) {
  frmRedukceU window(rt, separator, std::move(services));
  RememberPosition(window, "frmRedukceU", state);
  // Both captions precede the stored inputs, because applying a stored type runs showType, which
  // reads them.
  window.lblU.setCaption(u0);
  window.lblArea.setCaption(area);
  if (stored)
    window.ApplyStoredInputs(*stored);
  else
    window.chkInput.setValue(0);
  window.show(true);
  std::optional<GroundReductionAnswer> answer;
  // Result and inputs are read while the window is hidden but still loaded; unload comes last. A
  // window that is no longer loaded gives no answer.
  if (window.loaded() && window.lblUred.caption() != kCancelledResult) {
    std::string text = window.lblUred.caption();
    common::FixDecimalSeparator(text, separator);
    answer = GroundReductionAnswer{text, window.StoredInputs()};
  }
  if (window.loaded()) window.unload();
  return answer;
}

}  // namespace calculators
