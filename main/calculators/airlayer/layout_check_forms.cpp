// layout_check_forms.cpp: the air-layer resistance calculator as it loads, in the Czech notation.
#include "main/calculators/airlayer/layout_check_forms.h"

#include "main/calculators/airlayer/frm_odpor2.h"
#include "testsupport/layout_entry.h"

namespace airlayer {
namespace {

struct CheckedOdpor2 : frmOdpor2 {
  explicit CheckedOdpor2(vbf::Runtime& rt) : frmOdpor2(rt, ',') {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedOdpor2>("Kalorin2023", "frmOdpor2")};
}

}  // namespace airlayer
