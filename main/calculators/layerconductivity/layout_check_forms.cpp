// layout_check_forms.cpp: the layer conductivity window over settings in a temporary folder, and the
// results window with a course of a calculation.
#include "main/calculators/layerconductivity/layout_check_forms.h"

#include "main/calculators/layerconductivity/frm_info_x.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace layerconductivity {
namespace {

constexpr const char* kProgram = "Kalorin2023";

struct CalculatorFakes {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};
struct CheckedVzduch : CalculatorFakes, frmVzduch {
  explicit CheckedVzduch(vbf::Runtime& rt) : frmVzduch(rt, state, {}) {}
};
struct CheckedInfoX : frmInfoX {
  explicit CheckedInfoX(vbf::Runtime& rt) : frmInfoX(rt) {
    Text1.setText("\r\n   Tepelný odpor R: 0,16 m2K/W\r\n\r\n   Tepelná vodivost Lambda: 3,125 W/mK");
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedVzduch>(kProgram, "frmVzduch"),
          testsupport::LayoutEntry<CheckedInfoX>(kProgram, "frmInfoX")};
}

}  // namespace layerconductivity
