/*
 * Runs a modal dialog that collects new values for a window and leaves them in its own controls
 * for the caller to read. The constructor fixes the layout, texts and handlers; after that the
 * values come either from typing or from TakeFromCatalogue, which writes into the same fields.
 * Both closing buttons only store an answer in lblNazev and hide the form, so the fields and the
 * answer can still be read after the dialog has disappeared.
 */
#include "main/pages/windowtypes/frm_change.h"

#include <string>
#include <string_view>

#include "common/number_format.h"
#include "common/placement/window_placement.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/windowtypes/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace pages {

frmChange::frmChange(vbf::Runtime& rt, char decimalSeparator, WindowCatalogue catalogue)
    : vbf::Form(rt, "frmChange"), SSTab1(*this, "SSTab1"), Label3(*this, "Label3", {0, 1}),
      Label1(*this, "Label1", {0, 2, 3, 4, 8, 9}), Label2(*this, "Label2", {0}), Label5(*this, "Label5", {0, 1}),
      lblNazev(*this, "lblNazev"), lblK(*this, "lblK"), lblI(*this, "lblI"), txtNazev(*this, "txtNazev"),
      txtNumber(*this, "txtNumber", {0, 1}), chkJmeno(*this, "chkJmeno"), cmdKatalog(*this, "cmdKatalog"),
      cmbSeznam(*this, "cmbSeznam"), Shape5(*this, "Shape5"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), sep_(decimalSeparator),
      catalogue_(std::move(catalogue)) {
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  vbf::applyLayout(*this, kQuickChangeValuesLayout);
  Shape5.setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));  // fits the list at the screen's dpi
  loadTexts();
  // The user can pick a scope from the list but cannot type one.
  cmbSeznam.setStyle(vbf::ComboStyle::DropDownList);
  cmbSeznam.setDropDownRows(20);
  vbf::SetFlatBorder(cmdKatalog);
  // The two number fields, U at index 0 and g at index 1, share one display format with two
  // decimals: 1.234 is shown as 1.23, or as 1,23 when sep_ is a comma.
  for (int i : {0, 1})
    calculators::WireNumberField(runtime().host(), txtNumber[i], sep_,
                                 {false, [this](float v) { return common::FormatPattern(v, "######0.00", sep_); }});
  wireName();
  // A ticked box means the old name is kept. The name field is then only disabled, not emptied, so
  // its text says nothing about whether a rename is wanted; chkJmeno has to be read for that.
  chkJmeno.Click += [this] {
    const bool keep = chkJmeno.value() == 1;
    txtNazev.setEnabled(!keep);
    Label1[3].setEnabled(!keep);
  };
  cmdKatalog.Click += [this] { TakeFromCatalogue(); };
  // No value is checked here, so confirmed() tells only which button was pressed, not that U or g
  // is usable.
  cmdOK.Click += [this] {
    lblNazev.setCaption("ANO");
    hide();
  };
  cmdZrusit.Click += [this] {
    lblNazev.setCaption("NE");
    hide();
  };
}

void frmChange::loadTexts() {
  setCaption("Rychlá změna parametrů konstrukce v souboru dat");
  Label3[0].setCaption("Současné parametry (první nalezené) zvolené konstrukce");
  Label3[1].setCaption("Nové parametry zvolené konstrukce");
  Label1[4].setCaption("Název:");
  Label1[8].setCaption("Souč. prostupu tepla U:");
  Label1[9].setCaption("Propustnost slun. záření g:");
  Label1[3].setCaption("Název konstrukce:");
  Label1[0].setCaption("Součinitel prostupu tepla U:");
  Label1[2].setCaption("Propustnost slun. záření g:");
  Label2[0].setCaption("W/(m2K)");
  SSTab1.setTabCaption(0, "Nové parametry zvolené konstrukce");
  SSTab1.setTabCaption(1, "Rozsah změny");
  chkJmeno.setCaption("při změně vlastností konstrukcí neměnit jejich jméno");
  cmdKatalog.setCaption("Katalog oken a stavebních konstrukcí");
  Label5[0].setCaption("Vyberte rozsah prováděné změny:");
  Label5[1].setCaption(
      "Pokud zvolíte možnost 'V celém souboru dat', budou zaměněny parametry všech nalezených konstrukcí daného "
      "jména. Jestliže chcete změnit parametry dané konstrukce jen na aktuálním formuláři, zvolte možnost 'Na "
      "aktuálním formuláři'. Můžete rovněž vybrat číslo konkrétního formuláře, na němž bude změna parametrů "
      "hledané konstrukce provedena.");
  cmdOK.setCaption("Provést změnu parametrů konstrukce");
  cmdZrusit.setCaption("Storno");
  cmdZrusit.setCancel(true);
}

// Guards the name at three moments: entering the field trims and selects it, typing drops single
// characters, and leaving it cuts the text at a comma.
void frmChange::wireName() {
  txtNazev.GotFocus += [this] {
    txtNazev.setText(std::string(platform::text::trim_blanks(txtNazev.text())));
    txtNazev.setSelStart(0);
    // The length is read from the field again after trimming, so the selection covers the trimmed
    // text and typing replaces the whole name.
    txtNazev.setSelLength(static_cast<int>(txtNazev.text().size()));
  };
  txtNazev.KeyPress += [this](int& key) {
    if (key == '{' || key == ',' || key == '}' || key == '\\') {
      runtime().host().beep();
      // A zero key swallows the character, so it does not reach the text.
      key = 0;
    }
  };
  // A pasted comma would split the name in the lists that separate by commas.
  txtNazev.LostFocus += [this] {
    std::string name(platform::text::trim_blanks(txtNazev.text()));
    if (const auto comma = name.find(','); comma != std::string::npos) {
      runtime().host().beep();
      runtime().host().msgBox("Z textu byly odstraněny nepřípustné znaky >,<,&,{,} a čárky.", vbf::MsgButtons::OK,
                    vbf::MsgIcon::Information, "Informace");
      // Everything from the first comma on is dropped, not just the comma itself: "Okno, trojsklo"
      // becomes "Okno".
      name.resize(comma);
    }
    txtNazev.setText(name);
  };
}

// Overwrites the name, U and g together, or leaves all three untouched when the catalogue is
// absent or nothing was taken. The name is written even while chkJmeno keeps the field disabled.
void frmChange::TakeFromCatalogue() {
  if (!catalogue_) {
    runtime().host().beep();
    runtime().host().msgBox("Katalog konstrukcí KatKci32.mdb není ve zvoleném adresáři!\r\nKatalog nelze zobrazit.",
                  vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, "Upozornění");
    return;
  }
  const std::optional<CatalogueValues> taken = catalogue_();
  if (!taken) return;
  // Brings a number from the catalogue to the separator the fields are parsed with, e.g. "1.1" to
  // "1,1" when sep_ is a comma. The name is plain text and bypasses this.
  const auto localised = [this, &taken](const char* column) {
    std::string value = CatalogueColumnText(*taken, column);
    common::FixDecimalSeparator(value, sep_);
    return value;
  };
  txtNazev.setText(CatalogueColumnText(*taken, "Nazev"));
  txtNumber[0].setText(localised("Uw"));
  txtNumber[1].setText(localised("gW"));
}

}  // namespace pages
