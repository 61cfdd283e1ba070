// frm_zdroj_vytap.h: frmZdrojVytap, the heat source of one heating system of a zone. The user picks
// one of the task's heat sources (its parameters shown read only), its location, the efficiency of
// the distribution outside the building, the changed-source flag and how the system's sources share
// the supply. Present() sets the dialog up from the request; result() is the confirmed choice, none
// after Storno or the close box.
#pragma once

#include <optional>
#include <vector>

#include "main/pages/zonedialogs/equipment_types.h"
#include "main/pages/zonedialogs/share_block.h"
#include "main/pages/zonedialogs/source_dialog.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

class frmZdrojVytap : public vbf::Form {
 public:
  frmZdrojVytap(vbf::Runtime& rt, DialogEnvironment env);

  void Present(const SourceRequest& request);
  [[nodiscard]] const std::optional<SourceChoice>& result() const { return result_; }

  vbf::Frame Frame1;
  vbf::Label Label2_2;
  vbf::ComboBox cmbZdroj;
  vbf::Toolbar Toolbar1;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::ComboBox cmbTypZdrojeTepla, cmbVyuzitiZdrojeTepla;
  vbf::Panel3D pnlKotel, pnlTC, pnlKVET;
  vbf::ControlArray<vbf::TextBox> txtNumberKotel, txtNumberTC, txtNumberKVET, txtNumber;
  vbf::ComboBox cmbZdrojProCerpadlo, cmbVystTeplota, cmbTypEnergieOkoli, cmbTeplotaTV, cmbTypKVET;
  vbf::ControlArray<vbf::Label> Label1Kotel, Label1TC, Label1KVET, Label1;
  vbf::Label Label6_0;
  vbf::ComboBox cmbEnergonositel;
  vbf::TextBox txtFNPE, txtCO2, txtNazevEN;
  vbf::Label lblFNPE, lblkW, lblCO2, lblkg, lblEN;
  vbf::ComboBox cmbTypZdrojeTeplaEnex;
  vbf::ControlArray<vbf::Label> Label3;
  vbf::ComboBox cmbUmisteni;
  vbf::ControlArray<vbf::TextBox> txtNumb5;
  vbf::CheckBox chkMenenyZdroj;
  vbf::ComboBox cmbPodil;
  vbf::Frame Frame2, Frame3;
  vbf::ControlArray<vbf::TextBox> txtNumb;
  vbf::ControlArray<vbf::Label> Label10, Label20, Label50, Label70;
  vbf::ControlArray<vbf::Shape> Shape3;
  vbf::PictureBox Picture1;
  vbf::CommandButton cmdOK, cmdStorno;
  vbf::CheckBox chkPouzit;
  vbf::Label lblPZT, lblVNK, lblZadZdroj;

  [[nodiscard]] bool typePageOpened() const { return typePageOpened_; }
  // The text box of txtNumb(i): 0..2 the shares, 5 the outside-distribution efficiency.
  [[nodiscard]] vbf::TextBox& share(int i) { return i == 5 ? txtNumb5[5] : txtNumb[i]; }

 private:
  void InitDialogControls();
  void FillSourceList();
  [[nodiscard]] int FindSourceIndex(std::string_view name) const;
  void ChooseShareMode();
  void ChooseLocation();
  void ChooseSource();
  void ClearDisplay();
  void ShowType(const EquipmentRecord& r);
  void Confirm();
  void Cancel();
  void ToolbarMenu(const std::string& key);
  void ShowShareRows(const SourceRequest& request);
  void InitialState();
  [[nodiscard]] std::vector<vbf::Control*> DisplayControls();
  [[nodiscard]] bool adding() const;
  [[nodiscard]] int presentCount() const;
  void refuse(std::string_view text);

  DialogEnvironment env_;
  SourceRequest request_;
  ShareBlock shares_;
  std::optional<SourceChoice> result_;
  bool typePageOpened_ = false;
  bool preselected_ = false;
};

}  // namespace zonedialogs
