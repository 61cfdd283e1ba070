// evaluation_window.cpp: frmCSN's controls and texts, its load sequence (the command line, the
// results read and checked, the font boxes and the page settings) and its activation, which goes
// straight to the decree report when the main program's option says so.
#include "evaluation/evaluation_window.h"

#include <charconv>
#include <string_view>

#include "common/decimal_separator.h"
#include "common/number_mask.h"
#include "common/printing/rich_text_editing.h"
#include "common/results_whole.h"
#include "evaluation/evaluation_strings.h"
#include "evaluation/form_layouts.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace evaluation {
namespace {

// A system colour in the OLE form: the high bit marks an index, here 16, instead of an RGB value.
constexpr vbf::Color kButtonShadow{0x80000010};

// "ShowDirectiveEval": a whole number, on unless it is 0. A text that is no whole number counts as the
// absent setting (on), as the main program's options dialog reads it, so both show the same choice.
bool DirectDecreeSetting(const platform::settings::SettingsStore& store) {
  // The default of -1 makes an absent setting count as on. Blanks are trimmed because from_chars
  // skips none, and the text stays in a named string because the view below points into it.
  const std::string stored = TrimBlanks(store.get(printing::kApplicationKey, printing::kSettingsSection,
                                                  "ShowDirectiveEval", "-1"));
  std::string_view value = stored;
  // from_chars accepts a minus sign but no plus sign, so a leading plus is taken off first.
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  long number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The number has to use up the whole text. "0,5" stops at the comma and counts as on, as does a
  // number too large for long; "0" and "+0" switch the setting off.
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) return true;
  return number != 0;
}

}  // namespace

// The context keeps a reference to the settings store, so the store must outlive the window.
frmCSN::frmCSN(vbf::Runtime& rt, EvaluationContext context)
    : vbf::Form(rt, "frmCSN"), Panel3D1(*this, "Panel3D1"), pnl1(*this, "pnl1", &Panel3D1),
      pnl2(*this, "pnl2", &Panel3D1), pnl6(*this, "pnl6", &Panel3D1), Label1(*this, "Label1", {0}, &pnl1),
      Label2(*this, "Label2", {0}, &pnl1), Label3(*this, "Label3", {0}, &pnl1), lblUloha(*this, "lblUloha", &pnl1),
      Frame2(*this, "Frame2", &pnl1), optTyp(*this, "optTyp", {0, 1}, &Frame2), SSFrame1(*this, "SSFrame1", &pnl2),
      optE1(*this, "optE1", {0, 1}, &SSFrame1), Frame1(*this, "Frame1", &pnl2),
      Label4(*this, "Label4", {0, 1, 5, 6}, &Frame1), txtNumber(*this, "txtNumber", {0, 1, 5}, &Frame1),
      Label5(*this, "Label5", {0, 1, 5}, &Frame1), Frame4(*this, "Frame4", &Frame1),
      cmdInfo(*this, "cmdInfo", &Frame1), Panel3D2(*this, "Panel3D2", {4}, &pnl6),
      Toolbar1(*this, "Toolbar1", &pnl6), cmbFontName(*this, "cmbFontName", &pnl6),
      cmbFontSize(*this, "cmbFontSize", &pnl6), txtVysledek(*this, "txtVysledek", &pnl6),
      shpBand(*this, "shpBand"), cmdOK(*this, "cmdOK"), cmdZpet(*this, "cmdZpet"), cmdDalsi(*this, "cmdDalsi"),
      cmdZrusit(*this, "cmdZrusit"), context_(std::move(context)) {
  // The layout is applied first, and the properties below are set on top of it.
  vbf::applyLayout(*this, kEvaluationLayout);
  // The window's font is bold, and so is every control's but the report box's.
  for (vbf::Control* c : controls()) {
    vbf::Font f = c->font();
    f.bold = true;
    c->setFont(f);
  }
  vbf::Font bold = font();
  bold.bold = true;
  setFont(bold);
  // Must follow the loop above, which has just made this box bold like the rest.
  txtVysledek.setFont(vbf::Font{"Arial CE", 7.5});
  pnl2.setVisible(false);
  pnl6.setVisible(false);
  shpBand.fillStyle = 0;
  shpBand.fillColor = kButtonShadow;
  shpBand.borderColor = kButtonShadow;
  cmdOK.setEnabled(false);
  cmdZpet.setEnabled(false);
  cmdZrusit.setCancel(true);
  lblUloha.setAlignment(2);
  // The decree is the initial choice. Form_Activate relies on it when it goes straight to the
  // report, and ApplyOffer changes it when the calculation does not allow it.
  optTyp[1].setValue(true);
  optE1[0].setValue(true);
  txtNumber[0].setEnabled(false);
  Toolbar1.align = 0;
  cmbFontName.setStyle(vbf::ComboStyle::DropDownCombo);
  cmbFontSize.setStyle(vbf::ComboStyle::DropDownCombo);
  BuildToolbar();
  // Handlers are attached last, so the values set above run none of them while the window is still
  // being built.
  wire();
}

