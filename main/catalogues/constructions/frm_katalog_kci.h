// frm_katalog_kci.h: frmKatalogKci, the construction catalogue window. Its left tab control shows the
// user's own catalogue (KatKci32.mdb, Data1) and the shipped standard one (KatKci32bp.mdb, Data2,
// never written) as trees of categories and names; the editor on the right shows the selected row in
// the panel of its kind (opaque construction with 15 layers, window or door, curtain wall) and keeps
// the U-values up to date while the user types. On the own tab every edit is mirrored into the pending
// changes of the current row; nothing is written until an action leaves the row (CommitRecord). In use
// mode the opener sets the caller tag txtFB ("FB5", "FB22", "FB23", "FB23_pomVyp", "FB28") and reads
// txtVyslStav ("ANO": taken) and the editor's record afterwards (construction_catalogue.h).
//
// Names used by the two descriptions of this window: ShowCatalogueRecord = ShowCurrentRecord,
// EditorToRecord = StoreEditorToRecord, ResetEditorDefaults = ClearEditor, SaveEditorSnapshot /
// RestoreEditorSnapshot = GatherEditBuffer / ShowEditBuffer, UpdateOpaqueU = ComputeCompositionU,
// SetEditorReadOnly / SetEditorEditable = LockEditor / UnlockEditor, ApplyEditPermission =
// UpdateCatalogueButtons, ShowOwnConstruction = ShowTree1Record, positioning_ = PositioningRecord =
// IsShowingRecord, CommitRecord = ConfirmUnsavedRecord, FillOwnTree = FillTree1, recordChanged_ =
// RecordChanged = RecordModified.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/construction_catalogue_record.h"
#include "main/catalogues/constructions/curtain_wall_sketch.h"
#include "main/shell/shell_state.h"
#include "platform/db/db_value.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace constructions {

// The editor's values of one construction, column by column, in the user's notation (what a copy
// carries over and what a page takes from the catalogue).
using EditorRecord = std::map<std::string, std::string>;

// The number a field's text gives as its column stores it: single precision, kept to seven digits
// (an empty or unreadable text is 0).
[[nodiscard]] double ColumnNumber(const std::string& text, char separator);

class frmKatalogKci : public vbf::Form {
 public:
  frmKatalogKci(vbf::Runtime& rt, shell::ShellState& state);

