// frm_filebox28.h: frmFilebox28, the curtain-wall-type page over base + "DT8": a type's name and
// requirement code, its characteristic section (a grid of up to 3 x 3 fields of glazing, panels or
// windows between mullions and transoms) with the component values, and U of the section by the
// component method or entered directly, split onto the transparent and the opaque part. Closing makes
// the names unique, checks completeness and brings every curtain wall, zone-interface construction and
// unheated-space element that names a type up to date.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/curtain_wall_type_record.h"
#include "main/pages/curtainwalltypes/curtain_wall_u.h"
#include "main/ui/catalogue_values.h"
#include "main/ui/limits_marker.h"
#include "main/ui/type_page.h"
#include "main/ui/type_page_support.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

// The overview list's marks: an incomplete type (no U, or an unused type whose name another one has),
// a type used in the envelope, any other.
inline constexpr const char* kIncompleteCurtainTypeIcon = "7";
inline constexpr const char* kUsedCurtainTypeIcon = "9";
inline constexpr const char* kCurtainTypeIcon = "4";

// The description of a curtain-wall requirement code (either edition), "" for any other code.
[[nodiscard]] std::string CurtainWallCodeText(std::string_view code);

// The construction catalogue in use mode for curtain walls, handed the type the page shows (which it
// can store as a new own row): the entry taken (its columns in the user's notation); nullopt when
// nothing was taken or the catalogue could not be shown. Empty in a page built on its own: the command
// then answers that the catalogue is absent.
using CurtainWallCatalogue = std::function<std::optional<CatalogueValues>(const CatalogueValues& shown)>;

struct CurtainWallTypeContext {
  std::filesystem::path taskBase;        // the task path without extension, ending with the dot
  int32_t startForm = 1;                 // the type to open on (the opener's named type)
  NameSuffixSource* suffixes = nullptr;  // nullptr: the program's source
  CurtainWallCatalogue pickFromCatalogue;
};

class frmFilebox28 : public TypePage {
 public:
  frmFilebox28(vbf::Runtime& rt, PageServices& services, CurtainWallTypeContext context);

  static PageTraits Traits();
  static constexpr int kNumbers = 32;  // txtNumber 0..31

  // Tab 0: the section drawing and the component values; tab 1: the requirement, the supplementary
  // values and the joint infiltration.
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label1, Label2, Label3, Label6, Label11, Label16, Label80, Label81, lblHeading;
  vbf::Label lblWarn;
  vbf::Label Label23;  // the heading of the list of types
  vbf::ControlArray<vbf::Shape> Shape6;  // the cells of the section drawing
  // Its members: the mullions, and the transom pieces of columns 0, 1 and 2 (Shape5 8..16: the frame
  // boxes of the kind lists; Shape5 5: the frame around the distribution choice while it is open;
  // Shape5 19 and 20: the frames around the glazing lists while they are open).
  vbf::ControlArray<vbf::Shape> Shape2, Shape3, Shape4, Shape5;
  // Its dimension lines: heights (Line1) and widths (Line3), their extension lines and ticks.
  vbf::LineCtl Line1, Line3;
  vbf::ControlArray<vbf::LineCtl> Line2, Line4;
  vbf::TextBox txtString;
  vbf::ControlArray<vbf::TextBox> txtUN, txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the marker beside a value outside its usual limits
  vbf::ControlArray<vbf::CommandButton> cmdUN;      // the same beside the two required values
  vbf::ControlArray<vbf::ImageBox> imgLock;         // the lock beside a required value the code fills in
  vbf::ComboBox Combo8, Combo1_KOD, cmbZadaniU, cmbVolbaU, cmbPocetSloupku, cmbPocetPricniku, Combo9, cmbPocetSkel,
      cmbTypPokoveni;
  vbf::ControlArray<vbf::ComboBox> cmbTyp;
  vbf::CheckBox chkUsed, chkVlivDopadu;
  vbf::CommandButton cmdChangeName, cmdInfoName, cmdImportKalorin;
  vbf::CommandButton cmdCSN;  // the required-U window for a curtain wall (also the tools menu)
  vbf::CommandButton ToolKatKci;  // a curtain wall from the construction catalogue, as tools item 4
  vbf::CommonDialog CMDialog1;

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void FormStored() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  [[nodiscard]] bool IsBlockInUse(int32_t first, int32_t last) override;
  void RenameCopy(int32_t position) override;

