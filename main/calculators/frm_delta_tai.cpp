/*
 * Runs the modal dialog from building the controls to handing the chosen addition back as text.
 * The option buttons decide through chooseTable whether txtTFii is filled from a pair of lists or
 * typed by the user. The hidden txtTap carries the outcome: it starts as the cancelled mark, and
 * cmdOK replaces it with the number. AskIndoorTemperatureAddition shows the form, reads txtTap
 * after the form is hidden and only then unloads it.
 */
#include "main/calculators/frm_delta_tai.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "main/calculators/indoor_addition.h"
#include "common/placement/window_placement.h"
#include "main/shell/shell_state.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace calculators {
namespace {

// Indices of the pairs in Combo1 and Combo2. Shape5 is numbered the other way round, which
// chooseTable allows for.
constexpr int kCzech = 0, kSlovak = 1;

// The position of a text is the building index passed to IndoorTemperatureAddition, so reordering
// or inserting texts here changes which value is looked up.
constexpr const char* kCzechBuildings[] = {
    "bytová a občanská s neupravenými konstrukcemi dokončená do roku 1975 včetně",
    "bytová a občanská s neupravenými konstrukcemi dokončená od 1975 do 1995 včetně",
    "bytová a občanská s neupravenými konstrukcemi dokončená po roce 1995",
    "nízkoenergetická",
    "průmyslová pro velmi lehkou a lehkou práci",
    "průmyslová pro středně těžkou a těžkou práci"};
// The position is the heating index of the same lookup: with building 1, heating 1 gives 0.5 and
// heating 2 gives 1.5.
constexpr const char* kCzechHeating[] = {"vytápění radiátory ústředního vytápění",
                                         "vytápění sálavým plošným nízkoteplotním zdrojem",
                                         "vytápění konvekčním zdrojem (konvektory)"};
constexpr const char* kSlovakBuildings[] = {"stavba s účinnou tepelnou izolací",
                                            "stavba z rozdílem mezi teplotou vzduchu a střední radiační teplotou"};
// These positions belong to the Slovak lookup and differ from the Czech ones: the low-temperature
// radiant source is 0 here but 1 in the Czech list.
constexpr const char* kSlovakHeating[] = {"vytápění sálavým plošným nízkoteplotním zdrojem",
                                          "vytápění ústřední",
                                          "vytápění konvekční v nevýrobních prostorech",
                                          "vytápění nekonvekční ve výrobních prostorech pro velmi lehkou práci",
                                          "vytápění konvekční ve všech výrobních prostorech",
                                          "všechny typy vytápění ve výrobních prostorech pro těžkou práci"};

}  // namespace

frmDeltaTai::frmDeltaTai(vbf::Runtime& rt, char separator, bool czech)
    : vbf::Form(rt, "frmDeltaTai"),
      Label1(*this, "Label1"),
      Label3(*this, "Label3"),
      lblTFii(*this, "lblTFii"),
      lblUnit(*this, "lblUnit"),
      optDelta(*this, "optDelta", {0, 1, 2}),
      lblList(*this, "lblList", {0, 1}),
      Combo1(*this, "Combo1", {0, 1}),
      Combo2(*this, "Combo2", {0, 1}),
      Shape5(*this, "Shape5", {0, 1}),
      txtTFii(*this, "txtTFii"),
      txtTap(*this, "txtTap"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  for (int i = 0; i < 2; ++i) {
    Combo1[i].setStyle(vbf::ComboStyle::DropDownList);
    Combo2[i].setStyle(vbf::ComboStyle::DropDownList);
  }
  vbf::applyLayout(*this, kIndoorAdditionLayout);
  // The frame around the building list follows the list's height at the screen's resolution.
  Load += [this] {
    // Replaces the fixed height of 339 from the layout; at 96 dpi the result is 339 as well.
    for (int i = 0; i < 2; ++i) Shape5[i].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
  };
  setCaption("Nápověda pro přirážku DeltaTai");
  Label1.setCaption(
      "Přirážka DeltaTai je rozdíl mezi návrhovou teplotou vnitřního vzduchu a návrhovou vnitřní teplotou "
      "místnosti; definuje ji čl. 8.2.3 a tab. I2 ČSN 73 0540-3.");
  Label3.setCaption(
      "Poznámka: u starší budovy s nově zateplenou obálkou se volí nižší přirážka, než udává tabulka, u budovy "
      "s nadprůměrnou plochou prosklené obálky naopak vyšší.");
  optDelta[0].setCaption("místnosti uvedené v tab.I2 v ČSN 730540-3");
  optDelta[1].setCaption("obecné místnosti");
  optDelta[2].setCaption("... nebo v čl. 3.1 v STN 730540-3");
  lblList[0].setCaption("Typ budovy:");
  lblList[1].setCaption("Typ vytápění:");
  lblTFii.setCaption("Přirážka DeltaTai:");
  lblUnit.setCaption("K");
  cmdOK.setCaption("Použít");
  cmdZrusit.setCaption("Storno");
  cmdZrusit.setCancel(true);
  txtTap.setVisible(false);
  // Starting from the cancelled mark means that only cmdOK can produce a value.
  txtTap.setText(kCancelledResult);
  WireNumberField(rt.host(), txtTFii, separator,
                  {false, [separator](float v) { return common::PlainNumberText(v, separator); }});
  for (int pair = 0; pair < 2; ++pair) {
    Combo1[pair].Click += [this, pair] { setAdditionFromTable(pair); };
    Combo2[pair].Click += [this, pair] { setAdditionFromTable(pair); };
  }
  for (const char* t : kCzechBuildings) Combo1[kCzech].addItem(t);
  // With heating 0 below, this opens the Czech table on 0.6; the Slovak pair opens on 1 and 1,
  // which gives 0.0.
  Combo1[kCzech].setListIndex(2);
  for (const char* t : kCzechHeating) Combo2[kCzech].addItem(t);
  Combo2[kCzech].setListIndex(0);
  for (const char* t : kSlovakBuildings) Combo1[kSlovak].addItem(t);
  Combo1[kSlovak].setListIndex(1);
  for (const char* t : kSlovakHeating) Combo2[kSlovak].addItem(t);
  Combo2[kSlovak].setListIndex(1);
  for (int i = 0; i < 3; ++i) optDelta[i].Click += [this] { chooseTable(); };
  optDelta[czech ? 0 : 2].setValue(true);
  // Sets the opening state explicitly, so it does not depend on setValue raising Click. It also
  // refills txtTFii from the pair in use, whatever the list selections above left there.
  chooseTable();
  cmdOK.Click += [this] {
    // Going through the number drops the padding of the mask: "-1,0" in the field is handed over
    // as "-1". The form is hidden, not unloaded, so that the caller can still read txtTap.
    txtTap.setText(common::PlainNumberText(common::TextToNumber(txtTFii.text(), separator_), separator_));
    hide();
  };
  cmdZrusit.Click += [this] {
    txtTap.setText(kCancelledResult);
    hide();
  };
  QueryUnload += [this](bool&) {
    // The caller's own unload also passes here after cmdOK. The form is hidden by then, so the
    // accepted value stays; a form still visible is being closed without a choice.
    if (visible()) txtTap.setText(kCancelledResult);
  };
}

