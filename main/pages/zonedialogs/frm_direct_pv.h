// frm_direct_pv.h: frmDirectPV, the 8,760 hourly values of a zone's photovoltaic or collector
// production [Wh] as the user gives them: pasted from the clipboard as one column, loaded from a file
// of one column, emptied, or edited hour by hour, with the year's course charted beside the grid. The
// opener sets the title (it tells the mode) and the texts Label3(0..4), fills Grid1, shows the dialog
// and reads chkPouzit (1 after OK, 0 after Storno or the close box) and the grid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace zonedialogs {

inline constexpr int kYearHours = 8760;
inline constexpr const char* kDirectPvTitle = "Přímé zadání produkce fotovoltaického systému";

// The pieces of a pasted column: the text cut at every carriage return must give exactly 8,761 pieces
// (8,760 line ends); the last piece is dropped. Of a line holding several tab-separated fields only
// the first is taken. nullopt for any other count.
[[nodiscard]] std::optional<std::vector<std::string>> SplitPastedColumn(std::string_view text);

class frmDirectPV : public vbf::Form {
 public:
  // `shell`: the settings of the unit choice and the window's position (none in tests).
  frmDirectPV(vbf::Runtime& rt, char separator, shell::ShellState* shell = nullptr);

  vbf::ControlArray<vbf::Label> Label3;  // 0..2 explanations, 3 above the grid, 4 above the chart, 5 the unit
  vbf::ComboBox cmbJedn;                 // 0 "ve Wh", 1 "v kWh": the unit of pasted and loaded data
  vbf::Grid Grid1;
  vbf::PictureBox Picture1;
  vbf::CommandButton cmdClipboard, cmdFile, cmdDelete, cmdOK, cmdZrusit;
  vbf::CheckBox chkPouzit;

  [[nodiscard]] bool PhotovoltaicMode() const { return caption() == kDirectPvTitle; }
  void PasteFromClipboard();
  void LoadFromFile();
  void ClearValues();
  void EditHour(int hour);
  void DrawAnnualProductionChart();

  // Column 1 of rows 1..8,760 read as numbers (empty: 0), and written as the texts of numbers (NaN: empty).
  [[nodiscard]] std::array<float, kYearHours> Values() const;
  void SetCell(int hour, std::optional<float> value);

 private:
  void scaleKilowattHours();
  void drawChart();
  char separator_;
  shell::ShellState* shell_;
};

}  // namespace zonedialogs
