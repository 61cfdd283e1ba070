// courses_picker.h: frmHodGrafy, the modal picker of the annual courses: up to five quantities, each
// with its level (the building as a whole or a zone), quantity, axis, colour and hourly or daily
// values, and the span of days. On OK it checks that the chosen hourly files exist and load and asks
// when a quantity holds no data; the caller takes the rows over only when row 0 stays checked.
#pragma once

#include <array>
#include <string>

#include "graphics/courses/annual_courses.h"
#include "graphics/results/calculation_results.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/settings/settings_store.h"

namespace graphics {

class frmHodGrafy : public vbf::Form {
 public:
  frmHodGrafy(vbf::Runtime& rt, const CalculationResults& results, platform::settings::SettingsStore& store);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Frame> Frame1;  // rows 0..4
  vbf::ControlArray<vbf::CheckBox> chkVelicina;
  vbf::ControlArray<vbf::ComboBox> cmbUroven, cmbVelicina, cmbOsa, cmbHodnoty;
  vbf::ControlArray<vbf::Shape> shpBarva, Shape5, Shape2, Shape3, Shape6;
  vbf::ControlArray<vbf::CommandButton> cmdZmenit;
  vbf::ControlArray<vbf::Label> lbl1, lbl2, lbl3, lbl4, lbl5;
  vbf::Frame Frame2;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::ComboBox cmbStart, cmbEnd;
  vbf::ControlArray<vbf::Shape> Shape4;
  vbf::CommandButton cmdOK, cmdZrusit;

  // The slots into the rows, and the rows back into the slots.
  void ShowCourses(const AnnualCourses& courses);
  void TakeCourses(AnnualCourses& courses) const;

 private:
  void wire();
  void FillPickerLists();
  void LevelChosen(int row);
  void RowChecked(int row);
  void ChangeColour(int row);
  void Confirm();
  // Checks one row's file; "" when it is fine, else the failing path with `missing` telling why.
  std::string CheckRow(int row, bool& missing, bool& noData);

  const CalculationResults& results_;
  platform::settings::SettingsStore& store_;
  // The colour dialog opens on the colour last chosen in it while the picker lives (black at first),
  // not on the row's swatch.
  vbf::Color dialogColour_{0};
};

// The command of the button "Detailní roční průběhy": places the picker by the form-position mode,
// shows it modally and takes the rows over when confirmed. True when confirmed.
bool PickAnnualCourses(vbf::Runtime& rt, const CalculationResults& results, platform::settings::SettingsStore& store,
                       int formPositionMode, const vbf::Form& mainWindow, AnnualCourses& courses);

}  // namespace graphics
