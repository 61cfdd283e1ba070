// wizard_pages.cpp: the wizard's way through its pages: the choice of the evaluation, the parameters
// of the standard's evaluation with their number fields, the two evaluations run by "Další >", "< Zpět"
// back, the report copied to the clipboard and the note on the offered areas.
#include "common/file_number.h"
#include "common/number_field_box.h"
#include "common/number_text.h"
#include "evaluation/csn_evaluation.h"
#include "evaluation/decree_report.h"
#include "evaluation/evaluation_strings.h"
#include "evaluation/evaluation_window.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace evaluation {
namespace {


// Reads either decimal separator; an empty or unreadable field counts as 0.
float FieldNumber(const vbf::TextBox& box) { return common::FileNumber(box.text()).value_or(0.0f); }

}  // namespace

// Shows exactly one of the three panels and records which. Captions and buttons are left to the
// callers, so each step has to set them itself.
void frmCSN::ShowPage(WizardPage page) {
  page_ = page;
  pnl1.setVisible(page == WizardPage::Choice);
  pnl2.setVisible(page == WizardPage::Parameters);
  pnl6.setVisible(page == WizardPage::Report);
}

// Element 0 is the standard's evaluation, which goes on to the parameters; without it the decree's
// caption 100 applies.
void frmCSN::optTyp_Click() { setCaption(es(optTyp[0].value() ? 101 : 100)); }

// The standard's way is Choice, Parameters, Report; the decree's goes from Choice straight to
// Report. On the Report page no branch applies, and the button is disabled there.
void frmCSN::cmdDalsi_Click() {
  if (page_ == WizardPage::Choice && optTyp[0].value()) {
    pnl1.setVisible(false);
    setCaption(es(102));
    cmdZpet.setEnabled(true);
    ShowPage(WizardPage::Parameters);
  } else if (page_ == WizardPage::Choice) {
    pnl1.setVisible(false);
    setCaption(es(103));
    Panel3D2[4].setCaption(es(118));
    cmdZpet.setEnabled(true);
    // The report is written within this click. The button stays disabled afterwards, as no page
    // follows, and the Report page appears only when its text is complete.
    cmdDalsi.setEnabled(false);
    setMousePointer(vbf::kHourglassPointer);
    WriteDecreeReport();
    setMousePointer(0);
    cmdOK.setEnabled(true);
    ShowPage(WizardPage::Report);
  } else if (page_ == WizardPage::Parameters) {
    pnl2.setVisible(false);
    setCaption(es(104));
    cmdDalsi.setEnabled(false);
    setMousePointer(vbf::kHourglassPointer);
    // The fields are read at this moment, so going back, changing a number and coming forward
    // again evaluates anew.
    WriteCsnReport();
    cmdOK.setEnabled(true);
    setMousePointer(0);
    Panel3D2[4].setCaption(es(117));
    ShowPage(WizardPage::Report);
  }
}

// Retraces the way taken: optTyp[0] tells whether the report was reached through the parameters or
// directly from the choice.
void frmCSN::cmdZpet_Click() {
  if (page_ == WizardPage::Report) {
    if (optTyp[0].value()) {
      ShowPage(WizardPage::Parameters);
      setCaption(es(102));
    } else {
      ShowPage(WizardPage::Choice);
      setCaption(es(100));
      cmdZpet.setEnabled(false);
    }
    // Off the Report page there is a next step again, and copying is closed until a report is
    // written anew.
    cmdDalsi.setEnabled(true);
    cmdOK.setEnabled(false);
  } else if (page_ == WizardPage::Parameters) {
    ShowPage(WizardPage::Choice);
    // Caption 101, not 100: the parameters are reached only with optTyp[0] chosen, and it still
    // is.
    setCaption(es(101));
    cmdZpet.setEnabled(false);
  }
}

void frmCSN::cmdOK_Click() {
  // The report alone, as rich text: no plain text beside it.
  vbf::Clipboard& clipboard = host().clipboard();
  // Clearing first removes every format left from an earlier copy, so a paste cannot pick up old
  // plain text.
  clipboard.clear();
  clipboard.setRtf(txtVysledek.textRTF());
}

void frmCSN::cmdInfo_Click() {
  host().msgBox(es(212) + "\r\n" + es(213) + "\r\n" + es(214), vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                es(211));
}

// The handlers hold the box by reference, so it must outlive them. KeyPress filters a key before
// it enters the text; KeyUp checks the text that resulted; LostFocus rewrites the entry as a plain
// number with the user's separator.
void frmCSN::wireNumberField(vbf::TextBox& box) {
  box.GotFocus += [&box] { common::WithFieldState(box, [](common::NumberFieldState& s) { common::SelectAllText(s); }); };
  box.KeyPress += [this, &box](int& key) {
    common::WithFieldState(
        box, [&](common::NumberFieldState& s) { common::FilterNumericKey(host(), s, key, decimalSeparator_); });
  };
  box.KeyUp += [this, &box](int&, int) {
    common::WithFieldState(
        box, [&](common::NumberFieldState& s) { common::RemoveSecondSeparator(s, decimalSeparator_); });
  };
  // An entry that does not read as a number becomes 0.
  box.LostFocus += [this, &box] { box.setText(common::PlainNumberText(FieldNumber(box), decimalSeparator_)); };
}

// results_ must already hold the loaded document, since it is dereferenced without a test.
void frmCSN::WriteDecreeReport() {
  const ReportForm report = DecreeReport(summary_, *results_, decimalSeparator_, summary_.Uem);
  ShowReport(report);
}

void frmCSN::WriteCsnReport() {
  // Volume, area and temperature come from the fields as the user left them, while UemN20 and Uem
  // come from the results. Elements 0, 1 and 5 of txtNumber are the inputs.
  CsnInputs in;
  in.volume = FieldNumber(txtNumber[0]);
  in.area = FieldNumber(txtNumber[1]);
  in.temperature = FieldNumber(txtNumber[5]);
  in.residential = optE1[0].value();
  in.uemN20 = summary_.UemN20;
  in.uem = summary_.Uem;
  const CsnResult result = EvaluateCsn(in);
  // The evaluation's Uem replaces the one read at the start, so a later report of either kind in
  // this window begins from it.
  summary_.Uem = result.uem;
  ShowReport(CsnReport(summary_.Name, in, result, decimalSeparator_));
}

// Both evaluations end here; the new text replaces the report before it.
void frmCSN::ShowReport(const ReportForm& report) {
  (void)txtVysledek.setTextRTF(report.Rtf());  // the caret at the top
}

}  // namespace evaluation
