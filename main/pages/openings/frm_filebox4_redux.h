// frm_filebox4_redux.h: frmFilebox4_redux, the new-opening page: one new window or door described
// while openings are placed in an opaque construction. It shows the opening's controls as the windows
// page does (OpeningTabs) and edits only its own record of the zone's opening file: loading appends the
// new opening under the next opening id (or takes over the file's only, empty record); closing asks
// whether to use it: kept() is true when it stays as the file's last record for the construction, and
// a discarded opening leaves the file as it was (its only record blanked).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/records/transparent_record.h"
#include "main/ui/bridge_handover.h"
#include "main/ui/data_page.h"
#include "main/pages/windows/movable_shading_inputs.h"
#include "main/pages/windows/opening_tabs.h"
#include "main/pages/windows/window_type_list.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"

namespace pages::openings {

struct NewOpeningRequest {
  std::filesystem::path openingFile;  // base + "O" + NN
  std::string taskBase;               // for the window types (DT7)
  int orientation = 0;                // the construction's orientation
  int calculationType = 0;            // the task page's calculation type (list position)
  float* lastOpeningId = nullptr;     // the task's last opening id, raised by one for the new opening
  float zoneTemperature = 20;         // the zone's design interior temperature, for the required U
  // The zone page's box of that temperature as it stands, handed to the b calculator; none: the number.
  std::optional<std::string> zoneTemperatureText;
  bool junctionInput = true;          // the zone lets the junction bridges be typed (chkUmoznitZadaniPsi)
  windows::ShadingCatalogueHooks shading;  // the shading catalogues (none: their buttons do nothing)
  // The window-type page opened on a type (its record number, 0 none); the page re-reads the types after.
  std::function<bool(int32_t typeNumber)> openWindowTypePage;  // false: the type page was not shown
  std::filesystem::path tempFolder = UserTempFolder();  // where the outside bridge catalogue leaves its choice
};

class frmFilebox4_redux : public DataPage, public windows::OpeningTabs {
 public:
  frmFilebox4_redux(vbf::Runtime& rt, PageServices& services, NewOpeningRequest request);

  static PageTraits Traits();

  vbf::Menu mnuUpravy, mnuFormular, mnuPomucky, mnuKonec;
  vbf::ControlArray<vbf::Menu> mnuUpravyItem, mnuPomuckyItem;
  vbf::Menu mnuClearForm;
  vbf::Label Label4;  // in the infiltration frame: what the joint values make of the ventilation

  // True after closing when the new opening is to be placed in the construction.
  [[nodiscard]] bool kept() const { return kept_; }
  [[nodiscard]] common::records::TransparentRecord opening() const {
    return bufferAs<common::records::TransparentRecord>();
  }

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override {}
  [[nodiscard]] bool IsFormEmpty() const override;
  void BlankFormMade() override;
  void FormStored() override;
  [[nodiscard]] vbf::ControlArray<vbf::Menu>* EditMenuItems() override { return &mnuUpravyItem; }

  // The window type of the list's row `index` taken into the opening.
  void ChooseWindowType(int index);
  // The window-type menu of Toolbar1: "O0x" the window-type page, "Clear" no type.
  void WindowTypeMenu(const std::string& key);
  // The closing's question and checks; false keeps the page open.
  bool CloseChecks();

 private:
  void loadTexts();
  void wireMenus();
  void initOpening();
  void discard();
  [[nodiscard]] float nextOpeningId();

  NewOpeningRequest request_;
  std::optional<windows::MovableShadingInputs> startShading_;  // "LastDataBlinds" as the page found it
  bool showing_ = false;
  bool kept_ = false;
  bool discarded_ = false;  // the new opening was deleted again: the record shown is another one
  BridgeHandOver handOver_;
};

}  // namespace pages::openings
