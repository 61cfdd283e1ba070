// layout_check_forms.cpp: the envelope label's dialog, with the temperatures the opener puts in.
#include "main/certificate/layout_check_forms.h"

#include "main/certificate/label_dialog.h"
#include "testsupport/layout_entry.h"

namespace certificate {
namespace {

struct CheckedLabelDialog : frmSelReg2PDF {
  explicit CheckedLabelDialog(vbf::Runtime& rt) : frmSelReg2PDF(rt, ',') {
    txtNumber[0].setText("-15,0");
    txtNumber[1].setText("20,0");
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedLabelDialog>("Kalorin2023", "frmSelReg2PDF")};
}

}  // namespace certificate
