/*
 * Lets the user split a storage tank's loss or gain among up to nine sources, or assign it to all
 * systems at once. The tank kind selects only the texts, form name and layout; the behaviour is
 * common. A caller constructs the form, fills it through Present(), shows it and then reads
 * result(). Present() sets count_, the number of rows that enter the total, and edits of the
 * shares refresh that total. Confirm() accepts a split only when it comes to 100 %, while Storno
 * empties the result.
 */
#include "main/pages/zonedialogs/frm_nadrze.h"

#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/dialogs/field_help.h"
#include "main/ui/number_pattern.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {
namespace {

using common::str;

// Background of a row that holds an editable source; kButtonFace marks rows that are empty or read
// only.
constexpr vbf::Color kWindow{0x80000005};
constexpr vbf::Color kButtonFace{0x8000000F};

// Texts() fills this by position and most members are strings, so reordering them would compile
// and put captions in the wrong places.
struct TankTexts {
  std::string caption, intro, frame, names, shares, allSystems, spread, sumError;
  const char* shareHelp;
  const char* allHelp;
};

// Cold leaves the switch and takes the final return, which also gives any other value a defined
// result. The texts are built anew at each call.
TankTexts Texts(TankKind kind) {
  switch (kind) {
    case TankKind::Heating:
      return {"Přiřazení zdrojů tepla k akumulační nádrži",
              "Na tomto okénku lze zadat, jaké zdroje tepla pokrývají tepelnou ztrátu akumulační nádrže a v jakém poměru.",
              "Dostupné zdroje tepla a jejich podíl na ztrátě nádrže:", "Označení zdroje tepla na vytápění",
              "Podíl zdroje na pokrytí ztráty nádrže",
              "ztráta akumulační nádrže je pokryta všemi soustavami a jejich zdroji (podle podílů na pokrytí potřeby "
              "tepla na vytápění)",
              str(18497), "Součet podílů jednotlivých zdrojů tepla není 100 %.", "747", "802"};
    case TankKind::HotWater:
      return {str(18647), str(18648), str(18649), str(18650), str(18651), str(19256), str(18497),
              "Součet podílů jednotlivých zdrojů tepla není 100 %.", "747", "803"};
    case TankKind::Cold:
      break;
  }
  return {"Přiřazení zdrojů chladu k zásobníku chladu",
          "Na tomto okénku lze zadat, jaké zdroje chladu pokrývají tepelný zisk zásobníku chladu a v jakém poměru.",
          "Dostupné zdroje chladu a jejich podíl na zisku nádrže:", "Označení zdroje chladu",
          "Podíl zdroje na pokrytí zisku nádrže",
          "zisk zásobníku je pokryt všemi systémy a jejich zdroji (podle podílů na pokrytí potřeby energie na chlazení)",
          "Přiřadit všem zdrojům chladu stejný podíl", "Součet podílů jednotlivých zdrojů chladu není 100 %.", "780", "804"};
}

const vbf::FormLayout& LayoutOf(TankKind kind) {
  switch (kind) {
    case TankKind::Heating: return kHeatingTankDialogLayout;
    case TankKind::HotWater: return kHotWaterTankDialogLayout;
    case TankKind::Cold: break;
  }
  return kColdTankDialogLayout;
}

}  // namespace

// Each share is rounded to its text and read back before it is summed, so the last one absorbs the
// rounding error. Three values of 33.333 give 33.3, 33.3 and 33.4. The last input value is never
// used, and a single value becomes 100.0.
std::vector<std::string> ClosedShares(const std::vector<float>& values, char separator) {
  std::vector<std::string> shares;
  if (values.empty()) return shares;
  float sum = 0;
  for (std::size_t k = 0; k + 1 < values.size(); ++k) {
    shares.push_back(pages::PatternText(values[k], 1, 1, separator));
    sum += common::TextToNumber(shares.back(), separator);
  }
  shares.push_back(pages::PatternText(100.0f - sum, 1, 1, separator));
  return shares;
}

