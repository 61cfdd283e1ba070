// opening_tabs.h: the controls of one opening as both the windows page and the new-opening page show
// them, under the same names: the type, comment and id line, the three tabs (basic values with the
// requirement block and the fixed shading; the window type's frame and glazing; movable shading,
// shutters and junction bridges), and their reactions: the shading switches, the orientation, the
// requirement code, the window type taken into the opening, the number fields' reformatting, limit
// markers and corrections, the sketches, the slope picture and the sky view factor. A page derives
// from it beside its form base, places the controls in its layout and adds what it has of its own
// (the overview list, the menus).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records/transparent_record.h"
#include "main/ui/page_services.h"
#include "main/pages/windows/movable_shading_controls.h"
#include "main/pages/windows/movable_shading_inputs.h"
#include "main/pages/windows/window_type_list.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {
class BridgeHandOver;
class DataPage;
}
namespace shell {
class frmVolby;
}

namespace pages::windows {

// What the requirement block needs of the task and the zone.
struct RequirementContext {
  std::string taskBase;
  int calculationType = 0;        // the task page's list position; 0 opens hand entry of a cold store
  std::function<float()> designTemperature;  // the zone's design internal temperature (20 when not given)
  [[nodiscard]] float temperature() const { return designTemperature ? designTemperature() : 20.0f; }
};

class OpeningTabs {
 public:
  OpeningTabs(DataPage& page, PageServices& services);
  OpeningTabs(const OpeningTabs&) = delete;
  OpeningTabs& operator=(const OpeningTabs&) = delete;

  // Tab controls and frames first: they lie under the fields placed on them.
  vbf::TabControl SSTab1, SSTab2, pSSTab1;
  vbf::Frame Frame2, Frame6, Frame9, Frame10, Frame11, Frame13, Frame14, Frame15, Frame16;
  vbf::ControlArray<vbf::Label> Label2, Label1, Label16, lblDim;
  vbf::Label Label5, Label8;
  vbf::ControlArray<vbf::Label> Label9;  // on the factors' tab: why the geometry is asked for instead
  vbf::Label lblID, lblEmisivita, lblUwStand;
  vbf::ComboBox txtString;
  vbf::Toolbar Toolbar1;
  vbf::TextBox txtKomentar;
  vbf::CheckBox chkZahrnout;
  // Tab 0: basic values, requirements, fixed shading.
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;
  vbf::TextBox txtArea;
  vbf::ComboBox Combo1, cmbTyp, cmbTyp_KOD, cmbMenenaKce;
  // The locks of the values a window type fixes (width, height, glazing factor) and of the requirement
  // values the code fills in itself.
  vbf::ControlArray<vbf::ImageBox> imgLock;
  vbf::CheckBox chkPevnePrekazky, chkStineni;
  vbf::ControlArray<vbf::CheckBox> chkSeg;
  vbf::CommandButton cmdVlozitStandStineni, cmdDefinovatStandStineni;
  vbf::ControlArray<vbf::CommandButton> cmdFin;  // the side-wall warnings on the left and right wall tabs
  // The obstacle sketches, the marks of a used device and of the shutter mode, the sectors.
  vbf::ControlArray<vbf::Shape> Shape4, Shape5, Shape7;
  vbf::Shape Shape8;  // marks the three direct factors while they are the input
  vbf::ControlArray<vbf::PictureBox> Image1;  // the opening by its slope: steep, sloping, flat; grey when excluded
  // Tab 1: the window type's frame and glazing, infiltration.
  vbf::CheckBox chkPvU, pchkProcento, pchkStand, pchkPoutec, pchkDruhaVypln, pchkParapet;
  vbf::ControlArray<vbf::OptionButton> poptWIn, poptTyp;
  vbf::ComboBox pcmbPoutec;
  vbf::ControlArray<vbf::TextBox> ptxtNumber;
  // Tab 2: movable shading, shutters, junction bridges.
  vbf::CheckBox chkPouzitaClona, chkDetStineni, chkZaluzie45;
  vbf::ControlArray<vbf::OptionButton> optPoloha;
  vbf::ComboBox cmbOvladani, cmbOkenice;
  vbf::CommandButton cmdPouzitCloneni, cmdUlozitCloneni;

