// frm_vymenik.h: frmVymenik, the monthly differences between the air entering a zone's ventilation
// system and the outdoor air (a ground heat exchanger warms it in winter, cools it in summer), the
// switch that says whether the calculation uses them, and a chart of the daily mean outdoor and supply
// air temperatures of the task's climate data. OK hands the fields back; the close box hands nothing.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

// The 365 daily means of an hourly series of 8,760 values.
[[nodiscard]] std::vector<float> DailyMeans(const std::vector<float>& hourly);

class frmVymenik : public vbf::Form {
 public:
  // `climate`: the task's climate file as its climate choice names it.
  frmVymenik(vbf::Runtime& rt, char separator, std::filesystem::path climate);

  vbf::ControlArray<vbf::Label> Label1;  // texts: 0 intro, 1 explanation, 2 above the fields, 3 sign rule,
                                         // 4 beside the switch, 5 orientation values, 6, 7 the legend
  vbf::ControlArray<vbf::Label> lblMesic, lblC;
  vbf::ControlArray<vbf::TextBox> txtTe;
  vbf::CheckBox chkVymenik;
  vbf::PictureBox pctTeplota;
  vbf::ControlArray<vbf::Label> Line1;   // the legend's colour marks
  vbf::CommandButton cmdOK, cmdPrenest;

  void RedrawSupplyAirChart();
  [[nodiscard]] bool confirmed() const { return confirmed_; }
  // The chart's range after the last redraw (the minimum on the bottom edge, the maximum at y = 80).
  [[nodiscard]] std::optional<std::pair<float, float>> chartRange() const { return range_; }

 private:
  bool loadClimate();
  char separator_;
  std::filesystem::path climate_;
  std::optional<std::vector<float>> outdoor_;  // read once, while the dialog is open
  std::optional<std::pair<float, float>> range_;
  bool confirmed_ = false;
  bool reported_ = false;
};

}  // namespace zonedialogs
