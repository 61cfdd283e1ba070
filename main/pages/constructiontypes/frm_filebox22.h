// frm_filebox22.h: frmFilebox22, the construction-type page over base + "DT6": a type's name, its
// requirement-type code, the input type (layers from the interior or a U entered directly), the layer
// table of 15 rows with the composition's summary, the surface resistances and the surface and
// renovation properties. Closing makes the names unique, checks the thermal values and brings every
// envelope record that names a type up to date.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/composition_record.h"
#include "main/catalogues/compositionimport/composition_import.h"
#include "main/ui/type_page.h"
#include "main/ui/type_page_support.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

// A material picked in the material catalogue for a layer row: texts in the user's notation.
struct LayerMaterial {
  std::string name;
  float thickness = 0;  // the chosen manufactured thickness [m]; 0: the row keeps its own
  std::string lambda, cp, rho;
};
// The material catalogue in use mode; nullopt when nothing was taken (or it cannot be shown, when
// `refused`, if given, is set).
using MaterialPicker = std::function<std::optional<LayerMaterial>(bool* refused)>;
// A construction taken from the construction catalogue: its columns (Nazev, TypZadaniNK, U, Rsi, Rse,
// DeltaU, EmisivitaNK, PohltivostNK, Charakter, Usporadani, Dvouplast and the layer columns Chk0,
// Nazev0, D0, Lambda0, C0, Ro0, Zahrnout0 ...) as texts in the user's notation; nullopt: nothing taken.
using CatalogueConstruction = std::map<std::string, std::string>;
// The catalogue is handed the type the page shows (the same columns), which it can store as a new own row.
using ConstructionPicker = std::function<std::optional<CatalogueConstruction>(const CatalogueConstruction& shown)>;

struct ConstructionTypeContext {
  std::filesystem::path taskBase;      // the task path without extension, ending with the dot
  int32_t startForm = 1;               // the type to open on (the opener's named type)
  NameSuffixSource* suffixes = nullptr;  // nullptr: the program's source
  MaterialPicker pickMaterial;           // empty: the catalogue is not part of this program
  std::function<void(const std::string& path)> showProtocol;  // the protocol viewer; empty: none
  ConstructionPicker pickConstruction;  // the construction catalogue in use mode; empty: not part of it
};

// The description of an opaque requirement-type code (either edition), "" for any other code.
[[nodiscard]] std::string RequirementTypeText(std::string_view code);

// The overview list's marks: a faulty type (no U, or an unused type whose name another one has), a type
// used in the envelope, any other.
inline constexpr const char* kFaultyCompositionIcon = "9";
inline constexpr const char* kUsedCompositionIcon = "11";
inline constexpr const char* kCompositionIcon = "4";

class frmFilebox22 : public TypePage {
 public:
  frmFilebox22(vbf::Runtime& rt, PageServices& services, ConstructionTypeContext context);

  static PageTraits Traits();
  static constexpr int kLayers = 15;

