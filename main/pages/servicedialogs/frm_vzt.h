// frm_vzt.h: frmVZT, the ventilation unit of a zone: one of the task's air-handling units or fans
// (kind 3, types 0 to 3, with a fan power and a weighting factor at 70 %), its parameters and its
// fan-control weighting factors shown read only, and the unit's shares of the zone's mean supply-air
// and extract-air flows with the resulting flows and a pie per air.
#pragma once

#include <array>

#include "main/pages/zonedialogs/choice_dialog_form.h"

namespace servicedialogs {

using zonedialogs::EquipmentRecord;

// A ventilation unit the zone can use.
[[nodiscard]] bool ListsAsVentilationUnit(const EquipmentRecord& r);

// The nine weighting factors at 20 % to 100 % of the nominal flow for the fan-control system `system`
// (0 constant 1, 1..3 the curves, 4 the unit's own factors `own` with the last one 1 when computed
// or the 90 % one when entered, others 0), each limited to 0..1.
[[nodiscard]] std::array<float, 9> WeightingFactors(int system, const std::array<float, 8>& own, bool computed);

class frmVZT : public zonedialogs::ChoiceDialogForm {
 public:
  frmVZT(vbf::Runtime& rt, zonedialogs::DialogEnvironment env);

  vbf::ComboBox cmbTypNucVetr, cmbZadaniVahCinitele, cmbTypSystemuVent, cmbEnergonositel;
  vbf::ControlArray<vbf::Label> Label1, Label4;
  vbf::ControlArray<vbf::TextBox> txtNumber;  // 20 recovery, 21 fan power, 22 factor at 70 %, 23..30 own factors
  vbf::CheckBox chkBypass;
  vbf::PictureBox Picture1_2;                // the weighting-factor chart
  vbf::TextBox txtFNPE, txtCO2, txtNazevEN;
  vbf::Label lblFNPE, lblkW, lblCO2, lblkg, lblEN;
  vbf::CheckBox chkMeneneZarizeni;
  vbf::ControlArray<vbf::Label> Label30;      // flows 0..2 (supply, in Frame2), 3..5 (extract)
  vbf::Frame Frame2_1;                        // Frame2(1): the extract-air shares
  vbf::ControlArray<vbf::TextBox> txtNumbOut; // txtNumb(3..5)
  vbf::ControlArray<vbf::Label> Label10Out, Label20Out, Label30Out;
  vbf::ControlArray<vbf::Shape> Shape3Out;
  vbf::PictureBox Picture1_1;
  vbf::Label lblTokIN, lblTokOUT;

  // The share box txtNumb(i), 0..5.
  [[nodiscard]] vbf::TextBox& share(int i) { return i < 3 ? txtNumb[i] : txtNumbOut[i]; }

 protected:
  void InitDisplay() override;
  [[nodiscard]] bool Lists(const EquipmentRecord& r) const override { return ListsAsVentilationUnit(r); }
  void ShowType(const EquipmentRecord& r) override;
  void ClearDisplay() override;
  [[nodiscard]] std::vector<vbf::Control*> DisplayControls() override;
  [[nodiscard]] std::string ShareRefusal(const std::array<float, 3>& shares, int rows) const override;
  void PresentSettings(const zonedialogs::SourceRequest& request, int rows, const std::string& handled) override;
  void ChoiceMade(const EquipmentRecord& r) override;
  void ChoiceCleared() override;
  void TakeSettings(zonedialogs::SourceChoice& choice) const override;
  void ShareChanged(int field) override;
  void Activated() override;
  [[nodiscard]] int ShareDecimals() const override { return 3; }

 private:
  void ShowFlows();
  void ShowRecovery();
  void DrawWeightingFactorChart(int system);
  [[nodiscard]] float value(int i) const;
  [[nodiscard]] int rows() const;

  zonedialogs::ShareBlock exhaust_;
  char separator_;
};

}  // namespace servicedialogs
