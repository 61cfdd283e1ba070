// frm_novy_adresar.h: frmNovyAdresar, the dialog that makes one new folder in the folder a directory
// dialog shows (handed in through the off-screen label lblDD). The typed name is one folder name in
// that folder; a full path ("/data/projekty", or a drive form "D:\Projekty" read as the absolute path
// "/Projekty") names the new folder itself. The folder's parent must exist; every failure shows
// "Neplatný adresář." and keeps the dialog open.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace dialogs {

class frmNovyAdresar : public vbf::Form {
 public:
  explicit frmNovyAdresar(vbf::Runtime& rt);

  vbf::Label lblAktAdr, lblAktAdresar, lblNazev, lblDD;
  vbf::TextBox txtNazev;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void create();
  std::string directory_;
};

// The folder that `typed` names in `directory`; nullopt when it is no valid folder name or path.
std::optional<std::filesystem::path> NewFolderPath(const std::string& directory, const std::string& typed);

// The opening protocol: lblDD := the directory (trimmed), placed by `place`, shown modally.
void ShowNewFolderDialog(vbf::Runtime& rt, const std::string& directory,
                         const std::function<void(vbf::Form&)>& place);

}  // namespace dialogs
