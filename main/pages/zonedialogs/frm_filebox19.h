// frm_filebox19.h: frmFilebox19, the monthly shares of the two or three heating, hot-water or cooling
// systems of a zone. The last system's month follows from the others (100 minus them), OK refuses
// shares outside 0..100 and hands back the day-weighted annual means (or the page's annual shares
// when the monthly ones are not to be used). There is no cancel; the close box hands nothing back.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace zonedialogs {

enum class ShareKind { Heating, HotWater, Cooling };

// The share of the year weighted by the months' days (31, 28, 31, ... 365 in all), single precision.
[[nodiscard]] float DayWeightedShare(const std::array<float, 12>& monthly);

// What the dialog reads of the zone page: the kind's number of systems (at every activation) and the
// texts of its three annual share fields.
struct MonthlySharesSource {
  ShareKind kind = ShareKind::Heating;
  std::function<int()> systems;
  std::array<std::string, 3> annual;
  shell::ShellState* state = nullptr;  // F1 shows the help of the focused field; none without it
};

class frmFilebox19 : public vbf::Form {
 public:
  frmFilebox19(vbf::Runtime& rt, char separator, MonthlySharesSource source);

  vbf::ControlArray<vbf::Label> Label1;   // 0 the explanation, 1 the double-click hint, 2 the note
  vbf::ControlArray<vbf::Label> Label3;   // 0..11 the months, 12..14 the column headings
  vbf::ControlArray<vbf::Label> lblPct;   // "%" beside each field: 12·(system − 1) + month
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::TextBox> txtZdroj1, txtZdroj2, txtZdroj3;
  vbf::TextBox txtPodil1, txtPodil2, txtPodil3;
  vbf::CheckBox chkVymenik;
  vbf::CommandButton cmdZpet, cmdPrenest;

  // The kind's texts: caption, explanation, frame and note.
  void SetKindTexts();
  void Confirm();                // cmdZpet
  void TransferAnnualShares();   // cmdPrenest
  void FillAllMonths(int system, int month);  // the double click of an editable field
  // True once OK passed its check: the page takes the fields back only then.
  [[nodiscard]] bool confirmed() const { return confirmed_; }
  [[nodiscard]] vbf::ControlArray<vbf::TextBox>& System(int s);

 private:
  void activate();
  void wireField(int system, int month);
  void deriveAfter(int system, int month);
  void leaveField(int system, int month);
  void setShare(int system, int month, float value, const char* pattern);
  [[nodiscard]] float share(int system, int month) const;
  char separator_;
  MonthlySharesSource source_;
  int systems_ = 0;  // unknown until the dialog is activated: the page's fill derives nothing
  bool confirmed_ = false;
};

}  // namespace zonedialogs
