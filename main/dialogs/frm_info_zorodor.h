// frm_info_zorodor.h: frmInfoZorodor, the notes shown after an import from Zorodor TV: a summary page
// and four pages of notes, each shown only when the import set its switch, paged with "<<" and ">>";
// OK becomes available on the last page. It reads and hands back nothing.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"

namespace dialogs {

class frmInfoZorodor : public vbf::Form {
 public:
  explicit frmInfoZorodor(vbf::Runtime& rt);

  // The page switches (pages 1 to 4) the opener sets before showing the dialog.
  vbf::CheckBox chkNevytP, chkProfil, chkOrientace, chkLOP;
  vbf::Panel3D SSPanel1, SSPanel2, SSPanel3, SSPanel4;
  // The texts, numbered through the summary and the pages in order (Label1(0) ... Label1(27)); each
  // stands on the form (summary) or on its page's panel.
  std::vector<std::unique_ptr<vbf::Label>> Label1;
  vbf::CommandButton cmdPrev, cmdNext, cmdOK;

  // The page on view: 0 the summary, 1 to 4 the panel shown.
  [[nodiscard]] int pageOnView() const;

 private:
  std::array<vbf::Panel3D*, 4> panels();
  [[nodiscard]] bool flagged(int page) const;
  [[nodiscard]] bool flaggedAfter(int page) const;
  void showPage(int page);
  void next();
  void previous();
};

// The opening protocol: the four switches (pages 1 to 4) set, the dialog shown placed and modal.
void ShowZorodorImportNotes(vbf::Runtime& rt, const shell::ShellState& state, const std::array<bool, 4>& pages);

}  // namespace dialogs
