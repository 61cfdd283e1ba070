// frm_krivka_tc.h: frmKrivkaTC, the heat pump's performance curves: COP and heat output at -15, -7,
// -2, +2, +7 and +15 °C for heating (points 0..5) and hot water (6..11), with the switch that has the
// calculation use them, and four charts. OK refuses curves the source's use needs but lacks while the
// switch is on. Closed by its frame it hands nothing back.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace servicedialogs {

struct PerformanceCurves {
  std::array<std::string, 12> cop, output;  // the boxes' texts
  bool use = false;
};

class frmKrivkaTC : public vbf::Form {
 public:
  // `heatSourceUse`: 0 heating, 1 hot water, other both (the points OK requires).
  frmKrivkaTC(vbf::Runtime& rt, char separator, int heatSourceUse);

  vbf::ControlArray<vbf::TextBox> txtCOP, txtVykon;
  vbf::ControlArray<vbf::Label> Label1;  // texts, column and row labels, chart titles
  vbf::ControlArray<vbf::PictureBox> Picture1;  // 0 heating COP, 1 hot-water COP, 2 heating output, 3 hot-water output
  vbf::CheckBox chkPouzitkrivku;
  vbf::CommandButton cmdOK;

  void Present(const PerformanceCurves& curves);
  // What OK hands back: COPs below 0.5 raised to it while the switch is on, negative outputs 0, as
  // plain number texts; nullopt when the dialog was closed by its frame.
  [[nodiscard]] std::optional<PerformanceCurves> result() const;

 private:
  void drawChart(int chart);
  void leave(vbf::TextBox& box, bool cop);
  [[nodiscard]] bool complete() const;

  char separator_;
  int use_;
  bool accepted_ = false;
};

}  // namespace servicedialogs
