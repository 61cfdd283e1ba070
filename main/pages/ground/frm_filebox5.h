// frm_filebox5.h: frmFilebox5, the ground-contact page over the zone's file base + "P" + NN (one
// FloorRecord per construction touching the ground): slab on ground, suspended floor, heated basement
// (floor, walls or both), floor above an unheated basement per EN ISO 13370, or any construction with
// a temperature reduction factor. The floor and the basement wall take their resistance, U and
// requirement type from the task's compositions; the requirement values follow the type code and the
// zone's design interior temperature. Closing checks every included form and drops faulty ones from the
// calculation on request.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records/floor_record.h"
#include "main/ui/bridge_handover.h"
#include "main/ui/data_page.h"
#include "main/ui/zone_page_link.h"
#include "main/pages/ground/ground_compositions.h"
#include "main/pages/ground/ground_fields.h"
#include "main/pages/ground/ground_overview.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {
namespace ground {
}  // namespace ground

// A construction taken from the construction catalogue: its U and, for a layered one, its surface
// resistances (otherwise 0.13 and 0.04 apply).
struct TakenConstruction {
  std::string u;
  std::optional<float> rsi, rse;
};

struct GroundPageContext {
  std::string taskBase;              // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN (the page file), the zone's design temperature
  std::string designTemperature;     // the zone page's txtNum(0): θi as text
  bool junctionEnabled = true;       // the zone page's chkUmoznitZadaniPsi
  int calculationType = 0;           // the task page's cmbTypVypoctu: 0 hourly (decree), 1, 2 Slovak
  int requirementLevel = 0;          // the task page's cmbUroven; -1 none
  std::string windSpeed;             // the task page's wind speed at 10 m, as text
  float designOutdoorTemperature = -15;
  // The construction and material catalogues. Unset: the catalogue counts as absent. nullopt: nothing
  // was taken. (Bridges come through the one bridge hand-over.)
  std::function<std::optional<TakenConstruction>()> takeConstructionFromCatalogue;
  std::function<std::optional<std::string>()> takeMaterialFromCatalogue;  // λ text
  // Opens the construction-type page on the named composition (the working copy is the opener's);
  // false when the composition file could not be opened or created (the opener has said so).
  std::function<bool(const std::string& name)> openConstructionTypes;
  std::filesystem::path tempFolder = UserTempFolder();  // where the outside bridge catalogue leaves its result
};

class frmFilebox5 : public DataPage {
 public:
  frmFilebox5(vbf::Runtime& rt, PageServices& services, GroundPageContext context);

  static PageTraits Traits();
  static constexpr int kFields = ground::kNumberFields;

  vbf::ControlArray<vbf::Label> Label1, Label2, Label3, lblUnit;
  vbf::Label Label7, Label23;
  vbf::Panel3D pnlTip;
  vbf::ComboBox cmbTypVypoctu, cmbTypPodlahy, cmbTypVyp, cmbOkraj, cmbMenenaKce, cmbMenenaStena, cmbTyp, cmbTyp_KOD,
      cmbTypSteny, cmbTypSteny_KOD, txtString, txtStringSutSt;
  vbf::CheckBox chkZahrnout, chkKorekce;
  vbf::ControlArray<vbf::CheckBox> chkAutoCalc;
  vbf::ControlArray<vbf::OptionButton> optVetr;
  vbf::TextBox txtKomentar;
  vbf::Frame Frame10, Frame1, Frame2, Frame3;
  vbf::ControlArray<vbf::Panel3D> Frame6;
  vbf::ControlArray<vbf::Frame> Frame8, Frame9;
  vbf::Panel3D SSPanel3, pnlNic;
  vbf::TabControl SSTab1, SSTab3;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;
  vbf::CommandButton cmdTemper;
  vbf::ControlArray<vbf::ImageBox> imgLock;  // 6-8 the floor's, 9-11 the walls' requirement values
  vbf::Toolbar Toolbar1, Toolbar2;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::ControlArray<vbf::Toolbar> cmbFav;  // 5, 6, 7, 9: the favourites beside fields 27, 38, 28, 13
  vbf::CommonDialog CMDialog1;             // the task-file import's dialog; offers the file chosen last

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void FormStored() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  [[nodiscard]] std::string DomainQuantityName(std::string_view field, std::size_t element) const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  void LayoutPageControls() override;