  // Reactions of the switches (also when code sets them).
  void FixedObstaclesClicked();
  void DetailedObstaclesClicked();
  void MovableShadingClicked();
  void ShadingDetailsClicked();
  void IncludedClicked();
  // A U computed from the frame and glazing (chkPvU) tints the U field; off, the field is white.
  void UComputedClicked();
  // The entries of the kind of change are longer than the list: the list and its caption tell the
  // chosen one in full.
  void ShowChangeKindTip();
  // The orientation's effect on the obstacles and the slope (horizontal: no detailed obstacles, flat).
  void OrientationShading();
  // The requirement code chosen (cmbTyp): the three values from the code, locked, or open for hand
  // entry (a cold store, the user's own type) when the task is evaluated hourly.
  void RequirementTypeClicked();
  // The window type's values taken into the opening; without a type the type's values are reset.
  void TakeWindowType(const WindowTypeRow& row);
  void NoWindowType();
  // The kind of change as the type (nullptr: no type) prescribes it: locked or free for the user.
  void TypeChangeKind(const WindowTypeRow* row, bool setItem);
  // The width, height and glazing factor locked (a type fixes them) or open, with their locks.
  void LockTypeFixedFields(bool locked);
  // The task's window types read into the type list (txtString), and the list's rows.
  void LoadWindowTypes();
  [[nodiscard]] const std::vector<WindowTypeRow>& windowTypes() const { return types_; }
  // The row of the chosen type: of two types listed under the same name the later one; -1 for none.
  [[nodiscard]] int ChosenWindowTypeIndex() const;
  // The row of the type of this name (compared trimmed; of two the later one); -1 for none.
  [[nodiscard]] int WindowTypeIndexOf(std::string_view name) const;
  // The window-type menu of Toolbar1: "Clear" no type; "O0x" the opening stored, the window-type page
  // opened on the shown type, the types read again and the opening shown again (true: the page opened;
  // `openTypePage` returns false when the type file could not be opened and the type page was not shown).
  bool UseWindowTypeMenu(const std::string& key, const std::function<bool(int32_t typeNumber)>& openTypePage);
  // A number field left (reformatted, marked outside its usual limits, pulled into its range) and its
  // marker pressed.
  void LeaveNumber(int i);
  void ExplainNumber(int i);
  // The picture of the opening for its slope.
  void ShowOpeningPicture(bool excluded);
  // After the page applied its layout: markers and helper boxes hidden, pictures drawn, the lock state.
  void LayoutApplied();
  // The red marks round the movable-shading switch and the two lists: as high as a list on this
  // screen (`dpi` pixels per inch), centred on what they mark. Run when the page loads.
  void FitMarksToScreen(int dpi);

  // The movable-shading inputs on screen, and set from a device (each control's reaction runs).
  [[nodiscard]] MovableShadingInputs MovableShadingOnScreen() const;
  void SetMovableShading(const MovableShadingInputs& inputs,
                         ShadingNumberText text = ShadingNumberText::TwoDecimals);

  // The opening's record into the controls, and the controls into it (the bytes a text box still
  // showing what was shown keep their stored value).
  void ShowOpening(common::records::TransparentRecord& r);
  void GatherOpening(common::records::TransparentRecord& r) const;
  // The opening as gathered has been written: what the boxes show is now what the record holds.
  void OpeningStored();
  // Every control to the blank opening (its id kept); the movable shading to its built-in values.
  void ClearOpening(common::records::TransparentRecord& r, bool implicitShading);

  // The tools items that follow the focus: `catalogue` and `outside` (junction fields), `calculation`
  // (b and the requirement values); the hint, when the page has one, names what the focus offers.
  void WireToolFocus(vbf::ControlArray<vbf::Menu>& tools, vbf::Panel3D* hint);
  // The tools menu's items 2, 3, 8 and 10 loaded and wired (the bridges through `handOver`, the options
  // dialog as `adjustOptions` leaves it), with the focus rules above.
  void WireOpeningTools(vbf::ControlArray<vbf::Menu>& tools, BridgeHandOver& handOver, vbf::Panel3D* hint,
                        std::function<void(shell::frmVolby&)> adjustOptions);
  // The auxiliary calculation of the focused field: b, or the three requirement values.
  void AuxiliaryCalculation();
  void CalculateReductionFactor();
  void OpenRequiredUDialog();

  [[nodiscard]] double number(int i) const;
  void setNumber(int i, double value, int decimals);

  RequirementContext requirement;
  ShadingCatalogueHooks shadingCatalogues;
  std::function<std::string()> zoneTemperatureText;  // the zone page's box, offered to the b calculator
  std::function<void()> onChange;  // after a switch or a field that the page's overview shows

 private:
  void placeOnTabs();
  void loadTexts();
  void wireFields();
  void wireShading();
  void wireFrameCaptions();
  void wireSketches();
  void paintObstacles();
  void numberChanged(int i);
  [[nodiscard]] bool limitsChecked() const;
  void notify() const {
    if (onChange) onChange();
  }

  DataPage& form_;
  PageServices& services_;
  std::vector<std::string> shown_;  // what ShowOpening put into each text box of the table
  std::vector<WindowTypeRow> types_;
  bool keepRequirement_ = false;  // the requirement code is left off without its values being redone
  // The code of the type taken last when the code list lacks it (empty: the type has none): the opening
  // stores it in place of the code the record held before. Unset once a record is shown or cleared, or a
  // code is chosen in the list.
  std::optional<std::string> typeCode_;
};

}  // namespace pages::windows
