// layout_check_forms.cpp: the construction-type page over a task with a layered external wall and a
// type with a directly entered U, under the decimal comma.
#include "main/pages/constructiontypes/layout_check_forms.h"

#include "common/records/composition_record.h"
#include "main/pages/constructiontypes/frm_color.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/constructiontypes/frm_taper.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;

// An external wall with five layers listed from the room outwards. The sum of D / La is about
// 5.13, so its U is 1 / (0.13 + 5.13 + 0.04), about 0.19, which is below the 0.3 stored as UN20.
rec::CompositionRecord Wall() {
  auto r = rec::new_composition_record();
  r.set_text("Nazev", "Obvodová stěna s kontaktním zateplením");
  r.set_text("KodTypu", "WallExtH11");
  r.set_f32("Rsi", 0.13f);
  r.set_f32("Rse", 0.04f);
  r.set_f32("UN20", 0.3f);
  const struct { const char* name; float d, la, c, ro; } layers[] = {
      {"Vápenocementová omítka", 0.015f, 0.88f, 840, 1800},
      {"Keramické tvárnice", 0.3f, 0.3f, 960, 800},
      {"Lepicí tmel", 0.005f, 0.57f, 900, 1300},
      {"Pěnový polystyren EPS", 0.16f, 0.039f, 1270, 20},
      {"Tenkovrstvá omítka", 0.003f, 0.7f, 840, 1700}};
  // Layer values are stored by slot, so row i of the table fills element i of each field; Pouzit
  // is set here for the five filled slots only.
  for (std::size_t i = 0; i < std::size(layers); ++i) {
    r.set_i16("Pouzit", 1, i);
    r.set_text("NazevVrstvy", layers[i].name, i);
    r.set_f32("D", layers[i].d, i);
    r.set_f32("La", layers[i].la, i);
    r.set_f32("C", layers[i].c, i);
    r.set_f32("Ro", layers[i].ro, i);
  }
  return r;
}

// Members are built in the order they are declared: the temporary folder comes first, because the
// builder and the settings take its path, and it is destroyed last. The constructor body then runs
// with all of them ready.
struct Fakes {
  Fakes() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    builder.add<rec::CompositionRecordLayout>(Wall());
    auto roof = rec::new_composition_record();
    roof.set_text("Nazev", "Střecha - zadáno U");
    roof.set_i16("ZadaniU", 1);
    roof.set_f32("Uprimo", 0.16f);
    builder.add<rec::CompositionRecordLayout>(roof);
    builder.write();
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
};

// Fakes must stay the first base: its constructor writes the task and creates the services before
// frmFilebox22 takes them, and it is destroyed after the page.
struct CheckedPage : Fakes, frmFilebox22 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox22(rt, pageServices, Context(builder.base())) {}
  static ConstructionTypeContext Context(const std::filesystem::path& base) {
    ConstructionTypeContext c;
    c.taskBase = base;
    return c;
  }
};

}  // namespace

// Every entry is two names and a factory, so a form is built only when its factory is called.
std::vector<vbf::LayoutCheckEntry> ConstructionTypeLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox22",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmColor",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<constructiontypes::frmColor>(rt);
             dialog->load();
             dialog->Text1.setText("Parotěsná vrstva");
             return dialog;
           }},
          {"Kalorin2023", "frmTaper1",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<constructiontypes::frmTaper1>(rt, ',', MaterialPicker{});
             dialog->load();
             // With the comma passed above, the lists show this row as 50,000, 0,126 and 0,040.
             dialog->appendPart({50, 0.126f, 0.04f});
             dialog->appendPart({25, 0.1f, 0.035f});
             return dialog;
           }},
          {"Kalorin2023", "frmTaper2", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             return std::make_unique<constructiontypes::frmTaper2>(rt, ',', MaterialPicker{});
           }}};
}

}  // namespace pages
