// layout_check_forms.cpp: the curtain-wall-type page over a task with a section of two columns and
// three rows of glazing, a window and a panel, under the decimal comma.
#include "main/pages/curtainwalltypes/layout_check_forms.h"

#include "common/records/curtain_wall_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "main/pages/curtainwalltypes/frm_vyber_lop.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;

rec::CurtainWallTypeRecord Section(bool direct = false) {
  auto r = rec::new_curtain_wall_type_record();
  // U entered for the section with both parts: the distribution choice is open in its frame.
  if (direct) r.set_i16("InputMethod", 1), r.set_i16("UDistribution", 0);
  // ... and the glazing lists open in their frames.
  if (direct) r.set_f32("IncidenceAngleOption", 1);
  r.set_text("TypeName", "LOP jižní fasáda, sloupko-příčníkový systém");
  r.set_i16("MullionCountIndex", 1), r.set_i16("TransomCountIndex", 2);
  const float heights[] = {0.8f, 1.8f, 0.9f};
  for (std::size_t i = 0; i < 3; ++i) r.set_f32("RowHeight", heights[i], i);
  r.set_f32("ColumnWidth", 1.5f, 0), r.set_f32("ColumnWidth", 1.2f, 1);
  const int16_t kinds[] = {0, 2, 1, 0, 0, 1, 0, 0, 0};
  for (std::size_t k = 0; k < 9; ++k) r.set_i16("FieldKind", kinds[k], k);
  r.set_f32("USection", 1.02f), r.set_f32("AreaTransparent", 6.97f), r.set_f32("AreaOpaque", 2.48f);
  r.set_f32("UTransparent", 1.2f), r.set_f32("UOpaque", 0.52f), r.set_f32("SectionWidth", 2.7f);
  r.set_f32("GlazingFactor", 0.86f);
  return r;
}

struct Fakes {
  explicit Fakes(bool used = false, bool direct = false, bool clash = false) {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    builder.add<rec::CurtainWallTypeRecordLayout>(Section(direct));
    // A second type of the same name: the name box warns of the clash.
    if (clash) builder.add<rec::CurtainWallTypeRecordLayout>(Section(direct));
    // A curtain wall of zone 1 of the type: the type is in use, its name locked with its note.
    if (used) builder.add_to_zone<rec::CurtainWallRecordLayout>(1).set_text("TypeName", Section().text("TypeName"));
    builder.write();
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
};

struct CheckedPage : Fakes, frmFilebox28 {
  explicit CheckedPage(vbf::Runtime& rt, bool used = false, bool direct = false, bool clash = false)
      : Fakes(used, direct, clash), frmFilebox28(rt, pageServices, Context(builder.base())) {}
  static CurtainWallTypeContext Context(const std::filesystem::path& base) {
    CurtainWallTypeContext c;
    c.taskBase = base;
    return c;
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> CurtainWallTypeLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox28",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmFilebox28-used",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt, true);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmFilebox28-clash",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt, false, false, true);
             page->load();
             page->txtString.GotFocus();
             return page;
           }},
          {"Kalorin2023", "frmFilebox28-direct",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt, false, true);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmVyberLOP", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             const std::vector<OfferedCurtainWallType> offered{
                 {"LOP jižní fasáda, sloupko-příčníkový systém", "Ucw = 1,02 W/(m2K)", "Acw = 9,5 m2", "Ag = 7,0 m2",
                  "Ap = 2,5 m2"},
                 {"Konstrukce č. 3", "Ucw = 0,80 W/(m2K)", "Acw = 12,0 m2", "Ag = 12,0 m2", "Ap = 0,0 m2"}};
             return std::make_unique<frmVyberLOP>(rt, offered);
           }}};
}

}  // namespace pages
