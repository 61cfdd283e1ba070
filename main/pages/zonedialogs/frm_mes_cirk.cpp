/*
 * Runs a dialog that ends with twelve monthly energies in txtTe, either typed there or computed
 * from seventeen pool fields. The field texts are the only store of values: number() parses them
 * on demand, Input() gathers them, and ComputeMonthlyPoolNeeds() writes the result back as text.
 * The constructor builds and captions the controls, then wireFields() attaches the handlers before
 * the two lists get their first selection. From then on the Change and Click handlers keep
 * dependent fields in step, and OK triggers the final computation.
 */
#include "main/pages/zonedialogs/frm_mes_cirk.h"

#include <algorithm>
#include <string>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "common/placement/window_placement.h"
#include "platform/forms/focus.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {
namespace {

constexpr int kFirstMonthText = 702;  // "Leden" .. "Prosinec"

#define KALORIN_MONTHS {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
#define KALORIN_POOL {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}

// The position in this table is the field number used throughout: kUnits, kFrameOf, txtNumber, the
// literal indices in the handlers and Input(), and the slots of the layout all rely on it.
// Inserting a field in the middle means renumbering all of them.
constexpr const char* kLabels[] = {"Plocha hladiny/dna bazénu:",
                                   "Plocha stěn bazénu:",
                                   "Tepelný odpor stěn bazénu:",
                                   "Tepelný odpor dna bazénu:",
                                   "Teplota na vnější straně stěny bazénu:",
                                   "Teplota na vnější straně dna bazénu:",
                                   "Teplota bazénové vody v době provozu:",
                                   "Teplota bazénové vody mimo dobu provozu:",
                                   "Teplota vzduchu nad hladinou v době provozu:",
                                   "Teplota vzduchu nad hladinou mimo dobu provozu:",
                                   "Průměrná denní provozní doba:",
                                   "Průměrný denní objem přiváděné studené vody:",
                                   "Průměrný denní počet návštěvníků bazénu:",
                                   "Množství přiváděné studené vody na 1 návštěvníka:",
                                   "Teplota přiváděné studené vody:",
                                   "Relativní vlhkost vzduchu nad hladinou v době provozu:",
                                   "Relativní vlhkost vzduchu nad hladinou mimo provoz:"};
// Units by field number; field 12 is a head count, so its unit is empty.
constexpr const char* kUnits[] = {"m2", "m2", "m2K/W", "m2K/W", "C", "C", "C", "C", "C",
                                  "C",  "h",  "m3",    "",      "l", "C", "%", "%"};
// The frame of each pool field: walls and bottom, operating conditions, fresh water.
constexpr int kFrameOf[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1};
// Shows one to three decimals: 2 becomes 2.0 and 0.1234 becomes 0.123, with the form's own decimal
// separator.
constexpr const char* kFieldPattern = "########0.0##";

}  // namespace