  // --- catalogue side ----------------------------------------------------------------------------
  vbf::DataControl Data1, Data2;
  vbf::TabControl SSTab2;
  vbf::Panel3D SSPanel3, SSPanel1;
  vbf::TreeView TreeView1, TreeView2;
  vbf::CommandButton cmdFind, cmdFind2;
  // --- editor head -------------------------------------------------------------------------------
  vbf::ControlArray<vbf::Label> Label23;  // 0 name, 4 kind
  vbf::TextBox txtNazev, tNotes;
  vbf::ComboBox cmbTypKonstrukce;
  vbf::Frame pnlStena, pnlOkno, pnlLOP;
  // --- opaque construction ------------------------------------------------------------------------
  vbf::Label lblTypZadaniNK;
  vbf::ComboBox cmbTypZadaniNK, cmbTypKce, cmbUsporadani;
  vbf::Frame Frame3D3, Frame6;
  vbf::ControlArray<vbf::Label> lblLayerHead;  // 0 layer .. 7 counts in U
  vbf::ControlArray<vbf::Label> lblLayerUnit;  // units under the headings of the number columns 2..6
  vbf::ControlArray<vbf::CheckBox> chkVrstva, chkU, chk2plast;
  vbf::ControlArray<vbf::TextBox> txtJmeno, txtD, txtLambda, txtC, txtRo, txtMi;
  vbf::ControlArray<vbf::CommandButton> cmdKatalog, cmdLa;  // a row's material, its equivalent conductivity
  vbf::ControlArray<vbf::TextBox> txtNumberNK;  // 0 Rsi, 1 Rse, 2 DeltaU, 3/4 emissivity, 5/6 absorptance
  vbf::ControlArray<vbf::Label> lblNK;          // captions of txtNumberNK
  vbf::ControlArray<vbf::Label> lblNKUnit;      // units of txtNumberNK 0..2, beside the fields
  vbf::TextBox txtU;
  vbf::Label lblU, lblUNote, lblUResult, lblTypKce, lblUsporadani;
  vbf::Label lblUUnit;  // the unit beside txtU
  vbf::CommandButton cmdHestu;  // the composition of a construction from a task file
  // --- window or door -----------------------------------------------------------------------------
  vbf::TabControl SSTab4;
  vbf::ComboBox cmbZadaniU, cmbPocetSkel, cmbTypPokoveni, cmbPoutec, cmbTypVypoctu;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::Label> lblNumber;  // caption of txtNumber(k)
  vbf::ControlArray<vbf::Label> lblNumberUnit;  // unit of txtNumber(k), beside the field
  vbf::Label lblZadaniU, lblPocetSkel, lblTypPokoveni, lblPoutec, lblTypVypoctu, lblUstCaption, lblUst, lblSirka;
  vbf::Label lblFrameUnit;  // the unit of the frame datum txtNumber(2): "m" or "%"
  vbf::CheckBox chkVlivDopadu, chkProcento, chkStand, chkPoutec, chkDruhaVypln, chkPlnaVypln, chkParapet;
  vbf::Frame Frame9, Frame14, Frame10, Frame2;
  vbf::PictureBox picSchema;  // the sketch of the sashes and glazing bars
  vbf::ControlArray<vbf::OptionButton> optWIn, optTyp;
  // --- curtain wall ---------------------------------------------------------------------------------
  vbf::Frame Frame11;
  vbf::TabControl SSTab1;
  vbf::ComboBox cmbZadaniU_LOP, cmbVolbaU, cmbPocetSloupku, cmbPocetPricniku, cmbPocetSkelLOP, cmbTypPokoveniLOP;
  vbf::ControlArray<vbf::ComboBox> cmbTyp;
  vbf::ControlArray<vbf::TextBox> txtNumberLOP;
  vbf::ControlArray<vbf::Label> lblLOP;      // caption of txtNumberLOP(k)
  vbf::ControlArray<vbf::Label> lblLOPUnit;  // unit of txtNumberLOP(k), beside the field
  vbf::ControlArray<vbf::Label> lblLOPHead;  // 0 types, 1 view widths, 2 U, 3 junctions, 4..7 list captions
  vbf::CheckBox chkVlivDopaduLOP;
  vbf::PictureBox picLOP;  // the coloured sketch of the section
  // The rule between the section's two columns on the first tab (hidden with the supplementary values).
  vbf::LineCtl Line3;
  // The outline of each list of the editor, drawn just around it while the list can be used.
  vbf::ControlArray<vbf::Shape> Shape5;
  // --- commands and hidden state ----------------------------------------------------------------------
  // Out-of-limit markers at the right end of the number fields (shown by a field's focus-loss check).
  vbf::ControlArray<vbf::CommandButton> cmdNumber, cmdNumberLOP, cmdNumberNK, cmdD, cmdLambda, cmdC, cmdRo, cmdMi;
  vbf::CommandButton cmdU;
  vbf::CommandButton cmdPridat, cmdKopirovat, cmdVymazat, cmdUlozit, cmdNeulozit, cmdImport, cmdPouzit, cmdNavrat;
  vbf::TextBox txtFB, txtVyslStav;
  vbf::OptionButton optPouzit;
  vbf::CheckBox chkShow;

