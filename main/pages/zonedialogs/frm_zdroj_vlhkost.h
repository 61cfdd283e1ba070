// frm_zdroj_vlhkost.h: frmZdrojZvlhc and frmZdrojOdvlhc, the twin dialogs of a humidification or
// dehumidification device of a zone: one of the task's humidity-treatment types of the dialog's
// purpose, its parameters shown read only, and the shares of the zone's devices of that purpose.
#pragma once

#include "main/pages/zonedialogs/choice_dialog_form.h"

namespace zonedialogs {

enum class HumidityPurpose { Humidification = 0, Dehumidification = 1 };

// A humidity-treatment type of the purpose with its efficiency above 0.
[[nodiscard]] bool ListsAsHumidityDevice(const EquipmentRecord& r, HumidityPurpose purpose);

class frmZdrojVlhkost : public ChoiceDialogForm {
 public:
  frmZdrojVlhkost(vbf::Runtime& rt, HumidityPurpose purpose, DialogEnvironment env);
  [[nodiscard]] static const char* FormName(HumidityPurpose purpose);

  vbf::ComboBox cmbUcelZdrojeVlhkosti;
  vbf::ControlArray<vbf::Label> Label3;      // 4 the hidden purpose, 5 carrier
  vbf::Panel3D pnlZvlhc, pnlOdvlhc;
  vbf::ControlArray<vbf::TextBox> txtNumberZvlhc, txtNumberOdvlhc, txtNumber;
  vbf::ControlArray<vbf::Label> Label1Zvlhc, Label1Odvlhc, Label1;
  vbf::CheckBox chkKond;
  vbf::ComboBox cmbEnergonositel;
  vbf::TextBox txtFNPE, txtCO2, txtNazevEN;
  vbf::Label lblFNPE, lblCO2, lblEN;
  vbf::ControlArray<vbf::Label> lblkW, lblkg;

 protected:
  void InitDisplay() override;
  [[nodiscard]] bool Lists(const EquipmentRecord& r) const override { return ListsAsHumidityDevice(r, purpose_); }
  void ShowType(const EquipmentRecord& r) override;
  void ClearDisplay() override;
  [[nodiscard]] std::vector<vbf::Control*> DisplayControls() override;

 private:
  void ShowPurpose(int purpose);

  HumidityPurpose purpose_;
};

}  // namespace zonedialogs