frmMesCirk::frmMesCirk(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmMesCirk"), Label1(*this, "Label1", {0, 1}), lblTyp(*this, "lblTyp"),
      lblObjemZpusob(*this, "lblObjemZpusob"), cmbTyp(*this, "cmbTyp"), cmbObjem(*this, "cmbObjem"),
      Frame1(*this, "Frame1"), Label3(*this, "Label3", KALORIN_MONTHS, &Frame1),
      lblMJ(*this, "lblMJ", KALORIN_MONTHS, &Frame1), txtTe(*this, "txtTe", KALORIN_MONTHS, &Frame1),
      SSPanel1(*this, "SSPanel1"), Frame2(*this, "Frame2", {0, 1, 2}, &SSPanel1), Label2(*this, "Label2", KALORIN_POOL),
      lblUnit(*this, "lblUnit", KALORIN_POOL), txtNumber(*this, "txtNumber", KALORIN_POOL),
      chkZakryt(*this, "chkZakryt"), Shape5(*this, "Shape5", {0, 1}), cmdNula(*this, "cmdNula"), cmdOK(*this, "cmdOK"), separator_(separator) {
  // The pool controls are created on the form and moved here into their frames, because the layout
  // gives their positions relative to the frame. Field 10 goes to Frame2[1] and field 11 to
  // Frame2[2], for example.
  for (int i = 0; i < 17; ++i)
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label2[i], &lblUnit[i], &txtNumber[i]})
      c->setContainer(&Frame2[kFrameOf[i]]);
  chkZakryt.setContainer(&Frame2[1]);
  lblObjemZpusob.setContainer(&Frame2[2]);
  cmbObjem.setContainer(&Frame2[2]);
  Shape5[1].setContainer(&Frame2[2]);
  Label1[1].setContainer(&SSPanel1);
  vbf::applyLayout(*this, kOtherHotWaterLayout);
  const std::string title = "Měsíční potřeby energie na další účely spojené s přípravou teplé vody";
  setCaption(title);
  Label1[0].setCaption("Na tomto okénku lze zadat potřebu tepla na ohřev vody ve vnitřních bazénech a případné další "
                       "atypické měsíční potřeby energie spojené s přípravou teplé vody v budově.");
  Label1[1].setCaption("Výpočet průměrné měsíční potřeby energie na ohřev bazénové vody je proveden podle metodiky "
                       "'Zjednodušený výpočtový postup energetického hodnocení solárních soustav', doplněné o "
                       "orientační ztrátu prostupem přes stěny a dno bazénu.");
  lblTyp.setCaption("Způsob zadání:");
  lblObjemZpusob.setCaption("Způsob zadání průměrného denního objemu přiváděné vody:");
  Frame1.setCaption(title + " :");
  const char* frames[] = {"Parametry stěn a dna bazénu:", "Provozní podmínky:", "Přiváděná studená voda:"};
  for (int f = 0; f < 3; ++f) Frame2[f].setCaption(frames[f]);
  for (int m = 0; m < 12; ++m) {
    // The month names are consecutive in the string table, so December (m = 11) is text 713.
    Label3[m].setCaption(common::str(kFirstMonthText + m) + ":");
    lblMJ[m].setCaption("MJ");
  }
  for (int i = 0; i < 17; ++i) {
    Label2[i].setCaption(kLabels[i]);
    lblUnit[i].setCaption(kUnits[i]);
  }
  chkZakryt.setCaption("mimo dobu provozu je zakrývána vodní hladina");
  cmdNula.setCaption("Vynulovat hodnoty");
  cmdNula.setToolTipText("Vynulovat všechny zadané údaje na tomto okně");
  cmdOK.setCaption("OK");
  // Must precede the setListIndex calls below, so that the handlers are in place when the lists
  // get their first selection.
  wireFields();
  for (vbf::ComboBox* list : {&cmbTyp, &cmbObjem}) list->setStyle(vbf::ComboStyle::DropDownList);
  // The order of the items is a contract: index 0 means computed and 1 means typed in
  // chooseMethod(), zero() and the OK handler.
  cmbTyp.addItem("výpočet na základě parametrů bazénu a jeho provozu");
  cmbTyp.addItem("přímé zadání měsíčních hodnot potřeby energie");
  // Here index 0 is the estimate, 1 the visitor count and 2 the typed volume, as
  // UpdateFreshWaterVolume() expects.
  cmbObjem.addItem("odhad podle vyhlášky MZ ČR č. 464/2000 Sb.");
  cmbObjem.addItem("výpočet na základě průměrného denního počtu návštěvníků");
  cmbObjem.addItem("přímé zadání objemu");
  cmbTyp.setListIndex(0);
  cmbObjem.setListIndex(0);
  // The frames round the two lists follow the screen's resolution, as the lists' heights do.
  Load += [this] {
    const vbf::Twips h = placement::FrameShapeHeight(runtime().host().screen().dpi);
    for (int k : {0, 1}) Shape5[k].setHeight(h);
  };
}

void frmMesCirk::wireFields() {
  vbf::Host& host = runtime().host();
  // Enter is consumed by zeroing the key code, which the handler receives by reference, and the
  // focus moves on instead.
  auto enter_moves = [this](vbf::Control& c) {
    c.KeyDown += [this](int& code, int) {
      if (code != vbf::key::Return) return;
      code = 0;
      vbf::focusNextControl(*this);
    };
  };
  for (int i = 0; i < 17; ++i) {
    calculators::WireNumberField(host, txtNumber[i], separator_, {});
    // Limits apply when the focus leaves, so Change handlers may still see an out-of-range value
    // while the user types. Hours of 30 become 24.0 and a humidity of 120 becomes 100.0. With 0 as
    // its first argument, std::max also turns a NaN into 0.
    txtNumber[i].LostFocus += [this, i] {
      float v = std::max(0.0f, number(i));
      if (i == 10) v = std::min(v, 24.0f);
      if (i == 15 || i == 16) v = std::min(v, 100.0f);
      setNumber(i, v, kFieldPattern);
    };
    if (i != 14) enter_moves(txtNumber[i]);
    // Area (0) and hours (10) feed the visitor estimate; visitors (12) and litres per visitor (13)
    // feed the volume.
    if (i == 0 || i == 10 || i == 12 || i == 13) txtNumber[i].Change += [this] { UpdateFreshWaterVolume(); };
  }
  // While the surface is covered, field 9 is disabled and has to follow every edit of the idle
  // water temperature.
  txtNumber[7].Change += [this] {
    if (chkZakryt.value() == 1 && txtNumber[9].text() != txtNumber[7].text()) txtNumber[9].setText(txtNumber[7].text());
  };
  // The function given for the months only formats the value; it sets no bounds, unlike the pool
  // fields above.
  for (int m = 0; m < 12; ++m) {
    calculators::WireNumberField(host, txtTe[m], separator_,
                                 {false, [this](float v) { return common::FormatNumberMask(v, kFieldPattern, separator_); }});
    if (m != 11) enter_moves(txtTe[m]);
  }
  enter_moves(cmbObjem);
  enter_moves(chkZakryt);
  cmbTyp.Click += [this] { chooseMethod(); };
  cmbObjem.Click += [this] { chooseVolumeMethod(); };
  chkZakryt.Click += [this] { applyCover(); };
  cmdNula.Click += [this] { zero(); };
  // In the typed mode the months stay as entered, so the caller reads txtTe the same way in both
  // modes. The months are filled before the form hides.
  cmdOK.Click += [this] {
    if (cmbTyp.listIndex() == 0) ComputeMonthlyPoolNeeds();
    confirmed_ = true;
    hide();
  };
}

