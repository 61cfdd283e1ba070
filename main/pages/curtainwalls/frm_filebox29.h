// frm_filebox29.h: frmFilebox29, the curtain-wall page over the zone's file base + "C" + NN (one
// CurtainWallRecord per curtain wall or group of like ones): the type from the task's DT8 with its
// values, orientation and slope, the count of like sections, b, the requirement code with U,rq and
// U,rec, fixed shading by factors or by obstacle geometry, a movable shading device and shutters,
// joints, inclusion and comment; an overview list of 13 columns. Closing leaves incomplete forms out of
// the calculation on request.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records/curtain_wall_record.h"
#include "main/pages/curtainwalls/curtain_wall_types.h"
#include "main/ui/data_page.h"
#include "main/ui/zone_page_link.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

class frmFilebox29;

// The orientation code's text ("Neznámá" outside 0..8).
[[nodiscard]] std::string CurtainWallOrientationName(int code);

// A dialog other parts of the program provide: the b calculator (the zone's interior temperature in,
// the result text out, nullopt when cancelled), the curtain-wall type page opened on a type name, and
// the four commands of the shading catalogues. An unset seam does nothing.
struct CurtainWallPageContext {
  std::string taskBase;              // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN and txtNum(0)
  int calculationType = 0;           // the task page's cmbTypVypoctu: 0 hourly (decree), 1 and 2 Slovak
  float levelFactor = 1;             // 1, or 0.7 for the reference levels of a nearly zero-energy building
  std::function<std::optional<std::string>(const std::string& interiorTemperature)> factorB;
  std::function<bool(const std::string& typeName)> openTypePage;  // false: the type page was not shown
  std::function<void(frmFilebox29&)> takeFixedShading, saveFixedShading, takeMovableShading, saveMovableShading;
};

class frmFilebox29 : public DataPage {
 public:
  frmFilebox29(vbf::Runtime& rt, PageServices& services, CurtainWallPageContext context);

  static PageTraits Traits();

  vbf::Label Label7, Label23, Label4, Label8, Label86;
  vbf::ControlArray<vbf::Label> Label1, Label2, Label9, Label16, lblEmisivita;
  vbf::Panel3D pnlTip;
  vbf::ComboBox txtString;
  vbf::Toolbar Toolbar1;
  vbf::CheckBox chkZahrnout;
  vbf::TextBox txtKomentar;
  vbf::Frame Frame14;
  vbf::TabControl SSTab1, SSTab2;
  vbf::ControlArray<vbf::TextBox> txtNum, txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber, cmdFin;
  vbf::ComboBox cmbMenenaKce, cmbTyp_KOD, Combo1, cmbOvladani, cmbOkenice;
  vbf::CheckBox chkPevnePrekazky, chkStineni, chkPouzitaClona, chkDetStineni, chkZaluzie45;
  vbf::ControlArray<vbf::CheckBox> chkSeg;
  vbf::CommandButton cmdVlozitStandStineni, cmdDefinovatStandStineni, cmdPouzitCloneni, cmdUlozitCloneni;
  vbf::Frame Frame15, Frame16, Frame11, Frame6;
  vbf::ControlArray<vbf::OptionButton> optPoloha;
  vbf::ControlArray<vbf::Shape> Shape4, Shape5, Shape7;  // the obstacle sketches and the sector marks
  vbf::Shape Shape8;  // the frame around the notice on constant factors, shown in the factors mode
  vbf::CommandButton ToolKatKci, ToolKatDet;
  vbf::ControlArray<vbf::PictureBox> Image1;  // facade, facade grey, roof, roof grey
  vbf::ControlArray<vbf::ImageBox> imgLock;   // 14, 15: U,rq and U,rec are computed by the page

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;

  void RefreshSelectedRow();
  void HideValueWarnings();
  // Exactly one of the four pictures: facade or roof by the slope, grey while the wall is left out.
  void ShowCurtainWallPicture(bool excluded);
  void LoadTypes();
  void ApplyCurtainWallType();
  void ClearTypeChoice();
  void OpenTypePage();
  void ApplyRequirementType();
  void OpenRequiredUDialog();
  void OpenReductionFactorDialog();
  void ApplyFixedObstacleMode();
  void ApplyDetailedObstacleMode();
  void frameFactorNotice();
  void ApplyMovableShadingMode();
  void ApplyDeviceDetailMode(bool remember = true);
  bool CloseChecks();
  [[nodiscard]] const std::vector<curtainwalls::CurtainWallTypeChoice>& types() const { return types_; }
  [[nodiscard]] bool suppressRowRefresh() const { return suppressRowRefresh_; }

 private:
  void setTabOrder();
  void placeInContainers();
  void fitFramesToScreen(int dpi);
  void loadTexts();
  void setHelpTags();
  void addToolsMenu();
  void wireFields();
  void wireNumber(int index);
  void wireChoices();
  void wireShading();
  void numberChanged(int index);
  // Highlights the sketch part of an obstacle whose dimension `index` (23, 25, 28, 31, 32) is above 0.
  void drawObstacle(int index);
  void markSector(int sector);
  void numberLeft(int index);
  void orientationChosen();
  void includeClicked();
  void setChangeKind(int code);
  void setNumber(vbf::TextBox& box, float value, std::string_view pattern);
  void remember(std::string_view key, const std::string& text);
  [[nodiscard]] float value(const vbf::TextBox& box) const;
  [[nodiscard]] float interiorTemperature() const;
  [[nodiscard]] std::string interiorTemperatureText() const;
  [[nodiscard]] bool anyLoaded(std::initializer_list<std::string_view> names) const;
  void clearMovableShading(bool defaults);

  CurtainWallPageContext context_;
  std::vector<curtainwalls::CurtainWallTypeChoice> types_;
  int16_t zone_ = 0;
  bool suppressRowRefresh_ = true;
  // A stored type name or requirement code that its list does not offer is kept when the form is
  // gathered, until the user picks or clears one.
  std::string keptTypeName_, keptCode_;
};

}  // namespace pages
