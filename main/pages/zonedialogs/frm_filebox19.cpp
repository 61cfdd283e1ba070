/*
 * Lets the user type what percentage of a demand each system covers month by month, keeps the last
 * system at the remainder to 100, and turns the columns into three annual texts. The constructor
 * wires the fields: an edit runs deriveAfter, leaving a typed field runs leaveField, and OK runs
 * Confirm, which checks, writes the txtPodil fields and hides the form. The field texts are the
 * only store of the monthly shares, read back through share. systems_ steers the derivation and is
 * set on activation, so values filled in earlier stay as written.
 */
#include "main/pages/zonedialogs/frm_filebox19.h"

#include <string>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/dialogs/field_help.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {
namespace {

constexpr int kFirstMonthText = 702;  // "Leden" .. "Prosinec"

#define KALORIN_MONTHS {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}

// A common year: the days add up to 365, the divisor in DayWeightedShare, so the two must change
// together.
constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct KindTexts {
  const char* caption;
  const char* explanation;
  const char* frame;
  const char* note;
  int help;
};

KindTexts TextsOf(ShareKind kind) {
  const char* systems_note =
      "Nebude-li toto políčko zaškrtnuto, použijí se ve výpočtu standardně zadané průměrné roční podíly soustav.";
  switch (kind) {
    case ShareKind::HotWater:
      return {"Zadání měsíčních podílů soustav přípravy teplé vody na pokrytí potřeby tepla",
              "Na tomto okénku lze zadat, jak velký podíl potřeby tepla na přípravu teplé vody pokrývají v "
              "jednotlivých měsících v roce dílčí soustavy.",
              "Měsíční podíly soustav:", systems_note, 763};
    case ShareKind::Cooling:
      return {"Zadání měsíčních podílů chladících systémů na pokrytí potřeby chladu",
              "Na tomto okénku lze zadat, jak velký podíl potřeby chladu pokrývají v jednotlivých měsících v roce "
              "jednotlivé chladící systémy v zóně.",
              "Měsíční podíly systémů:",
              "Nebude-li toto políčko zaškrtnuto, použijí se ve výpočtu standardně zadané průměrné roční podíly "
              "systémů.",
              770};
    // Heating leaves the switch for the return below it, so the function yields texts on every
    // path, even for a value outside the three kinds.
    case ShareKind::Heating:
      break;
  }
  return {"Zadání měsíčních podílů otopných soustav na pokrytí potřeby tepla",
          "Na tomto okénku lze zadat, jak velký podíl potřeby tepla na vytápění pokrývají v jednotlivých měsících v "
          "roce jednotlivé otopné soustavy.",
          "Měsíční podíly soustav:", systems_note, 740};
}

}  // namespace

// Equal months give their own value back: 50 in all twelve gives 50. A share of 100 in January
// alone gives 3100 / 365, about 8.49, where a plain mean would give 8.33.
float DayWeightedShare(const std::array<float, 12>& monthly) {
  float sum = 0;
  for (int m = 0; m < 12; ++m) sum += monthly[static_cast<std::size_t>(m)] * static_cast<float>(kDays[m]);
  return sum / 365.0f;
}

