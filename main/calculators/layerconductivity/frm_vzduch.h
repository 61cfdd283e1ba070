// frm_vzduch.h: frmVzduch, "Výpočet součinitele tepelné vodivosti": the equivalent conductivity of
// one layer that is not homogeneous. Its tabs hold the air layers (three methods), two-material
// layers, layers with metal profiles, layers with point bridges (double-skin anchors, fasteners,
// minor bridges) and the rough thermal-bridge factor. OK computes the tab visible now and hides the
// window with the result in txtLambda ("-100": no value); Storno leaves "-100". "Ukázat výsledky"
// computes and shows the course in frmInfoX. The result fields lie below the visible part.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/ui/material_chooser.h"
#include "main/shell/shell_state.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace layerconductivity {

class frmVzduch : public vbf::Form {
 public:
  // `choose_material` opens the material catalogue in use mode (nullopt: nothing taken).
  using MaterialChooser = materials::MaterialChooser;
  frmVzduch(vbf::Runtime& rt, shell::ShellState& state, MaterialChooser choose_material);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::TabControl SSTab3, SSTab1, SSTab2;
  vbf::Frame Frame3D2, Frame1, Frame3D1, Frame3D1b, Frame3D1c, Frame3;
  vbf::ControlArray<vbf::OptionButton> optPoloha, optTyp, optTZM;
  vbf::CommandButton cmdHelp, cmdInfo, cmdInf, infD, cmdBlog;
  vbf::CheckBox chkMi, chkVzduch, chkChi;
  vbf::ControlArray<vbf::CheckBox> chkVlivRoC;
  vbf::ControlArray<vbf::Label> Label2, Label3, Label4, lblCol, lblGeom;
  vbf::ControlArray<vbf::TextBox> txtNumber, txtD, txtLa, txtC, txtRo, txtNazev;
  vbf::ComboBox cmbTypCW, Combo1;
  vbf::ControlArray<vbf::Shape> Shape5;  // the frames of the profile and anchor type lists
  // The drawings that show which dimension is which. Profiles: Shape2 0 the layer, 2 and 3 the webs
  // of CW profiles, 4 to 7 the flanges, 8 and 9 the two-web CD profiles; Shape7 the air inside the
  // profiles. Anchors: Shape3 0 the wall, 1 the insulation, 2 the outer skin, 7 the pad with its
  // faces Line71 and Line72, Line73 the anchor. Two-material layers: Shape1 0 the base material, 1
  // and 2 the secondary one. Fasteners: Shape4 0 the insulation, 1 the fastener, 2 its head. Minor
  // bridges: Shape6 0 the base material, 1 to 3 the bridges. lblDim: the letters of the dimensions.
  vbf::ControlArray<vbf::Shape> Shape7, Shape2, Shape3, Shape1, Shape4, Shape6;
  vbf::LineCtl Line71, Line72, Line73;
  // Profiles 0 s, 1 d, 2 b; two-material layers 3 s, 4 d, 5 b; the heat flow through the fastened
  // layer 6 and through the layer with minor bridges 7.
  vbf::ControlArray<vbf::LineCtl> linDim;
  vbf::ControlArray<vbf::Label> lblDim;
  vbf::ControlArray<vbf::CommandButton> cmdShow, cmdKatal, ToolHelp;
  vbf::Panel3D SSPanel8;
  vbf::Toolbar Toolbar1;
  vbf::CommandButton cmdOK, cmdZrusit;
  // The results the caller reads.
  vbf::TextBox txtLambda, txtCVysl, txtRoVysl;
  vbf::CheckBox chkAir, chkTZM;

  // The profile drawing as the profile type and the air check box say.
  void ShowProfileDrawing();
  // Colours, lines and letters of the drawings.
  void SetUpDrawings();

  // The computations of the tabs; `course` shows the course of the calculation in frmInfoX.
  void CalcAirLayerCommon(bool course);
  void CalcAirLayerDetailed(bool course);
  void CalcSmallAirCavity(bool course);
  void CalcInhomogeneousLayer(bool course);
  void CalcMetalProfileLayer(bool course);
  void CalcApproximateLambda();
  void CalcDoubleSkinAnchors(bool course);
  void CalcFastenerLayer(bool course);
  void CalcMinorBridgesLayer(bool course);

