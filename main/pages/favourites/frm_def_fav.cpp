/*
 * Runs the dialog in which one favourite construction is defined and writes the result to the
 * favourites store. The page's values travel through hidden labels that are filled before the
 * window is shown and read when the user asks for them. A change in any number field recomputes R
 * from U and the surface resistances, so R is a result and never an independent input. The buttons
 * merely hide the window; the caller then reads the fields, with a special text in the U field
 * marking a cancelled dialog.
 */
#include "main/pages/favourites/frm_def_fav.h"

#include <cmath>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/compositionimport/composition_import.h"
#include "main/pages/favourites/favourites_store.h"
#include "main/pages/favourites/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace favourites {

namespace {

// Put into the name field when it is left empty; confirmed with OK, it is stored like any other
// name.
constexpr std::string_view kDefaultName = "JMÉNO KONSTRUKCE";
// Two decimals at least and three at most: 0.3 is shown as 0,30 and 0.461 as 0,461.
constexpr std::string_view kUPattern = "##0.00#";

constexpr std::string_view kRsiHelp =
    "Tepelný odpor při přestupu tepla na vnitřní straně konstrukce nabývá podle EN ISO 6946 následujících "
    "hodnot:\r\n\r\n"
    " Rsi = 0.13 m2K/W (svislá konstrukce s tepelným tokem vodorovným)\r\n"
    " Rsi = 0.10 m2K/W (vodorovná konstrukce při tepelném toku zdola nahoru)\r\n"
    " Rsi = 0.17 m2K/W (vodorovná konstrukce při tepelném toku shora dolů)\r\n";
constexpr std::string_view kRseHelp =
    "Tepelný odpor při přestupu tepla na vnější straně konstrukce nabývá podle EN ISO 6946 následujících "
    "hodnot:\r\n\r\n"
    " Rse = 0.04 m2K/W (jednoplášťové konstrukce)\r\n"
    " Rse = 0.13 m2K/W (dvouplášťové konstrukce s tepelným tokem vodorovně)\r\n"
    " Rse = 0.10 m2K/W (dvouplášťové konstrukce s tepelným tokem zdola nahoru)\r\n\r\n"
    "Pokud je na vnější straně konstrukce rovněž interiér, zadejte do této položky příslušnou hodnotu tepelného "
    "odporu při přestupu tepla na vnitřní straně konstrukce.\r\n\r\n"
    "Pro konstrukce v kontaktu se zeminou se v souladu s ČSN 730540 používá hodnota Rse=0.0 m2K/W.";

}  // namespace