  // The current form's row of the overview list from the controls (nothing while filling).
  void EvaluateGroundForm();
  [[nodiscard]] ground::GroundFormValues FormValuesOnScreen() const;

  // The list handlers.
  void ChooseMethod();
  void ChooseFloorType();
  void ChooseEdgeInsulation();
  void ChooseBasementScope();
  void ChooseChange(vbf::ComboBox& list);
  void ChooseFloorCode();   // cmbTyp_KOD
  void ChooseWallCode();    // cmbTypSteny_KOD
  void ChooseComposition(bool wall);  // txtString / txtStringSutSt
  void ClearComposition(bool wall);   // the toolbars' "Clear"
  void EditCompositions(bool wall);   // the toolbars' "S0x"
  // The check boxes and options.
  void ChooseIncluded();
  void ChooseEdgePsiKnown();
  void ChooseWallAreaEntry(int i);
  void ChooseVentilation();
  // The number fields.
  void NumberGotFocus(int i);
  void NumberChanged(int i);
  void NumberLostFocus(int i);
  void MarkerPressed(int i);
  void ResetRangeMarkers();
  // The Pomůcky menu (item index) and its operations.
  void ToolsMenuCommand(int item);
  void FindRequiredU(bool wall);
  void OpenReductionFactorCalculator();
  void CalcBasementAirVolume();
  void CalcFieldSurface(int k);
  void CalcFieldThermalResistance(int k);
  void TakeBridgeFromCatalogue();
  void TakeBridgeFromExternalCatalogue();
  void UseConstructionCatalogue();
  void UseMaterialCatalogue(int target);
  void ShowTemperedWarning();
  // The favourites toolbars: their menus from the store, and a click on an item (by its key).
  void FillFavouriteMenus();
  void FavouritesMenuClick(int toolbar, const std::string& key);
  // The closing checks (QueryUnload): false keeps the page open.
  bool CloseChecks();

  [[nodiscard]] const std::vector<ground::GroundComposition>& Compositions() const { return compositions_; }
  void FillCompositionLists();
  [[nodiscard]] bool Filling() const { return filling_; }
  [[nodiscard]] const GroundPageContext& context() const { return context_; }

 private:
  void placeInContainers();
  [[nodiscard]] vbf::Control& fieldContainer(int i);
  void LoadPageTexts();
  void loadMenus();
  void AssignHelpTags();
  void wireFields();
  void setTabOrder();
  void wireNumber(int i);
  void lockRequirements(bool wall);
  void showRequirementLocks(bool wall, bool shown);
  void setRequirementValues(bool wall, const std::array<int, 3>& fields);
  void takeOverChange(vbf::ComboBox& list, vbf::Shape& shape, vbf::Label& label, int changeCode);
  void markExcluded(bool excluded);
  void showEdgeColumns(bool both);
  void restoreField(int i);
  void dropForm(int32_t n, common::records::FloorRecord r);
  [[nodiscard]] float number(int i) const;
  [[nodiscard]] std::string format(float value, int minDecimals, int maxDecimals) const;
  [[nodiscard]] float theta() const;
  [[nodiscard]] bool limitsCheckActive() const;
  [[nodiscard]] bool showOn(std::optional<std::string> text, int i);

  GroundPageContext context_;
  std::vector<ground::GroundComposition> compositions_;
  bool filling_ = true;
  BridgeHandOver handOver_;  // the junction psi fields 1 and 10
  int focusedField_ = -1;
  // What ShowFormRecord put into each number field: a field still showing it keeps the stored bytes.
  std::array<std::string, ground::kNumberFields> shownNumbers_{};
};

}  // namespace pages
