// frm_reimport_zorodor.h: the two dialogs of a repeated import from Zorodor TV into an existing task:
// frmInfoZorodor2 warns and asks whether to go on, frmReImportZorodor chooses the transfer file. The
// routine that would perform the repeated import is not part of this program; only these dialogs and
// their opening protocols are.
#pragma once

#include <string>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace dialogs {

class frmReImportZorodor : public vbf::Form {
 public:
  frmReImportZorodor(vbf::Runtime& rt, const shell::ShellState& state, std::string& source_path);

  vbf::Label Label1, Label6;
  vbf::TextBox txtCesta;
  vbf::CommandButton cmdProchazet, cmdOK, cmdZrusit;
  vbf::CommonDialog CMDialog1;

 private:
  void chooseFile();
  const shell::ShellState& state_;
  std::string& sourcePath_;
};

class frmInfoZorodor2 : public vbf::Form {
 public:
  explicit frmInfoZorodor2(vbf::Runtime& rt);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::ControlArray<vbf::LineCtl> Line1;
  vbf::CheckBox chkAno;
  vbf::CommandButton cmdAno, cmdNe;
};

// frmReImportZorodor's protocol: the chosen transfer file, trimmed; "" after Storno, the close box or
// OK without a file.
[[nodiscard]] std::string ChooseZorodorFileAgain(vbf::Runtime& rt, const shell::ShellState& state);

// frmInfoZorodor2's protocol: true for "Ano"; "Ne", Esc and the close box are false.
[[nodiscard]] bool ConfirmRepeatedZorodorImport(vbf::Runtime& rt, const shell::ShellState& state);

}  // namespace dialogs
