// usage_profile_number_boxes.cpp: the page's 249 number boxes: their keys (Enter stays in the first
// and last box of most monthly series), the tip and the auxiliary calculation of the room-index box,
// the text rewritten on leaving with a doubtful value flagged and an impossible one corrected, and the
// limit marker beside a flagged box, which explains the limits when it is clicked.
#include "common/number_text.h"
#include "main/ui/field_keys.h"
#include "platform/forms/runtime.h"
#include "main/ui/limits_marker.h"
#include "main/ui/number_pattern.h"
#include "main/ui/page_skeleton.h"
#include "main/shell/window_placement.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/profiles/number_box_limits.h"
#include "main/pages/profiles/profile_sections.h"

namespace pages {
namespace {

constexpr int kRoomIndexBox = 7, kAuxiliaryItem = 1;
constexpr int kFlowsCaption = 65;

bool IsForcedFlow(int box) { return (box >= 64 && box <= 76) || (box >= 78 && box <= 90); }

}  // namespace

vbf::CommandButton& frmFilebox32::Marker(int box) const { return ctl<vbf::CommandButton>("cmdNumber", box); }

vbf::Twips frmFilebox32::boxWidth(int box) const {
  return box >= 0 && static_cast<std::size_t>(box) < boxWidths_.size() ? boxWidths_[static_cast<std::size_t>(box)]
                                                                       : Number(box).width();
}

void frmFilebox32::disableBox(int box) {
  Number(box).setEnabled(false);
  Marker(box).setVisible(false);
  Number(box).setWidth(boxWidth(box));
}

bool frmFilebox32::FlowsAreShares() const { return Caption(kFlowsCaption).caption() == text(17911); }

void frmFilebox32::wireNumberBoxes() {
  // Enter moves to the next box in the order of the table: the constants, then each tab's series.
  int order = 1;
  for (const profiles::NumberBoxes& row : profiles::NumberBoxTable())
    for (int i = 0; i < row.count; ++i) {
      const int index = row.first + i;
      vbf::TextBox& box = Number(index);
      box.setTabIndex(order++);
      NumericFieldKeys(*this, box, !profiles::EnterStaysInBox(index));
      box.GotFocus += [this, index] {
        if (index != kRoomIndexBox) return;
        skeleton().mnuPomuckyItem[kAuxiliaryItem].setEnabled(true);
        pnlTip.setCaption(text(834));
      };
      box.LostFocus += [this, index] { NumberBoxLeft(index); };
      box.Change += [this, index] { NumberBoxChanged(index); };
      vbf::CommandButton& marker = Marker(index);
      marker.setCaption("!");
      marker.setVisible(false);
      marker.Click += [this, index] { NumberMarkerClicked(index); };
    }
}

void frmFilebox32::ResetNumberBoxes() {
  for (const profiles::NumberBoxes& row : profiles::NumberBoxTable())
    for (int i = 0; i < row.count; ++i) HideLimitsMarker({Number(row.first + i), Marker(row.first + i), boxWidth(row.first + i)});
}

void frmFilebox32::NumberBoxLeft(int index) {
  PageSkeleton& s = skeleton();
  if (index == kRoomIndexBox) s.mnuPomuckyItem[kAuxiliaryItem].setEnabled(false);
  pnlTip.setCaption("");
  const char sep = services().decimalSeparator();
  vbf::TextBox& box = Number(index);
  box.setText(PatternText(common::TextToNumber(box.text(), sep), 1, IsForcedFlow(index) ? 3 : 2, sep));
  const bool shares = FlowsAreShares();
  if (services().shell.options.CheckLimits && !shell::IsFormLoaded(runtime(), "frmHELP")) {
    const profiles::BoxLimits limits = profiles::LimitsOfBox(index, shares);
    const vbf::Twips width = boxWidth(index);
    (void)MarkWhenOutsideLimits(host(), {box, Marker(index), width, width - profiles::kMarkerWidth},
                                common::TextToNumber(box.text(), sep), {limits.lower, limits.upper, {}});
  }
  // A correction rewrites the text, whose change takes the marker away again.
  if (const auto corrected = profiles::CorrectedBoxText(index, common::TextToNumber(box.text(), sep), shares, sep))
    box.setText(*corrected);
}

void frmFilebox32::NumberMarkerClicked(int index) {
  const profiles::BoxWarning w = profiles::WarningOfBox(index, FlowsAreShares());
  ExplainLimits(host(), {Number(index), Marker(index), boxWidth(index)}, {w.lower, w.upper, text(w.nameText)},
                services().decimalSeparator());
}

// A refused value is named by the caption and unit the page shows with its box (a series by its
// annual caption), as the labels read now: the flows' unit follows the ventilation type.
std::string frmFilebox32::DomainQuantityName(std::string_view field, std::size_t element) const {
  const auto shown = [this](std::string_view label, int index, std::string_view designed) {
    const auto* l = index >= 0 ? dynamic_cast<const vbf::Label*>(findControl(label, index)) : nullptr;
    return l != nullptr && !l->caption().empty() ? l->caption() : std::string(designed);
  };
  for (const profiles::NumberBoxes& row : profiles::NumberBoxTable())
    if (row.field == field && element < static_cast<std::size_t>(row.count))
      return CaptionQuantityName(shown("Label80", row.caption, text(row.captionText)),
                                 shown("Label81", row.unitLabel, row.unit));
  return "";
}

}  // namespace pages
