// windows_page_tools.cpp: the windows page's tools menu: the junction bridges from the bridge
// catalogue or the outside catalogue program into the focused junction field, the auxiliary calculation
// of the focused field (the reduction factor b, the requirement values) and the options. The
// field-specific items follow the focus.
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/calculators/required_u_request.h"
#include "main/pages/framework/fixed_shading.h"
#include "main/pages/framework/frm_cislo_radky.h"
#include "main/pages/framework/number_pattern.h"
#include "main/pages/framework/page_skeleton.h"
#include "main/pages/framework/solar_page_fields.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/shell/options_dialog.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/text_helpers.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

constexpr int kCatalogueItem = 2, kCalculationItem = 3, kOptionsItem = 8, kOutsideItem = 10;
constexpr int kJunctions[] = {3, 4, 5};             // psi of the jamb, head and sill
constexpr int kCalculated[] = {13, 14, 24, 27};     // b and the three requirement values
constexpr int kUnlistedRequirementKind = 15;        // the window's position for a code of no kind

}  // namespace

void frmFilebox4::wireTools() {
  vbf::ControlArray<vbf::Menu>& tools = skeleton().mnuPomuckyItem;
  const struct {
    int item, text;
    std::string_view shortcut;
    bool enabled;
  } items[] = {{kCatalogueItem, 1175, "+{F1}", false}, {kCalculationItem, 681, "{F2}", false},
               {4, 0, "", true},                      {kOptionsItem, 683, "", true},
               {9, 0, "", true},                      {kOutsideItem, 9358, "", false}};
  for (const auto& it : items) {
    vbf::Menu& m = tools.load(it.item);
    m.setCaption(it.text == 0 ? std::string("-") : common::str(it.text));
    m.setShortcut(it.shortcut);
    m.setVisible(true);
    m.setEnabled(it.enabled);
  }
  tools[kCatalogueItem].Click += [this] { handOver_.TakeBridgeFromCatalogue(); };
  tools[kOutsideItem].Click += [this] { handOver_.TakeBridgeFromOutsideCatalogue(); };
  tools[kCalculationItem].Click += [this] { AuxiliaryCalculation(); };
  tools[kOptionsItem].Click += [this] {
    ShowPageOptions(*this, [](shell::frmVolby& options) { options.chkStineni.setEnabled(false); });
  };
  wireFrameCaptions();
  wireSketches();
  ToolKatDet.setCaption("TB");
  ToolKatDet.setToolTipText(common::str(1175));
  ToolKatDet.Click += [this] { ChooseBridgeDetailTarget(); };
  for (int i : kJunctions) {
    txtNumber[i].GotFocus += [this, i] {
      services().globals.CurrentRowNumber = static_cast<int16_t>(i + 1);
      for (int item : {kCatalogueItem, kOutsideItem}) skeleton().mnuPomuckyItem[item].setEnabled(true);
    };
    txtNumber[i].LostFocus += [this] {
      services().globals.CurrentRowNumber = 0;
      for (int item : {kCatalogueItem, kOutsideItem}) skeleton().mnuPomuckyItem[item].setEnabled(false);
    };
  }
  for (int i : kCalculated) {
    txtNumber[i].GotFocus += [this] { skeleton().mnuPomuckyItem[kCalculationItem].setEnabled(true); };
    txtNumber[i].LostFocus += [this] { skeleton().mnuPomuckyItem[kCalculationItem].setEnabled(false); };
  }
}

// The frame input and the declared value are named after what the switches say they mean.
void frmFilebox4::wireFrameCaptions() {
  Label2[33].setCaption("m");  // the frame's width until the share is known
  pchkProcento.Click += [this] {
    const bool percent = pchkProcento.value() == 1;
    Label1[1].setCaption(common::str(percent ? 9762 : 8575));
    Label2[33].setCaption(percent ? "%" : "m");
  };
  static constexpr struct {
    int label;
    const char* size;  // written with a comma whatever the locale
  } kSizes[] = {{8909, " 1,23 x 1,48 m"}, {9785, " 1,14 x 1,40 m"}, {9786, " 1,10 x 2,20 m"}, {9907, " 2,50 x 2,40 m"}};
  for (int i = 0; i < 4; ++i)
    poptTyp[i].Click += [this] {
      for (int k = 0; k < 4; ++k) {
        if (!poptTyp[k].value()) continue;
        Label1[3].setCaption(common::str(kSizes[k].label));
        pchkStand.setCaption(common::str(9891) + kSizes[k].size);
        return;
      }
    };
}