  // --- operations (openers, the type pages' import, tests) ----------------------------------------------
  void ShowCatalogueRecord();
  void EditorToRecord();
  void ResetEditorDefaults();
  [[nodiscard]] EditorRecord SaveEditorSnapshot() const;
  void RestoreEditorSnapshot(const EditorRecord& snapshot);
  // The editor as the record it shows (columns of the shown kind), in the user's notation.
  [[nodiscard]] EditorRecord editorRecord() const;
  // A new own row filled from a type page (cmdImport), or any other prepared record (composition import).
  void TakeIntoEditor(const EditorRecord& values);
  // cmdHestu: a composition read from a task file of this program, Hestu or Mobrinta.
  void ImportComposition();
  // cmdKatalog(i) / cmdLa(i): row i from the material catalogue / the conductivity calculator.
  void TakeLayerMaterial(int row);
  void ComputeLayerConductivity(int row);
  void UpdateOpaqueU();
  // F1: the help topic of the focused field (frm_katalog_kci_help.cpp).
  void ShowCatalogueFieldHelp();
  void ComputeWindowGeometry();
  // The sketch of the division, the controls that depend on it, and Uw emptied for its recomputation.
  void ShowWindowScheme();
  void ArrangePartAreas();  // after a part area of a curtain wall entered directly
  // After an entered glazing area (Ag, or Ag2 with `second`); false when the window has no outer size.
  bool BalanceWindowAreas(bool second);
  // fg of the outer area `whole` (above 0) and the frame area af into txtNumber(19), an opaque second
  // panel counted as it is ticked and enabled now.
  void WriteGlazingCorrectionFactor(float whole, float af);
  void DeriveMeanFrameWidth();
  void ComputeWindowU();  // for the entered size (txtNumber(20)) and the standard size (lblUst)
  void ComputeCurtainWallU();
  void SplitCurtainWallU();
  // The choice of infill list k: its record column (frm_katalog_kci_fields), the sketch, and U.
  void InfillChosen(int k);
  [[nodiscard]] const CurtainWallSketch& curtainWallSketch() const { return lopSketch_; }
  [[nodiscard]] bool recordChanged() const { return recordChanged_; }
  [[nodiscard]] bool adding() const { return adding_; }
  [[nodiscard]] common::records::CatalogueConstructionKind shownKind() const;
  // Data that the current type page offers to cmdImport (set by the opener; empty: none).
  EditorRecord importFromPage;

 private:
  struct TextColumn {
    vbf::TextBox* box;
    std::string column;
    bool number;
    std::string_view empty_default;  // "." notation; shown when the column is empty
  };
  struct FlagColumn {
    vbf::CheckBox* box;
    std::string column;
    bool inverted;  // Zahrnout: 1 = the layer does NOT count
  };
  struct ChoiceColumn {
    vbf::ComboBox* list;
    std::string column;
    const std::string_view* texts;
    int count;
    // The entry shown for a stored text that is none of `texts`, the empty text included (rows of
    // older catalogues hold such texts).
    int fallback;
  };
  struct KindColumns {
    std::vector<TextColumn> texts;
    std::vector<FlagColumn> flags;
    std::vector<ChoiceColumn> choices;
  };

  // Building and loading (frm_katalog_kci.cpp).
  void buildColumnTables();
  void onLoad();
  void loadTexts();
  void fillLists();
  void readEditorDefaults();
  [[nodiscard]] bool openDatabases();
  void refreshCatalogues();
  void fillTree(bool own);
  void ApplyEditPermission();
  void onTabSwitch();
  void onTreeClick(bool own);
  void showConstruction(bool own, const std::string& name, std::string category);
  // A row of the own tree that the user is renaming, reached by a click or a search: the new name it
  // will be stored with (empty: not that row); after CommitRecord, the name the row then goes by.
  [[nodiscard]] std::string PendingRename(const std::string& name, const std::string& category);
  [[nodiscard]] std::string NameAfterCommit(const std::string& name, const std::string& category,
                                            const std::string& renamed) const;
  void showRecordCategory(bool own);
  [[nodiscard]] bool ownShown() const { return SSTab2.tab() == 0; }
  [[nodiscard]] vbf::DataControl& shownData() { return ownShown() ? Data1 : Data2; }
  // True while the data control stands on a row (an empty or closed catalogue has none).
  [[nodiscard]] static bool hasCurrentRow(vbf::DataControl& data);
  [[nodiscard]] std::string storedText(std::string_view column);
  // The column's value in the shown record; Null without a record.
  [[nodiscard]] platform::db::Value storedValue(std::string_view column);
  void savePosition();

  void AssignFieldHelpTopics();

  // Value limits (frm_katalog_kci_limits.cpp).
  struct Limits {
    std::string_view name;  // the quantity in the warning; empty: the marker only hides itself
    float lower, upper;
  };
  void wireLimitMarker(vbf::TextBox& box, vbf::CommandButton& marker, std::function<Limits()> limits);
  void wireLimitMarkers();
  [[nodiscard]] Limits windowLimits(int k) const;
  // Leaving a window, curtain-wall or surface field: the last plausible entry becomes the default of
  // the next new record, the text is shown in the field's format, and a value outside what the field
  // can hold is brought back into it (frm_katalog_kci_limits.cpp).
  void wireNumberLeave(bool before_check);
  [[nodiscard]] bool flagsLimits() const;
  // The markers of the editor's number fields (not of the layer table) taken away, the fields at
  // their full width: the standard catalogue shows none.
  void hideEditorMarkers();
  // Each list's outline shows while its list is shown and enabled.
  void showListFrames();
  void showUnits();
  void hideMarkerOf(const vbf::TextBox& box);
  struct MarkedBox {
    vbf::TextBox* box;
    vbf::CommandButton* marker;
    vbf::Twips full;
  };
  std::vector<MarkedBox> editorMarkers_;

