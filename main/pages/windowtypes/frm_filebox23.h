// frm_filebox23.h: frmFilebox23, the window-type page over base + "DT7": a type's name and requirement
// code, how its U is given (from glazing, frame and edge, or entered), its size, frame and arrangement,
// the standard size with the standard-size U, the requirement values and the supplementary glazing
// options. Every input recomputes the type's geometry and U at once. Closing makes the names unique,
// checks completeness and brings every opening, unheated-space element and zone-interface construction
// that names a type up to date, with the net areas of the walls holding the openings.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/records/window_type_record.h"
#include "main/ui/limits_marker.h"
#include "main/ui/type_page.h"
#include "main/ui/type_page_support.h"
#include "main/pages/windowtypes/frm_change.h"
#include "main/pages/windowtypes/window_quick_change.h"
#include "main/pages/windowtypes/window_u.h"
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

struct WindowTypeContext {
  std::filesystem::path taskBase;        // the task path without extension, ending with the dot
  int32_t startForm = 1;                 // the type to open on (the opener's named type)
  NameSuffixSource* suffixes = nullptr;  // nullptr: the program's source
  WindowCatalogue pickQuickChangeWindow;  // the quick change's window from the construction catalogue
  WindowTypeCatalogue pickWindow;         // a window type from the construction catalogue
};

// The row marks of the overview list: a type that needs attention, a type in use, any other type.
inline constexpr const char* kAttentionIcon = "7";
inline constexpr const char* kUsedIcon = "9";
inline constexpr const char* kTypeIcon = "4";

class frmFilebox23 : public TypePage {
 public:
  frmFilebox23(vbf::Runtime& rt, PageServices& services, WindowTypeContext context);

  static PageTraits Traits();
  static constexpr int kNumbers = 23;  // txtNumber 0..22

  // Containers: the arrangement and standard-size option groups, the inputs of the two calculation
  // types (EN ISO 10077-1 and the declared value) in one place, and the note of an entered U.
  vbf::Frame Frame14, Frame10, Frame3, SSPanel3;
  // Tab 0: the inputs of the calculation type (only while U is computed); tab 1: the supplementary
  // values.
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label1, Label2, Label3, Label6, Label8, Label11, Label16, lblHeading;
  // The unit beside each number field that has one, indexed as the field.
  vbf::ControlArray<vbf::Label> lblUnit;
  vbf::Label lblSirka, lblUstand, lblUst, lblTim, lblUrq, lblUrc, lblUref, lblWarn, Label23;
  // The captions of the scheme (Frame2) and of the joint infiltration (Frame6).
  vbf::Label Frame2, Frame6;
  vbf::ControlArray<vbf::ImageBox> lblTool;  // the lock beside U,N,20 while the code fills it in itself
  vbf::TextBox txtString, txtUN, txtSirkaRamu;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the marker beside a value outside its usual limits
  vbf::CommandButton cmdUN;                         // the same beside U,N,20
  vbf::ComboBox Combo8, Combo1_KOD, cmbZadaniU, cmbTypVypoctu, cmbPoutec, Combo9, cmbPocetSkel, cmbTypPokoveni;
  vbf::CheckBox chkUsed, chkProcento, chkStand, chkPoutec, chkDruhaVypln, chkParapet, chkPlnaVypln, chkVlivDopadu;
  vbf::ControlArray<vbf::OptionButton> optWIn, optTyp;
  vbf::ControlArray<vbf::PictureBox> Picture1;  // the schemes of the arrangements, at most one shown
  // The dark frames round the lists of the calculation method (2), the transoms (3), the coatings (5)
  // and the panes (6), shown while their list can be chosen from.
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::CommandButton cmdChangeName, cmdInfoName, cmdCSN, cmdSvetlik;
  vbf::Toolbar cmbFav;  // "FAV": the favourite constructions (window_type_favourites.cpp)
  vbf::CommandButton cmdImportKalorin;  // a type of another task's DT7 or an .ok4 file (window_type_import.cpp)
  vbf::CommandButton ToolKatKci;        // a window type from the construction catalogue, as tools item 4
  // Blank panels laid over the frame size (0), the arrangement (1), the standard size (2) and the
  // scheme (3) while U is entered directly: those inputs take no part in an entered U.
  vbf::ControlArray<vbf::Panel3D> SSPanel1;

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void FormStored() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  [[nodiscard]] bool IsBlockInUse(int32_t first, int32_t last) override;
  void RenameCopy(int32_t position) override;

