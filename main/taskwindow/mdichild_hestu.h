// mdichild_hestu.h: MDIchildHestu, the document window of one open task: an MDI child of the main
// window with the task's header, comment, output buttons, picture preview, results panel, the tree of
// the task's contents and the task menus. Its caption, tag and hidden labels hold the state of its task
// that other windows read and write by name (wrkTaskName, PZ, constrID, lblDopVar, lblPicture). Only
// the active task window shows its state; the others are greyed.
#pragma once

#include <cstdint>
#include <string>

#include "main/taskstore/task_file.h"
#include "main/taskstore/tool_tip.h"
#include "main/taskwindow/result_summary.h"
#include "main/taskwindow/task_window_context.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace taskwindow {

// Which branches the next tree build opens.
enum class TreeExpand : std::int16_t { All = 0, InputData = 1, Results = 2, Collapsed = 3, Activation = 4 };

class MDIchildHestu : public vbf::Form {
 public:
  explicit MDIchildHestu(TaskWindowContext& context);

  // --- window state read and written by name ---
  vbf::Label wrkTaskName;
  vbf::Label PZ;
  vbf::Label constrID;
  vbf::Label lblDopVar;
  vbf::Label lblPicture;
  // The registration number and signatures last confirmed in the certificate dialog, kept in the
  // task index file with the variant.
  taskstore::CertificateChoices KeptCertificate;
  TreeExpand TreeExpandMode = TreeExpand::Activation;
  taskstore::clsToolTip TaskToolTip;
  ResultSummary Summary;                        // the values of the last results read
  float ResultsMeanInternalTemperature = 0;

  // --- left column ---
  vbf::Panel3D Panel3D1;
  vbf::Panel3D SSPanel2;
  vbf::ImageBox Image1;
  vbf::Label Label4;
  vbf::Panel3D SSPanel3;
  vbf::Label Label1;
  vbf::Panel3D SSPanel4;
  vbf::TextBox txtKomentar;
  vbf::Panel3D Panel3D3;
  vbf::CommandButton imgData;
  vbf::CommandButton imgVypocet;
  vbf::CommandButton imgProtokol;
  vbf::PictureBox Picture1;
  vbf::Panel3D SSPanel5;
  vbf::CommandButton imgReadImage;
  vbf::CommandButton imgDeleteImage;
  vbf::CommandButton imgGrafika;
  vbf::CommandButton imgPENB;
  vbf::CommandButton imgEC;
  vbf::CommandButton cmdPENB;
  vbf::CommandButton cmdESOB;
  // --- results panel ---
  vbf::Panel3D SSPanel1;
  vbf::Label Label7;
  vbf::ControlArray<vbf::Panel3D> pnlResult;
  vbf::Label Label2;
  vbf::Label Label3;
  vbf::Label Label5;
  vbf::Label Label6;
  vbf::ControlArray<vbf::ImageBox> Image3;
  // --- tree ---
  vbf::Panel3D Text1;
  vbf::CommandButton cmdExpand;
  vbf::CommandButton cmdInputData;
  vbf::CommandButton cmdResults;
  vbf::CommandButton cmdCollaps;
  vbf::TreeView TreeView1;
  vbf::ImageList ImageList1;  // the tree's pictures, by their fixed index
  vbf::CommonDialog ComDialog;
  vbf::ImageBox Image2;
  // --- menus ---
  vbf::Menu mnuSoubor;
  vbf::ControlArray<vbf::Menu> mnuSouborItem;
  vbf::ControlArray<vbf::Menu> mnuRecentFile;
  vbf::Menu mnuData;
  vbf::ControlArray<vbf::Menu> mnuDataItem;
  vbf::Menu mnuVypocet;
  vbf::ControlArray<vbf::Menu> mnuVypocetItem;
  vbf::Menu mnuProtokolOkna;
  vbf::Menu mnuProtokolKce;
  vbf::Menu mnuNZU1;
  vbf::Menu mnuNZUA3_33;
  vbf::Menu mnuNZUA2bd_21;
  vbf::Menu mnuNZU2;
  vbf::Menu mnuNZUB3_3;
  vbf::Menu mnuNZUB3bd;
  vbf::Menu mnuNZU3;
  vbf::Menu mnuNZUC3_3;
  vbf::Menu mnuNZUC2bd_21;
  vbf::Menu mnuGrafika;
  vbf::ControlArray<vbf::Menu> mnuGrafikaItem;
  vbf::Menu mnuOkna;
  vbf::ControlArray<vbf::Menu> mnuOknaItem;
  vbf::Menu mnuKatalogy;
  vbf::ControlArray<vbf::Menu> mnuKatalItem;
  vbf::Menu mnuHelp;
  vbf::ControlArray<vbf::Menu> mnuHelpItem;

  [[nodiscard]] TaskWindowContext& context() const { return ctx_; }
  // The slot number held in Tag (0 when it is not a number).
  [[nodiscard]] int slotNumber() const;
  // The task base: wrkTaskName without its last three characters (ends with the dot).
  [[nodiscard]] std::string taskBase() const;

  // Captions and settings applied on loading (task_window_captions.cpp).
  void LoadResources();
  void ApplyWindowSettings();
  // Disables the comparison with the requirements when the "CSN" setting says so; never enables it.
  void CheckRequirementsOption();

  // Sets the four indicators of the results panel (results_panel.h for the modes).
  void ShowResultsPanel(int16_t mode, int16_t requirement);

  // Rebuilds the tree with the given expansion under the hourglass (the four tree buttons).
  void RebuildTree(TreeExpand mode);
  // The whole tree of the task's contents, opening what TreeExpandMode selects (task_tree.cpp).
  void BuildTaskTree();

  // The comment into the task index file at wrkTaskName (task_window_picture.cpp).
  void SaveTaskComment();
  // Preview of the building picture of the path (task_window_picture.cpp).
  void ShowBuildingPicture(const std::string& path);
  void InsertBuildingPicture();
  void RemoveBuildingPicture();

  // Opens the page of the node under the mouse (task_tree_open.cpp).
  void TreeView1_DblClick();

 private:
  void buildControls();
  void buildMenus();
  void wireHandlers();
  void wirePictureAndComment();
  void wireOutputButtons();
  void wireMenus();
  void Form_Load();
  void Form_Activate();
  void Form_Deactivate();
  void Form_Resize();
  void Form_QueryUnload(bool& cancel);
  void Form_Unload();
  void setOutputControlsEnabled(bool on);
  void clearOutputStatus();
  void setEvaluationButtonEnabled(bool on);
  void LayoutTree();
  void ShowHeldResultsPanel();

  TaskWindowContext& ctx_;
  int16_t heldRequirementChoice_ = 0;  // of the task record the tree read last
};

}  // namespace taskwindow