  // Editor fields (frm_katalog_kci_fields.cpp).
  void wireFields();
  void mirror(const std::string& column, platform::db::Value value);
  void mirrorText(const TextColumn& c);
  void showKindPanel();
  // While a new record is entered, cmdImport is offered when the kind is the calling type page's.
  void offerImportFromPage();
  // What the check boxes open: the second glazing type and edge, the glazing area or the standard size
  // beside the frame share, the pane and coating lists, and each layer row's look and its chkU.
  void applyCheckBoxStates();
  void SetLayerRowActive(bool active, int layer);
  void wireCheckBoxes();
  void arrangeOpaqueInput();
  void arrangeWindowInput();
  void arrangeWallInput();
  void arrangeSplit();
  void SetEditorReadOnly();
  void SetEditorEditable();
  void applyDivisionStates();
  void setEditorInputsEnabled(bool on);
  [[nodiscard]] float number(const vbf::TextBox& box) const;
  void setNumber(vbf::TextBox& box, float value, std::string_view pattern);

  // Display and storing (frm_katalog_kci_record.cpp).
  // A column's value ready for the editor (numbers in the user's notation); nullopt: keep the field.
  using ValueSource = std::function<std::optional<std::string>(const std::string&)>;
  void showValues(const ValueSource& value);
  void showColumns(const KindColumns& columns, const ValueSource& value);
  void addColumns(const KindColumns& columns, EditorRecord& record) const;
  // The columns of all three kinds: what the defaults of a new row put into it, as the row may still
  // become any kind; the stored row keeps the defaults of the kinds it did not become.
  [[nodiscard]] EditorRecord editorRecordOfAllKinds() const;
  // The record's values into the pending changes of the own row, as edits of the user's.
  void storeInRecord(const EditorRecord& record);
  void setUseButton();
  void showStandardSizeU();

  // Commands (frm_katalog_kci_commands.cpp).
  void wireCommands();
  // keep_shown: the editor keeps a declined edit on screen (the use command hands what is shown over).
  void CommitRecord(bool focus_tree, bool keep_shown = false);
  void writePending();
  [[nodiscard]] bool NameExistsInCategory(const std::string& name, const std::string& category);
  void addConstruction(bool copy);
  void saveNewConstruction();
  void discardNewConstruction();
  void deleteConstruction();
  void searchCatalogue(bool own);
  void leave(bool take);
  void browseButtons();
  void drawCurtainWallSketch();

  shell::ShellState& state_;
  KindColumns opaque_, window_, windowDetailed_, wall_, wallDetailed_;
  std::map<std::string, platform::db::Value> pending_;
  std::string currentOwnCategory_, currentStandardCategory_, newCategory_;
  std::string returnName_, returnCategory_;
  bool recordChanged_ = false, positioning_ = false, adding_ = false, firstRefresh_ = true;
  bool recomputing_ = false;  // a curtain-wall result is being written: its fields start nothing
  float meanFrameWidth_ = 0;
  CurtainWallSketch lopSketch_ = InitialCurtainWallSketch();
  // Where the first and the second row of the section grid are laid out (tops of their inputs).
  vbf::Twips sectionRow1Top_ = 0, sectionRow2Top_ = 0;
  // Editor defaults from the settings (read at load).
  float ugForUw_ = 1.1f, ufForUw_ = 1.8f, psiForUw_ = 0.1f, bfForUw_ = 0.12f, procAfForUw_ = 30;
  bool useProcForUw_ = false, standProc_ = true;
  std::array<float, 12> wallDefaults_{};  // cw_bm, cw_bt, cw_bf, cw_Um, cw_Ut, cw_Uf, cw_Ug, cw_Up, PsiGT, PsiFT, PsiGF, PsiPT
};

}  // namespace constructions
