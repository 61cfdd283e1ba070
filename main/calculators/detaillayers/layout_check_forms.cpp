// layout_check_forms.cpp: the section composition dialog as its opener shows it for section 1 with
// two layers in use.
#include "main/calculators/detaillayers/layout_check_forms.h"

#include "common/string_table.h"
#include "main/calculators/detaillayers/frm_skladba.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace detaillayers {
namespace {

// Holds the settings the dialog needs in a temporary folder. dir stands before state because state
// is built from its path, and members are destroyed in reverse order, so the folder outlives the
// state.
struct SettingsFake {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};
// SettingsFake is the first base, so state is already constructed when frmSkladba's constructor
// receives it; swapping the bases would hand over an object that does not exist yet.
struct CheckedSkladba : SettingsFake, frmSkladba {
  explicit CheckedSkladba(vbf::Runtime& rt) : frmSkladba(rt, state, {}) {
    // The same string numbers as in EditSectionComposition, with section 1 written in as text.
    Load += [this] {
      setCaption(common::str(3201) + "1");
      Label1[0].setCaption(common::str(3202) + "1.");
      const char* names[] = {"Omítka vápenná", "Cihla plná"};
      const float d[] = {0.015f, 0.45f};
      const float lambda[] = {0.88f, 0.8f};
      for (int i = 0; i < kLayerRows; ++i) {
        if (i < 2) {
          chkVrstva[i].setValue(1);
          txtJmeno[i].setText(names[i]);
        }
        // Rows 2 to 14 also get text, the formatted zero, as the opener gives to unused rows.
        txtD[i].setText(thicknessText(i < 2 ? d[i] : 0));
        txtLa[i].setText(lambdaText(i < 2 ? lambda[i] : 0));
      }
    };
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedSkladba>("Kalorin2023", "frmSkladba")};
}

}  // namespace detaillayers
