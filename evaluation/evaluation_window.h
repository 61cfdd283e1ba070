// evaluation_window.h: frmCSN, the one window of the evaluation module Kalorin2023CP. A wizard over the
// task's calculation results: page 1 chooses the evaluation (CSN 73 0540-2 or decree 264/2020), page 2
// takes the building parameters of the standard's evaluation, and the report page shows the report,
// which the user edits, copies, saves and prints. The window's behaviour lives in this folder's other
// files, one concern each.
#pragma once

#include <memory>
#include <string>

#include "common/printing/print_settings.h"
#include "evaluation/report_form.h"
#include "evaluation/results_file.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"
#include "platform/settings/settings_store.h"

namespace evaluation {

// What the window needs from the program: the settings store and the command line (the task base).
struct EvaluationContext {
  platform::settings::SettingsStore& store;
  std::string taskBase;
};

enum class WizardPage { Choice, Parameters, Report };

class frmCSN : public vbf::Form {
 public:
  frmCSN(vbf::Runtime& rt, EvaluationContext context);

  vbf::Panel3D Panel3D1;
  vbf::Panel3D pnl1, pnl2, pnl6;
  // Page 1
  vbf::ControlArray<vbf::Label> Label1, Label2, Label3;
  vbf::Label lblUloha;
  vbf::Frame Frame2;
  vbf::ControlArray<vbf::OptionButton> optTyp;  // 0 the standard, 1 the decree
  // Page 2
  vbf::Frame SSFrame1;
  vbf::ControlArray<vbf::OptionButton> optE1;  // 0 new residential building, 1 other buildings
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::Label> Label4;        // 0 volume, 1 area, 5 temperature, 6 note
  vbf::ControlArray<vbf::TextBox> txtNumber;   // 0 volume (shown only), 1 area, 5 temperature
  vbf::ControlArray<vbf::Label> Label5;        // units
  vbf::Frame Frame4;                           // the thin separator
  vbf::CommandButton cmdInfo;
  // Report page
  vbf::ControlArray<vbf::Panel3D> Panel3D2;    // 4: the title strip
  vbf::Toolbar Toolbar1;
  vbf::ImageList ImageList1;
  vbf::ComboBox cmbFontName, cmbFontSize;
  vbf::RichTextBox txtVysledek;
  // The band of buttons
  vbf::Shape shpBand;
  vbf::CommandButton cmdOK, cmdZpet, cmdDalsi, cmdZrusit;

  // Load and show; ends the program (Host::exitProcess) after the messages of a refused start.
  void start();

  [[nodiscard]] WizardPage page() const { return page_; }
  [[nodiscard]] const ResultsSummary& summary() const { return summary_; }
  [[nodiscard]] const printing::PrintSettings& printSettings() const { return printSettings_; }
  [[nodiscard]] char decimalSeparator() const { return decimalSeparator_; }

 private:
  // evaluation_window.cpp
  void wire();
  void SetCaptions();
  void Form_Load();
  void Form_Activate();
  [[noreturn]] void Refuse(ReadFailure failure);
  void ReadResults();
  void ApplyOffer(Offer offer);
  [[nodiscard]] vbf::Host& host() const;
  // wizard_pages.cpp
  void ShowPage(WizardPage page);
  void optTyp_Click();
  void cmdDalsi_Click();
  void cmdZpet_Click();
  void cmdOK_Click();
  void cmdInfo_Click();
  void wireNumberField(vbf::TextBox& box);
  void WriteDecreeReport();
  void WriteCsnReport();
  void ShowReport(const ReportForm& report);
  // report_editor.cpp
  void BuildToolbar();
  void Toolbar1_ButtonClick(vbf::ToolButton& button);
  void ApplyFontBox(bool size);
  void CopySelection();
  void PasteClipboard();
  // report_output.cpp
  void LoadPageSettings();
  void ShowPageSetup();
  void PrintReport();
  [[nodiscard]] std::string AskSavePath();
  void SaveReport();

  EvaluationContext context_;
  WizardPage page_ = WizardPage::Choice;
  bool activated_ = false;
  bool directDecree_ = true;
  char decimalSeparator_ = '.';
  std::unique_ptr<ResultsFile> results_;
  ResultsSummary summary_;
  printing::PrintSettings printSettings_;
};

}  // namespace evaluation
