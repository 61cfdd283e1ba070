// frm_filebox11.h: frmFilebox11, the zone-interface page over base + "DT3": per form the two zones,
// the air flow between them, the heat transfer through the ground, ten construction rows taking a
// composition, window or curtain-wall type of the task with the requirement values for the warmer
// zone, and ten linear thermal bridge rows. Closing asks about empty forms and missing U,N,20, refuses
// two equal zones and drops included rows without a type on request.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "common/records/zone_link_record.h"
#include "main/ui/bridge_handover.h"
#include "main/ui/data_page.h"
#include "main/pages/zoneinterfaces/interface_types.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/grid.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

struct ZoneInterfaceContext {
  std::filesystem::path taskBase;  // the task path without extension, ending with the dot
  int zoneCount = 0;               // the task's zones
  bool decreeCalculation = true;   // the task page's calculation type is its first (decree 264/2020)
  bool slovakCalculation = false;  // one of the two Slovak evaluation types: no U,N,20 question
  // Opens a type page ("frmFilebox22", "frmFilebox23", "frmFilebox28") on a type by its name (when it
  // is given and a type has it), else by its record number; false when its type file could not be
  // opened or created (reported) and no page was shown.
  std::function<bool(const std::string& page, int32_t typeNumber, const std::string& typeName)> openTypePage;
  std::filesystem::path tempFolder = UserTempFolder();  // where the outside catalogue leaves its result
};

// The overview list's marks: an interface whose entry has a problem, any other.
inline constexpr const char* kInterfaceProblemIcon = "8";
inline constexpr const char* kInterfaceIcon = "4";

class frmFilebox11 : public DataPage {
 public:
  frmFilebox11(vbf::Runtime& rt, PageServices& services, ZoneInterfaceContext context);

  static PageTraits Traits();
  static constexpr int kRows = 10;

  vbf::Frame Frame1;  // the two zones and the interface values above the tabs
  vbf::Label lblZona1, lblZona2, lblTok, lblZemina, lblTokJ, lblZeminaJ;
  vbf::Label Label23;  // the caption above the overview list
  vbf::Label pnlTip;   // what the tools menu offers for the focused field
  vbf::ComboBox Combo1, Combo2;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber, cmdA, cmdU, cmdUN, cmdUrq, cmdUdop;
  vbf::ControlArray<vbf::CheckBox> chkVrstva;               // 0..9 constructions, 10..19 bridges
  vbf::ControlArray<vbf::ComboBox> txtJmeno, cmbTyp_KOD, cmbMenenaKce;
  vbf::ControlArray<vbf::TextBox> txtA, txtU;               // 0..9 area and U, 10..19 length and psi
  vbf::ControlArray<vbf::TextBox> txtUN, txtUrq, txtUdop, txtKomentar, txtVazba;
  vbf::ControlArray<vbf::Toolbar> Toolbar1;
  // The locks over U,N,20, U,rq and U,rec while the row's requirement code fixes them.
  vbf::ControlArray<vbf::ImageBox> imgLock8, imgLock9, imgLock10;
  // The outline around a row's change kind (element 12 + row) while the user may choose it.
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::ControlArray<vbf::Label> lblSloupec, lblVazby, lblPoznamka;  // column headings and notes
  vbf::Grid grdLOP;  // the curtain-wall data of the construction rows (line i + 1)
  vbf::CommandButton ToolKatKci;  // the construction catalogue: nothing of it is taken into this page
  vbf::CommandButton ToolKatDet;  // a bridge from the catalogue into a row the user names
  vbf::ImageList ImageList1;      // the pictures of the overview list's marks

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void FormStored() override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;

  // The types the rows can take, read anew from the type files.
  void LoadTypeChoices();
  // The chosen type's U, code, curtain-wall data and change kind into row i.
  void TakeOverRowType(int i);
  // Position of `code` in row i's list of requirement codes (the last entry found inside the code,
  // ignoring case), -1 when none or the code is empty.
  [[nodiscard]] int FindRequirementCodeIndex(int i, std::string_view code) const;
  // Row i's requirement values from its code, for the warmer of the two zones.
  void UpdateRowRequirements(int i);
  // The required-U dialog for row i's code; its values into the row.
  void ShowRequiredValuesDialog(int i);
  // The net area calculator for the area of row i.
  void EnterSurfaceFromCalculator(int i);
  void NumberLeft(vbf::TextBox& box);
  // Every limit marker hidden and every number field back at its full width.
  void HideFieldWarnings();
  void MarkerClicked(vbf::TextBox& box, vbf::CommandButton& marker);
  bool CloseChecks();
  // The bridge tab's toolbar button: the row asked for, then the catalogue's bridge into it; a beep
  // on the other tabs.
  void ChooseBridgeRow();
  BridgeHandOver& handOver() { return handOver_; }
  void UpdateSelectedListEntry();
  [[nodiscard]] const std::vector<zoneinterfaces::InterfaceTypeChoice>& TypeChoices() const { return types_; }

 private:
  void loadTexts();
  void wireFields();
  void wireRow(int i);
  void wireBridgeTools();
  void trackBridgeRow(vbf::Control& field, int i);
  void wireRowFocus(int i);
  void showTip(std::string_view tip);
  [[nodiscard]] bool anyLoaded(std::initializer_list<std::string_view> names) const;
  [[nodiscard]] std::optional<BridgeRowTarget> bridgeRow(int16_t row);
  void loadZones();
  void showRowIncluded(int i);
  void setChangeKind(int i, int changeCode);
  void lockRequirements(int i, bool locked);
  void openTypePage(int i, const std::string& key);
  [[nodiscard]] float zoneTemperature(int zone) const;
  [[nodiscard]] std::string number(float value, std::string_view pattern) const;
  void remember(const vbf::TextBox& box);
  [[nodiscard]] bool unchanged(const vbf::TextBox& box) const;

  ZoneInterfaceContext context_;
  std::vector<zoneinterfaces::InterfaceTypeChoice> types_;
  std::vector<float> zoneTemperatures_;  // by zone number - 1, read once when the page loads
  std::map<std::pair<std::string, int>, std::string> shown_;  // what showing put into each text box
  std::array<std::array<std::string, 4>, kRows> shownCells_{};  // and into the curtain-wall cells
  BridgeHandOver handOver_;
};

}  // namespace pages
