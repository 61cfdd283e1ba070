/*
 * Collects twelve monthly values as text, with a switch for using them. Present fills the boxes
 * and marks the dialog as still open; the close button and the frame both set closed_, after which
 * result() returns the texts. Leaving a box reformats its value and, if limits are checked, marks
 * one out of range with a small button that explains the limits when clicked. All months can be
 * filled at once, from the annual text or by a double click on one month.
 */
#include "main/pages/servicedialogs/frm_mes_prikon.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "main/pages/servicedialogs/storage_fields.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace servicedialogs {
namespace {

std::initializer_list<int> kTwelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// A marked box gives up 876 - 741 = 135 twips, exactly the width of its marker button in the
// layout. Change these numbers and the layout together.
constexpr vbf::Twips kWidth = 876, kMarked = 741;
constexpr int kFirstMonthName = 702;  // "Leden" .. "Prosinec" in the string table

}  // namespace

float MonthlyMean(const MonthlyFanPowers& powers, char separator) {
  float sum = 0;
  // The divisor stays 12 however many months are filled: 1200 in six months and six empty ones
  // give 600.
  for (const std::string& m : powers.months) sum += common::TextToNumber(m, separator);
  return sum / 12;
}

frmMesPrikon::frmMesPrikon(vbf::Runtime& rt, char separator, bool checkLimits, std::string annual)
    : vbf::Form(rt, "frmMesPrikon"), txtTe(*this, "txtTe", kTwelve), cmdTe(*this, "cmdTe", kTwelve),
      Label3(*this, "Label3", kTwelve), Label1(*this, "Label1", {0, 1, 2, 3}), Frame3(*this, "Frame3"),
      chkPouzit(*this, "chkPouzit"), cmdPrenest(*this, "cmdPrenest"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator), checkLimits_(checkLimits), annual_(std::move(annual)) {
  // The month controls move into the frame before the layout is applied, because their places
  // there are counted from the frame's corner.
  for (int i : kTwelve)
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtTe[i]), static_cast<vbf::Control*>(&cmdTe[i]),
                            static_cast<vbf::Control*>(&Label3[i])})
      c->setContainer(&Frame3);
  vbf::applyLayout(*this, kMonthlyFanPowerLayout);
  setCaption("Zadání měrného příkonu pro jednotlivé měsíce");
  Label1[0].setCaption("S pomocí tohoto okénka můžete upravit měrné příkony ventilátorů zadávaného VZT zařízení v "
                       "jednotlivých měsících v roce.");
  Label1[1].setCaption("Nebude-li toto políčko zaškrtnuto, použije se ve výpočtu již dříve zadaný průměrný roční "
                       "měrný příkon.");
  Label1[2].setCaption("Dvojitým kliknutím levého tlačítka myši vložíte aktuální hodnotu do všech měsíců.");
  Label1[3].setCaption("Ws/m3");
  Frame3.setCaption("Měsíční hodnoty měrného příkonu ventilátorů VZT jednotky:");
  chkPouzit.setCaption("počítat se zadanými měsíčními hodnotami");
  cmdPrenest.setCaption("Přenést do všech měsíců průměrný roční příkon");
  cmdZrusit.setCaption("Zavřít");
  vbf::Host& host = rt.host();
  for (int i : kTwelve) {
    Label3[i].setCaption(common::str(kFirstMonthName + i) + ":");
    cmdTe[i].setCaption("!");
    cmdTe[i].setVisible(false);
    vbf::TextBox& box = txtTe[i];
    // The number keys of a field (nothing pasted, one separator); Enter moves on to the next month.
    calculators::WireNumberField(host, box, separator_, {true, nullptr});
    EnterMovesOn(*this, box);
    // Any edit withdraws the marker and gives the box its full width back; the value is judged
    // again when the box is left.
    box.Change += [this, i] {
      cmdTe[i].setVisible(false);
      txtTe[i].setWidth(kWidth);
    };
    box.DblClick += [this, i] { FillAllFrom(i); };
    box.LostFocus += [this, i, &host] {
      txtTe[i].setText(
          common::FormatNumberMask(common::TextToNumber(txtTe[i].text(), separator_), "#########0.0##", separator_));
      // The checks judge the value as the box now shows it (rounded to its three decimals).
      const float v = common::TextToNumber(txtTe[i].text(), separator_);
      // The limits warn but do not correct at the upper end: 12000 stays in the box, narrowed and
      // marked. Without checkLimits_ there is neither beep nor marker, yet a negative value is
      // still replaced by 0 below.
      if (checkLimits_ && (v < 0 || v > 10000)) {
        host.beep();
        txtTe[i].setWidth(kMarked);
        cmdTe[i].setVisible(true);
      }
      if (v < 0) txtTe[i].setText("0");
    };
    // Explains the limits on request, then removes the marker and returns to the box. The value
    // itself is not changed here.
    cmdTe[i].Click += [this, i, &host] {
      common::CheckValueLimits(host, "jmenovitého měrného příkonu", common::TextToNumber(txtTe[i].text(), separator_),
                               0, 10000, separator_);
      cmdTe[i].setVisible(false);
      txtTe[i].setWidth(kWidth);
      if (txtTe[i].enabled()) (void)txtTe[i].setFocus();
    };
  }
  int tab = 0;
  // Numbers the months 0..11, then the switch 12 and the buttons 13 and 14, so the keyboard order
  // runs through the year first.
  for (int i : kTwelve) txtTe[i].setTabIndex(tab++);
  chkPouzit.setTabIndex(tab++);
  cmdPrenest.setTabIndex(tab++);
  cmdZrusit.setTabIndex(tab++);
  cmdPrenest.Click += [this] {
    // Copies the annual text as it was handed to the constructor, without a question and without
    // reformatting, unlike FillAllFrom.
    for (int i : kTwelve) txtTe[i].setText(annual_);
  };
  cmdZrusit.Click += [this] {
    closed_ = true;
    hide();
  };
  // The dialog has no cancel: closing it by its frame hands the months back as "Zavřít" does.
  CloseBoxQuery += [this](bool&) { closed_ = true; };
}

// Until the dialog is closed again, result() answers nullopt, since closed_ is reset here.
void frmMesPrikon::Present(const MonthlyFanPowers& powers) {
  for (int i : kTwelve) txtTe[i].setText(powers.months[static_cast<std::size_t>(i)]);
  chkPouzit.setValue(powers.use ? 1 : 0);
  closed_ = false;
}

void frmMesPrikon::FillAllFrom(int i) {
  const float v = common::TextToNumber(txtTe[i].text(), separator_);
  if (runtime().host().msgBox("Chcete vložit měrný příkon " + common::PlainNumberText(v, separator_) +
                                  " Ws/m3 do všech měsíců?",
                              vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, "Dotaz") != vbf::MsgResult::Yes)
    return;
  // Read from the box again instead of reusing v, so that a text changed while the question was
  // open, for instance by the box's own LostFocus, is the one copied. The source month is
  // rewritten too and ends up with the same text as the others.
  const std::string text = common::PlainNumberText(common::TextToNumber(txtTe[i].text(), separator_), separator_);
  for (int k : kTwelve) txtTe[k].setText(text);
}

// Hands over the texts unconverted; MonthlyMean turns them into numbers with the separator it is
// given.
std::optional<MonthlyFanPowers> frmMesPrikon::result() const {
  if (!closed_) return std::nullopt;
  MonthlyFanPowers p;
  for (int i : kTwelve) p.months[static_cast<std::size_t>(i)] = txtTe[i].text();
  p.use = chkPouzit.value() == 1;
  return p;
}

}  // namespace servicedialogs
