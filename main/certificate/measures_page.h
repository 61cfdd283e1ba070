// measures_page.h: frmFilebox34, the page on which the energy specialist describes the recommended
// variant for section H of the certificate: what the variant task holds, the proposals of the three
// saving steps, the feasibility of four alternative supply systems with their descriptions and the
// proposed set of measures. It edits only the measures fields of record 1 of the variant's task
// record file, under the variant's lock (measures_record.h), and remembers the last text of each box.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "common/records/task_record.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace certificate {

class frmFilebox34 : public vbf::Form {
 public:
  // The page over `record_file`; without a state nothing is remembered, and over an empty path (the
  // layout check) nothing is stored.
  frmFilebox34(vbf::Runtime& rt, shell::ShellState* state, std::filesystem::path record_file);

  vbf::Menu mnuUpravy;
  vbf::ControlArray<vbf::Menu> mnuUpravyItem;  // 0 undo, 1 redo, 2 separator, 3 cut, 4 copy, 5 paste
  vbf::Menu mnuPomucky;
  vbf::ControlArray<vbf::Menu> mnuPomuckyItem;  // 0 field help, 1 separator, 2 options
  vbf::Menu mnuKonec;
  vbf::ControlArray<vbf::Label> Label3;
  vbf::ControlArray<vbf::Label> Label1;
  vbf::ComboBox cmbTypDat;
  vbf::ControlArray<vbf::Shape> Shape5, Shape3;
  vbf::TabControl SSTab4;
  vbf::ControlArray<vbf::TextBox> txtPopisSnizeni;  // steps 1 to 3
  vbf::ControlArray<vbf::ComboBox> cmbTP, cmbEP, cmbEko;  // renewables, cogeneration, district heating, heat pump
  vbf::ControlArray<vbf::TextBox> txtPopisAlt;
  vbf::TextBox txtPopisSouboru;
  vbf::ControlArray<vbf::CommandButton> cmdInText;  // 1 to 8, one per text box

  // Controls into the buffer and the buffer's measures into the file; false (with a message) when the
  // file could not be written.
  bool StorePage();
  [[nodiscard]] const common::records::TaskRecord& buffer() const { return buffer_; }

 private:
  void wire();
  void wireTextBox(vbf::TextBox& box);
  void wireComboBox(vbf::ComboBox& box);
  void SetPageTexts();
  void FillLists();
  void SetHelpIndexes();
  void ShowRecord();
  void GatherControls();
  void DataKindChosen();
  void TextChanged(vbf::TextBox& box);
  void InsertLastText(int button);
  void EditMenu(int item);
  void ToolsMenu(int item);
  void CloseAsk();
  [[nodiscard]] bool CloseConfirmed();
  void PageUnload();
  // The eight text boxes with their settings keys, in the order of the insert buttons 1 to 8.
  [[nodiscard]] std::array<std::pair<vbf::TextBox*, const char*>, 8> TextBoxes();
  [[nodiscard]] std::array<vbf::ComboBox*, 12> FeasibilityBoxes();

  shell::ShellState* state_;
  std::filesystem::path file_;
  common::records::TaskRecord buffer_;
};

// The measures button of the certificate options: the variant's task record file, its lock and the
// page shown modally; every refusal has its Czech message and leaves no file behind. `main_window`
// (when given) shows the hourglass from the page's loading until it has closed.
void EditRecommendedMeasures(vbf::Runtime& rt, shell::ShellState* state, const std::string& task_path,
                             vbf::Form* main_window = nullptr);

}  // namespace certificate