std::vector<std::string> EqualShares(int n, char separator) {
  // Guards both the division by n and the conversion of a negative n to an unsigned size.
  if (n < 1) return {};
  // For n = 7 the first six get 14.3, together 85.8, and the last gets 14.2.
  return ClosedShares(std::vector<float>(static_cast<std::size_t>(n), 100.0f / static_cast<float>(n)), separator);
}

// Static because the constructor needs the name for the base class, before any member exists.
const char* frmNadrze::FormName(TankKind kind) {
  switch (kind) {
    case TankKind::Heating: return "frmNadrzeVyt";
    case TankKind::HotWater: return "frmNadrzeTV";
    case TankKind::Cold: break;
  }
  return "frmNadrzeChladu";
}

frmNadrze::frmNadrze(vbf::Runtime& rt, TankKind kind, DialogEnvironment env)
    : vbf::Form(rt, FormName(kind)), Label1(*this, "Label1", {0}), Frame1(*this, "Frame1"),
      Label3(*this, "Label3", {0, 12, 14}, &Frame1), txtZdroj1(*this, "txtZdroj1", {0, 1, 2, 3, 4, 5, 6, 7, 8}, &Frame1),
      txtZdroj3(*this, "txtZdroj3", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, &Frame1),
      Label40(*this, "Label40", {0, 1, 2, 3, 4, 5, 6, 7, 8}, &Frame1), Label4(*this, "Label4", {0}, &Frame1),
      cmdRozdelit(*this, "cmdRozdelit", &Frame1), chkSoustavy(*this, "chkSoustavy"), chkPouzit(*this, "chkPouzit"),
      lblNadrz(*this, "lblNadrz"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), kind_(kind),
      env_(std::move(env)) {
  vbf::applyLayout(*this, LayoutOf(kind));
  setControlBox(false);  // left through OK or Storno (Esc) only
  // Two hidden controls carry state: chkPouzit is 1 after OK and 0 after Storno, and lblNadrz
  // holds the tank number.
  chkPouzit.setVisible(false);
  lblNadrz.setVisible(false);
  // Rows start disabled and grey; Present() opens those that have a source.
  for (int k = 0; k < 9; ++k) {
    txtZdroj1[k].setEnabled(false);
    txtZdroj1[k].setBackColor(kButtonFace);
    txtZdroj3[k].setEnabled(false);
    txtZdroj3[k].setBackColor(kButtonFace);
    calculators::WireNumberField(rt.host(), txtZdroj3[k], env_.separator,
                                 {false, [this](float v) {
                                    // NaN is tested by name because it fails both comparisons and
                                    // would otherwise pass through. An entry of 120 becomes 100.
                                    v = std::isnan(v) || v < 0 ? 0.0f : v > 100 ? 100.0f : v;
                                    return pages::PatternText(v, 1, 1, env_.separator);
                                  }});
    txtZdroj3[k].Change += [this] { UpdateShareTotal(); };
  }
  // Index 9 is the total, not a source. It has no Change handler, so UpdateShareTotal() can write
  // it without calling itself.
  txtZdroj3[9].setEnabled(false);
  vbf::Font bold = txtZdroj3[9].font();
  bold.bold = true;
  txtZdroj3[9].setFont(bold);
  cmdRozdelit.setEnabled(false);
  vbf::SetFlatBorder(cmdRozdelit);
  InitTexts();
  chkSoustavy.Click += [this] { Frame1.setVisible(chkSoustavy.value() != 1); };
  // The button is enabled only from two sources up, and EqualShares() then returns exactly count_
  // texts.
  cmdRozdelit.Click += [this] {
    const auto shares = EqualShares(count_, env_.separator);
    for (int k = 0; k < count_; ++k) txtZdroj3[k].setText(shares[static_cast<std::size_t>(k)]);
  };
  cmdOK.Click += [this] { Confirm(); };
  cmdZrusit.Click += [this] {
    result_.reset();
    chkPouzit.setValue(0);
    hide();
  };
  dialogs::WireDialogFieldHelp(*this, env_.shell);
  if (env_.shell) calculators::RememberPosition(*this, FormName(kind), env_.shell);
}

