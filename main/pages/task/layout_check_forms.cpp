// layout_check_forms.cpp: the task page over the example family house's task record, copied into a
// temporary folder, under the decimal comma.
#include "main/pages/task/layout_check_forms.h"

#include <filesystem>

#include "main/pages/task/frm_filebox1.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace fs = std::filesystem;

struct TaskPageFakes {
  TaskPageFakes() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    std::error_code ignored;
    fs::copy_file(fs::path(KALORIN_EXAMPLES) / "RodinnyDum" / "RodinnyDum.DT1", dir.path() / "RodinnyDum.DT1", ignored);
  }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
};

struct CheckedTaskPage : TaskPageFakes, frmFilebox1 {
  explicit CheckedTaskPage(vbf::Runtime& rt) : frmFilebox1(rt, pageServices, context(dir.path())) {}
  static TaskPageContext context(const fs::path& folder) {
    TaskPageContext c;
    c.taskBase = (folder / "RodinnyDum.").string();
    c.zoneCountText = "1";
    c.openingIdText = "0";
    c.currentYear = [] { return 2023; };
    c.today = [] { return std::string("18.12.2023"); };
    return c;
  }
};

// The page with its nested tab sets on other tabs, the recommendations shown, the project fields and
// the designated person's frame: each pass of the check shows one of these states.
struct Detail {
  int climateTab, buildingTab, recommendationTab, scope;
};
constexpr Detail kDetails[] = {{1, 1, 0, 1}, {0, 2, 1, 1}, {1, 0, 2, 1}};

std::unique_ptr<vbf::Form> DetailedPage(vbf::Runtime& rt, const Detail& d) {
  auto page = std::make_unique<CheckedTaskPage>(rt);
  page->load();
  page->SSTab1.setTab(d.climateTab);
  page->SSTab3.setTab(d.buildingTab);
  page->cmbTypDat.setListIndex(d.scope);
  page->SSTab4.setTab(d.recommendationTab);
  page->chkProjekt.setValue(1);
  page->cmbSpecialista.setListIndex(1);
  return page;
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> TaskPageLayoutCheckForms() {
  std::vector<vbf::LayoutCheckEntry> entries{
      {"Kalorin2023", "frmFilebox1",
       [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedTaskPage>(rt); }}};
  for (std::size_t i = 0; i < std::size(kDetails); ++i)
    entries.push_back({"Kalorin2023", "frmFilebox1-detail" + std::to_string(i + 1),
                       [i](vbf::Runtime& rt) { return DetailedPage(rt, kDetails[i]); }});
  return entries;
}

}  // namespace pages
