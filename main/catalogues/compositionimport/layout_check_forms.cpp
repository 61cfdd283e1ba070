// layout_check_forms.cpp: the chooser over two constructions of a task of this program, the first one's
// three layers in the preview; the multiple chooser over three, the second one selected.
#include "main/catalogues/compositionimport/layout_check_forms.h"

#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "main/catalogues/compositionimport/frm_sel_hestu3.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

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

// The multiple chooser with the second of three constructions selected, the first one previewed.
struct CheckedSelHestu3 : frmSelHestu3 {
  explicit CheckedSelHestu3(vbf::Runtime& rt) : frmSelHestu3(rt, Store(), Found(), ',') {
    Load += [this] {
      Combo1.addItem("Obvodová stěna");
      Combo1.addItem("Konstrukce č. 2");
      Combo1.addItem("Strop nad 1.NP");
      Combo1.setSelected(1, true);
      Label1.setCaption(SourceExplanation(SourceKind::Hestu));
      Combo1.setListIndex(0);
    };
  }
  static shell::SettingsStore& Store() {
    static testsupport::TempDir dir;
    static shell::SettingsStore store{dir.path() / "config"};
    return store;
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedSelHestu>("Kalorin2023", "frmSelHestu"),
          testsupport::LayoutEntry<CheckedSelHestu3>("Kalorin2023", "frmSelHestu3")};
}

}  // namespace compositionimport
