// frm_mes_cirk.h: frmMesCirk, the monthly energy of a zone's further hot-water uses: the heating of an
// indoor pool's water, computed from the pool and its operation, or twelve monthly values typed
// directly (MJ). OK computes the months in the pool mode and hands them back; the close box hands
// nothing back.
#pragma once

#include "main/pages/zonedialogs/pool_needs.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

class frmMesCirk : public vbf::Form {
 public:
  frmMesCirk(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::Label> Label1;    // 0 the introduction, 1 the methodology note
  vbf::Label lblTyp, lblObjemZpusob;
  vbf::ComboBox cmbTyp, cmbObjem;
  vbf::Frame Frame1;                       // the twelve months
  vbf::ControlArray<vbf::Label> Label3, lblMJ;
  vbf::ControlArray<vbf::TextBox> txtTe;
  vbf::Panel3D SSPanel1;                   // the pool's parameters
  vbf::ControlArray<vbf::Frame> Frame2;    // walls and bottom, operation, fresh water
  vbf::ControlArray<vbf::Label> Label2, lblUnit;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::CheckBox chkZakryt;
  vbf::ControlArray<vbf::Shape> Shape5;    // the frames around cmbTyp (0) and cmbObjem (1)
  vbf::CommandButton cmdNula, cmdOK;

  void ComputeMonthlyPoolNeeds();
  void UpdateFreshWaterVolume();
  [[nodiscard]] PoolInput Input() const;
  [[nodiscard]] bool confirmed() const { return confirmed_; }

 private:
  void wireFields();
  void chooseMethod();
  void chooseVolumeMethod();
  void applyCover();
  void zero();
  void enableField(int i, bool on);
  [[nodiscard]] float number(int i) const;
  void setNumber(int i, float v, const char* pattern);
  char separator_;
  bool confirmed_ = false;
};

}  // namespace zonedialogs
