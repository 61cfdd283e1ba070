// frm_zdroj_vytap.h: frmZdrojVytap, the heat source of one heating system of a zone: one of the task's
// heat sources for heating, its parameters shown read only by the source's type (boiler and district
// heat, heat pump, cogeneration), on the shared source-dialog skeleton.
#pragma once

#include "main/pages/zonedialogs/source_dialog_form.h"

namespace zonedialogs {

// The texts of the heat-source dialog, the start of the hot-water source dialog's.
[[nodiscard]] SourceDialogTexts HeatSourceTexts();

// Which of a type's per-purpose values (efficiency, seasonal factor, cogeneration heat efficiency,
// nominal output, water temperature) the display shows; the others are left empty.
struct ShownPurposeValues {
  bool heating = true, hotWater = true;
};

class frmZdrojVytap : public SourceDialogForm {
 public:
  frmZdrojVytap(vbf::Runtime& rt, DialogEnvironment env);

  vbf::ComboBox cmbTypZdrojeTepla, cmbVyuzitiZdrojeTepla;
  vbf::ControlArray<vbf::Label> Label3Display;  // Label3(1) carrier, Label3(3) use
  vbf::Panel3D pnlKotel, pnlTC, pnlKVET;
  vbf::ControlArray<vbf::TextBox> txtNumberKotel, txtNumberTC, txtNumberKVET, txtNumber;
  vbf::ComboBox cmbZdrojProCerpadlo, cmbVystTeplota, cmbTypEnergieOkoli, cmbTeplotaTV, cmbTypKVET;
  vbf::ControlArray<vbf::Label> Label1Kotel, Label1TC, Label1KVET, Label1;
  vbf::Label Label6_0;
  vbf::ComboBox cmbEnergonositel;
  vbf::TextBox txtFNPE, txtCO2, txtNazevEN;
  vbf::Label lblFNPE, lblkW, lblCO2, lblkg, lblEN;
  vbf::ComboBox cmbTypZdrojeTeplaEnex;

  // The text box of txtNumb(i): 0..2 the shares, 5 the outside-distribution efficiency.
  [[nodiscard]] vbf::TextBox& share(int i) { return i == 5 ? txtNumb5[5] : txtNumb[i]; }

 protected:
  // A dialog on the same display (the hot-water source): its own name and texts; it sets itself up
  // (SetupSource) when its own controls exist.
  frmZdrojVytap(vbf::Runtime& rt, std::string name, DialogEnvironment env, const SourceDialogTexts& texts);
  void HideDesignHidden();
  // The type's values of the display, each with its lock and the tool tip of where it comes from.
  void LockHeatSourceDisplay();

  void InitDisplay() override;
  [[nodiscard]] bool Lists(const EquipmentRecord& r) const override;
  void ShowType(const EquipmentRecord& r) override;
  // The purposes whose values are shown for a type of the given use (0 heating, 1 hot water, 2 both):
  // the dialog's own purpose always, the other one when the type serves it.
  [[nodiscard]] virtual ShownPurposeValues ShownPurposes(int use) const;
  void ShowPurposeValues(const EquipmentRecord& r, ShownPurposeValues shown);
  void ClearDisplay() override;
  [[nodiscard]] std::vector<vbf::Control*> DisplayControls() override;
  [[nodiscard]] float NominalOutput() const override;
};

}  // namespace zonedialogs
