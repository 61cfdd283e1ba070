// curtain_wall_type_calculation.cpp: what a change on the curtain-wall-type page recomputes: the
// section grid in use and its drawing, U of the section by the component method (curtain_wall_u.h),
// the split of the section U onto its parts, the requirement code's values and the current entry of
// the overview list.
#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "main/pages/curtainwalltypes/form_layouts.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "main/ui/number_pattern.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

// Nested Change events end long before this; the bound only keeps a pathological cascade finite.
constexpr int kMaxCascade = 12;

const vbf::Color kWindowBack{0x80000005};
const vbf::Color kRed{0x0000FF};
const vbf::Color kInactiveCell{0x8000000F};
// Cell colours by field kind: glazing light cyan, panel olive, window light magenta.
constexpr vbf::Color kKindColour[] = {{0xFFFFC0}, {0x00C0C0}, {0xFFC0FF}};

// The drawing's cell of a column and row.
using section_drawing::CellIndex;

vbf::Color KindColour(int kind) { return kind >= 0 && kind <= 2 ? kKindColour[kind] : kKindColour[2]; }

}  // namespace

double frmFilebox28::number(int n) const {
  return common::TextToNumber(txtNumber[n].text(), services().decimalSeparator());
}

void frmFilebox28::setNumber(int n, double value, int minDecimals, int maxDecimals) {
  txtNumber[n].setText(PatternText(value, minDecimals, maxDecimals, services().decimalSeparator()));
}

void frmFilebox28::setZero(int n) { setNumber(n, 0, 2, 4); }

curtainwalltypes::SectionGrid frmFilebox28::grid() const {
  curtainwalltypes::SectionGrid g;
  g.mullionIndex = cmbPocetSloupku.listIndex();
  g.transomIndex = cmbPocetPricniku.listIndex();
  for (std::size_t i = 0; i < 3; ++i) {
    g.rowHeight[i] = number(22 + static_cast<int>(i));
    g.columnWidth[i] = number(25 + static_cast<int>(i));
  }
  for (std::size_t k = 0; k < 9; ++k) g.kind[k] = cmbTyp[static_cast<int>(k)].listIndex();
  g.mullionWidth = number(8), g.transomWidth = number(9), g.frameWidth = number(10);
  return g;
}

void frmFilebox28::NumberChanged(int n) {
  if (recalculating_ >= kMaxCascade) return;
  ++recalculating_;
  txtNumber[n].setBackColor(kWindowBack);
  if ((n == 2 || n == 3) && txtNumber[n].enabled()) areasTyped();
  if (n != 6 && n != 7 && n != 28 && txtNumber[n].enabled()) {
    if (cmbZadaniU.listIndex() == 1) DistributeSectionU();
    if (cmbZadaniU.listIndex() == 0) ComputeSectionU();
  }
  if (n == 0 || n == 2 || n == 3 || n == 28) refreshCurrentListEntry();
  --recalculating_;
}

void frmFilebox28::ComputeSectionU() {
  curtainwalltypes::ComponentValues v;
  v.um = number(11), v.ut = number(12), v.uf = number(13), v.ug = number(14), v.up = number(15);
  v.psiGT = number(16), v.psiGF = number(19), v.psiFT = number(20), v.psiPT = number(21);
  v.tilt = number(1);
  const auto s = curtainwalltypes::ComputeSectionU(grid(), v);
  if (s.overflow) {
    host().beep();
    txtNumber[0].setBackColor(kRed);
    return;
  }
  if (!s.valid) {
    for (int n : {2, 3, 7, 5, 4, 0, 28}) setZero(n);
    return;
  }
  setNumber(2, s.atr, 2, 2);
  setNumber(3, s.aop, 2, 2);
  if (s.atr > 0) setNumber(7, s.fg, 2, 2);
  else setZero(7);
  setNumber(0, s.ucw, 3, 3);
  if (s.uop) setNumber(5, *s.uop, 3, 3);
  const int before = cmbVolbaU.listIndex();
  cmbVolbaU.setListIndex(s.option);
  if (before == s.option) optionChosen();
  setNumber(28, s.width, 2, 4);
}

void frmFilebox28::DistributeSectionU() {
  const double atr = number(2), aop = number(3), ucw = number(0);
  txtNumber[5].setBackColor(kWindowBack);
  txtNumber[4].setBackColor(kWindowBack);
  const int option = cmbVolbaU.listIndex() == 0 ? 0 : 1;
  const auto d = curtainwalltypes::DistributeSectionU(ucw, atr, aop, option, option == 0 ? number(4) : number(5));
  if (!(atr > 0 && aop > 0 && ucw > 0)) {
    // The part with area takes the section U as the field shows it.
    const std::string section = txtNumber[0].text();
    if (atr > 0 && ucw >= 0) {
      txtNumber[4].setText(section);
      setZero(5);
    } else if (aop > 0 && ucw >= 0) {
      setZero(4);
      txtNumber[5].setText(section);
    } else {
      setZero(4);
      setZero(5);
    }
    return;
  }
  const int derived = option == 0 ? 5 : 4;
  const double given = option == 0 ? number(4) : number(5);
  setZero(derived);
  if (!(given > 0)) return;
  setNumber(derived, option == 0 ? d.uop : d.utr, 3, 3);
  if (d.derivedNotPositive) txtNumber[derived].setBackColor(kRed);
}

