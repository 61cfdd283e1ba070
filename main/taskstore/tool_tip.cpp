#include "main/taskstore/tool_tip.h"

#include <algorithm>
#include <cstdint>

namespace taskstore {

bool clsToolTip::Create(vbf::Form& frm) {
  if (created()) return true;
  // A handle of its own that is never 0: derived from the owner window's identity.
  handle_ = static_cast<int32_t>(reinterpret_cast<std::uintptr_t>(&frm) & 0x7FFFFFF0u) | 1;
  return true;
}

vbf::Control* clsToolTip::find(const vbf::Control& ctrl) const {
  const auto it = std::find(tools_.begin(), tools_.end(), &ctrl);
  return it == tools_.end() ? nullptr : *it;
}

bool clsToolTip::AddTool(vbf::Control& ctrl, const std::string& strText) {
  if (!created() || find(ctrl)) return false;
  tools_.push_back(&ctrl);
  ctrl.setToolTipText(strText);
  ctrl.setToolTipStyle(style());
  return true;
}

bool clsToolTip::RemoveTool(vbf::Control& ctrl) {
  if (!created() || !find(ctrl)) return false;
  std::erase(tools_, &ctrl);
  ctrl.setToolTipText("");
  ctrl.setToolTipStyle({});
  return true;
}

int32_t clsToolTip::DelayTime(int32_t dwType) const { return created() ? delays_[dwType & 3] : 0; }

void clsToolTip::DelayTime(int32_t dwType, int32_t dwMilliSecs) {
  if (!created()) return;
  delays_[dwType & 3] = dwMilliSecs;
  restyle();
}

int32_t clsToolTip::Margin(int32_t dwType) const {
  if (!created() || dwType < 0 || dwType > 3) return 0;
  return margins_[dwType];
}

void clsToolTip::Margin(int32_t dwType, int32_t cPixels) {
  if (created() && dwType >= 0 && dwType <= 3) margins_[dwType] = cPixels;
}

void clsToolTip::MaxTipWidth(int32_t lngWidth) {
  if (!created()) return;
  max_tip_width_ = lngWidth < 1 ? -1 : lngWidth;
  restyle();
}

void clsToolTip::restyle() {
  for (vbf::Control* tool : tools_) tool->setToolTipStyle(style());
}

std::string clsToolTip::ToolText(const vbf::Control& ctrl) const {
  const vbf::Control* tool = created() ? find(ctrl) : nullptr;
  return tool ? tool->toolTipText() : std::string();
}

void clsToolTip::ToolText(vbf::Control& ctrl, const std::string& strText) {
  if (created() && find(ctrl)) ctrl.setToolTipText(strText);
}

}  // namespace taskstore
