// frm_delta_u.h: frmDeltaU, "Výpočet korekce DeltaU": the corrections ΔU of a construction type by EN
// ISO 6946: systematic thermal bridges by sections (with the data file and the RTF protocol), air gaps,
// fasteners and rain on inverted roofs; their sum is the result. The construction-type page presets
// the resistances from its composition and reads lblU after the window is hidden: the total ("###0.000"),
// "-100" after Storno or the close box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "main/calculators/ucorrection/section_bridges.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace calculators {


struct DeltaUContext {
  SectionComposition page{};       // the construction-type page's 15 layer rows
  float pageRsi = 0, pageRse = 0;  // the page's surface resistances; 0 when not given
  // The conductivity of a material taken from the material catalogue (the catalogue shows its own
  // messages); nothing when none was taken. `refused` is set when the catalogue could not be shown.
  std::function<std::optional<std::string>(bool& refused)> chooseMaterialLambda;
  // The composition dialog frmSkladba of section `section` (1..4) over its rows; false after its Storno.
  std::function<bool(int section, SectionComposition& rows)> editSection;
  std::function<void(const std::string& path)> showProtocol;  // the protocol viewer or the desktop opener
  std::string programLine;                                    // the protocol's last line
  std::string dataDirectory;                                  // initial folder of the file dialogs
  std::string articleUrl;                                     // the web article on fasteners
};

class frmDeltaU : public vbf::Form {
 public:
  frmDeltaU(vbf::Runtime& rt, char separator, DeltaUContext context);

  vbf::Label Label7;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::Label> Label3, Label4, Label6, lblUnit;
  vbf::ControlArray<vbf::CommandButton> Command1, cmdSkladba;
  vbf::ControlArray<vbf::Shape> Shape1, Shape5;
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::OptionButton> optNetes;
  vbf::ComboBox cmbSpara, cmbMisto, cmbDrenaz;
  vbf::CheckBox chkChi;
  vbf::Toolbar Toolbar1;
  vbf::Panel3D SSPanel1, SSPanel8;
  vbf::CommandButton cmdSave, cmdOpen, cmdInf, cmdHelp, cmdBlog, cmdSrazky;
  vbf::ControlArray<vbf::Label> Label1, lblResUnit;
  vbf::Label lblUm, lblUg, lblUf, lblUi, lblU;
  vbf::CommandButton cmdVypocitat, cmdProtocol, cmdOK, cmdZrusit;
  vbf::CommonDialog CMDialog1;

  SectionLayerTable sections{};

  // The construction-type page's presets: resistances of its composition and its surface resistances.
  void PresetFromPage();
  [[nodiscard]] SectionInputs ReadSectionInputs() const;
  void Calculate();
  void SaveDataFile();
  void OpenDataFile();
  void WriteProtocol();

 private:
  void loadTexts();
  void fillLists();
  void wireFields();
  void wireChoices();
  void onFieldChange(int field);
  void onFieldLeave(int field);
  void layoutSections();
  void balanceShares(int field);
  void drawDiagram();
  void chooseFastener();
  void showFastenerMode();
  void resetResults();
  void editSection(int k);
  void info(const std::string& text);
  [[nodiscard]] float number(int field) const;
  [[nodiscard]] std::string pattern(float v, const char* mask) const;
  [[nodiscard]] std::string askFile(bool save, int filter, int title);

  char separator_;
  DeltaUContext context_;
};

// The dialog as the construction-type page uses it: the total correction text for its ΔU field
// (separator fixed), nothing after Storno.
[[nodiscard]] std::optional<std::string> AskUCorrection(vbf::Runtime& rt, char separator, DeltaUContext context,
                                                        shell::ShellState* state = nullptr);

}  // namespace calculators