  // Header, input type, code, direct U.
  vbf::ControlArray<vbf::Label> Label1, Label3, Label6, Label8, Label11;
  vbf::ControlArray<vbf::Label> Label12;  // the units of Rse (0) and Rsi (2)
  vbf::ControlArray<vbf::Label> lblSum;
  vbf::Label Label5, Label80, Label81 /* the unit of U,N,20 */, Frame3D3, Frame2, Frame3, Frame4, Label23, Label7;
  // The locks beside U,N,20, Rsi and Rse while the code fills them in itself.
  vbf::ControlArray<vbf::ImageBox> lblTool;
  vbf::Label lblWarn;  // shown while an unused type's name is the name of another entry of the list
  vbf::Label Label2;   // shown for a type in use: its name changes only by the rename button
  vbf::TextBox txtString, txtU, txtUN;
  vbf::ControlArray<vbf::TextBox> txtNumber;  // 0 Rsi, 1 Rse, 2 DeltaU, 3 emissivity, 5 absorptance
  vbf::ComboBox Combo1, Combo1_KOD, Combo3, Combo4, cmbTypKce, cmbUsporadani;
  vbf::ControlArray<vbf::ComboBox> Combo5;
  vbf::CheckBox chkUsed, chk2plast;
  vbf::CommandButton cmdChangeName, cmdInfoName, cmdOtocit;
  vbf::ControlArray<vbf::CommandButton> cmdUpw;   // 1..14: moves its row one place up
  vbf::ControlArray<vbf::CommandButton> cmdDown;  // 0..13: moves its row one place down
  vbf::ControlArray<vbf::CommandButton> Flood;    // each row's colour bar; its tool tip is the row's note
  // The layer table.
  vbf::Label Label16, Label17, Label18, Label19, Label20, Label21, Label22;
  vbf::ControlArray<vbf::CheckBox> chkVrstva, chkU;
  vbf::ControlArray<vbf::TextBox> txtNazev, txtD, txtLambda, txtC, txtRo;
  // The markers beside the number fields: out of the usual limits (cmdD, cmdLambda, cmdC, cmdRo,
  // cmdNumber), and the advice on an air layer's conductivity (infLambda).
  vbf::ControlArray<vbf::CommandButton> cmdD, cmdLambda, cmdC, cmdRo, infLambda, cmdNumber;
  vbf::CommandButton cmdU, cmdUN;
  // The requirement values for the prevailing design temperature (lblTim, hidden) of the zones.
  vbf::Label lblTim, lblUrq, lblUrc, lblUref;
  // The schematic section of the composition, and the button that turns only the drawing over.
  vbf::PictureBox Picture1;
  vbf::CommandButton cmdSchema;
  vbf::CommandButton cmdImport;  // a composition from a task of this program, Hestu or Mobrinta
  vbf::CommonDialog CMDialog1;   // its file dialog; offers the file chosen last
  vbf::CommandButton cmdCSN;     // the required-U window; the temperature chosen there goes into lblTim
  vbf::CommandButton cmdImportKalorin;  // hidden and without an action
  vbf::Toolbar cmbFavKce;        // "FAV": the favourite constructions and their commands
  vbf::ControlArray<vbf::Toolbar> cmbFav;  // each layer row's "FAV": the favourite materials
  vbf::Label pnlTip;             // what the focused field offers (catalogues, auxiliary calculation)
  vbf::CommandButton ToolKatMat;  // a material from the catalogue into a layer row chosen first
  vbf::ControlArray<vbf::Shape> Shape5;  // the frames round the drop-down lists (ConstructionTypeListFrames)

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  [[nodiscard]] bool IsBlockInUse(int32_t first, int32_t last) override;
  void RenameCopy(int32_t position) override;
  // lblUrq, lblUrc and lblUref for the type's code, U,N,20 and U at the temperature of lblTim.
  void RefreshRequirementDisplay();
  // The type's own U as the page shows it: a directly entered U as typed, a composition's U as its
  // summary shows it (the number before " W"; empty before the first summary).
  [[nodiscard]] std::string ShownUText() const;
  // The schematic section of the included layers, the exterior at the top or at the bottom.
  void DrawCompositionSchema(float total);
  [[nodiscard]] bool schemaExteriorOnTop() const { return schemaExteriorOnTop_; }
  // Every marker hidden and every field at its designed width (before a form is shown).
  void ResetLimitWarnings();
  // A type used in the envelope is never cleared.
  void ClearSingleForm() override;
  // The tip line under the overview list widens and narrows with it.
  void LayoutPageControls() override;