vbf::Host& frmCSN::host() const { return runtime().host(); }

void frmCSN::wire() {
  Load += [this] { Form_Load(); };
  Activate += [this] { Form_Activate(); };
  optTyp.wire([this](vbf::OptionButton& b) { b.Click += [this] { optTyp_Click(); }; });
  cmdDalsi.Click += [this] { cmdDalsi_Click(); };
  cmdZpet.Click += [this] { cmdZpet_Click(); };
  cmdOK.Click += [this] { cmdOK_Click(); };
  cmdZrusit.Click += [this] { unload(); };
  cmdInfo.Click += [this] { cmdInfo_Click(); };
  txtNumber.wire([this](vbf::TextBox& box) { wireNumberField(box); });
  Toolbar1.ButtonClick += [this](vbf::ToolButton& b) { Toolbar1_ButtonClick(b); };
  printing::WireFontBoxes(cmbFontName, cmbFontSize, [this](bool size) { ApplyFontBox(size); });
  // The separator is read when the event comes, not when the handler is attached, so the one found
  // later in Form_Load is used.
  txtVysledek.SelChange += [this] {
    printing::ShowSelectionFormat(txtVysledek, cmbFontName, cmbFontSize, Toolbar1, decimalSeparator_);
  };
}

// A refused start ends the process during loading, so the window is shown only once the results
// have been read and accepted.
void frmCSN::start() {
  load();
  show();
}

// The project name is not set here, since it comes from the task and is filled in by ReadResults.
void frmCSN::SetCaptions() {
  setCaption(es(100));
  Label1[0].setCaption(es(110));
  Label2[0].setCaption(es(111));
  Label3[0].setCaption(es(112));
  cmdOK.setCaption(es(113));
  cmdZpet.setCaption(es(114));
  cmdDalsi.setCaption(es(115));
  cmdZrusit.setCaption(es(116));
  Panel3D2[4].setCaption(es(117));
  SSFrame1.setCaption(es(119));
  optE1[0].setCaption(es(120));
  optE1[1].setCaption(es(121));
  Frame1.setCaption(es(122));
  Label4[0].setCaption(es(123));
  Label4[1].setCaption(es(124));
  optTyp[0].setCaption(es(125));
  optTyp[1].setCaption(es(126));
  Frame2.setCaption(es(127));
  cmbFontName.setToolTipText(es(2364));
  cmbFontSize.setToolTipText(es(2365));
  Label4[5].setCaption(es(128));
  Label4[6].setCaption(es(129));
  Label5[0].setCaption(es(130));
  Label5[1].setCaption(es(131));
  Label5[5].setCaption(es(132));
  cmdInfo.setCaption(es(133));
}

void frmCSN::Form_Load() {
  cmdInfo.setFlatBorder(true);
  activated_ = false;
  // Without a task base there is nothing to read, so this comes before any other preparation.
  if (context_.taskBase.empty()) {
    host().beep();
    host().msgBox(es(200), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, es(28));
    host().exitProcess(1);
  }
  // Has to precede ReadResults, which formats the numbers on page 2 with this separator.
  decimalSeparator_ = common::UserDecimalSeparator();
  SetCaptions();
  printing::FillFontBoxes(host(), cmbFontName, cmbFontSize);
  ReadResults();
  LoadPageSettings();
  directDecree_ = DirectDecreeSetting(context_.store);
}

