// frm_kat_podm.h: frmKatPodm, the window of the boundary-condition catalogue (OPODM32.MDB): the
// localities (exterior records) and interior space types in two trees on the left, the record shown on
// the right with its design values, its twelve monthly values with their chart and its note. Records are
// edited in place and stored by StoreCurrentRecord, which every move offers first.
//
// Numbers are stored as REAL: every numeric column is bound to a hidden twin text box that holds the
// database's "." form, and the visible field shows the user's notation, so that showing a record never
// marks it edited. The name, the note and the kind are bound directly.
//
// Openers: browse mode from the catalogue menus; use mode (cmdPouzit enabled, optPouzit set) from the
// usage-profile page, which reads txtLambda ("1" exterior, "2" interior, "-100" nothing chosen),
// txtExterier and txtTi after the window is hidden (ChooseBoundaryConditions).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace boundary {

class frmKatPodm : public vbf::Form {
 public:
  // `ask_surcharge` runs the surcharge dialog and gives its answer text ("-100" after Storno); without
  // it the calculation button answers Storno.
  frmKatPodm(vbf::Runtime& rt, shell::ShellState& state,
             std::function<std::string()> ask_surcharge = {});

  // --- controls --------------------------------------------------------------------------------
  vbf::DataControl Data1;
  vbf::TabControl SSTab2, SSTab1, SSTab4, SSTab3;
  vbf::ControlArray<vbf::TreeView> TreeView1;
  vbf::ControlArray<vbf::Panel3D> SSPanel3;
  vbf::Label Label23;
  vbf::TextBox txtNazev;
  vbf::ControlArray<vbf::Label> Label17;
  vbf::ControlArray<vbf::TextBox> txtNazev2;
  // Exterior design values (SSTab4).
  vbf::Frame Frame3D8;
  vbf::Label Label22, Label9, Label14, Label15;
  vbf::ControlArray<vbf::Label> Label10, Label11, Label21;
  vbf::ControlArray<vbf::Label> lblUnit;  // "°C", "%", "Pa" beside the design values of both kinds
  vbf::TextBox txtTe, txtTe06, txtFie, txtPe, txtTePrum, txtPocetDnu, txtZacatek, txtMore;
  vbf::CommandButton cmdTe, cmdTe06, cmdFie, cmdPe, cmdTePrum, cmdPocetDnu, cmdZacatek, cmdMore;
  vbf::CheckBox chkVitr;
  // Interior design values (SSTab3).
  vbf::Frame SSFrame1;
  vbf::ControlArray<vbf::Label> Label2, Label7, Label8;
  vbf::Label Label3, Label4;
  vbf::TextBox txtTap, txtTi, txtFii, txtPi, txtE1;
  vbf::CommandButton cmdTap, cmdTi, cmdFii, cmdPi, cmdE1;
  vbf::CommandButton cmdHelp1, cmdHelp2, cmdHelp3, cmdCalcE1;
  // Transfer options.
  vbf::Frame Frame3D6;
  vbf::OptionButton optExterier, optInterier;
  // Monthly values.
  vbf::Frame Frame3D1;
  vbf::ControlArray<vbf::Label> Label6, lblMonth;
  vbf::ControlArray<vbf::TextBox> txtDelka, txtT, txtFi, txtP;
  vbf::ControlArray<vbf::CommandButton> cmdDny, cmdT, cmdFi, cmdP;
  vbf::PictureBox Picture1;
  vbf::CheckBox chkPrep;
  vbf::CommandButton cmdDelta;
  // Note.
  vbf::TextBox tNotes;
  // Commands.
  vbf::CommandButton cmdPouzit, cmdNavrat, cmdPridat, cmdVymazat, cmdUlozit, cmdNeulozit;
  // Hidden: the ready mark, the kind, the result code, the use mode and the numeric twins.
  vbf::CheckBox chkShow;
  vbf::TextBox txtExterier, txtLambda;
  vbf::OptionButton optPouzit;
  vbf::ControlArray<vbf::TextBox> txtClip;

  // --- state read by tests and openers -----------------------------------------------------------
  [[nodiscard]] bool recordChanged() const { return recordChanged_; }
  [[nodiscard]] bool adding() const { return adding_; }
  [[nodiscard]] float appliedDeltaTai() const { return appliedDeltaTai_; }
  [[nodiscard]] const std::string& catalogueDbPath() const { return catalogueDbPath_; }

  // The trees (public for the category dialog, which lists the shown tree's categories).
  void BuildTree(int index);
  void CollapseCategories(int index);
  [[nodiscard]] bool IsNameInTree(int index, const std::string& name);
  void StoreCurrentRecord(bool focus);
  void ShowRecordKind();
  void DrawMonthlyChart();

 private:
  struct ValueField;
  struct TwinColumn {
    std::string column;
    vbf::TextBox* box;  // the visible field; nullptr for the wind flag (chkVitr)
  };

  // Loading, texts, binding, display (frm_kat_podm.cpp).
  void onLoad();
  void LoadCaptions();
  [[nodiscard]] bool OpenCatalogueDb(const std::string& path);
  void BindRecordSource();
  void ApplyEditPermission();
  void showRecord();
  void onReposition();
  void savePosition();
  [[nodiscard]] std::string currentField(std::string_view column) const;
  [[nodiscard]] char separator() const { return state_.decimalSeparator(); }
  [[nodiscard]] bool findLocality(const std::string& name);
  void reloadAndRebuild();
  void selectFirstOf(int index);

  // Trees and tabs (frm_kat_podm_trees.cpp).
  void wireTrees();
  void treeClick(int index);
  void followNode(const std::string& name);
  void enableMonthlyButtons();
  void firstShow();

  // Value fields, markers and help (frm_kat_podm_fields.cpp).
  void wireFields();
  void wireValueField(ValueField& f);
  void wireName();
  void leaveValueField(ValueField& f);
  void applyRule(ValueField& f, float value);
  void pressMarker(ValueField& f);
  void repeatInAllMonths(vbf::ControlArray<vbf::TextBox>& row, int index, bool humidity);
  void moveInRing(vbf::TextBox& from, bool forward);
  [[nodiscard]] std::vector<vbf::TextBox*> ringOf(vbf::TextBox& box);
  void showHelp(int which);
  void applySurchargeRule();
  void clearEditedFlags();

  // Commands (frm_kat_podm_commands.cpp).
  void wireCommands();
  void addRecord();
  // The store button: false when the name is taken in either tree (the user told, still adding).
  bool storeNewRecord();
  void discardNewRecord();
  // The closing's turn on a record being added: the user is asked whether to store it; No discards it,
  // Yes stores it as the store button does. False when the store was refused: the window stays open.
  bool closeWhileAdding();
  void deleteRecord();
  void leave(bool use);
  void browsingButtons();
  void calculateSurcharge();
  void recalculateMonths();

  shell::ShellState& state_;
  std::function<std::string()> askSurcharge_;
  std::vector<TwinColumn> twins_;
  std::vector<std::shared_ptr<ValueField>> valueFields_;
  std::string catalogueDbPath_;
  std::string rememberedLocality_;
  bool recordChanged_ = false;
  bool firstShow_ = true;
  bool adding_ = false;
  bool additionSettled_ = false;  // this closing has stored or discarded the record being added
  bool showing_ = false;  // a record is being shown: no field counts as edited
  float appliedDeltaTai_ = 0;
};

}  // namespace boundary