  // Total thickness, areal mass, R and U of the layers on screen, shown in lblSum.
  void UpdateCompositionSummary();
  // The type on screen has no U (a composition without a counted layer resistance), or it is not in
  // use and another entry of the overview list has its name.
  [[nodiscard]] bool IsCurrentTypeFaulty();
  // The overview list's entry of the current form: its U and its mark.
  void RefreshCurrentListEntry();
  // The closing's checks and propagation; false keeps the page open.
  bool CloseChecks();
  // The requirement-type code's settings: U,N,20, the standard Rsi and Rse, the controls the code
  // offers and the locks (runs on every change of the code, the double-shell box and the heat flow).
  void Combo1_KOD_Click();
  // The tools menu's auxiliary calculation for the focused field (the surface resistances; the
  // windows of the other fields are not part of this program yet).
  void AuxiliaryCalculation();
  // The layers in use (up to the last used row) in reverse order; a row moved one place up.
  void ReverseLayers();
  void MoveLayerUp(int row);
  void MoveLayerDown(int row);
  // frmColor for a layer row's colour and note.
  void ChooseLayerColour(int row);
  // The row operations of the Edit menu on the current layer row (1..15; 0: none): the row into the
  // page's one-row clipboard, the row removed (the rows below move up), an empty or the clipboard's
  // row inserted before or after it (asked when neither is given; the rows below move down).
  bool CopyLayerRowToClipboard();  // false: the store refused the form, nothing copied
  void DeleteLayerRow();
  void InsertLayerRow(bool fromClipboard, bool after, bool before);
  [[nodiscard]] int currentLayerRow() const { return activeLayerRow_; }
  void setCurrentLayerRow(int row) { activeLayerRow_ = row; }
  // The material catalogue's choice into the layer row that had the focus (row 1 when none had).
  void TakeMaterialFromCatalogue();
  // frmCisloRadky2 asks for the layer row; the catalogue's material goes into it and the focus to its name.
  void ChooseRowAndTakeMaterial();
  // The construction catalogue's choice into the page: the whole construction (its layers from the
  // focused layer row down), or only its U with what goes with a directly entered U.
  void TakeCompositionFromCatalogue(bool u_only);
  // The type shown, in the catalogue's columns (the name and notes are the catalogue's own).
  [[nodiscard]] CatalogueConstruction ShownTypeAsCatalogueEntry() const;
  // A composition chosen in another task's file (this program's DT6, Hestu's dt1, Mobrinta's dt2) into
  // the page's rows and construction values.
  void ImportComposition();
  // One imported composition into the current form (record_number names an unnamed one).
  void FillImportedComposition(const compositionimport::ImportedComposition& c, int record_number);
  // The layers' auxiliary data sets of an imported composition into the current record, with their
  // marks (none for a source that carries no sets).
  void importAuxiliarySets(const compositionimport::ImportedComposition& c);
  // The favourite constructions (construction_type_favourites.cpp): the "FAV" menu built afresh, a
  // click on one of its items, a favourite's name (for a type not in use) and U into the page.
  void wireFavourites();
  void FillFavouriteConstructionMenu();
  void FavouriteMenuClick(const vbf::ButtonMenu& item);
  void ApplyFavouriteConstruction(const std::string& section);
  // The favourite materials of the layer rows (construction_type_favourite_materials.cpp): the 15
  // menus built afresh, a click on an item of row `row`'s menu, a favourite into a row, a favourite
  // defined from the current row (activeLayerRow), favourites removed.
  void wireFavouriteMaterials();
  void FillFavouriteMaterialMenus();
  void FavouriteMaterialMenuClick(int row, const vbf::ButtonMenu& item);
  void ApplyFavouriteMaterial(const std::string& section, int row);
  void DefineFavouriteMaterial();
  void EraseFavouriteMaterials();
  // The marks of a row's thickness and conductivity from an auxiliary calculation cleared (the row's
  // values came from elsewhere); `thickness` false keeps the thickness's mark.
  void clearAuxiliaryMarks(int row, bool thickness);
  // A row's colour and note back to none (the row holds another material now).
  void resetLayerColour(int row);
  // The name (for a type not in use) and U of a construction of another task's file.
  void TakeConstructionFromTaskFile();
  // frmUrq_Urc for the type's code at the temperature of lblTim (cmdCSN and the tools menu's
  // requirement item); the temperature confirmed there is taken back into lblTim.
  void ShowRequiredU();
  // frmPrestup for Rsi (side 0) or Rse (side 1); the result goes into txtNumber(side).
  void CalcSurfaceResistance(int side);
  // frmDeltaU over the layers on screen; its total correction goes into txtNumber(2).
  void CalcCorrection();
  // The tapered-layer dialogs for a layer row (0-based): its partial areas from the record, the
  // result into the row's thickness and conductivity, the partial areas kept in the record.
  void OpenTaperedLayer(int row);
  // frmVzduch for a layer row (0-based): filled from the row, the row above and the surface
  // resistances, the inputs confirmed last time for the row restored, the result and the inputs kept.
  void LayerConductivityFromDialog(int row);
  // A used type's name changed everywhere the task names it (the rename button).
  void RenameType(const std::string& newName);

