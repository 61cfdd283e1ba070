// frm_filebox4.h: frmFilebox4, the windows page over the zone's file of openings base + "O" + NN (one
// TransparentRecord per group of identical windows or doors of one type, orientation and shading):
// size, count, U and the requirement values, junction bridges, fixed shading by obstacles or factors,
// movable shading devices and the window type's frame and glazing data. New and copied forms take the
// next task-wide opening id; closing checks the forms and brings the zone's opaque constructions,
// which list the openings placed in them, up to date.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records/transparent_record.h"
#include "main/ui/bridge_handover.h"
#include "main/ui/data_page.h"
#include "main/ui/zone_page_link.h"
#include "main/pages/windows/movable_shading_inputs.h"
#include "main/pages/windows/opening_controls.h"
#include "main/pages/windows/opening_tabs.h"
#include "main/pages/windows/window_type_list.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/bars.h"

namespace pages {

struct WindowsPageContext {
  std::string taskBase;              // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN, the design temperature, the last opening id
  windows::ShadingCatalogueHooks movableShading;
  // The zone lets the junction bridges be typed (chkUmoznitZadaniPsi); without it the jamb, head and
  // sill fields and the bridge-detail button stay disabled.
  bool junctionInput = true;
  // The window-type page opened on a type (its record number, 0 none); the page re-reads the types after.
  // False: the task's type file could not be opened or made, the type page was not shown.
  std::function<bool(int32_t typeNumber)> openWindowTypePage;
  std::filesystem::path tempFolder = UserTempFolder();  // where the outside bridge catalogue leaves its choice
};

class frmFilebox4 : public DataPage, public windows::OpeningTabs {
 public:
  frmFilebox4(vbf::Runtime& rt, PageServices& services, WindowsPageContext context);

  static PageTraits Traits();

  vbf::CommandButton ToolKatDet;  // a catalogue detail for a junction chosen by its name
  vbf::Panel3D pnlTip;            // what the focused field offers
  vbf::Label Label23;             // the heading of the overview list

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void FormStored() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  void RenameCopy(int32_t position) override;
  void BlankFormMade() override;

  // Deleting and clearing with the question of a placed opening.
  void DeleteOpeningAsk();
  void DeleteOpeningBlockAsk();
  void ClearOpeningAsk();
  [[nodiscard]] bool CurrentOpeningPlaced() const;

  // The selected overview row from the controls (nothing while a form is being shown).
  void RefreshCurrentListRow();
  // The closing (QueryUnload): false keeps the page open.
  bool ClosePage();
  // The task's last opening id as the page has raised it.
  [[nodiscard]] float LastOpeningId() const { return lastOpeningId_; }
  [[nodiscard]] int16_t Zone() const { return zone_; }

  // Reactions of the orientation (a placed opening asks first) and of the window type chosen.
  void OrientationClicked();
  void OrientationFocused();
  void WindowTypeClicked();
  // The window-type menu of Toolbar1: "O0x" the window-type page, "Clear" no type.
  void WindowTypeMenu(const std::string& key);
  // The junction a catalogue detail is for (jamb, head, sill), then the catalogue into it.
  void ChooseBridgeDetailTarget();
  // The jamb, head and sill psi fields with their captions, and the bridge-detail button, enabled or not.
  void EnableJunctionFields(bool enabled);
  [[nodiscard]] BridgeHandOver& bridgeHandOver() { return handOver_; }

 private:
  void loadTexts();
  void wireFields();
  void wireLifecycle();
  void wireDeletion();
  void wireTools();
  [[nodiscard]] float nextOpeningId();
  [[nodiscard]] std::filesystem::path opaqueFile() const;
  [[nodiscard]] windows::ReferenceUFactor referenceFactor() const;
  bool checkForms();

  WindowsPageContext context_;
  int16_t zone_ = 0;
  float lastOpeningId_ = 0;
  bool showing_ = true;
  int placedOrientationAsked_ = -1;  // the orientation being restored after a refused change
  // The orientation list as it stood before its latest change, and whether the user has already let
  // the shown opening leave the construction it is placed in (asked once per shown form).
  int lastOrientation_ = -1;
  bool placementReleased_ = false;
  windows::MovableShadingInputs lastShading_;  // "LastDataBlinds" as the last clearing found it
  int16_t taskCalculationType_ = 0, requirementLevel_ = 0;
  float storedDesignTemperature_ = 20;  // the zone record's, read at loading
  BridgeHandOver handOver_;
};

}  // namespace pages