frmFilebox19::frmFilebox19(vbf::Runtime& rt, char separator, MonthlySharesSource source)
    : vbf::Form(rt, "frmFilebox19"), Label1(*this, "Label1", {0, 1, 2}),
      Label3(*this, "Label3", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
      lblPct(*this, "lblPct", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                               18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}),
      Frame1(*this, "Frame1"), txtZdroj1(*this, "txtZdroj1", KALORIN_MONTHS, &Frame1),
      txtZdroj2(*this, "txtZdroj2", KALORIN_MONTHS, &Frame1), txtZdroj3(*this, "txtZdroj3", KALORIN_MONTHS, &Frame1),
      txtPodil1(*this, "txtPodil1"), txtPodil2(*this, "txtPodil2"), txtPodil3(*this, "txtPodil3"),
      chkVymenik(*this, "chkVymenik"), cmdZpet(*this, "cmdZpet"), cmdPrenest(*this, "cmdPrenest"),
      separator_(separator), source_(std::move(source)) {
  // The month names, headings and percent signs belong to Frame1, and the layout counts their
  // places from the frame's corner: the first row lies at 570 inside it.
  for (int m = 0; m < 12; ++m) Label3[m].setContainer(&Frame1);
  for (int i = 12; i < 15; ++i) Label3[i].setContainer(&Frame1);
  for (int i = 0; i < 36; ++i) lblPct[i].setContainer(&Frame1);
  vbf::applyLayout(*this, kMonthlySharesLayout);
  for (int m = 0; m < 12; ++m) Label3[m].setCaption(common::str(kFirstMonthText + m) + ":");
  for (int s = 0; s < 3; ++s) Label3[12 + s].setCaption(std::to_string(s + 1) + ". soustava:");
  for (int i = 0; i < 36; ++i) lblPct[i].setCaption("%");
  Label1[1].setCaption("Dvojitým kliknutím levého tlačítka myši vložíte aktuální hodnotu do všech měsíců.");
  chkVymenik.setCaption("počítat se zadanými měsíčními hodnotami");
  cmdZpet.setCaption("OK");
  cmdPrenest.setCaption("Přenést do všech měsíců průměrné roční podíly");
  vbf::SetFlatBorder(cmdPrenest);
  // These three only carry the annual results to the opener; the user does not see them.
  for (vbf::TextBox* box : {&txtPodil1, &txtPodil2, &txtPodil3}) box->setVisible(false);
  for (int s = 1; s <= 3; ++s)
    for (int m = 0; m < 12; ++m) wireField(s, m);
  // The user never types into the third column, so it is disabled once here; activate switches
  // only the second.
  for (int m = 0; m < 12; ++m) txtZdroj3[m].setEnabled(false);
  SetKindTexts();
  Activate += [this] { activate(); };
  dialogs::WireDialogFieldHelp(*this, source_.state);
  cmdZpet.Click += [this] { Confirm(); };
  cmdPrenest.Click += [this] { TransferAnnualShares(); };
}

void frmFilebox19::SetKindTexts() {
  const KindTexts t = TextsOf(source_.kind);
  setCaption(t.caption);
  Label1[0].setCaption(t.explanation);
  Frame1.setCaption(t.frame);
  Label1[2].setCaption(t.note);
}

// Systems count from 1, and a number other than 1 or 2 yields the third column.
vbf::ControlArray<vbf::TextBox>& frmFilebox19::System(int s) {
  return s == 1 ? txtZdroj1 : s == 2 ? txtZdroj2 : txtZdroj3;
}

float frmFilebox19::share(int system, int month) const {
  const auto& boxes = system == 1 ? txtZdroj1 : system == 2 ? txtZdroj2 : txtZdroj3;
  return common::TextToNumber(boxes[month].text(), separator_);
}

// Setting the text raises Change, so a write to system 1 or 2 passes through deriveAfter and may
// rewrite a later column. Code that sets several columns of one month therefore writes them in
// ascending order.
void frmFilebox19::setShare(int system, int month, float value, const char* pattern) {
  System(system)[month].setText(common::FormatNumberMask(value, pattern, separator_));
}

// The number of systems is read afresh each time the dialog comes up: system 2 is typed only beside
// two others; the help index follows the kind.
void frmFilebox19::activate() {
  // Two systems are assumed when the opener gives no way to ask. From here on edits derive the
  // remainder.
  systems_ = source_.systems ? source_.systems() : 2;
  for (int m = 0; m < 12; ++m) txtZdroj2[m].setEnabled(systems_ == 3);
  const std::string tag = std::to_string(TextsOf(source_.kind).help);
  for (int s = 1; s <= 3; ++s)
    for (int m = 0; m < 12; ++m) System(s)[m].setTag(tag);
}

void frmFilebox19::wireField(int system, int month) {
  vbf::TextBox& box = System(system)[month];
  box.Change += [this, system, month] { deriveAfter(system, month); };
  if (system == 3) {
    box.LostFocus += [this, month] { setShare(3, month, share(3, month), "#########0.0"); };
    return;
  }
  calculators::WireNumberField(runtime().host(), box, separator_, {});
  box.LostFocus += [this, system, month] { leaveField(system, month); };
  box.DblClick += [this, system, month] {
    // Tested at the click, since activate enables or disables the second column long after the
    // handlers are wired.
    if (System(system)[month].enabled()) FillAllMonths(system, month);
  };
}

