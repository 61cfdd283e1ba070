// frm_filebox6.h: frmFilebox6, the unheated-space page over the zone's file base + "Z" + NN (one
// UnheatedSpaceRecord per unheated space or sunspace next to the zone). A space is computed either
// approximately (one construction between zone and space with a reduction factor b) or in detail by
// its heat balance: its volume and air change, and its constructions towards the zone and towards the
// exterior or the ground on nested tabs (unheated_space_controls.h). A space adjoining several zones
// is one space: the same name in each zone's file, asked about across zones on closing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/records/unheated_space_record.h"
#include "main/calculators/groundreduction/frm_redukce_u.h"
#include "main/ui/bridge_handover.h"
#include "main/ui/data_page.h"
#include "main/ui/limits_marker.h"
#include "main/ui/zone_page_link.h"
#include "main/pages/unheated/unheated_space_controls.h"
#include "main/pages/unheated/unheated_space_page_rules.h"
#include "main/pages/unheated/unheated_space_types.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/grid.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace pages {

// The ground-reduction window for exterior construction `row` (0..9): U0 and area as shown, the stored
// inputs when the calculator was used; nothing after Storno.
using GroundReductionAsk = std::function<std::optional<calculators::GroundReductionAnswer>(
    const std::string& u0, const std::string& area, const std::optional<calculators::GroundReductionInputs>& stored)>;

struct UnheatedSpacePageContext {
  std::string taskBase;              // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN: the page file, its last two characters the zone
  int calculationType = 0;           // the task page's cmbTypVypoctu: 1 and 2 skip the U,N,20 checks
  bool bridgesEnabled = true;
  float designOutdoorTemperature = -15;  // the task's, proposed by the b calculator        // the zone page's chkUmoznitZadaniPsi: the bridge tables are offered
  GroundReductionAsk groundReduction;  // unset: the calculator answers "cancelled"
  // Opens a task-wide page of the table of pages ("frmFilebox22" compositions, "frmFilebox23" window
  // types, "frmFilebox28" curtain-wall types, "frmFilebox13" energy use in unheated spaces) on the named
  // type; false when the page was not shown (its file could not be opened or created). Unset: no such
  // page in this program.
  std::function<bool(std::string_view page, const std::string& typeName)> openPage;
  std::filesystem::path tempFolder = UserTempFolder();  // where the outside bridge catalogue leaves its result
};

class frmFilebox6 : public DataPage {
 public:
  frmFilebox6(vbf::Runtime& rt, PageServices& services, UnheatedSpacePageContext context);
  ~frmFilebox6() override;

  static PageTraits Traits();

  // The general tab.
  vbf::TabControl SSTab2, SSTab1, SSTab3, SSTab4, SSTab5, SSTab6, SSTab7;
  vbf::ComboBox cmbTypVyp, cmbString, cmbTyp, cmbTyp_KOD;
  vbf::TextBox txtString, txtKomentar;
  vbf::ControlArray<vbf::TextBox> txtNumber;      // 0..10
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // their limit markers (no 4)
  vbf::ControlArray<vbf::ImageBox> imgLock;         // 11-13: U,N,20, U,rq and U,rec filled from the code
  vbf::ControlArray<vbf::Label> Label3;          // captions of the general tab
  vbf::ControlArray<vbf::Label> Label5;          // units of the general tab's boxes, by box
  vbf::Label Label1, Label79, Label2_20, Label81, Label82, Label83, Label84, Label2_0, Label4_3, Label4_4;
  vbf::CheckBox chkConstTemp, chkZahrnout;
  vbf::CommandButton cmdInfoName, ToolKatKci, ToolKatDet;
  vbf::Panel3D pnlHeatBalance, pnlSeparating, pnlTip;  // SSPanel4(13), SSPanel4(14)
  vbf::Toolbar Toolbar1;                         // the type pages of the approximate construction
  vbf::CommandButton cmdGaraze;                  // energy use in the task's unheated spaces (DT4)
  vbf::Grid grdLOP;                              // curtain-wall values, rows 1..11, columns 1..4
  vbf::TreeView trvSeznam;
  vbf::ImageList ImageList1;  // the tree's and the item tabs' pictures: 13 included, 14 left out
  vbf::Label Label4_0, Label23, Label7;
  vbf::ControlArray<vbf::Label> BridgeHeads;     // Label1 of the bridge tables: 3, 5, 6, 7 and 52..55

