// page_skeleton_tip.cpp: the tip line of every data page.
#include <algorithm>

#include "common/string_table.h"
#include "main/ui/page_skeleton.h"
#include "platform/forms/form.h"
#include "platform/forms/tab_control.h"

namespace pages {
namespace {

constexpr vbf::Twips kCaptionWidth = 1320, kGap = 60, kRowHeight = 255, kShortestPanel = 1200;

}  // namespace

void ProvideTipPanel(vbf::Form& page, PageSkeleton& s) {
  vbf::Control* tip = page.findControl("pnlTip");
  vbf::Control* caption = page.findControl("Label7");
  if (tip == nullptr) {
    // The free span of the header row, right of the block label and left of the add toolbar.
    const vbf::Twips top = s.lblBlok.top();
    vbf::Twips left = s.lblBlok.left() + s.lblBlok.width() + 2 * kGap;
    vbf::Twips right = s.tlbAdd.left() - 2 * kGap;
    for (const vbf::Control* c : page.controls()) {
      if (c->container() != nullptr || c == &s.lblBlok || c == &s.tlbAdd) continue;
      if (c->top() >= top + kRowHeight || c->top() + c->height() <= top) continue;
      if (c->left() >= right || c->left() + c->width() <= left) continue;
      if (c->left() > left) right = c->left() - kGap;
      else left = c->left() + c->width() + kGap;
    }
    if (right - left < kCaptionWidth + kGap + kShortestPanel) return;
    s.tipPanel = std::make_unique<vbf::Label>(page, "pnlTip");
    s.tipPanel->move(left + kCaptionWidth + kGap, top, right - left - kCaptionWidth - kGap, kRowHeight);
    tip = s.tipPanel.get();
  }
  if (caption == nullptr && dynamic_cast<vbf::TabControl*>(tip->container()) == nullptr) {
    // The caption takes the panel's left end.
    s.tipCaption = std::make_unique<vbf::Label>(page, "Label7", tip->container());
    const vbf::Twips top = tip->top() + std::max<vbf::Twips>(0, (tip->height() - kRowHeight) / 2);
    if (s.tipPanel) {
      s.tipCaption->move(tip->left() - kCaptionWidth - kGap, top, kCaptionWidth, kRowHeight);
    } else {
      s.tipCaption->move(tip->left(), top, kCaptionWidth, kRowHeight);
      tip->move(tip->left() + kCaptionWidth + kGap, tip->top(), std::max<vbf::Twips>(0, tip->width() - kCaptionWidth - kGap),
                tip->height());
    }
    caption = s.tipCaption.get();
  }
  if (auto* label = dynamic_cast<vbf::Label*>(caption)) label->setCaption(common::str(729));
  tip->setToolTipText(common::str(893));
}

}  // namespace pages