 private:
  void loadFormTexts();
  void setDefaults();
  void wireFields();
  void wireChoices();
  void wireButtons();
  void onOK();
  void onShow(int index);
  void fromCatalogue(int index);
  [[nodiscard]] float num(vbf::TextBox& box) const;
  [[nodiscard]] std::string fmt(double value, std::string_view pattern) const;
  void showCourse(const std::string& text);
  void refuse();
  void message(const std::string& text, vbf::MsgIcon icon, std::string_view title);
  void airCourse(float ha, float hr, float R, float lambda, bool with_h);

  shell::ShellState& state_;
  MaterialChooser chooseMaterial_;
  bool thickTipRead_ = false;  // the thick-layer tip, once read, stays away until the window unloads
};

// What a caller with a layer table hands the window: its row (and the row above it) as texts, the
// surface resistances and the transmittance of the whole construction that the point-bridge tabs
// start from.
struct LayerHandOver {
  struct Row {
    std::string name, d, lambda;
  };
  Row row;
  std::optional<std::string> heat, density;  // c and ρ of the row, when the caller's rows carry them
  std::optional<Row> previous;               // the row above; none for the first row
  std::string rsi, rse;                      // as the caller shows them
  std::string uWhole;                        // U of the whole construction ("###0.00"), or empty
};

// A caller's layer table as the window reads it: one text box per row in each column, and the
// surface resistances beside it.
struct LayerTable {
  const vbf::ControlArray<vbf::TextBox>& name;
  const vbf::ControlArray<vbf::TextBox>& d;
  const vbf::ControlArray<vbf::TextBox>& lambda;
  const vbf::ControlArray<vbf::TextBox>& heat;
  const vbf::ControlArray<vbf::TextBox>& density;
  const vbf::TextBox& rsi;
  const vbf::TextBox& rse;
};

// The hand-over for row `row` of a layer table: its texts, the row above, and U of the whole
// construction over every row.
[[nodiscard]] LayerHandOver LayerHandOverOf(const LayerTable& table, int row, char separator);

// The tabs filled from the hand-over; each assignment runs the field's own handling.
void PrefillFromLayer(frmVzduch& w, const LayerHandOver& h, char separator);

// U of the whole construction for the hand-over: 1 / (Rsi + Σ d/λ + Rse) over the rows whose d and λ
// are both above 0, whatever their include flags, "###0.00"; empty when the sum is not above 0.
[[nodiscard]] std::string WholeConstructionU(const std::vector<std::pair<float, float>>& rows, float rsi, float rse,
                                             char separator);

// What the window hands back after OK: λ always, c and ρ as its last computation left them ("-100":
// no value).
struct LayerConductivityResult {
  std::string lambda, heat, density;
};

// The window for a caller's layer row: placed under "frmVzduch", `shorten_by` twips less high (the
// construction catalogue cuts off the foot note that its inputs are kept for the next opening, which
// only the construction-type page does), filled from `h`, shown modally; nothing after Storno or a
// refused input.
[[nodiscard]] std::optional<LayerConductivityResult> AskLayerConductivity(vbf::Runtime& rt, shell::ShellState& state,
                                                                          frmVzduch::MaterialChooser choose_material,
                                                                          const LayerHandOver& h, int shorten_by = 0);

// The layer conductivity window as its callers use it: placed under "frmVzduch", the current
// conductivity preset (format "0.000"), shown modally; the conductivity text, or nullopt after Storno
// or a refused input ("-100"). Its "Katalog" buttons take materials through `choose_material`
// (materials::ChooseMaterial for the program's material window).
[[nodiscard]] std::optional<std::string> AskLayerConductivity(vbf::Runtime& rt, shell::ShellState& state,
                                                              frmVzduch::MaterialChooser choose_material,
                                                              float current_lambda);

}  // namespace layerconductivity