void frmFilebox4::wireSketches() {
  for (int i = 0; i < 2; ++i) {
    cmdFin[i].setCaption("!");
    cmdFin[i].setToolTipText(common::str(10008));
    cmdFin[i].setVisible(false);
    cmdFin[i].Click += [this] { ShowFinWarning(runtime().host()); };
  }
  Combo1.Click += [this] { ShowFinWarningButtons(cmdFin[0], cmdFin[1], Combo1.listIndex()); };
  for (int i : {0, 2, 6, 11}) {  // the facades the obstacles stand at
    Shape4[i].fillStyle = 0;
    Shape4[i].fillColor = vbf::Color{0x80000010u};
  }
  for (int i : {23, 25, 28, 31, 32}) txtNumber[i].Change += [this] { paintObstacles(); };
  for (int i = 0; i < 8; ++i) {
    chkSeg[i].Click += [this, i] { PaintObstacleShape(Shape7[i], chkSeg[i].value() == 1); };
    PaintObstacleShape(Shape7[i], false);
  }
  paintObstacles();
}

void frmFilebox4::paintObstacles() {
  PaintObstacleShape(Shape5[0], number(23) > 0);
  for (int i : {3, 4}) PaintObstacleShape(Shape4[i], number(25) > 0);
  for (int i : {7, 8}) PaintObstacleShape(Shape4[i], number(28) > 0);
  const bool buildings = number(31) > 0 && number(32) > 0;
  PaintObstacleShape(Shape4[12], buildings);
  PaintObstacleShape(Shape4[13], buildings, kObstacleTeal);
}

void frmFilebox4::ChooseBridgeDetailTarget() {
  frmCisloRadky dialog(runtime());
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.Label1.setCaption(common::str(1197));
  dialog.Label2.setCaption(common::str(1198));
  for (int i = 0; i < 10; ++i) {
    if (i < 3) dialog.optRadka[i].setCaption(common::str(1199 + i));
    else dialog.optRadka[i].setEnabled(false);
  }
  dialog.show(true);
  const int chosen = dialog.ChosenRow();
  if (dialog.loaded()) (void)dialog.unload();
  if (chosen < 1 || chosen > 3) return;
  const int field = kJunctions[chosen - 1];
  services().globals.CurrentRowNumber = static_cast<int16_t>(field + 1);
  handOver_.TakeBridgeFromCatalogue();
  if (txtNumber[field].enabled()) (void)txtNumber[field].setFocus();
}

void frmFilebox4::AuxiliaryCalculation() {
  const vbf::Control* focused = activeControl();
  if (focused == &txtNumber[13]) CalculateReductionFactor();
  for (int i : {14, 24, 27})
    if (focused == &txtNumber[i]) OpenRequiredUDialog();
}

void frmFilebox4::CalculateReductionFactor() {
  const char sep = services().decimalSeparator();
  calculators::frmCalcB dialog(runtime(), sep,
                               taskstore::GetDesignOutdoorTemperature(runtime().host(), context_.taskBase));
  shell::RestoreFormPosition(dialog, "frmCalcB", services().shell.placement());
  const std::string theta = context_.zonePage != nullptr ? context_.zonePage->txtNum(0) : std::string();
  dialog.txtNumber[0].setText(theta);
  dialog.txtNumber[1].setText(theta);
  dialog.show(true);
  if (const auto b = dialog.result())
    txtNumber[13].setText(common::FormatNumberMask(common::TextToNumber(*b, sep), "#####0.00", sep));
  if (dialog.loaded()) (void)dialog.unload();
}

void frmFilebox4::OpenRequiredUDialog() {
  const char sep = services().decimalSeparator();
  const auto answer = calculators::AskRequiredU2011(runtime(), sep, services().shell.IsCzechVariant,
                                                    cmbTyp_KOD.text(), referenceFactor().designTemperature,
                                                    services().shell.placement(), kUnlistedRequirementKind);
  if (!answer) return;
  const std::pair<int, const std::string*> values[] = {{14, &answer->un20}, {24, &answer->urq}, {27, &answer->urec}};
  for (const auto& [i, text] : values)
    txtNumber[i].setText(PatternText(common::TextToNumber(*text, sep), 2, 2, sep));
}

}  // namespace pages
