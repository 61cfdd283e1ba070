// frm_filebox30.h: frmFilebox30, the thermal-bridge page over the zone's file base + "J" + NN (one
// ThermalBridgeRecord per named set of up to ten linear and ten point bridges). Rows 1-10 are the
// linear bridges (tab 0), rows 11-20 the point bridges (tab 1, shown as 1-10); the row number runs
// 1-20 for the catalogue hand-over and the help. Closing asks about empty forms and clears, on request,
// used linear rows of zero length.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/records/thermal_bridge_record.h"
#include "main/ui/bridge_handover.h"
#include "main/ui/data_page.h"
#include "main/ui/zone_page_link.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

// The b calculator of a b cell: gets the zone's interior temperature as shown on the zone page and
// returns the result text, nullopt when the user cancelled.
using FactorBCalculator = std::function<std::optional<std::string>(const std::string& interiorTemperature)>;

struct ThermalBridgePageContext {
  std::string taskBase;              // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN and txtNum(0)
  FactorBCalculator factorB;         // unset: the calculator answers "cancelled"
  std::filesystem::path tempFolder = UserTempFolder();  // where the outside catalogue leaves its result
};

class frmFilebox30 : public DataPage {
 public:
  frmFilebox30(vbf::Runtime& rt, PageServices& services, ThermalBridgePageContext context);

  static PageTraits Traits();
  static constexpr int kRows = 10;  // linear rows, and again point rows

  vbf::Label Label7, Label23;
  vbf::ControlArray<vbf::Label> Label1, Label2;
  vbf::TextBox txtSada;
  vbf::Panel3D pnlTip;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::CheckBox> chkVrstva;  // 0..9 linear, 10..19 point
  vbf::ControlArray<vbf::TextBox> txtJmeno;    // 0..19
  vbf::ControlArray<vbf::TextBox> txtL;        // 0..9
  vbf::ControlArray<vbf::TextBox> txtU;        // 0..9 psi, 10..19 chi
  vbf::ControlArray<vbf::TextBox> txtB2, txtB3;  // 0..9 b of the linear and of the point rows
  vbf::ControlArray<vbf::CommandButton> cmdL, cmdU, cmdB2, cmdB3;  // the value-limit markers
  vbf::CommandButton ToolKatKci, ToolKatDet;

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void FormStored() override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;

  void UpdateOverviewLine();
  void ResetRowCells();
  void SetRowAppearance(bool in_use, int row);
  // The b calculator for b cell `row` (0..9) of the linear (kind 2) or point (kind 3) rows.
  void OpenFactorBCalculator(int row, int kind);
  // The row dialog, then the catalogue for the chosen row of the shown tab.
  void PickCatalogueRow();
  // The closing checks; false keeps the page open.
  bool CloseChecks();

  BridgeHandOver& handOver() { return handOver_; }
  [[nodiscard]] int16_t zone() const { return zone_; }

 private:
  void loadTexts();
  void setHelpTags();
  void addToolsMenu();
  void wireFields();
  void wireNumberCell(vbf::TextBox& box, vbf::CommandButton& marker, int row, std::initializer_list<int> tools);
  void wireNameCell(int k);
  void wireSetName();
  void rowClicked(int k);
  void cellLeft(vbf::TextBox& box, vbf::CommandButton& marker);
  void markerClicked(vbf::TextBox& box, vbf::CommandButton& marker);
  void enableTools(std::initializer_list<int> items, bool enabled);
  void showRecord(const common::records::ThermalBridgeRecord& r);
  [[nodiscard]] std::optional<BridgeRowTarget> bridgeRow(int16_t row);
  [[nodiscard]] std::string number(float value, std::string_view pattern) const;
  void remember(const vbf::TextBox& box);
  [[nodiscard]] bool unchanged(const vbf::TextBox& box) const;

  ThermalBridgePageContext context_;
  BridgeHandOver handOver_;
  int16_t zone_ = 0;
  std::map<std::pair<std::string, int>, std::string> shown_;  // what showing put into each text box
};

}  // namespace pages
