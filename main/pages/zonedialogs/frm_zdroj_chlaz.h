// frm_zdroj_chlaz.h: frmZdrojChlaz, the cooling source of one cooling system of a zone: one of the
// task's cooling sources (compressor, absorption or free cooling), its parameters shown read only, on
// the shared source-dialog skeleton. Its first share follows the others in both share modes.
#pragma once

#include "main/pages/zonedialogs/source_dialog_form.h"

namespace zonedialogs {

// A cooling source with the factor (and, absorbing, the heat efficiency) it needs; free cooling always.
[[nodiscard]] bool ListsAsCoolingSource(const EquipmentRecord& r);

class frmZdrojChlaz : public SourceDialogForm {
 public:
  frmZdrojChlaz(vbf::Runtime& rt, DialogEnvironment env);

  vbf::ComboBox cmbTypZdrojeChladu;
  vbf::ControlArray<vbf::TextBox> txtNumber;        // 7 EER, 8 heat efficiency, 12, 13 condenser, 14 output
  vbf::ControlArray<vbf::Label> Label1;
  vbf::ControlArray<vbf::Label> Label3Display;      // Label3(1) carrier
  vbf::CheckBox chkKVET;
  vbf::ComboBox cmbIdentifKVET, cmbTypZpChlazeni, cmbEnergonositel, cmbTypZdrojeChladuEnex;
  vbf::TextBox txtFNPE, txtCO2, txtNazevEN;
  vbf::Label lblFNPE, lblkW, lblCO2, lblkg, lblEN;

 protected:
  void InitDisplay() override;
  [[nodiscard]] bool Lists(const EquipmentRecord& r) const override { return ListsAsCoolingSource(r); }
  void ShowType(const EquipmentRecord& r) override;
  void ClearDisplay() override;
  [[nodiscard]] std::vector<vbf::Control*> DisplayControls() override;
  [[nodiscard]] float NominalOutput() const override;

 private:
  void ShowHeatEfficiency(bool on);
};

}  // namespace zonedialogs
