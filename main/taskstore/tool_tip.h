// tool_tip.h: clsToolTip, one tooltip that serves several controls of one window, each control a tool
// with its own tip text (the task window's result panels). The tip text of a tool is the control's
// ToolTipText, which the renderer shows. The maximum width and the auto-pop delay reach every tool
// as its ToolTipStyle: the renderer wraps the tip's lines at that width and keeps it up that long.
// The colours and margins are kept as set. Until Create succeeds every operation does nothing and
// reads give 0, false or the empty text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace taskstore {

class clsToolTip {
 public:
  clsToolTip() = default;
  clsToolTip(const clsToolTip&) = delete;
  clsToolTip& operator=(const clsToolTip&) = delete;
  ~clsToolTip() = default;  // the tooltip goes with its window; the controls are not touched

  // Creates the tooltip over the window; true also when it exists already.
  bool Create(vbf::Form& frm);
  // Registers the control with its text (none when empty); false when it is a tool already.
  bool AddTool(vbf::Control& ctrl, const std::string& strText);
  bool RemoveTool(vbf::Control& ctrl);

  int32_t BackColor() const { return created() ? back_color_ : 0; }
  void BackColor(int32_t clr) { if (created()) back_color_ = clr; }
  int32_t ForeColor() const { return created() ? fore_color_ : 0; }
  void ForeColor(int32_t clr) { if (created()) fore_color_ = clr; }
  // Delay types 0 automatic, 1 reshow, 2 auto-pop, 3 initial; the type is taken modulo 4.
  int32_t DelayTime(int32_t dwType) const;
  void DelayTime(int32_t dwType, int32_t dwMilliSecs);
  // Sides 0 left, 1 top, 2 right, 3 bottom; any other side reads 0 and changes nothing.
  int32_t Margin(int32_t dwType) const;
  void Margin(int32_t dwType, int32_t cPixels);
  // -1 = no limit; a width below 1 is stored as -1. The tooltip reports its width as a signed
  // 16-bit number, so a width beyond that range reads back wrapped.
  int32_t MaxTipWidth() const { return created() ? static_cast<int16_t>(max_tip_width_) : 0; }
  void MaxTipWidth(int32_t lngWidth);

  int32_t hWnd() const { return handle_; }
  int32_t ToolTipHandle() const { return handle_; }
  int32_t ToolCount() const { return static_cast<int32_t>(tools_.size()); }
  // The control's tip text; empty when it is not a tool.
  std::string ToolText(const vbf::Control& ctrl) const;
  // Sets the tip text of a tool; does nothing for a control that is not one.
  void ToolText(vbf::Control& ctrl, const std::string& strText);

 private:
  bool created() const { return handle_ != 0; }
  vbf::Control* find(const vbf::Control& ctrl) const;
  [[nodiscard]] vbf::Control::ToolTipStyle style() const { return {max_tip_width_, delays_[2]}; }
  void restyle();

  int32_t handle_ = 0;
  std::vector<vbf::Control*> tools_;
  int32_t back_color_ = 0;
  int32_t fore_color_ = 0;
  std::array<int32_t, 4> delays_{500, 100, 5000, 500};
  std::array<int32_t, 4> margins_{};
  int32_t max_tip_width_ = -1;
};

}  // namespace taskstore