  // An item control by array name and index (unheated_space_controls.h).
  template <class T>
  [[nodiscard]] T& item(std::string_view name, int index) const {
    return ctl<T>(name, index);
  }
  [[nodiscard]] vbf::TextBox& box(std::string_view name, int index) const { return item<vbf::TextBox>(name, index); }
  [[nodiscard]] vbf::ComboBox& combo(std::string_view name, int index) const {
    return item<vbf::ComboBox>(name, index);
  }
  [[nodiscard]] vbf::CheckBox& check(std::string_view name, int index) const {
    return item<vbf::CheckBox>(name, index);
  }

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  // A copied space is another space: it gets its own name (the name joins a space's records).
  void RenameCopy(int32_t position) override;
  // The tree of the space's constructions and the tip line take the width of the overview list under them.
  void LayoutPageControls() override;

  // cmbTypVyp's switch between the approximate and the detailed method.
  void ApplyCalculationMethod();
  // The requirement code pairs: the visible list's choice into its code list and the code's values.
  void ApproxTypeCodeChosen();
  // A type picked in row `index`'s name list (opaque or glazed, either side): its values into the row.
  void RowTypeChosen(int index);
  // The separating construction picked in cmbString (approximate method).
  void ApproxTypeChosen();
  // The window list of opaque construction `position` (interior or exterior) into its list view, then
  // its net area.
  void FillWindowList(bool exterior, int position);
  // The choice of the side's openings placed in opaque construction `position` (its cmdEdit button).
  void EditWindowList(bool exterior, int position);
  void UpdateNetArea(bool exterior, int position);
  // Row look and the item tab's picture after its include box changed.
  void SetRowAppearance(int index);
  void RefreshConstructionTree();
  static constexpr int kItemIncludedPicture = 13, kItemExcludedPicture = 14;  // of ImageList1
  void LoadItemPictures();
  void UpdateOverviewLine();
  // The required-U window for the approximate construction (-1) or interior row `index` (0..9 opaque,
  // 30..39 glazed): its three results into the row's requirement fields.
  void FillURequirements(int index);
  // The auxiliary calculations of the header (0 air volume, 3 area, 5 factor b) and of a row's area.
  void HeaderCalculation(int index);
  void RowArea(int index);
  // The ground-reduction calculator for exterior construction `position` (0..9); clearing its box
  // drops the stored inputs.
  void OpenGroundReductionCalculator(int position);
  void ClearGroundReduction(int position);
  // The requirement code chosen in row `index` (0..9 opaque, 30..39 glazed, interior side).
  void RowCodeChosen(int index);
  // The three requirement values of the separating construction (-1) or interior row `index` from its
  // code: filled and locked; empty and open to the user for an own code under the hourly assessment;
  // empty and locked without a code.
  void ShowCodeRequirements(int index);
  void hideMarkerOf(const vbf::TextBox& box);
  // The orientation of exterior item `index` (200..219) chosen, with the placed openings that no longer fit.
  void OrientationChosen(int index);
  void RecheckExteriorOpenings();
  // The hosts of a side checked against the openings placed in them, with one warning when some
  // host's openings exceed its gross area.
  void CheckWindowHosts(bool exterior);
  // The area mode of opaque construction k of a side.
  void ApplyAreaMode(bool exterior, int k);
  // Sets slot k's area entry mode and applies it, also when the list already showed that mode.
  void ShowAreaMode(bool exterior, int k, int mode);
  // The row dialog, then the catalogue for the chosen row of the shown bridge table.
  void PickCatalogueRow();
  // The closing checks; false keeps the page open.
  bool CloseChecks();

  BridgeHandOver& handOver() { return handOver_; }
  [[nodiscard]] int16_t zone() const { return zone_; }
  [[nodiscard]] const std::vector<unheated::OpaqueTypeEntry>& opaqueTypes() const { return opaqueTypes_; }
  [[nodiscard]] const std::vector<unheated::GlazedTypeEntry>& glazedTypes() const { return glazedTypes_; }
  // The type lists again from the task's DT6, DT7 and DT8.
  void LoadTypeLists();
  // A type toolbar's menu item ("S0x", "O0x", "L0x": the type page, then the lists again and the row's
  // type chosen again; "Clear": no type) for row `index`, or for the approximate construction (-1).
  void TypePagesMenu(int index, std::string_view key);