void frmNadrze::InitTexts() {
  const TankTexts t = Texts(kind_);
  setCaption(t.caption);
  Label1[0].setCaption(t.intro);
  Frame1.setCaption(t.frame);
  Label3[12].setCaption(t.names);
  Label3[14].setCaption(t.shares);
  Label3[0].setCaption(str(18493));
  Label4[0].setCaption("%");
  for (int k = 0; k < 9; ++k) {
    Label40[k].setCaption("%");
    Label40[k].setEnabled(false);
    txtZdroj3[k].setTag(t.shareHelp);
  }
  chkSoustavy.setCaption(t.allSystems);
  chkSoustavy.setTag(t.allHelp);
  cmdRozdelit.setCaption(str(18496));
  cmdRozdelit.setToolTipText(t.spread);
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  cmdZrusit.setCancel(true);
}

// Fills the rows from the request. count_ ends as the position of the last named source plus one,
// so an empty name before it would still be counted; the request keeps names packed from the
// first.
void frmNadrze::Present(const TankRequest& request) {
  load();
  lblNadrz.setCaption(std::to_string(request.tank));
  count_ = 0;
  for (int k = 0; k < 9; ++k) {
    const std::string& name = request.sources[static_cast<std::size_t>(k)];
    const bool listed = !name.empty();
    if (listed) count_ = k + 1;
    txtZdroj1[k].setText(name);
    txtZdroj3[k].setText(listed ? pages::PatternText(request.shares[static_cast<std::size_t>(k)], 1, 1, env_.separator) : "");
    txtZdroj3[k].setEnabled(listed);
    txtZdroj1[k].setBackColor(listed ? kWindow : kButtonFace);
    txtZdroj3[k].setBackColor(listed ? kWindow : kButtonFace);
    Label40[k].setEnabled(listed);
  }
  if (count_ == 1) {  // a single source is shown with its stored share, read only
    txtZdroj3[0].setEnabled(false);
    Label40[0].setEnabled(false);
    txtZdroj1[0].setBackColor(kButtonFace);
    txtZdroj3[0].setBackColor(kButtonFace);
  }
  cmdRozdelit.setEnabled(count_ >= 2);
  // Needed after the loop because the Change handlers fired while count_ was still growing.
  UpdateShareTotal();
  chkSoustavy.setValue(request.allSystems ? 1 : 0);
  // Set directly so that the frame is right even if setValue leaves the box unchanged and no click
  // follows.
  Frame1.setVisible(!request.allSystems);
}

float frmNadrze::value(int i) const { return common::TextToNumber(txtZdroj3[i].text(), env_.separator); }

void frmNadrze::UpdateShareTotal() {
  float sum = 0;
  for (int k = 0; k < count_; ++k) sum += value(k);
  txtZdroj3[9].setText(pages::PatternText(sum, 1, 1, env_.separator));
}

// The sum is checked only when the shares apply. With no source listed the total is 0, so such a
// tank can be confirmed only with the all-systems box ticked.
void frmNadrze::Confirm() {
  if (chkSoustavy.value() != 1) {
    UpdateShareTotal();
    // Compares the displayed total, rounded to one decimal: 33.33 three times shows 100.0 and
    // passes, while 99.9 is refused. The tolerance only absorbs float error.
    if (std::fabs(value(9) - 100.0f) > 0.001f) {
      runtime().host().beep();
      runtime().host().msgBox(Texts(kind_).sumError + "\r\n" + "Opravte prosím zadání.", vbf::MsgButtons::OK,
                              vbf::MsgIcon::Critical, str(28));
      // The dialog stays open and result_ is untouched.
      return;
    }
  }
  TankChoice choice;
  // The shares are copied even when all systems are chosen, so the hidden entries are not lost.
  for (int k = 0; k < 9; ++k) choice.shares[static_cast<std::size_t>(k)] = value(k);
  choice.allSystems = chkSoustavy.value() == 1;
  result_ = choice;
  chkPouzit.setValue(1);
  hide();
}

}  // namespace zonedialogs
