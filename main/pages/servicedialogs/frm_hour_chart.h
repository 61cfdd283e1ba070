// frm_hour_chart.h: frmHourChart, the daily course of one column of a zone's hourly file on a day the
// user picks by month and day, with the kind of that day in the task's year. The opener sets the
// hidden inputs lblFile, lblCol and lblColor, the title and Label1(2); the dialog reads the file at
// every activation and closes itself when the file cannot be read. It hands nothing back.
#pragma once

#include "main/pages/servicedialogs/day_chart.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/settings/settings_store.h"

namespace servicedialogs {

class frmHourChart : public vbf::Form {
 public:
  // `first_weekday_index`: the weekday of 1 January on the task page, 0 = Monday .. 6 = Sunday.
  // `positions`: where the window's place is remembered when it closes (none in tests).
  frmHourChart(vbf::Runtime& rt, char separator, int first_weekday_index,
               platform::settings::SettingsStore* positions = nullptr);

  vbf::Label lblFile, lblCol, lblColor, lblDen;
  vbf::ControlArray<vbf::Label> Label1;  // 0 "Měsíc:", 1 "Den:", 2 the quantity, 17 the explanation
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::ComboBox cmbMesic, cmbDen;
  vbf::PictureBox Picture1;
  vbf::CommandButton cmdOK;

  // Reads the column (and for column 4 columns 5 and 64) of lblFile and draws; false, after the
  // message, when the file cannot be read.
  bool ReadDayChartData();
  // Charts values already read (extremes set) on the chosen day.
  void Present(DayChartData data);
  [[nodiscard]] const DayChartData& data() const { return data_; }
  [[nodiscard]] int dayOfYear() const;

 private:
  void fillDays();
  void draw();

  char separator_;
  int firstWeekday_;
  DayChartData data_;
};

}  // namespace servicedialogs