void frmFilebox28::inputMethodChosen() {
  const int method = cmbZadaniU.listIndex();
  const bool direct = method == 1;
  if (method != 0 && method != 1) return;
  for (int n : {0, 2, 3, 28, 7}) enableResultField(n, direct);
  if (!direct) {
    for (int n : {4, 5}) enableResultField(n, false);
    // Results shown while U comes from the components are never out of their limits by the user's hand.
    for (int n : {0, 2, 3, 4, 5, 7, 28}) HideMarker(n);
  }
  enableDistributionChoice(false);
  // The section's inputs count only while U comes from the components.
  for (int n : {8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27}) txtNumber[n].setEnabled(!direct);
  for (vbf::ComboBox* c : {&cmbPocetSloupku, &cmbPocetPricniku}) c->setEnabled(!direct);
  for (int k = 0; k < 9; ++k) cmbTyp[k].setEnabled(!direct);
  if (direct) {
    if (number(2) > 0 && number(3) > 0) enableDistributionChoice(true);
    optionChosen();
    showMethodTab(true);
  } else {
    showMethodTab(false);
    ComputeSectionU();
  }
}

void frmFilebox28::enableResultField(int n, bool enabled) {
  // Field -> its caption and unit label (0: none).
  struct Labels {
    int field;
    vbf::Label* caption;
    vbf::Label* unit;
  };
  const Labels labels[] = {{0, &Label2[3], &Label2[4]},   {2, &Label2[1], &Label1[0]}, {3, &Label2[7], &Label1[3]},
                           {4, &Label1[9], &Label2[10]},  {5, &Label1[4], &Label2[8]}, {7, &Label1[11], nullptr},
                           {28, &Label2[24], &Label1[17]}};
  txtNumber[n].setEnabled(enabled);
  for (const Labels& l : labels) {
    if (l.field != n) continue;
    l.caption->setEnabled(enabled);
    if (l.unit != nullptr) l.unit->setEnabled(enabled);
  }
}

void frmFilebox28::enableDistributionChoice(bool enabled) {
  cmbVolbaU.setEnabled(enabled);
  Label3[0].setEnabled(enabled);
  Shape5[5].setVisible(enabled);
}

void frmFilebox28::showMethodTab(bool direct) {
  // An entered U needs no section: its tab gives way to the supplementary values.
  if (direct) {
    SSTab1.setTab(1);
    SSTab1.setTabEnabled(0, false);
  } else {
    SSTab1.setTabEnabled(0, true);
    SSTab1.setTab(0);
  }
}

void frmFilebox28::optionChosen() {
  if (cmbVolbaU.enabled()) {
    const bool transparentGiven = cmbVolbaU.listIndex() == 0;
    enableResultField(4, transparentGiven);
    enableResultField(5, !transparentGiven);
    HideMarker(transparentGiven ? 5 : 4);  // the derived part's value is the page's, not the user's
  }
  DistributeSectionU();
}

// A shown form's derived U that is not above 0 is on red, as its distribution left it; the red of the
// form shown before goes. The texts stay as stored.
void frmFilebox28::showDerivedSectionUColour() {
  for (int n : {4, 5}) txtNumber[n].setBackColor(kWindowBack);
  if (cmbZadaniU.listIndex() != 1 || !(number(2) > 0 && number(3) > 0 && number(0) > 0)) return;
  const int derived = cmbVolbaU.listIndex() == 0 ? 5 : 4;
  if (number(derived == 5 ? 4 : 5) > 0 && !(number(derived) > 0)) txtNumber[derived].setBackColor(kRed);
}

void frmFilebox28::areasTyped() {
  const bool transparent = number(2) > 0, opaque = number(3) > 0;
  if (transparent && opaque) {
    enableDistributionChoice(true);
    optionChosen();
    return;
  }
  cmbVolbaU.setEnabled(true);
  cmbVolbaU.setListIndex(!transparent && opaque ? 1 : 0);
  enableDistributionChoice(false);
  for (int n : {4, 5}) enableResultField(n, false);
  DistributeSectionU();
}

void frmFilebox28::RefreshSectionLayout() {
  PaintSection();
  if (cmbZadaniU.listIndex() == 0) ComputeSectionU();
}