 private:
  void createItemControls();
  void loadTexts();
  void loadCodeLists();
  void assignHelpTopics();
  void wireFields();
  void wireItemGroup(const unheated::ItemGroup& group);
  void wireRowNumbers();
  void LockTypeValue(vbf::TextBox& field, std::optional<float> fixed, std::string_view pattern);
  void ShowTypeLocks(int index);
  void ApplyChangeCode(vbf::ComboBox& choice, vbf::Label& caption, int code);
  // The frame drawn around a changed-construction choice (Shape5 5 for the separating construction's).
  [[nodiscard]] vbf::Shape& changeFrameOf(const vbf::ComboBox& choice);
  void showCurtainWallCells(int row, const std::optional<unheated::CurtainWallCells>& cells);
  [[nodiscard]] float curtainWallUN20(int row) const;
  void wireRequirementTool(vbf::TextBox& box);
  void wireHeaderLimits(int index);
  void wireItemLimits(vbf::TextBox& box, const unheated::ItemMarker& marker);
  void addToolsMenu();
  void showRecord(const common::records::UnheatedSpaceRecord& r);
  void showItems(const common::records::UnheatedSpaceRecord& r, const unheated::ItemGroup& group, bool oldTag);
  void gatherItems(common::records::UnheatedSpaceRecord& r, const unheated::ItemGroup& group) const;
  void clearItems(const unheated::ItemGroup& group);
  [[nodiscard]] std::optional<BridgeRowTarget> bridgeRow(int16_t row);
  [[nodiscard]] std::string number(float value, std::string_view pattern) const;
  [[nodiscard]] float value(const vbf::TextBox& box) const;
  [[nodiscard]] bool askYesNo(const std::string& message, vbf::MsgIcon icon, const std::string& title);
  bool checkRequirementsAndOrientation(int32_t form, const common::records::UnheatedSpaceRecord& r, bool& stop);
  void askSameSpaceInOtherZones(int32_t form, const common::records::UnheatedSpaceRecord& r, bool& cancel);
  bool dropUntypedRows(int32_t form, common::records::UnheatedSpaceRecord& r);
  [[nodiscard]] float zoneTemperature() const;
  [[nodiscard]] bool anyFormLoaded(std::initializer_list<std::string_view> names) const;
  [[nodiscard]] bool anyFormLoaded(const std::vector<std::string_view>& names) const;
  // A stored name or code its list does not hold is kept until the user chooses in that list.
  void keep(const vbf::ComboBox& list, const std::string& stored);
  // A chosen type's code that the code list does not hold is kept as the type's own; a listed code, or
  // none, drops what was kept.
  void keepUnlistedCode(const vbf::ComboBox& codes, std::string_view code);
  [[nodiscard]] std::string chosenOrKept(const vbf::ComboBox& list) const;
  void showChoice(vbf::ComboBox& list, const std::string& stored);
  // The type table's row of the name a type list shows (the last entry of that name), -1 for none.
  [[nodiscard]] int typeEntryOf(const vbf::ComboBox& list) const;
  static void setListIndexIn(vbf::ComboBox& list, int index);
  // The narrow changed-construction list k (11..20) and its caption name the choice in full.
  void showChangeChoiceTip(int k);

  UnheatedSpacePageContext context_;
  BridgeHandOver handOver_;
  std::vector<std::unique_ptr<vbf::Control>> owned_;
  std::vector<unheated::OpaqueTypeEntry> opaqueTypes_;
  std::vector<unheated::GlazedTypeEntry> glazedTypes_;
  std::map<const vbf::ComboBox*, std::string> kept_;
  std::vector<MarkedField> itemMarkers_;    // the item fields with a limits marker
  std::vector<MarkedField> headerMarkers_;  // txtNumber's
  int16_t zone_ = 0;
  bool showing_ = false;
  bool negativeArea_ = false;
  bool groundReductionOpen_ = false, groundReductionTaken_ = false;
  bool turning_ = false;  // an orientation being put back after No
};

}  // namespace pages
