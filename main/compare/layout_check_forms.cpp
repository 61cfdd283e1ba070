// layout_check_forms.cpp: the comparison window over a task and one variant in a temporary folder.
#include "main/compare/layout_check_forms.h"

#include "main/compare/compare_window.h"
#include "main/compare/results_fixture.h"
#include "testsupport/temp_dir.h"

namespace compare {
namespace {

struct CompareFakes {
  CompareFakes() { fixture::WriteVariantResults(dir.path() / "dum.EXM", "Rodinný dům", "150,2", "48,3", "95,1"); }
  testsupport::TempDir dir;
};

struct CheckedCompare : CompareFakes, frmCompare {
  explicit CheckedCompare(vbf::Runtime& rt)
      : frmCompare(rt, CompareContext{(dir.path() / "dum.").string(), "", false, ','}) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmCompare",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedCompare>(rt); }}};
}

}  // namespace compare