void frmCSN::Form_Activate() {
  activated_ = true;
  // Straight to the decree report, as a click on "Další >" on page 1 would go there. A calculation
  // that offers only the standard's evaluation stays on page 1.
  if (directDecree_ && page_ == WizardPage::Choice && cmdDalsi.enabled() && optTyp[1].value()) cmdDalsi_Click();
}

// Shows the message that belongs to the failure and ends the program, so callers can go on as if
// their check had passed.
void frmCSN::Refuse(ReadFailure failure) {
  // ReadResults may have set the hourglass already, and it should not stay over the message.
  runtime().setMousePointer(0);
  struct Message {
    ReadFailure failure;
    std::vector<int> lines;  // 0 = an empty line
    bool beep;
  };
  static const Message kMessages[] = {
      {ReadFailure::NotReadable, {200, 201}, false},  {ReadFailure::OtherVersion, {202, 203}, true},
      {ReadFailure::NoUemN20, {204, 0, 205, 206}, true}, {ReadFailure::NoReferenceBuilding, {207, 208}, false},
      {ReadFailure::Damaged, {209, 210}, true},
  };
  // The failed run has no row in the table because its text is composed elsewhere; the loop below
  // then finds nothing to show.
  if (failure == ReadFailure::FailedRun) {
    host().beep();
    host().msgBox(common::FailedRunMessage("Vyhodnocení nelze provést."), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, es(28));
  }
  for (const Message& m : kMessages) {
    if (m.failure != failure) continue;
    std::string text;
    // Texts are joined with line breaks, and a 0 adds an empty one: 204, 0, 205, 206 leaves a
    // blank line after the first text.
    for (const int id : m.lines) text += (text.empty() ? "" : "\r\n") + (id ? es(id) : std::string());
    if (m.beep) host().beep();
    host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, es(28));
  }
  // The function is declared noreturn, so this call must not come back.
  host().exitProcess(1);
}

void frmCSN::ReadResults() {
  // Kept after the reading, because the decree report takes the assessment from the loaded file.
  results_ = std::make_unique<ResultsFile>(host());
  // Asked before the file is opened, so an incomplete run gets its own message instead of one
  // about an unreadable or damaged file.
  if (!common::TaskResultsAreWhole(context_.taskBase)) Refuse(ReadFailure::FailedRun);
  const std::optional<std::string> path = ResultsPath(context_.taskBase);
  // The path is dereferenced only when there is one, as the first test ends the condition
  // otherwise.
  if (!path || !results_->Load(*path)) Refuse(ReadFailure::NotReadable);
  runtime().setMousePointer(vbf::kHourglassPointer);
  ResultsReading reading;
  if (const std::optional<ReadFailure> failure = ReadSummary(*results_, reading)) Refuse(*failure);
  summary_ = reading.summary;
  ApplyOffer(reading.offer);
  // The three inputs of the standard's evaluation go into the boxes with one decimal, and the
  // reading itself is dropped at the end. A volume of 1234.56 therefore appears as 1234.6.
  txtNumber[5].setText(common::FormatNumberMask(reading.temperature, "#####0.0", decimalSeparator_));
  txtNumber[0].setText(common::FormatNumberMask(reading.volume, "#####0.0", decimalSeparator_));
  txtNumber[1].setText(common::FormatNumberMask(reading.envelopeArea, "#####0.0", decimalSeparator_));
  runtime().setMousePointer(0);
  // The base already ends with its dot, so "dum." is shown as "dum.kux".
  lblUloha.setCaption(context_.taskBase + "kux");
}

// Narrows page 1 to what the type of calculation allows. Both leaves the constructor's choice as
// it is.
void frmCSN::ApplyOffer(Offer offer) {
  switch (offer) {
    case Offer::Both: break;
    case Offer::None:
      // The decree's choice stays marked as loaded, only out of reach like the other.
      optTyp[0].setValue(false);
      optTyp[0].setEnabled(false);
      optTyp[1].setEnabled(false);
      cmdDalsi.setEnabled(false);
      break;
    // The mark moves to the standard and the decree is locked, while the button to the next page
    // stays usable.
    case Offer::CsnOnly:
      optTyp[0].setValue(true);
      optTyp[1].setEnabled(false);
      break;
  }
}

}  // namespace evaluation
