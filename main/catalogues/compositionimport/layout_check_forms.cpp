// layout_check_forms.cpp: the chooser over two constructions of a task of this program, the first one's
// three layers in the preview.
#include "main/catalogues/compositionimport/layout_check_forms.h"

#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "testsupport/layout_entry.h"

namespace compositionimport {
namespace {

std::vector<ImportedComposition> Found() {
  ImportedComposition wall;
  wall.name = "Obvodová stěna";
  wall.slots = {{1, "Omítka vápenocementová", 0.015f, 0.99f}, {1, "Pórobeton 400", 0.375f, 0.1f},
                {1, "Omítka vápenná", 0.01f, 0.88f}};
  ImportedComposition roof;
  return {wall, roof};
}

struct CheckedSelHestu : frmSelHestu {
  explicit CheckedSelHestu(vbf::Runtime& rt) : frmSelHestu(rt, Found(), ',') {
    Load += [this] {
      Combo1.addItem("Obvodová stěna");
      Combo1.addItem("Konstrukce č. 2");
      Label1.setCaption(SourceExplanation(SourceKind::Kalorin));
      Combo1.setListIndex(0);
    };
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedSelHestu>("Kalorin2023", "frmSelHestu")};
}

}  // namespace compositionimport
