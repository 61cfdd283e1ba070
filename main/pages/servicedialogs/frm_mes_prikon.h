// frm_mes_prikon.h: frmMesPrikon, the specific fan power of an air-handling unit month by month, with
// the switch that has the calculation use the monthly values. The dialog has no cancel: "Zavřít" and
// its frame's close box both hand the values back.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace servicedialogs {

struct MonthlyFanPowers {
  std::array<std::string, 12> months;  // the boxes' texts, January first
  bool use = false;
};

class frmMesPrikon : public vbf::Form {
 public:
  // `annual`: the text of the page's annual average, which "Přenést ..." copies into every month.
  frmMesPrikon(vbf::Runtime& rt, char separator, bool checkLimits, std::string annual);

  vbf::ControlArray<vbf::TextBox> txtTe;
  vbf::ControlArray<vbf::CommandButton> cmdTe;  // the limits markers
  vbf::ControlArray<vbf::Label> Label3, Label1;  // month names; the texts and units
  vbf::Frame Frame3;
  vbf::CheckBox chkPouzit;
  vbf::CommandButton cmdPrenest, cmdZrusit;

  void Present(const MonthlyFanPowers& powers);
  [[nodiscard]] std::optional<MonthlyFanPowers> result() const;
  // The double click on month i: its value into every month after the question.
  void FillAllFrom(int i);

 private:
  char separator_;
  bool checkLimits_;
  std::string annual_;
  bool closed_ = false;
};

// The mean of the twelve monthly texts (a text that does not convert counts 0).
[[nodiscard]] float MonthlyMean(const MonthlyFanPowers& powers, char separator);

}  // namespace servicedialogs
