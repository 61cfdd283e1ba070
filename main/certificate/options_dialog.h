// options_dialog.h: frmSelRegPDF, the modal dialog of the certificate's options: the recommended-variant
// task, the building photograph, the registration number, the specialist's signatures for the first
// and the last page, and the generator's two switches. The opener fills and reads it; OK remembers the
// switches, copies a newly chosen photograph beside the task and records the variant in the task
// window; both OK and "Storno" hide it, and Check1 tells which of them it was.
#pragma once

#include <optional>
#include <string>

#include "main/shell/shell_state.h"
#include "platform/host/host.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace taskwindow {
class MDIchildHestu;
}

namespace certificate {

class frmSelRegPDF : public vbf::Form {
 public:
  // Without a state and a window (the layout check) nothing is remembered or handed to a task.
  explicit frmSelRegPDF(vbf::Runtime& rt, shell::ShellState* state = nullptr, taskwindow::MDIchildHestu* window = nullptr);

  vbf::ControlArray<vbf::Label> Label1;  // 0, 2: introduction
  vbf::Frame Frame2;
  vbf::ControlArray<vbf::Label> Label9;  // 0 photograph, 1 number, 2 variant, 3 and 4 signatures
  vbf::TextBox Text2;                    // photograph
  vbf::CommandButton cmdFind;
  vbf::PictureBox Picture1;
  vbf::Frame Frame3;
  vbf::TextBox Text1;  // task index file of the recommended variant
  vbf::CommandButton cmdCesta, cmdDoporuceni;
  vbf::Frame Frame4;
  vbf::TextBox Text3;  // registration number
  vbf::Frame Frame5;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::TextBox> Text4;  // 0 first page, 1 last page signature
  vbf::ControlArray<vbf::CommandButton> cmdPodpis;
  vbf::ControlArray<vbf::PictureBox> Picture2;
  vbf::Frame Frame6;
  vbf::CheckBox chkLock, chkNoGrey;
  vbf::CommandButton cmdOK, cmdZrus;
  vbf::CheckBox Check1;  // never shown: 1 after OK

 private:
  void placeOnTabs();
  void wire();
  void wireTextBoxes();
  void SetDialogTexts();
  void LoadSwitches();
  [[nodiscard]] std::optional<std::string> Browse(const char* title, const char* filter, const std::string& folder);
  void BrowseVariant();
  void BrowsePhoto();
  void OpenMeasures();
  void Accept();
  [[nodiscard]] std::string FileDialogFolder() const;

  shell::ShellState* state_;
  taskwindow::MDIchildHestu* window_;
  bool PhotoChanged = false;
};

// Why a chosen recommended-variant task cannot be used (its results missing, empty or of an old
// format, its task record missing or empty), as the box's text; nullopt when it can.
[[nodiscard]] std::optional<std::string> VariantTaskRefusal(vbf::Host& host, const std::string& task_path);

}  // namespace certificate