// With two systems, 30 in the first gives 70 in the second and 0 in the third; with three, 50 and
// 30 leave 20. The third can go negative here, as 70 and 50 give -20, and leaveField settles that
// once the field is left. Returning at once for system 3 ends the chain of Change events.
void frmFilebox19::deriveAfter(int system, int month) {
  if (systems_ < 2 || system == 3) return;
  if (system == 1 && systems_ == 2) {
    setShare(2, month, 100.0f - share(1, month), "####0.0");
    // Writing system 2 has already sent the third column through the other branch. The plain 0
    // comes last, so the column ends at 0 whatever rounding left there.
    txtZdroj3[month].setText("0");
  } else {
    setShare(3, month, 100.0f - share(1, month) - share(2, month), "####0.0");
  }
}

void frmFilebox19::leaveField(int system, int month) {
  const float v = share(system, month);
  // The negated test also turns NaN into 0, because NaN fails every comparison.
  if (!(v >= 0)) setShare(system, month, 0, "0.0");
  else if (v > 100) setShare(system, month, 100, "0.0");
  setShare(system, month, share(system, month), "#########0.0");
  // When nothing is left for the third system, the larger typed share stands and the other becomes
  // its remainder: 70 and 50 turn into 70 and 30, 40 and 80 into 20 and 80. On a tie the second
  // stands. Writing both back brings the derived third to 0.
  if (systems_ == 3 && !(share(3, month) > 0)) {
    float s1 = share(1, month), s2 = share(2, month);
    if (s1 > s2) s2 = 100.0f - s1;
    else s1 = 100.0f - s2;
    // Both are written back, so the month's two typed shares read alike however they were entered.
    setShare(1, month, s1, "0.0");
    setShare(2, month, s2, "0.0");
  }
}

void frmFilebox19::FillAllMonths(int system, int month) {
  const std::string value = common::PlainNumberText(share(system, month), separator_);
  const auto answer = runtime().host().msgBox("Chcete vložit podíl " + value + " % do všech měsíců?",
                                              vbf::MsgButtons::OKCancel, vbf::MsgIcon::Question, "Dotaz");
  if (answer != vbf::MsgResult::OK) return;
  // Each write derives that month's remainder, but leaveField does not run for it. A month whose
  // shares now exceed 100 together has a negative third share, which Confirm refuses.
  for (int m = 0; m < 12; ++m) System(system)[m].setText(value);
}

void frmFilebox19::TransferAnnualShares() {
  std::array<float, 3> annual{};
  for (int s = 0; s < 3; ++s) annual[static_cast<std::size_t>(s)] = common::TextToNumber(source_.annual[static_cast<std::size_t>(s)], separator_);
  for (int m = 0; m < 12; ++m) {
    setShare(1, m, annual[0], "##0.0");
    setShare(2, m, annual[1], "##0.0");
    // Written last, over the remainder derived by the two writes above: with three systems the
    // page's own third share stands, otherwise 0.
    setShare(3, m, systems_ == 3 ? annual[2] : 0.0f, "##0.0");
  }
}

// The check covers all 36 fields, the derived ones included, whether or not the monthly values are
// to be used. The first bad one ends it: the form stays open, and neither the annual fields nor
// confirmed_ is touched.
void frmFilebox19::Confirm() {
  for (int s = 1; s <= 3; ++s)
    for (int m = 0; m < 12; ++m) {
      const float v = share(s, m);
      if (v < 0 || v > 100) {
        runtime().host().beep();
        runtime().host().msgBox("Okno nelze zavřít, zadané podíly vybočují z fyzikálně přípustných mezí.\r\n"
                                "Opravte prosím nejprve zadání.",
                                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
        return;
      }
    }
  vbf::TextBox* annual[] = {&txtPodil1, &txtPodil2, &txtPodil3};
  for (int s = 1; s <= 3; ++s) {
    // Unless chkVymenik is ticked, the annual text goes back exactly as received, without a
    // conversion to a number.
    std::string text = source_.annual[static_cast<std::size_t>(s - 1)];
    if (chkVymenik.value() == 1) {
      std::array<float, 12> monthly{};
      for (int m = 0; m < 12; ++m) monthly[static_cast<std::size_t>(m)] = share(s, m);
      text = common::PlainNumberText(DayWeightedShare(monthly), separator_);
    }
    annual[s - 1]->setText(text);
  }
  // Set before hide(), so code that resumes once the form is hidden already sees it.
  confirmed_ = true;
  hide();
}

}  // namespace zonedialogs
