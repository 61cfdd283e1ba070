#include "main/ui/form_growth.h"

#include <algorithm>
#include <cmath>

namespace pages {
namespace {

vbf::Twips Share(double share, vbf::Twips room) { return std::round(share * room); }

}  // namespace

FormGrowth::FormGrowth(const vbf::Form& form, const std::vector<Growth>& growths)
    : width_(form.scaleWidth()), height_(form.scaleHeight()) {
  for (const Growth& g : growths) {
    const vbf::Control& c = *g.control;
    placed_.push_back({g, c.left(), c.top(), c.width(), c.height()});
  }
}

void FormGrowth::apply(const vbf::Form& form) const {
  const vbf::Twips wide = std::max<vbf::Twips>(0.0, form.scaleWidth() - width_);
  const vbf::Twips high = std::max<vbf::Twips>(0.0, form.scaleHeight() - height_);
  for (const Placed& p : placed_) {
    const Growth& g = p.growth;
    g.control->move(p.left + Share(g.right, wide), p.top + Share(g.down, high), p.width + Share(g.wider, wide),
                    p.height + Share(g.taller, high));
  }
}

}  // namespace pages