void frmDeltaTai::setAdditionFromTable(int pair) {
  const auto value = IndoorTemperatureAddition(pair == kCzech ? AdditionTable::Czech : AdditionTable::Slovak,
                                               Combo1[pair].listIndex(), Combo2[pair].listIndex());
  // When the table has no value for the selected pair, the field keeps its previous text.
  if (value) txtTFii.setText(common::FormatNumberMask(*value, "0.0", separator_));
}

void frmDeltaTai::chooseTable() {
  const bool general = optDelta[1].value();
  // For a general room this yields kSlovak too, but pair is then not used for the lists or the
  // lookup.
  const int pair = optDelta[0].value() ? kCzech : kSlovak;
  txtTFii.setEnabled(general);
  for (int i = 0; i < 2; ++i) {
    lblList[i].setEnabled(!general);
    // Crosses the numbering: the Czech pair 0 has frame 1, the Slovak pair 1 has frame 0.
    Shape5[i].setVisible(!general && i == (pair == kCzech ? 1 : 0));
  }
  for (int p = 0; p < 2; ++p) {
    // A general room keeps whichever pair is on show and merely disables it. Both pairs occupy the
    // same place, so exactly one may be visible.
    const bool shown = general ? Combo1[p].visible() : p == pair;
    Combo1[p].setVisible(shown);
    Combo2[p].setVisible(shown);
    Combo1[p].setEnabled(!general);
    Combo2[p].setEnabled(!general);
  }
  // Skipped for a general room, so the last table value remains in txtTFii as the starting point
  // for typing.
  if (!general) setAdditionFromTable(pair);
}

std::optional<std::string> AskIndoorTemperatureAddition(vbf::Runtime& rt, char separator, bool czech,
                                                        shell::ShellState* state, AdditionPlacement placement) {
  rt.setMousePointer(vbf::kHourglassPointer);
  frmDeltaTai dialog(rt, separator, czech);
  if (placement == AdditionPlacement::Remembered) {
    RememberPosition(dialog, "frmDeltaTai", state);
  } else if (state != nullptr) {
    dialog.load();
    shell::PlaceForm(dialog, state->placement());
  }
  // The pointer is reset before the modal show, which does not return until the dialog is closed;
  // otherwise the user would work under the hourglass.
  rt.setMousePointer(0);
  dialog.show(true);
  std::optional<std::string> result;
  // Closing by the close box can leave the form already unloaded, so loaded() is tested before
  // txtTap is read. The text is copied into result before the unload below.
  if (dialog.loaded() && dialog.txtTap.text() != kCancelledResult) {
    std::string text = dialog.txtTap.text();
    common::FixDecimalSeparator(text, separator);
    result = text;
  }
  if (dialog.loaded()) dialog.unload();
  return result;
}

}  // namespace calculators
