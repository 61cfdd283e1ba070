// frm_filebox3.h: frmFilebox3, the page of a zone's opaque constructions bordering the outdoor air
// (walls, roofs, ceilings, floors) over the zone's file base + "S" + NN, one OpaqueRecord per
// construction: its type from the task's construction types (DT6), the area typed or derived from the
// gross area less the openings placed in it (the zone's O file), U and the requirement values, the
// factor b, orientation, slope and solar values, and the fixed obstacles or shading factors.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/records/opaque_record.h"
#include "main/ui/data_page.h"
#include "main/ui/fixed_shading.h"
#include "main/ui/page_openers.h"
#include "main/ui/zone_page_link.h"
#include "main/pages/windows/movable_shading_inputs.h"
#include "main/pages/opaque/construction_type_list.h"
#include "main/pages/opaque/opaque_list_rows.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

// What the opaque page reads of the task and its zone besides its own file.
struct OpaquePageContext {
  std::string taskBase;              // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN (the page file), the zone's design temperature
  int calculationType = 0;           // the task page's calculation type (list position)
  int referenceLevel = 0;            // the task page's reference-building level (list position)
  float zoneTemperature = 20;        // the zone's design interior temperature when the zone page gives none
  bool junctionInput = true;         // the zone's junction psi may be entered, when the zone page gives none
  const PageOpeners* openers = nullptr;  // the construction-type page ("frmFilebox22") of the tool bar
  FixedShadingHooks fixedShading;        // the catalogue of fixed-shading sets; unset: the buttons do nothing
  windows::ShadingCatalogueHooks openingShading;  // both shading catalogues, for a new opening
};

// The task's calculation type and reference level, the zone's design temperature and its option of
// entering the junction psi, from DT1 and DT2.
[[nodiscard]] OpaquePageContext ReadOpaquePageContext(const std::string& taskBase, int16_t zone);

class frmFilebox3 : public DataPage {
 public:
  frmFilebox3(vbf::Runtime& rt, PageServices& services, OpaquePageContext context);

  static PageTraits Traits();

  vbf::CheckBox chkZahrnout;
  vbf::Label Label68, Label70, Label89, Label90, Label73, Label75, Label71, Label72, Label76, Label78, Label1,
      Label79, Label80, Label81, Label82, Label83, Label84, Label85, Label86, Label87, Label88, Label65, Label66,
      Label67, Label9, Label23, lblSirkaJ, lblVyskaJ, lblHrPlochaJ, lblUJ, lblEmisivita;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::Label Label52, Label56, Label60;  // the captions of the obstacle sketches
  vbf::ComboBox txtJmeno, cmbTypZadaniPlochy, cmbMenenaKce, cmbTyp, cmbTyp_KOD, cmbOrient, cmbCislaOken;
  vbf::Toolbar Toolbar1;
  vbf::TextBox txtKomentar, txtSirka, txtVyska, txtHrPlocha, txtA, txtU, txtB1, txtUN, txtUrq, txtUrc, txtAlfa,
      txtSklon, txtFsky, txtmDimA, txtmDimB, txtlDimA, txtlDimB, txtpDimA, txtpDimB, txtoDimA, txtoDimB, txtFh, txtFc,
      txtFf;
  vbf::CommandButton cmdSirka, cmdVyska, cmdHrPlocha, cmdA, cmdB1, cmdUN, cmdUrq, cmdUrc, cmdAlfa, cmdSklon, cmdFsky,
      cmdmDimA, cmdmDimB, cmdlDimA, cmdlDimB, cmdpDimA, cmdpDimB, cmdoDimA, cmdoDimB, cmdFh, cmdFc, cmdFf;
  vbf::CommandButton cmdEdit, cmdOkna, cmdTemper, cmdFinL, cmdFinP;
  vbf::CommandButton cmdVlozitStandStineni, cmdDefinovatStandStineni;  // the catalogue of fixed-shading sets
  vbf::CommandButton ToolKatKci, ToolKatDet;  // the catalogues take nothing into this page: kept hidden
  vbf::ListView WList;
  vbf::CheckBox chkPevnePrekazky, chkStineni, chk2plast;
  vbf::ControlArray<vbf::CheckBox> chkSeg;
  vbf::ControlArray<vbf::Shape> Shape7;  // the sectors of the surroundings around chkSeg
  vbf::ControlArray<vbf::Shape> Shape4, Shape5;  // the obstacle sketches of the four tabs; Shape5(5) frames a free change choice
  vbf::ControlArray<vbf::ImageBox> imgLock;      // 1 to 3: U,N,20, U,rq and U,rec computed, not typed
  vbf::TabControl SSTab10;
  vbf::ControlArray<vbf::Label> lblDim;  // the a/b captions and units of the four obstacle tabs
  vbf::ControlArray<vbf::PictureBox> Image1;  // the construction by its slope: wall, pitched, flat; grey when excluded

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void FormStored() override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  // A copied form claims no openings: two constructions would otherwise deduct the same windows.
  void RenameCopy(int32_t position) override;