void frmFilebox28::PaintSection() {
  auto g = grid();
  if (g.mullionIndex >= 0 && g.mullionIndex <= 2) drawnColumns_ = curtainwalltypes::ActiveColumns(g.mullionIndex);
  if (g.transomIndex >= 0 && g.transomIndex <= 2) drawnTransomIndex_ = g.transomIndex;
  g.transomIndex = drawnTransomIndex_;
  const int columns = drawnColumns_;
  const std::vector<int> rows = curtainwalltypes::ActiveRows(g.transomIndex);
  const auto active = [&rows](int r) { return std::find(rows.begin(), rows.end(), r) != rows.end(); };
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) cmbTyp[3 * c + r].setVisible(c < columns && active(r));
    if (c > 0) txtNumber[25 + c].setVisible(c < columns);
    for (int r = 0; r < 3; ++r) {
      vbf::Color colour = kInactiveCell;
      if (c < columns) {
        // A middle field stands for the rows above it (3 transoms) or the whole column (2).
        const int painter = g.transomIndex == 2 ? r : g.transomIndex == 1 ? (r == 2 ? 2 : 1) : 1;
        colour = KindColour(g.kind[static_cast<std::size_t>(3 * c + painter)]);
      }
      Shape6[CellIndex(c, r)].fillColor = colour;
      Shape6[CellIndex(c, r)].borderColor = vbf::Color{0};
    }
  }
  for (int r = 0; r < 3; ++r) {
    txtNumber[22 + r].setVisible(active(r));
    if (!active(r)) HideMarker(22 + r);
  }
  for (int c = 1; c < 3; ++c)
    if (c >= columns) HideMarker(25 + c);
  std::array<vbf::Color, 3> rowOneColours{};
  for (std::size_t c = 0; c < 3; ++c) rowOneColours[c] = KindColour(g.kind[3 * c + 1]);
  paintMembers(columns, g.transomIndex, rowOneColours);
  placeFields(columns, g.transomIndex);
}

void frmFilebox28::Combo1_KOD_Click() {
  const std::string code(platform::text::trim_blanks(Combo1_KOD.text()));
  const bool own = code == "IndivInput";
  for (int i = 0; i < 2; ++i) {
    Label80[i].setEnabled(own);
    Label81[i].setEnabled(own);
    txtUN[i].setEnabled(own);
    HideLimitsMarker({txtUN[i], cmdUN[i], 780, 645});
    imgLock[i].setVisible(!own);
    txtUN[i].setToolTipText(own ? std::string() : text(18850));
    if (own) txtUN[i].setText("");
  }
  if (code == "CurtainW11") {
    txtUN[0].setText(PatternText(1.5, 2, 2, services().decimalSeparator()));
    txtUN[1].setText(PatternText(0.3, 2, 2, services().decimalSeparator()));
  }
  // While a form is being shown the other controls still hold the form left: its row stays as the
  // list was just read from the file.
  if (!showing_) refreshCurrentListEntry();
}

bool frmFilebox28::IsFormIncomplete() const {
  bool clash = false;
  if (chkUsed.value() == 0) {
    const std::string own = platform::text::to_upper(platform::text::trim_blanks(txtString.text()));
    vbf::ListView& list = skeleton().list;
    for (int n = 1; n <= list.itemCount(); ++n)
      clash = clash || (n != CurrentForm() && platform::text::to_upper(platform::text::trim_blanks(list.item(n).text)) == own);
  }
  return !(number(0) > 0 && !clash && number(28) > 0 && (number(2) > 0 || number(3) > 0));
}

void frmFilebox28::refreshCurrentListEntry() {
  vbf::ListView& list = skeleton().list;
  if (CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  const char sep = services().decimalSeparator();
  vbf::ListItem& item = list.item(CurrentForm());
  item.text = " " + std::string(platform::text::trim_blanks(txtString.text()));
  const double ucw = number(0), atr = number(2), aop = number(3), width = number(28);
  item.setSubItem(1, ucw > 0 ? PatternText(ucw, 3, 3, sep) : "---");
  const auto un = [&](int i) {
    const float v = common::TextToNumber(txtUN[i].text(), sep);
    return v > 0 ? PatternText(v, 2, 2, sep) : std::string("---");
  };
  item.setSubItem(2, un(0) + "/" + un(1));
  item.setSubItem(3, (aop > 0 || atr > 0) && width > 0
                         ? PatternText(width, 2, 2, sep) + " x " + PatternText((atr + aop) / width, 2, 2, sep) + " m"
                         : std::string("---"));
  item.setSubItem(4, CurtainWallCodeText(Combo1_KOD.text()));
  item.smallIcon = IsFormIncomplete() ? kIncompleteCurtainTypeIcon : chkUsed.value() == 1 ? kUsedCurtainTypeIcon : kCurtainTypeIcon;
}

}  // namespace pages
