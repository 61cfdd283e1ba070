// frm_katalog.h: frmKatalog, the material catalogue window. Its left tab control shows the user's
// own catalogue (vivur32.mdb, data control Data1) and the shipped standard one (vivur32bp.mdb, Data2,
// read-only) as trees; its right tab control shows the material selected in the visible tree. The own
// catalogue is edited in place: the field handlers copy each edit into the hidden bound twin of the
// own catalogue, and nothing is written until an action leaves the record (CommitOwnRecord). In use
// mode (cmdPouzit enabled, optPouzit set by the opener) "Použít materiál" hands the material over
// through the hidden txtLambda ("-100": nothing taken).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/saturation_pressure.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace materials {

class frmKatalog : public vbf::Form {
 public:
  frmKatalog(vbf::Runtime& rt, shell::ShellState& state);

  // --- controls --------------------------------------------------------------------------------
  vbf::DataControl Data1, Data2;
  vbf::TabControl SSTab2, SSTab1;
  vbf::Panel3D SSPanel3, SSPanel1;
  vbf::TreeView TreeView1, TreeView2, trvLambda1, trvMi1, trvLambda2, trvMi2;
  vbf::CommandButton cmdFind, cmdFind2;
  vbf::Label lblNazev;
  vbf::ControlArray<vbf::Label> lblNazev2;
  vbf::TextBox txtNazev;
  vbf::ControlArray<vbf::TextBox> txtNazev2;
  vbf::Frame Frame3D8, fraLambdaChoice;
  vbf::Label lblLambdaP, lblCp, lblRop, lblMip, lblDeltaP;
  vbf::ControlArray<vbf::Label> lblUnit;
  vbf::TextBox txtLambdaP, txtCp, txtRop, txtMip, txtDeltaP;
  vbf::CommandButton cmdSet;
  vbf::OptionButton optVypoctova, optCharakter, optVypoctena;
  vbf::Frame fraChar, fraKonstrukce, fraPodminky, fraInterier;
  vbf::Label lblLambdaK, lblZw, lblWmk, lblFu, lblZ2, lblWmp, lblWmpHint, lblTi, lblFii;
  vbf::TextBox txtLambdaK, txtZw, txtWmk, txtFu, txtZ2, txtWmp, txtTi, txtFii;
  vbf::OptionButton optVnejsiStenova, optVnejsiStresni, optVnitrni;
  vbf::CheckBox chkKondenzuje, chkNaStyku;
  vbf::CommandButton Command1;
  vbf::Label lblD, lblDHint1, lblDPattern, lblDHint2, lblDHint3, lblMiHint1, lblMiHint2, lblMiHint3;
  vbf::ComboBox cmbD;
  vbf::Shape Shape5;  // the thin frame around the thickness list
  vbf::ControlArray<vbf::Shape> Shape2;  // 0 the line beside the data tabs, 2 the line above the trees
  vbf::Shape Shape1;                     // the band across the window above the commands
  vbf::ControlArray<vbf::Label> lblMi;
  vbf::ControlArray<vbf::TextBox> txtMi;
  vbf::TextBox tNotes;
  // Limit markers, shown by a field's focus-loss check.
  vbf::CommandButton cmdLambdaP, cmdCp, cmdRop, cmdMip, cmdDeltaP, cmdLambdaK, cmdWmk, cmdWmp, cmdTi, cmdFii;
  vbf::CommandButton cmdPridat, cmdKopie, cmdVymazat, cmdUlozit, cmdNeulozit, cmdPouzit, cmdNavrat, cmdGoTo;
  // Hidden: the hand-over, the use mode and the ready mark.
  vbf::TextBox txtLambda;
  vbf::OptionButton optPouzit;
  vbf::CheckBox chkShow;
  // Bound twins: element 0 over Data1, element 1 over Data2.
  vbf::ControlArray<vbf::TextBox> txtNazevClip, txtLambdaPClip, txtCpClip, txtRopClip, txtMipClip, txtDeltaPClip,
      txtLambdaKClip, txtZwClip, txtWmKClip, txtFuClip, txtZ2Clip, tNotesClip;