  // The recalculation after a change of txtNumber(n).
  void NumberChanged(int n);
  // Leaving txtNumber(n): the default it updates, its display, the limits marker and corrections.
  void NumberLeft(int n);
  // The marker of txtNumber(n) clicked: the limits warning, the marker hidden.
  void MarkerClicked(int n);
  void HideMarker(int n);
  // Leaving txtUN(i): never below 0, two to four decimals, marked outside 0.01 to 5.
  void RequiredULeft(int i);
  // The component method from the section and the component values into the result fields.
  void ComputeSectionU();
  // The entered or computed section U split onto the two parts.
  void DistributeSectionU();
  // The section grid: the columns and rows in use, the cells painted by their kinds.
  void RefreshSectionLayout();
  // The grid's fields and dimensions in use shown, its cells painted by their kinds.
  void PaintSection();
  void Combo1_KOD_Click();
  [[nodiscard]] bool IsFormIncomplete() const;
  // The closing's checks and propagation; false keeps the page open.
  bool CloseChecks();
  // A used type's name changed everywhere the task names it (the rename button).
  void RenameType(const std::string& newName);
  // frmUrq_Urc on the curtain-wall row with the section's glazed share (the tools menu's requirement).
  void ShowRequiredU();
  // The tools menu's catalogue command: the entry taken from the construction catalogue into the form.
  void InsertFromConstructionCatalogue();
  // The import button: a type file of another task chosen, then one of its types taken into the form.
  void ImportFromOtherTask();
  void ImportCurtainWallType(const std::filesystem::path& path);

 private:
  void takeCatalogueEntry(const CatalogueValues& entry, bool withName);
  // The type shown, in the catalogue's curtain-wall columns (the name, notes, emissivities, absorptance
  // and glazing options are the catalogue's own).
  [[nodiscard]] CatalogueValues shownTypeAsCatalogueEntry() const;
  void takeImportedType(common::records::CurtainWallTypeRecord imported);
  void loadTexts();
  void setHelpTags();
  void wireFields();
  void rememberDefault(int n, float v);
  void showGlazingOptions();
  // fieldColours: the colour of each column's row-1 field, which paints the inner pieces it covers.
  void paintMembers(int columns, int transomIndex, const std::array<vbf::Color, 3>& fieldColours);
  void placeFields(int columns, int transomIndex);
  void showDimensions(int columns, int transomIndex);
  void tabChosen();
  void showMethodTab(bool direct);
  void placeDimensionLines();
  [[nodiscard]] MarkedField marked(int n);
  [[nodiscard]] FieldLimits limitsOf(int n) const;
  void inputMethodChosen();
  void optionChosen();
  void areasTyped();
  void showDerivedSectionUColour();
  // A result field of the section or of its parts is enabled or disabled with its caption and unit.
  void enableResultField(int n, bool enabled);
  // The distribution choice with its caption and the frame drawn around it while it may be changed.
  void enableDistributionChoice(bool enabled);
  void refreshCurrentListEntry();
  void setNumber(int n, double value, int minDecimals, int maxDecimals);
  void setZero(int n);
  [[nodiscard]] double number(int n) const;
  [[nodiscard]] curtainwalltypes::SectionGrid grid() const;
  [[nodiscard]] common::records::CurtainWallTypeRecord gathered();
  [[nodiscard]] std::vector<common::records::CurtainWallTypeRecord> readAll() const;
  bool makeNamesUnique();
  bool checkCompleteness(const std::vector<common::records::CurtainWallTypeRecord>& types);
  bool propagate(const std::vector<common::records::CurtainWallTypeRecord>& types);
  void markTypesInUse();
  void askNewName();
  void showUsedState();

  CurtainWallTypeContext context_;
  common::records::CurtainWallTypeDefaults defaults_;  // what a blank type starts from
  bool showing_ = false;
  // Set while the blank form is shown: its fields carry the blank form's own texts.
  bool blankForm_ = false;
  int recalculating_ = 0;
  // The section's columns and transom position the drawing last showed: a count list without a
  // position leaves the drawing as it stands.
  int drawnColumns_ = 1;
  int drawnTransomIndex_ = 1;
  // What ShowFormRecord put into each number field: a field still showing it keeps the stored bytes.
  std::array<std::string, kNumbers> shownNumbers_{};
  std::array<std::string, 2> shownUN_{};
};

}  // namespace pages
