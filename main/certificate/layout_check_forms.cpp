// layout_check_forms.cpp: the envelope label's dialog, with the temperatures the opener puts in, and the
// certificate options dialog with a variant and a registration number.
#include "main/certificate/layout_check_forms.h"

#include "main/certificate/label_dialog.h"
#include "main/certificate/measures_page.h"
#include "main/certificate/options_dialog.h"
#include "testsupport/layout_entry.h"

namespace certificate {
namespace {

struct CheckedLabelDialog : frmSelReg2PDF {
  explicit CheckedLabelDialog(vbf::Runtime& rt) : frmSelReg2PDF(rt, ',') {
    txtNumber[0].setText("-15,0");
    txtNumber[1].setText("20,0");
  }
};

struct CheckedOptionsDialog : frmSelRegPDF {
  explicit CheckedOptionsDialog(vbf::Runtime& rt) : frmSelRegPDF(rt) {
    Text1.setText("/data/ulohy/RodinnyDum_varianta.kux");
    Text3.setText("12345.6/2026");
  }
};

// The measures page with the tabs shown (the second kind of data), over no file.
struct CheckedMeasuresPage : frmFilebox34 {
  explicit CheckedMeasuresPage(vbf::Runtime& rt) : frmFilebox34(rt, nullptr, "") {
    Load += [this] {
      cmbTypDat.setListIndex(1);
      txtPopisSnizeni[0].setText("Zateplení obvodových stěn a střechy, výměna oken.");
    };
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedLabelDialog>("Kalorin2023", "frmSelReg2PDF"),
          testsupport::LayoutEntry<CheckedOptionsDialog>("Kalorin2023", "frmSelRegPDF"),
          testsupport::LayoutEntry<CheckedMeasuresPage>("Kalorin2023", "frmFilebox34")};
}

}  // namespace certificate
