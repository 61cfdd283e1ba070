// layout_check_forms.cpp: the usage-profile page over a task with an office profile (heating by hourly
// courses, forced ventilation), under the decimal comma; once more with the closing's progress panel.
#include "main/pages/profiles/layout_check_forms.h"

#include "common/records/usage_profile_record.h"
#include "main/pages/profiles/course_editor_requests.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages::profiles {
namespace {

namespace rec = common::records;

rec::UsageProfileRecord Office() {
  auto r = rec::new_usage_profile_record();
  r.set_text("Name", "Kancelář - pracovní dny 6 až 18 h");
  r.set_u8("VentilationType", 1);
  for (std::size_t h = 0; h <= 24; ++h) {
    const bool work = h >= 7 && h <= 18;
    r.set_f32("HeatingSetpoint.Weekday", work ? 21.0f : 18.0f, h);
    r.set_f32("Occupancy.Weekday", work ? 80.0f : 0.0f, h);
    r.set_f32("ForcedVentilation.Weekday", work ? 1.5f : 0.0f, h);
    r.set_f32("ForcedVentilation.ExhaustWeekday", work ? 1.5f : 0.0f, h);
  }
  return r;
}

struct Fakes {
  Fakes() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    builder.add<rec::UsageProfileRecordLayout>(Office());
    auto flat = rec::new_usage_profile_record();
    flat.set_text("Name", "Byt");
    builder.add<rec::UsageProfileRecordLayout>(flat);
    builder.write();
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
};

struct CheckedPage : Fakes, frmFilebox32 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox32(rt, pageServices, Context(builder.base())) {}
  static UsageProfileContext Context(const std::filesystem::path& base) {
    UsageProfileContext c;
    c.taskBase = base;
    return c;
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox32", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }},
          // The closing's progress over the page while a zone is rebuilt.
          {"Kalorin2023", "frmFilebox32-rebuild", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->lblZona.setCaption("Zóna č. 1: Rodinný dům");
             page->lblNazev.setCaption("Tepelné zisky od osob");
             page->ProgressBar1.setValue(200);
             page->ProgressBar2.setValue(1660);
             page->Frame1.setVisible(false);
             page->pnlProces.setVisible(true);
             return page;
           }},
          // The lighting's course editor, whose explanation of the share (it covers the spatial use of the
          // lighting) is the longest of the editor's percentage notes.
          {"Kalorin2023", "frmHodinData-lighting", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             CourseEditorState state;
             state.areaUseInLighting = true;
             auto dialog = std::make_unique<servicedialogs::frmHodinData>(
                 rt, CourseEditorRequest(main_hourly::ProfileQuantity::kLighting, state));
             dialog->load();
             dialog->Present(main_hourly::DayTypeProfiles{}, main_hourly::OwnCalendarSettings{});
             return dialog;
           }}};
}

}  // namespace pages::profiles