frmDefFav::frmDefFav(vbf::Runtime& rt, shell::ShellState& state)
    : vbf::Form(rt, "frmDefFav"), Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
      txtName(*this, "txtName"), txtNumber(*this, "txtNumber", {0, 1}), txtAlfaI(*this, "txtAlfaI"),
      txtAlfaE(*this, "txtAlfaE"), hlpAlfaI(*this, "hlpAlfaI"), hlpAlfaE(*this, "hlpAlfaE"),
      cmdHestu(*this, "cmdHestu"), cmdAkt(*this, "cmdAkt"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      lblName(*this, "lblName"), lblR(*this, "lblR"), lblU(*this, "lblU"), lblRsi(*this, "lblRsi"),
      lblRse(*this, "lblRse"), state_(state) {
  vbf::applyLayout(*this, kFrmDefFavLayout);
  for (vbf::Label* hidden : {&lblName, &lblR, &lblU, &lblRsi, &lblRse}) hidden->setVisible(false);
  // Esc is Storno; Enter confirms nothing (the fields swallow it): a U typed and ended with Enter must
  // not close the window before the name and the surface resistances are given.
  cmdZrusit.setCancel(true);
  // The handlers are attached before Load runs, so setting the default surface resistances there
  // already fills R with 0,00.
  wireFields();
  Load += [this] {
    setCaption("Definice oblíbené konstrukce");
    Label1[0].setCaption("S pomocí tohoto okénka je možné nadefinovat jednu z max. 20 oblíbených konstrukcí.");
    Label1[1].setCaption(common::str(8885));
    Label1[2].setCaption("Název konstrukce:");
    Label1[3].setCaption("Součinitel prostupu tepla:");
    Label1[4].setCaption("Tepelný odpor  R:");
    Label1[5].setCaption("Tepelný odpor při přestupu na vnitřní straně  Rsi:");
    Label1[6].setCaption("Tepelný odpor při přestupu na vnější straně  Rse:");
    Label1[7].setCaption("W/m2K");
    for (int i : {8, 9, 10}) Label1[i].setCaption("m2K/W");
    cmdHestu.setCaption("Načíst skladbu z programu...");
    cmdAkt.setCaption("Načíst aktuální konstrukci");
    cmdOK.setCaption("OK (použít)");
    cmdZrusit.setCaption("Storno");
    hlpAlfaI.setCaption("?");
    hlpAlfaE.setCaption("?");
    for (vbf::CommandButton* b : {&hlpAlfaI, &hlpAlfaE, &cmdHestu, &cmdAkt}) vbf::SetFlatBorder(*b);
    setNumber(txtAlfaI, 0.13f, "fixed");
    setNumber(txtAlfaE, 0.04f, "fixed");
  };
  cmdAkt.Click += [this] { TakeCurrentConstruction(); };
  cmdHestu.Click += [this] { LoadCompositionFromTaskFile(); };
  hlpAlfaI.Click += [this] { runtime().host().msgBox(kRsiHelp, vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace"); };
  hlpAlfaE.Click += [this] { runtime().host().msgBox(kRseHelp, vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace"); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    // DefineFavouriteConstruction compares this very text to recognise Storno. It must reach the
    // caller unformatted: setNumber would turn it into "-100,00", which no longer matches.
    txtNumber[0].setText("-100");
    hide();
  };
}

void frmDefFav::wireFields() {
  vbf::Host& host = runtime().host();
  catalogues::NameFieldKeys(host, txtName);
  // Trimming comes first, so that a name of blanks counts as empty. A comma is removed together
  // with everything after it, and the corrected text is written back after the message.
  txtName.LostFocus += [this, &host] {
    std::string text(platform::text::trim_blanks(txtName.text()));
    if (text.empty()) text = kDefaultName;
    if (const auto comma = text.find(','); comma != std::string::npos) {
      host.beep();
      host.msgBox("Název nesmí obsahovat čárku!", vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace");
      text.erase(comma);
    }
    txtName.setText(text);
  };
  const std::pair<vbf::TextBox*, std::string_view> numbers[] = {
      {&txtNumber[0], kUPattern}, {&txtNumber[1], kUPattern}, {&txtAlfaI, "fixed"}, {&txtAlfaE, "fixed"}};
  for (const auto& [box, pattern] : numbers) {
    // The separator is asked for at each use instead of being copied here, so the key filter
    // follows the current setting.
    catalogues::NumberFieldKeys(host, *box, [this] { return state_.decimalSeparator(); });
    // box and pattern are captured by value because the table they come from is gone when the
    // event fires. Leaving the field rewrites it from its parsed value, so "0,3" becomes "0,30".
    box->LostFocus += [this, box, pattern] { setNumber(*box, number(*box), pattern); };
    // The R field is in the table too: a value put into it is replaced at once by the one derived
    // from U.
    box->Change += [this] { UpdateResistance(); };
  }
}

float frmDefFav::number(const vbf::TextBox& box) const {
  return common::TextToNumber(box.text(), state_.decimalSeparator());
}

void frmDefFav::setNumber(vbf::TextBox& box, float value, std::string_view pattern) {
  box.setText(common::FormatPattern(value, pattern, state_.decimalSeparator()));
}

// R = 1/U - Rsi - Rse, for example 1/0.25 - 0.13 - 0.04 = 3.83. A U that is 0, negative or empty
// gives R 0 and avoids the division.
void frmDefFav::UpdateResistance() {
  const float u = number(txtNumber[0]);
  const float r = u > 0 ? 1.0f / u - number(txtAlfaI) - number(txtAlfaE) : 0.0f;
  const std::string text = common::FormatPattern(r, "###0.00#", state_.decimalSeparator());
  // Writing R raises its Change event, which calls this method again. The comparison ends that
  // recursion, as the second call finds the text unchanged.
  if (txtNumber[1].text() != text) txtNumber[1].setText(text);
}

void frmDefFav::TakeCurrentConstruction() {
  const char sep = state_.decimalSeparator();
  const float r0 = common::TextToNumber(lblR.caption(), sep);
  const float u0 = common::TextToNumber(lblU.caption(), sep);
  const float rsi0 = common::TextToNumber(lblRsi.caption(), sep);
  const float rse0 = common::TextToNumber(lblRse.caption(), sep);
  txtName.setText(std::string(platform::text::trim_blanks(lblName.caption())));
  setNumber(txtNumber[1], r0, "####0.00#");
  // Zero is accepted, as used for constructions in contact with the ground; only a negative value
  // falls back to 0.04.
  setNumber(txtAlfaE, rse0 >= 0 ? rse0 : 0.04f, "fixed");
  // A missing Rsi is worked out from U and R when both are given: U 0,25 and R 3,83 leave 4 - 0.04
  // - 3.83 = 0.13. Otherwise 0.13 is used.
  const float rsi = rsi0 > 0 ? rsi0 : (u0 > 0 && r0 > 0) ? 1.0f / u0 - 0.04f - r0 : 0.13f;
  setNumber(txtAlfaI, rsi, "fixed");
  // A construction whose resistances give no positive total has no U: the field stays empty (a favourite
  // confirmed so keeps U and R 0, as any other empty field would).
  float u = u0;
  if (!(u0 > 0)) {
    // If the resistances do not add up to more than 0, R is tried with the usual 0.17 for both
    // surfaces: R 0 gives 1/0.17 = 5.88, while R -2 still gives nothing. NAN then marks the
    // missing U for the test below.
    const float total = r0 + rsi0 + rse0 > 0 ? r0 + rsi0 + rse0 : r0 + 0.17f;
    u = total > 0 ? 1.0f / total : NAN;
  }
  if (std::isfinite(u)) {
    // Writing U triggers UpdateResistance, so the final R follows from U as rounded here and can
    // differ from the page's R in the last decimal.
    setNumber(txtNumber[0], u, "####0.00#");
  } else {
    txtNumber[0].setText("");
  }
}

void frmDefFav::LoadCompositionFromTaskFile() {
  const auto chosen = compositionimport::ChooseComposition(runtime(), state_);
  // No choice made: return before any field is touched.
  if (!chosen) return;
  txtName.setText(std::string(platform::text::trim_blanks(chosen->name)));
  // U is written first, and R is at that moment computed with the old surface resistances. The two
  // lines below correct it, as each change recomputes R.
  setNumber(txtNumber[0], compositionimport::CompositionU(*chosen), "###0.00#");
  setNumber(txtAlfaI, chosen->rsi, "###0.00");
  setNumber(txtAlfaE, chosen->rse, "###0.00");
}

bool DefineFavouriteConstruction(vbf::Runtime& rt, shell::ShellState& state, const CurrentConstruction& current) {
  frmDefFav dialog(rt, state);
  // Loading runs the Load handler with its captions and defaults before the window is placed and
  // the labels are filled.
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  const char sep = state.decimalSeparator();
  dialog.lblName.setCaption(current.name);
  dialog.lblU.setCaption(current.u);
  dialog.lblR.setCaption(current.r);
  dialog.lblRsi.setCaption(common::FormatPattern(current.rsi, "fixed", sep));
  dialog.lblRse.setCaption(common::FormatPattern(current.rse, "fixed", sep));
  // Modal: the call returns once the window is hidden by a button or unloaded by its close box.
  dialog.show(true);
  // The close box unloads the window: nothing is added.
  if (!dialog.loaded()) return false;
  // A hidden window is still loaded, so its fields can be read until the unload below.
  const std::string u = dialog.txtNumber[0].text();
  bool added = false;
  // The dialog checks nothing: an empty name or empty numbers are stored as they are (numbers as 0).
  if (u != "-100") {
    FavouritesStore store(state.store, sep);
    // U and R are parsed from the displayed text, so the rounded values the user saw are stored.
    // The result is false when the settings could not be written.
    added = store.add(kConstructions, dialog.txtName.text(),
                      {common::TextToNumber(u, sep), common::TextToNumber(dialog.txtNumber[1].text(), sep)});
  }
  dialog.unload();
  return added;
}

}  // namespace favourites