  // The recalculation after a change of txtNumber(i) (U from the parts, or the entered U).
  void NumberChanged(int i);
  // Leaving txtNumber(i): the defaults it updates, its display, corrections and the limits marker.
  void NumberLeft(int i);
  // The marker of txtNumber(i) clicked: the limits warning, the marker hidden.
  void MarkerClicked(int i);
  void HideMarker(int i);
  // The geometry of the window from its size, frame datum and arrangement; then U and standard U.
  void DeriveFrameGeometry();
  // The scheme picture of the sashes and transoms, with the second-glazing and transom inputs they
  // allow; a change by the user also empties U and the standard-size U for the geometry to follow.
  void ShowWindowScheme();
  void FrameWidthFromFrameArea();
  void CalculateWindowU();
  // The two warnings of a declared-value conversion from a glazing share below 70 %, as U gave it.
  void showGlazingShareWarning(const windowtypes::WindowUResult& u);
  void ShowStandardSizeU();
  // The requirement labels for the code, U,N,20 and the interior temperature of lblTim.
  void RefreshRequirementDisplay();
  // The chosen requirement code: its U,N,20 and whether the user enters it.
  void Combo1_KOD_Click();
  [[nodiscard]] bool IsTypeIncomplete() const;
  // frmUrq_Urc for the type's code; a confirmed interior temperature becomes the page's.
  void ShowRequiredU();
  // frmSvetlik from the code's U,N,20; the converted value becomes the type's U,N,20.
  void ConvertForSkylight();
  // The closing's checks and propagation; false keeps the page open.
  bool CloseChecks();
  // A used type's name changed everywhere the task names it (the rename button).
  void RenameType(const std::string& newName);
  // The favourites menu built afresh, a click on one of its items, a favourite's U (and, for a type
  // not in use, its name) into the form.
  void BuildFavouritesMenu();
  void FavouriteMenuClick(const vbf::ButtonMenu& item);
  void ApplyFavourite(const std::string& section);
  // A window type chosen in another task's DT7 or in an .ok4 file into the current form; a type in use
  // keeps its name. A file or choice that fails changes nothing.
  void ImportWindowType();
  // The tools menu's quick changes: whole windows with a directly entered U (new U, g), and frame and
  // glazing values replaced in every type.
  void QuickChangeWholeWindow();
  void ChangeFramesAndGlazing();
  // A window of the construction catalogue into the current form: with its input method and the inputs
  // that method needs, or (valuesOnly, the favourites menu) only its results under the page's method.
  void TakeWindowTypeFromCatalogue(bool valuesOnly);
  // The type shown, in the catalogue's window columns (the name and notes are the catalogue's own).
  [[nodiscard]] CatalogueValues ShownTypeAsCatalogueEntry() const;
  // The frame width the page derived last [m].
  [[nodiscard]] double PageFrameWidth() const { return frameWidth_; }

 private:
  void wireFavourites();
  void SetWindowPageTexts();
  void ResetNumberFieldLayout();
  void SetWindowTypeHelpTags();
  void wireFields();
  void showInputMethod();
  void showCalculationType();
  void showFrameDatum();
  void showSecondKinds();
  void showGlazingOptions();
  void showListFrames();
  // The frames round the drop-down lists, by the index of the frame.
  [[nodiscard]] std::array<std::pair<int, const vbf::ComboBox*>, 4> listFrames() const;
  void fitListFrames(int dpi);
  void applySlopeRule();
  void refreshCurrentListEntry();
  void areaChanged(int i);
  void writeGlazingCorrection(double af);
  void setNumber(int i, double value, int minDecimals, int maxDecimals);
  [[nodiscard]] double number(int i) const;
  [[nodiscard]] windowtypes::WindowLayout layout() const;
  [[nodiscard]] int standardKind() const;
  [[nodiscard]] windowtypes::WindowUInputs uInputs() const;
  [[nodiscard]] common::records::WindowTypeRecord gathered();
  [[nodiscard]] std::vector<common::records::WindowTypeRecord> readAll() const;
  bool makeNamesUnique();
  bool checkCompleteness(const std::vector<common::records::WindowTypeRecord>& types);
  bool propagate(const std::vector<common::records::WindowTypeRecord>& types);
  void markTypesInUse();
  void askNewName();
  void markOverflow(int i);
  [[nodiscard]] MarkedField marked(int i);
  [[nodiscard]] FieldLimits limitsOf(int i) const;
  // U,N,20 left: never below 0, shown with two to four decimals, marked outside its usual limits.
  void RequiredULeft();
  [[nodiscard]] MarkedField markedRequiredU();
  [[nodiscard]] FieldLimits requiredULimits() const;
  // Whether a window that fills or explains the fields is open (no marks are judged then).
  [[nodiscard]] bool windowOpen(std::string_view form) const;
  void wireQuickChangeMenu();
  void wireToolsMenuRest();  // separators, the catalogue, the auxiliary calculation (never enabled), options
  void showStandardSizeCaptions(int kind);
  void ApplyWholeWindowChange(windowtypes::WholeWindowChange change);
  void writeChangedTypes(const std::vector<common::records::WindowTypeRecord>& types, int target);
  void reportQuickChange(int count, int showFlag);

  WindowTypeContext context_;
  int referenceLevel_ = 0;  // the task's reference-building level, read when the page opens
  // The submenu "Rychlé změny vlastností" of the tools menu: its items hang on an item loaded at run
  // time.
  std::unique_ptr<vbf::Menu> mnuZmenaOkna_, mnuZmenaRamu_;
  common::records::WindowTypeDefaults defaults_;  // what a blank type starts from
  bool showing_ = false;
  int recalculating_ = 0;
  double frameWidth_ = 0;
  // What ShowFormRecord put into each number field: a field still showing it keeps the stored bytes.
  std::array<std::string, kNumbers> shownNumbers_{};
  std::string shownStandardU_;
};

}  // namespace pages