float frmMesCirk::number(int i) const { return common::TextToNumber(txtNumber[i].text(), separator_); }

// The comparison also ends a recursion: UpdateFreshWaterVolume() writes fields 12 and 13, whose
// Change handlers call it again, until the texts no longer differ.
void frmMesCirk::setNumber(int i, float v, const char* pattern) {
  const std::string text = common::FormatNumberMask(v, pattern, separator_);
  if (txtNumber[i].text() != text) txtNumber[i].setText(text);  // an equal text raises no change
}

// Disabling blocks the user only; the code still writes computed values into disabled fields, such
// as the volume in field 11.
void frmMesCirk::enableField(int i, bool on) {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label2[i], &lblUnit[i], &txtNumber[i]}) c->setEnabled(on);
}

// SSPanel1 and Frame1 occupy the same rectangle in the layout, so exactly one of them may be
// visible.
void frmMesCirk::chooseMethod() {
  const bool pool = cmbTyp.listIndex() == 0;
  SSPanel1.setVisible(pool);
  Frame1.setVisible(!pool);
}

// Only the inputs of the chosen method are open: the volume for 2, visitors and litres for 1, and
// none of the three for 0.
void frmMesCirk::chooseVolumeMethod() {
  const int method = cmbObjem.listIndex();
  enableField(11, method == 2);
  enableField(12, method == 1);
  enableField(13, method == 1);
  UpdateFreshWaterVolume();
}

// Derives the daily volume in m3 from visitors and litres. With method 1, 50 visitors at 60 l give
// 3.000. Methods 0 and 2 refill visitors and litres from the estimate, but only method 0
// overwrites the volume, so a typed one survives. With no selection nothing is written.
void frmMesCirk::UpdateFreshWaterVolume() {
  const int method = cmbObjem.listIndex();
  if (method == 1) {
    setNumber(11, number(12) * number(13) / 1000.0f, "#########0.000");
    return;
  }
  if (method != 0 && method != 2) return;
  setNumber(12, EstimatedPoolVisitors(number(0), number(10)), "########0");
  setNumber(13, 30.0f, "########0.0");
  // Reads the visitors back from the field, already rounded to a whole number, so the volume
  // agrees with what is shown: 40 visitors give 1.200.
  if (method == 0) setNumber(11, number(12) * 30.0f / 1000.0f, "#########0.000");
}

// A covered surface outside the operating hours: the air above it is at the water's temperature and
// saturated, so it loses nothing then.
void frmMesCirk::applyCover() {
  // Clearing the box only reopens the two fields; they keep the values the cover gave them.
  const bool covered = chkZakryt.value() == 1;
  enableField(9, !covered);
  enableField(16, !covered);
  if (!covered) return;
  txtNumber[9].setText(txtNumber[7].text());
  txtNumber[16].setText("100");
}

// Clears only the mode on display. In the pool mode, field 13 does not stay at 0 under methods 0
// and 2, because its Change handler puts 30.0 back.
void frmMesCirk::zero() {
  if (cmbTyp.listIndex() == 1) {
    for (int m = 0; m < 12; ++m) txtTe[m].setText("0");
    return;
  }
  for (int i = 0; i < 17; ++i) txtNumber[i].setText("0");
  chkZakryt.setValue(0);
  cmbObjem.setListIndex(0);
}

// Fields 12 and 13 are left out because they count only through the volume in field 11. The cover
// switch is not passed either: it acts through fields 9 and 16.
PoolInput frmMesCirk::Input() const {
  auto v = [this](int i) { return number(i); };
  PoolInput in;
  in.area = v(0);
  in.wallArea = v(1);
  in.wallResistance = v(2);
  in.bottomResistance = v(3);
  in.wallOutside = v(4);
  in.bottomOutside = v(5);
  in.waterInUse = v(6);
  in.waterIdle = v(7);
  in.airInUse = v(8);
  in.airIdle = v(9);
  in.hours = v(10);
  in.volume = v(11);
  in.coldWater = v(14);
  in.humidityInUse = v(15);
  in.humidityIdle = v(16);
  return in;
}

// Overwrites all twelve months without checking the mode, so calling it in the typed mode would
// lose the entries. The results are kept as text with at most three decimals.
void frmMesCirk::ComputeMonthlyPoolNeeds() {
  const auto months = MonthlyPoolNeeds(Input());
  for (int m = 0; m < 12; ++m)
    txtTe[m].setText(common::FormatNumberMask(months[static_cast<std::size_t>(m)], "#############0.0##", separator_));
}

}  // namespace zonedialogs
