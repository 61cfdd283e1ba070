// form_growth.h: controls that follow the room a form has beyond its design size: a list that grows
// with the window, the buttons below it that move down with its foot, those at the right edge that
// keep to it. The window never makes the form smaller than its design (it scrolls instead), so the
// room is never negative and the designed layout is the smallest.
#pragma once

#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace pages {

// Shares of the form's extra room (0 to 1) that a control takes: its top moves down by `down` of
// the extra height and it grows by `taller` of it; its left moves right by `right` of the extra
// width and it grows by `wider` of it.
struct Growth {
  vbf::Control* control = nullptr;
  double down = 0, taller = 0, right = 0, wider = 0;
};

class FormGrowth {
 public:
  FormGrowth() = default;
  // Notes the form's inner size and each control's place as they are now: made right after the
  // form's layout was applied.
  FormGrowth(const vbf::Form& form, const std::vector<Growth>& growths);
  // Every control placed for the form's size now, from its designed place.
  void apply(const vbf::Form& form) const;

 private:
  struct Placed {
    Growth growth;
    vbf::Twips left, top, width, height;
  };
  vbf::Twips width_ = 0, height_ = 0;
  std::vector<Placed> placed_;
};

}  // namespace pages
