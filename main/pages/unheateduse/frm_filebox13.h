// frm_filebox13.h: frmFilebox13, the page of energy use in unheated spaces over base + "DT4": per
// space its lighting, its forced ventilation with a ventilation type of the task (DT5) and a copy of
// the type's data, its other electricity and whether the calculation includes it. Closing checks the
// included spaces (empty forms, ventilation without a device, flows, device kind) and corrects them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/records/unheated_space_use_record.h"
#include "main/ui/data_page.h"
#include "main/ui/page_openers.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

struct UnheatedUseContext {
  std::filesystem::path taskBase;  // the task path without extension, ending with the dot
  // Opens the equipment-type page on the named type (nothing when the program has none); false when
  // the page did not open because the type file could not be opened or created (the user was told).
  std::function<bool(const std::string& typeName)> openEquipmentPage;
};

class frmFilebox13 : public DataPage {
 public:
  frmFilebox13(vbf::Runtime& rt, PageServices& services, UnheatedUseContext context);

  static PageTraits Traits();
  static constexpr int kMaxSpaces = 99;  // the calculation reads no more

  vbf::Label lblUvod, lblNazev, lblDistr, lblVZT, lblTypVZT, Label23;
  vbf::ControlArray<vbf::Frame> Frame4;  // (2): lighting
  vbf::Frame Frame3, Frame5;             // ventilation, other uses
  vbf::Panel3D SSPanel4;                 // the hidden inputs
  vbf::TextBox txtString;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the limits markers
  vbf::ControlArray<vbf::Label> lblPopis, lblJednotka;  // caption and unit of txtNumber(i)
  vbf::CheckBox chkLight, chkCountWp, chkZahrnout;
  vbf::ComboBox cmbDistrOsv, cmbTypVZT;
  vbf::Toolbar tlbTypVZT;
  // The notice over the ventilation inputs while the space is not ventilated: made after them, so
  // that it stands over them.
  vbf::Panel3D SSPanel1;
  vbf::ControlArray<vbf::Shape> Shape5;  // (0): the outline around the device list while it is open
  vbf::Label Label7, pnlTip;  // what the focused field offers, between the width buttons

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void FormStored() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;

  // The ventilation types of the task that the list offers.
  void LoadDeviceTypeChoices();
  // The chosen type's data copied (message 18445 when the type cannot be read).
  void DeviceChosen();
  void NumberChanged(int i);
  void NumberLeft(int i);
  void MarkerClicked(int i);
  // The closing's checks and corrections; false keeps the page open.
  bool CloseChecks();
  // The selected list entry from the controls.
  void UpdateSelectedEntry();
  // The tools menu's auxiliary calculation on the lighting power: frmPn over the space's floor area
  // and required illuminance; its power, area and illuminance taken back unless cancelled.
  void EstimateLightingPower();

 private:
  void loadTexts();
  void wireFields();
  void switchVentilation();
  void openEquipmentPage();
  void wireTools();
  bool checkRecord(int32_t n, common::records::UnheatedSpaceUseRecord& r);
  bool ask(const std::string& message, int title);

  UnheatedUseContext context_;
  common::records::UnheatedSpaceUseRecord device_;  // the copy of the chosen type's data
  std::vector<std::string> shown_;
  bool estimating_ = false;  // frmPn is open: leaving the power field checks no limits
};

// The record holds no lighting, ventilation or other use (the lighting pair its LightingPowerKnown
// chooses).
[[nodiscard]] bool IsUnheatedUseEmpty(const common::records::UnheatedSpaceUseRecord& r);

}  // namespace pages
