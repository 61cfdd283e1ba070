// frm_help.h: frmHELP, the field help window: the title and text of one help topic of HELP32.MDB and,
// where the topic has one, its list of typical values. The window does not fill itself: the opener
// (the field help exchange in field_help.h) finds the topic, chooses the layout, shows it modally and
// reads HelpPickedValue afterwards ("" = nothing chosen).
#pragma once

#include <string>

#include "main/dialogs/help_value_list.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace dialogs {

inline constexpr std::string_view kHelpDatabaseName = "HELP32.MDB";
inline constexpr int kZoneHeatCapacityTopic = 13;

class frmHELP : public vbf::Form {
 public:
  frmHELP(vbf::Runtime& rt, shell::ShellState& state);

  vbf::Panel3D SSPanel1;
  vbf::Label Label1;
  vbf::ImageBox Image1, Image2;
  vbf::Panel3D SSPanel2;
  vbf::Label Label2;
  vbf::TextBox txtHelp;
  vbf::Label Label3, Label4;
  vbf::ComboBox lstValue, lstHelp, cmbInfo;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::CommandButton cmdShow, cmdOK, cmdNavrat;
  vbf::DataControl Data1;

  // The opener's steps. openDatabase: Data1 over the file, read-only; false when it cannot be read.
  [[nodiscard]] bool openDatabase(const std::string& file);
  // Find-first of "HelpIndex = topic"; false when there is no such record.
  [[nodiscard]] bool findTopic(int topic);
  [[nodiscard]] bool helpOnly();
  // LoadHelpValueList: the three parallel lists from hl1 .. hl90 of the current record.
  void loadValueList();
  // Hides the list and lets the text take its place.
  void showTextOnly();

  // The unit label of the zone page for topic 13 ("" when no zone page is open): only "kJ/(m2K)"
  // keeps the list, because the typical values are given per square metre of floor.
  std::string zoneHeatCapacityUnit;
  // The chosen value, trimmed; "" when nothing was chosen.
  std::string HelpPickedValue;

 private:
  void wire();
  void setTexts();
  void setFrameHeights();
  void activate();
  void showDiagram();

  shell::ShellState& state_;
  int topic_ = 0;
};

}  // namespace dialogs