  // The selected row of the overview list from the page's fields; nothing while a record is shown.
  void RefreshSelectedListRow();
  // The opening list rebuilt from the id list and the zone's file of openings.
  void RebuildOpeningList();
  // txtA from the gross area less the openings (only with the gross-area method).
  void ComputeNetSurface();
  // The handlers of the choice lists and check boxes (a click, or a value set by the page).
  void ChooseAreaMethod(int index);
  void ChooseOrientation(int index);
  void ChooseRequirementCode(int index);
  void ChooseConstructionType(int index);
  // The sky view factor from the slope; a floor above the outside air sees none.
  void ShowSkyViewFactor();
  void ShowSlopePicture(bool excluded);
  void IncludeClicked();
  void FixedObstaclesClicked();
  void DetailedObstaclesClicked();
  void SectorClicked(int i);
  // The obstacle sketches coloured after the dimensions that govern them.
  void PaintObstacles();
  // The fixed-shading inputs as the catalogue of sets takes them.
  [[nodiscard]] FixedShadingControls FixedShadingInputControls();
  // The tools: the auxiliary calculation of the focused field, the construction-type page.
  void AuxiliaryCalculation();
  void ShowNetSurfaceAid();    // txtA
  void ShowGrossSurfaceAid();  // txtHrPlocha
  void ShowSurfaceAid(vbf::TextBox& box);
  void OpenRequirementAid();
  void ShowFactorBAid();
  void EditConstructionTypes();
  // The openings placed in the construction, chosen in the opening selection (cmdEdit).
  void EditOpenings();
  // The net area from the typed area less chosen openings of the zone (cmdOkna).
  void SubtractOpenings();
  void ShowTemperedSpaceNote();
  // The new-opening page for the opening selection: true when the new opening was kept.
  bool AddNewOpening(int orientation);
  // The closing checks (QueryUnload): false keeps the page open.
  bool CloseChecks();

  // The opening ids of the current construction (the id list's entries as numbers).
  [[nodiscard]] std::vector<float> OpeningIds() const;
  [[nodiscard]] std::filesystem::path OpeningFile() const;
  [[nodiscard]] const std::vector<opaque::ConstructionTypeEntry>& ConstructionTypes() const { return types_; }
  [[nodiscard]] bool showingRecord() const { return showingRecord_; }

 private:
  void setTabOrder();
  void loadTexts();
  void wireFields();
  void wireTools();
  void setHelpTags();
  void loadConstructionTypes();
  void colourInputs(bool included);
  void hideLimitIndicators();
  void setObstacleTabs(bool geometry, bool enabled);
  void warnMissingDimensions();
  [[nodiscard]] double number(const vbf::TextBox& box) const;
  [[nodiscard]] std::string fixed(double v) const;
  [[nodiscard]] bool formLoaded(std::string_view name) const;
  void showTip(const std::string& text);  // the tip line: what the focused field offers
  [[nodiscard]] double zoneTemperature() const;
  // The zone page's box of the design interior temperature as it stands (an empty box included), or the
  // stored temperature without the zone page: what the b calculators start from.
  [[nodiscard]] std::string zoneTemperatureText() const;
  vbf::TextBox& dimensionBox(std::size_t i);  // the eight obstacle dimensions in record order
  vbf::TextBox& factorBox(std::size_t i);     // Fh, Fc, Ff
  void showNumber(vbf::TextBox& box, double value, int minDecimals, int maxDecimals);
  [[nodiscard]] std::optional<float> changedNumber(const vbf::TextBox& box) const;
  [[nodiscard]] opaque::OpaqueRowValues rowFromControls();
  bool checkStoredForms(bool secondPass);

  OpaquePageContext context_;
  int16_t zone_ = 0;
  std::vector<opaque::ConstructionTypeEntry> types_;
  // What ShowFormRecord put into each number box: a box still showing it keeps the stored bytes.
  std::map<const vbf::TextBox*, std::string> shown_;
  float lastOpeningId_ = -1;  // the task's counter as the page last raised it: -1 until first needed
  bool showingRecord_ = true;
  bool warnMissingDimensions_ = true;
};

}  // namespace pages
