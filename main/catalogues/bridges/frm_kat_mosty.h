// frm_kat_mosty.h: frmKatMosty, the thermal-bridge catalogue window. Three trees ("EN ISO",
// "Upravitelné", "Vlastní": standard, changeable and own details) with the chosen detail's picture or
// drawing of its regions, its transmittances and description. In use mode (cmdPouzit enabled,
// optPouzit set by the caller) "Použít" hands the chosen psi (chi for a point bridge) over in
// txtLambda, "-100" meaning nothing was taken; Label3(0) or Label3(1) tells a linear from a point
// bridge and txtNazev names it. The edit command runs the detail wizard on a changeable detail, the
// add command adds an own detail with a picture, the delete command removes a detail's files.
#pragma once

#include <optional>
#include <string>

#include "main/catalogues/bridges/bridge_catalogue.h"
#include "main/catalogues/bridges/bridge_session.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace bridges {

class frmKatMosty : public vbf::Form {
 public:
  frmKatMosty(vbf::Runtime& rt, shell::ShellState& state);

  vbf::TabControl SSTab2;
  vbf::ControlArray<vbf::TreeView> TreeView1;
  vbf::ControlArray<vbf::Panel3D> SSPanel3;
  vbf::Label lblNazev;
  vbf::TextBox txtNazev, txtExterier, txtLambda;
  vbf::TabControl SSTab1;
  vbf::PictureBox Picture1;
  vbf::ImageBox Image1;
  vbf::ControlArray<vbf::LineCtl> Line1;
  vbf::ControlArray<vbf::Label> Label1;
  vbf::ComboBox cmbAIndex;
  vbf::Shape Shape5;
  vbf::TextBox txtJmeno, txtL, txtSirka, txtVyska;
  vbf::Label Label4, Label5;
  vbf::ControlArray<vbf::TextBox> tNotes;
  vbf::ControlArray<vbf::Label> Label3, Label2;
  vbf::ControlArray<vbf::TextBox> txtPsi;
  vbf::CommandButton imgT;
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::OptionButton> optPsi;
  vbf::OptionButton optPouzit;
  vbf::Label Label6;
  vbf::CommandButton cmdUpravit, cmdVymazat, cmdHelp, cmdPouzit, cmdNavrat;

  void EmptyAll();
  void RebuildCatalogue();
  void BuildDetailTree(int tree);
  void ShowDetail(const std::string& name, const std::string& category, int type);
  [[nodiscard]] std::string NodeCategory(int tree, const vbf::Node& node) const;
  void CollapseTree(int tree);
  void TreeClick(int tree);
  [[nodiscard]] bool editingAllowed() const { return editingAllowed_; }
  [[nodiscard]] bool catalogueEmpty() const { return catalogueEmpty_; }
  [[nodiscard]] BridgeSession& session() { return session_; }
  [[nodiscard]] const std::string& folder() const { return state_.dirs.ThermalBridgeCatalogueDir; }
  [[nodiscard]] shell::ShellState& state() { return state_; }
  // The detail selected in a tree, nullopt for a category or nothing.
  struct Selected {
    std::string name, category;
  };
  [[nodiscard]] std::optional<Selected> selectedDetail(int tree) const;
  // Enables "Použít" in use mode while the shown tree has a detail chosen.
  void RefreshUseButton();

 private:
  void onLoad();
  void LoadCatalogueTexts();
  void ApplyDetailTypeLayout();
  // The region parameters of a changeable detail, or the note and description of a standard one.
  void ShowRegionControls(bool changeable);
  // False when the descriptor was too large to show and the window closed.
  bool ShowParameters(const std::string& stem);
  bool ReadDetailQuick(const std::string& stem);
  void ListDetailRegions(int selected);
  void showRegion();
  void wireTrees();
  void wireCommands();
  void onUse();
  void onReturn();
  void showHelp();
  void onEdit();
  void onAdd();
  void onDelete();
  void savePosition();
  void showInformation(std::string_view text);
  void warnNotFound();
  // The stem of a detail looked up by type, category and name; from then on the trees are built from
  // the descriptors instead of the detail files.
  [[nodiscard]] std::optional<std::string> findDetail(DetailType type, std::string_view name,
                                                      std::string_view category);

  shell::ShellState& state_;
  BridgeSession session_;
  bool editingAllowed_ = true;
  bool catalogueEmpty_ = false;
  bool firstActivation_ = true;
  bool pointBridge_ = false;
  bool detailLookedUp_ = false;
};

}  // namespace bridges
