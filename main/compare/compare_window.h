// compare_window.h: frmCompare, the modal window "Porovnání variant výpočtu": the current task's
// results beside those of up to nine other calculated tasks in a table (first tab) and in four bar
// charts (delivered energy, heat transfer, heating need and its reduction), each chart copied to the
// clipboard or reset, and its parts edited through the shared chart-editing menus. Nothing is stored.
#pragma once

#include <array>
#include <string>

#include "common/charts/chart_editing.h"
#include "main/compare/variant_table.h"
#include "platform/forms/buttons.h"
#include "platform/forms/chart_control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"

namespace compare {

// What the window needs from the program.
struct CompareContext {
  std::string taskBase;       // the current task's base, ending with its dot
  std::string dataDirectory;  // where the Open dialog starts when useImplicitDirectory
  bool useImplicitDirectory = false;
  char decimalSeparator = ',';
};

class frmCompare : public vbf::Form {
 public:
  frmCompare(vbf::Runtime& rt, CompareContext context);

  vbf::TabControl SSTab1;
  vbf::Label Label1;
  vbf::PictureBox Picture1;
  vbf::Grid Grid1;
  vbf::ControlArray<vbf::CommandButton> cmdNacist, cmdZrusit;  // 0..8: rows 2..10
  vbf::ControlArray<vbf::CommandButton> cmdClipboard;          // 0 the table, 1..4 the charts
  vbf::ControlArray<vbf::PictureBox> Picture2;                 // 0..3, one per chart
  vbf::ControlArray<vbf::Chart> Graph1;
  vbf::ControlArray<vbf::Label> Label2, Label4;
  vbf::ControlArray<vbf::CommandButton> cmdDefault;  // 0..3
  vbf::Panel3D SSPanel1;
  vbf::Label Label3;
  vbf::CommandButton cmdOK;
  chartedit::ChartEditing editing;

  [[nodiscard]] bool loadFailed() const { return loadFailed_; }
  [[nodiscard]] int activeChart() const { return activeChart_; }
  // Reads a results file into variant v (row v + 1); false when it failed (the row is then emptied
  // for a variant, and the window closes when it is the current task).
  bool LoadVariantResults(const std::string& path, int v);
  void CopyResultsTable();
  void DrawChart(int chart);
  void CopyChart(int chart);
  void ResetChart(int chart);

 private:
  void wire();
  void SetUpWindowTexts();
  void SetUpResultsGrid();
  void Form_Load();
  void FindVariant(int k);
  void ClearRow(int row);
  void TabClick();
  [[nodiscard]] std::array<std::array<std::string, 5>, kVariants> GridTexts() const;

  CompareContext context_;
  std::array<VariantValues, kVariants> variants_{};
  bool loadFailed_ = false;
  int activeChart_ = 0;
};

// The task window's command: places and shows the window modally over the task of `context`.
void OpenComparison(vbf::Runtime& rt, const CompareContext& context, const std::function<void(vbf::Form&)>& place);

}  // namespace compare
