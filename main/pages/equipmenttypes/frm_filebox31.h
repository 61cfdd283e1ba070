// frm_filebox31.h: frmFilebox31, the equipment-type page over base + "DT5": heat sources, cold
// sources, humidity sources, air-handling units and fans, and electricity generators, one type per
// form. The kind's frame shows its parameters; the lists propose the standard values of the chosen
// items (equipment_codes.h). Closing makes the names unique, checks the performance curves and the
// types' completeness and brings every zone and unheated space that names a type up to date.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/records/equipment_record.h"
#include "main/ui/type_page.h"
#include "main/ui/type_page_support.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

struct EquipmentTypeContext {
  std::filesystem::path taskBase;        // the task path without extension, ending with the dot
  int32_t startForm = 1;                 // the type to open on
  NameSuffixSource* suffixes = nullptr;  // nullptr: the program's source
};

class frmFilebox31 : public TypePage {
 public:
  frmFilebox31(vbf::Runtime& rt, PageServices& services, EquipmentTypeContext context);

  static PageTraits Traits();
  static constexpr int kNumbers = 34;  // txtNumber 0..33
  static constexpr int kCarriers = 5;  // one carrier group per device kind

  // The kind frames and the panels of the sub-kinds.
  vbf::Frame Frame1, Frame2, Frame3, Frame4, Frame5;
  vbf::Panel3D pnlKotel, pnlTC, pnlKVET, pnlZvlhc, pnlOdvlhc;
  vbf::Label lblNazev, lblTypZarizeni, lblZmena, lblWarn, lblPouzito, lblChlazeni, Label23;
  vbf::TextBox txtString;
  vbf::ControlArray<vbf::TextBox> txtNumber, txtFNPE, txtCO2, txtNazevEN, txtMesPrikon, txtCOP, txtVykon;
  vbf::ControlArray<vbf::CommandButton> cmdNumber, cmdFNPE, cmdCO2;  // the limits markers
  vbf::ControlArray<vbf::ComboBox> cmbEnergonositel;
  vbf::ControlArray<vbf::Label> lblCZT, lblPoznamka, lblPrutok;  // "lblPopis"/"lblJednotka"(row): the rows' labels
  vbf::ComboBox cmbTypZarizeni, cmbTypZdrojeTepla, cmbVyuzitiZdrojeTepla, cmbZdrojProCerpadlo, cmbVystTeplota,
      cmbTeplotaTV, cmbTypEnergieOkoli, cmbTypKVET, cmbTypZdrojeTeplaEnex, cmbTypZdrojeChladu, cmbIdentifKVET,
      cmbTypZpChlazeni, cmbTypZdrojeChladuEnex, cmbUcelZdrojeVlhkosti, cmbTypNucVetr, cmbVentSyst,
      cmbZadaniVahCinitele, cmbTypSystemuVent, Combo9;
  vbf::CheckBox chkUsed, chkKVETused, chkKVET, chkKond, chkBypass, chkPrikonVent, chkMesPrikony, chkPouzitkrivku;
  vbf::CommandButton cmdChangeName, cmdInfoName, cmdKrivka, cmdMesPrikon, cmdImportKalorin;
  vbf::CommonDialog dlgImport;
  vbf::PictureBox Picture1;  // the fan-control weighting factors over the flow share

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void FormStored() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  [[nodiscard]] bool IsBlockInUse(int32_t first, int32_t last) override;
  void RenameCopy(int32_t position) override;
  void ClearSingleForm() override;

  // The record the controls describe (the buffer with the controls gathered into it). A number box
  // the user left as shown keeps its stored value, unless `asTyped` reads every box as its text.
  [[nodiscard]] common::records::EquipmentRecord ShownRecord(bool asTyped = false) const;
  // The closing's checks and propagation; false keeps the page open.
  bool CloseChecks();
  // A used type's name changed everywhere the task and the absorption cold sources name it.
  void RenameType(const std::string& newName);
  // The "Formulář" menu's clearing, refused for a type in use.
  void ClearFormAsk();

  // The list handlers (also run when code sets the list index).
  void DeviceKindClicked();
  void HeatSourceTypeClicked();
  void HeatSourceUseClicked();
  void HeatPumpTypeClicked();
  void OutletTemperatureClicked();
  void DhwTemperatureClicked();
  void ChpTypeClicked();
  void CarrierClicked(int group);
  void ColdSourceTypeClicked();
  void CondenserClicked();
  void HumidityPurposeClicked();
  void AirDeviceTypeClicked();
  void FanPowerPresetClicked();
  void ControlFactorMethodClicked();
  void ControlSystemClicked();
  // The check boxes.
  void UsedClicked();
  void ExternalHeatUsedClicked();
  void ExternalHeatClicked();
  void FanPowerKnownClicked();
  // The fan-power inputs open or locked by the known-power tick and the monthly powers' flag.
  void showFanPowerInputs();
  // The number and factor boxes.
  void NumberChanged(int i);
  void NumberLeft(int i);
  void MarkerClicked(int i);
  void FactorChanged(int group, bool co2);
  void FactorLeft(int group, bool co2);
  // The heat pump's performance curves and the monthly fan powers in their dialogs (frame closes
  // leave the page as it was).
  void ShowPerformanceCurves();
  void ShowMonthlyFanPowers();
  // A type of another task's equipment file (chosen in frmVyberTZB) into the current form; the form
  // stays as it was when the file cannot be read or nothing is chosen.
  void ImportEquipmentType(const std::filesystem::path& path);
  // The selected row of the overview list from the controls.
  void RefreshFormListRow();
  // The shown name as a change of the name box: its clash warning and the list row's name and icon
  // (the row's other columns stay as they are).
  void NameBoxChanged();
  // The weighting-factor chart for a control system (4: the entered factors).
  void DrawWeightingFactorChart(int mode);

 private:
  void loadTexts();
  void fillLists();
  void wireFields();
  void wireNameBox();
  void setGroupEnabled(vbf::Control& control, bool on);
  void setNumberEnabled(int i, bool on);
  void hideMarker(int i);
  void setNumber(int i, double value, std::string_view pattern);
  [[nodiscard]] double number(int i) const;
  // The icon of the shown type's list row: 7 needs attention, 9 in use, 4 otherwise.
  [[nodiscard]] std::string shownRowIcon(const common::records::EquipmentRecord& r) const;
  [[nodiscard]] bool rowNeedsAttention(const common::records::EquipmentRecord& r, int form) const;
  [[nodiscard]] std::vector<common::records::EquipmentRecord> readAll() const;
  void markTypesInUse();
  void markExternalHeatSources();
  // Whether a stored absorption cold source of another form takes its heat from `r` (a heat source).
  [[nodiscard]] bool heatsStoredColdSource(const common::records::EquipmentRecord& r) const;
  // The heat source chosen for the shown cold source marked at once, the others from the stored records.
  void updateExternalHeatSourceMarks();
  void fillExternalHeatSources();
  bool makeNamesUnique();
  bool checkCurves();
  bool checkCompleteness();
  bool propagate();
  void askNewName();

  // Each framed list shows its frame exactly while it can be chosen from.
  void ShowListFrames();
  // Record -> controls through the field table (the lists' handlers run as the values change).
  void display(const common::records::EquipmentRecord& r);

  EquipmentTypeContext context_;
  bool showing_ = false;
  // What display() put into each row of the field table: a control still showing it keeps the bytes.
  std::vector<std::string> shown_;
  std::vector<std::unique_ptr<vbf::Control>> owned_;
};

}  // namespace pages