 private:
  // A catalogue's first opening from the page starts at its first entry (a Home key sent to it); a key
  // the catalogue did not take is dropped again.
  template <class Pick>
  auto WithHomeOnFirstOpening(bool& opened, Pick pick) {
    if (!opened) runtime().queueKeysForNextWindow("{HOME}");
    opened = true;
    auto taken = pick();
    runtime().queueKeysForNextWindow("");
    return taken;
  }
  void loadTexts();
  void SetFieldHelpTags();
  void wireFields();
  void nameEmptyTypeByDefault();  // "<form>. konstrukce" for an empty name
  void showInputType();
  // Each list's frame is shown while its list is shown and enabled.
  void showListFrames();
  [[nodiscard]] common::records::CompositionRecord gathered();
  [[nodiscard]] std::vector<common::records::CompositionRecord> readAll() const;
  bool makeNamesUnique();
  bool checkThermalValues(const std::vector<common::records::CompositionRecord>& types);
  bool propagate(const std::vector<common::records::CompositionRecord>& types);
  void markTypesInUse();
  void askNewName();
  void reorderLayers(const std::array<int, kLayers>& order);
  void wireRowCommands();
  void wireToolHints();
  void finishRowChange(common::records::CompositionRecord& r);
  void showLayerColour(int row);
  void markConductivityRow(int row);
  [[nodiscard]] bool IsSchemaExteriorOnTop() const;
  [[nodiscard]] float includedThickness() const;
  void wireFieldChecks();
  void wireUFieldChecks();
  // A field's width in the designed layout (a marked field is narrower).
  [[nodiscard]] static vbf::Twips FieldWidth(const vbf::Control& field);
  void leaveLayerField(vbf::ControlArray<vbf::TextBox>& column, int row);
  void leaveNumberField(int index);
  // Whether the limit check and the air-layer advice of a layer field may speak now; the conductivity's
  // also waits for its own calculator.
  [[nodiscard]] bool layerChecksApply(int row, bool conductivity) const;
  // The advice marker of an air layer; its click explains it only for a thickness above 0.01 m.
  [[nodiscard]] bool airLayerNeedsAdvice(int row, bool explaining) const;

  ConstructionTypeContext context_;
  int referenceLevel_ = 0;  // the task's reference-building level, read when the page opens
  bool materialCatalogueOpened_ = false, constructionCatalogueOpened_ = false;
  bool showing_ = false;
  // While a record or the blank form fills the controls: the lists and boxes set by code leave the
  // focus where it is.
  bool filling_ = false;
  int activeLayerRow_ = 0;  // CurrentLayerRow: 1 + the layer row whose field has the focus; 0: none
  // The page's one-row clipboard: the record the row was copied from, and its slot.
  std::optional<std::pair<common::records::CompositionRecord, int>> layerClipboard_;
  bool schemaExteriorOnTop_ = true;
  // Per layer what the page keeps beside its controls: the fill colour and its description.
  std::array<int32_t, kLayers> colour_{};
  std::array<std::string, kLayers> colourText_{};
  // Per layer the name as the program last gave it (on focus, or from the catalogue or a favourite):
  // only a comma the user typed or pasted is cut, a catalogue name keeps its own.
  std::array<std::string, kLayers> givenLayerName_{};
};

}  // namespace pages