  // --- operations used by openers and tests ------------------------------------------------------
  void GetTlak();
  // The height of a window caption in pixels as the desktop reports it (0 when it cannot tell).
  [[nodiscard]] int TitleBarHeight() const;
  [[nodiscard]] common::VapourPressureBand vapourBand() const { return band_; }
  [[nodiscard]] bool recordChanged() const { return recordChanged_; }
  [[nodiscard]] float airVapourPermeability() const { return airPermeability_; }
  [[nodiscard]] const std::string& ownDatabasePath() const { return ownPath_; }
  [[nodiscard]] const std::string& standardDatabasePath() const { return standardPath_; }

 private:
  struct NumberField;
  struct TwinField {
    vbf::Control* visible;  // a text box (or the name)
    vbf::ControlArray<vbf::TextBox>* twin;
    bool numeric;
  };

  // Loading, texts, display (frm_katalog.cpp).
  void onLoad();
  void loadTexts();
  void readCatalogueSettings();
  [[nodiscard]] bool openDatabases();
  void loadCatalogues();
  void buildOwnTrees();
  void buildStandardTrees();
  void showMaterialRecord();
  void fillThicknessList();
  void fillMuValues();
  void showRecordCaption(bool own);
  // The catalogue's name and the category of its current record (the name alone without one).
  [[nodiscard]] std::string catalogueCaption(bool own);
  void onResize();
  void savePosition();
  [[nodiscard]] bool ownShown() const { return SSTab2.tab() == 0; }
  [[nodiscard]] vbf::DataControl& shownData() { return ownShown() ? Data1 : Data2; }
  [[nodiscard]] std::string fieldText(vbf::DataControl& data, std::string_view column) const;

  // Field handlers (frm_katalog_fields.cpp).
  void wireFields();
  void wireNumberField(NumberField& f);
  void wireName();
  void copyToTwin(vbf::TextBox& box, vbf::ControlArray<vbf::TextBox>& twin, bool numeric);
  void leaveNumberField(NumberField& f);
  void recomputeMuDelta(bool from_delta);
  void showLimitMessage(NumberField& f);

  // Edits and commands (frm_katalog_commands.cpp).
  void wireCommands();
  void commitOwnRecord(bool focus_tree);
  void reloadOwnAt(const std::string& name);
  [[nodiscard]] bool ownNameExists(std::string_view name);
  // The pending edit would store a name the own tree already holds (a new material, or a rename).
  [[nodiscard]] bool pendingNameClashes();
  void searchCatalogue(bool own);
  void addOwnMaterial(bool copy);
  void saveNewMaterial();
  void discardNewMaterial();
  void leaveNewRecordMode();
  void deleteOwnMaterial();
  void setPermeabilityTemperature();
  void showConductivityInfo();

  // Trees, tabs and the hand-over (frm_katalog_handover.cpp).
  void wireTreesAndTabs();
  void onTabSwitch();
  void lockForStandardCatalogue();
  void onTreeClick(bool own);
  void onTreeDblClick(bool own);
  void handOverMaterial();
  void leaveWithoutChoice();
  [[nodiscard]] bool askConfirm(const std::string& text);

  shell::ShellState& state_;
  std::vector<std::shared_ptr<NumberField>> numberFields_;
  std::string ownPath_, standardPath_;
  bool ownFirstShow_ = true, standardFirstShow_ = true;
  bool recordChanged_ = false, nameChanged_ = false;
  bool adding_ = false;  // new-record mode
  std::string returnMaterialName_;
  std::string nameAtFocus_;  // a catalogue's own name keeps its comma; only a typed or pasted one is cut
  common::VapourPressureBand band_ = common::VapourPressureBand::Low;
  float airPermeability_ = 0.18824f;
  vbf::Twips loadedHeight_ = 0, loadedWidth_ = 0;
  bool showing_ = false;  // the display step runs: twins and flags stay as they are
};

}  // namespace materials
