// opening_tabs_fields.cpp: an opening's number fields: what a change recomputes and redraws (the area,
// the sketches, the slope picture and the sky view factor, the shutter controls), the reformatting,
// limit marker and range correction on leaving, the frame captions that follow their switches.
#include <cmath>

#include "common/number_mask.h"
#include "common/sky_view_factor.h"
#include "common/string_table.h"
#include "main/ui/fixed_shading.h"
#include "main/ui/limits_marker.h"
#include "main/ui/number_pattern.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/windows/opening_controls.h"
#include "main/pages/windows/opening_pictures.h"
#include "main/pages/windows/opening_tabs.h"
#include "platform/forms/form.h"
#include "main/shell/catalogue_files.h"
#include "platform/forms/runtime.h"

namespace pages::windows {
namespace {

// Left above 1 they become 1, below 0 they become 0; the lengths and requirement values only not below 0.
constexpr int kShares[] = {7, 9, 10, 11, 15, 20, 21, 30, 33};
constexpr int kNotNegative[] = {14, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 35};

bool Among(std::span<const int> set, int i) { return std::find(set.begin(), set.end(), i) != set.end(); }

// The format a number takes when its field is left (not the record's display pattern).
std::string_view LeavingPattern(int i) {
  switch (i) {
    case 12: return "#########0";
    case 16: return "##0.0";
    case 18: return "##0.000000";
    case 19: return "##0";
    case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32: case 33:
      return "#########0.00";
    default: return "#########0.00##";
  }
}

}  // namespace

void OpeningTabs::numberChanged(int i) {
  if (cmdNumber.exists(i)) HideNumberWarning(txtNumber[i], cmdNumber[i]);
  const char sep = services_.decimalSeparator();
  if (i == 0 || i == 1) txtArea.setText(PatternText(number(0) * number(1), 2, 2, sep));
  if (i == 23 || i == 25 || i == 28 || i == 31 || i == 32) paintObstacles();
  if (i == 16) {
    ShowOpeningPicture(chkZahrnout.value() != 1);
    txtNumber[30].setText(common::FormatNumberMask(common::SkyViewFactorOfSlope(number(16)), "0.0#", sep));
  }
  if (i == 35) {
    const bool shutters = number(35) > 0;
    Label2[79].setEnabled(shutters);
    cmbOkenice.setEnabled(shutters);
    Shape5[5].setVisible(shutters);
  }
  notify();
}

void OpeningTabs::LeaveNumber(int i) {
  const auto limits = NumberLimitsOf(i);
  const char sep = services_.decimalSeparator();
  // A text that reads as no number, the empty one too, is left as 0 in the format.
  const std::string text = common::FormatNumberMask(static_cast<float>(number(i)), LeavingPattern(i), sep);
  if (text != txtNumber[i].text()) txtNumber[i].setText(text);
  if (limits && cmdNumber.exists(i) && limitsChecked())
    (void)MarkWhenOutsideLimits(form_.runtime().host(), {txtNumber[i], cmdNumber[i], 780, 648},
                                static_cast<float>(number(i)), {limits->lower, limits->upper, common::str(limits->nameText)});
  // The correction comes after the check: its change takes a marker just shown away again.
  const double v = number(i);
  if ((Among(kShares, i) || Among(kNotNegative, i)) && v < 0) txtNumber[i].setText("0");
  else if (Among(kShares, i) && v > 1) txtNumber[i].setText("1");
}

// The limits are checked with the setting on and the bridge catalogue in place, and never while a help
// or calculator window opened from the page is loaded.
bool OpeningTabs::limitsChecked() const {
  if (!services_.shell.options.CheckLimits || !shell::ThermalBridgeCataloguePresent(services_.shell.dirs)) return false;
  for (const vbf::Form* f : form_.runtime().forms())
    for (std::string_view quiet : {"frmHELP", "frmUrq_Urc", "frmUrq_Urc_22", "frmCalcB"})
      if (f->name() == quiet && f->loaded()) return false;
  return true;
}

void OpeningTabs::ExplainNumber(int i) {
  const auto limits = NumberLimitsOf(i);
  if (!limits || !cmdNumber.exists(i)) return;
  ExplainLimits(form_.runtime().host(), {txtNumber[i], cmdNumber[i], 780, 648},
                {limits->lower, limits->upper, common::str(limits->nameText)}, services_.decimalSeparator());
}

void OpeningTabs::ShowOpeningPicture(bool excluded) {
  const int shown = OpeningPictureIndex(static_cast<float>(number(16)), excluded);
  for (int k = 0; k < 6; ++k) Image1[k].setVisible(k == shown);
}

// The frame input and the declared value are named after what the switches say they mean.
void OpeningTabs::wireFrameCaptions() {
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

void OpeningTabs::wireSketches() {
  for (int i = 0; i < 2; ++i) {
    cmdFin[i].setCaption("!");
    cmdFin[i].setToolTipText(common::str(10008));
    cmdFin[i].setVisible(false);
    cmdFin[i].Click += [this] { ShowFinWarning(form_.runtime().host()); };
  }
  for (int i : {0, 2, 6, 11}) {  // the facades the obstacles stand at
    Shape4[i].fillStyle = 0;
    Shape4[i].fillColor = vbf::Color{0x80000010u};
  }
  for (int i = 0; i < 8; ++i) {
    chkSeg[i].Click += [this, i] { PaintObstacleShape(Shape7[i], chkSeg[i].value() == 1); };
    PaintObstacleShape(Shape7[i], false);
  }
  Shape8.borderColor = vbf::Color{0x000000FFu};
  Shape8.setVisible(false);
  for (int i : {4, 5, 6}) {
    Shape5[i].borderColor = vbf::Color{0x000000FFu};
    Shape5[i].setVisible(false);
  }
  paintObstacles();
}

void OpeningTabs::paintObstacles() {
  PaintObstacleShape(Shape5[0], number(23) > 0);
  for (int i : {3, 4}) PaintObstacleShape(Shape4[i], number(25) > 0);
  for (int i : {7, 8}) PaintObstacleShape(Shape4[i], number(28) > 0);
  const bool buildings = number(31) > 0 && number(32) > 0;
  PaintObstacleShape(Shape4[12], buildings);
  for (int i : {13, 15, 17}) PaintObstacleShape(Shape4[i], buildings, kObstacleTeal);
}

}  // namespace pages::windows
