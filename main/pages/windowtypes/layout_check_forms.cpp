// layout_check_forms.cpp: the window-type page over a task with a window calculated from its parts
// and a door with a declared value, under the decimal comma.
#include "main/pages/windowtypes/layout_check_forms.h"

#include "common/records/window_type_record.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/pages/windowtypes/frm_change.h"
#include "main/pages/windowtypes/frm_change_frame.h"
#include "main/pages/windowtypes/frm_vyber_change2.h"
#include "main/pages/windowtypes/frm_vyber_okno2.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;

// The parts agree with the size: Ag 1.228 + Af 0.593 = 1.821, against 1.23 x 1.48 = 1.8204. The U
// values are stored as given, as nothing here calculates them.
rec::WindowTypeRecord Window() {
  auto r = rec::new_window_type_record();
  r.set_text("TypeName", "Okno jižní 1230 x 1480, izolační trojsklo");
  r.set_f32("Width", 1.23f), r.set_f32("Height", 1.48f);
  r.set_f32("FramePercent", 0.12f);
  r.set_f32("Ag", 1.228f), r.set_f32("Af", 0.593f), r.set_f32("Lg", 4.46f);
  r.set_f32("Ug", 0.6f), r.set_f32("Uf", 1.1f), r.set_f32("PsiG", 0.04f);
  r.set_f32("Uw", 0.85f), r.set_f32("UwStandard", 0.85f), r.set_f32("GlazingCorrection", 0.67f);
  r.set_f32("UN20", 1.5f), r.set_f32("FrameWidth", 120);
  r.set_i16("SashLayout", 1), r.set_i16("HasTransoms", 1), r.set_f32("TransomChoice", 1);
  return r;
}

// The members depend on their order: builder and state take their paths from dir, and pageServices
// is built from state and globals. Destruction runs backwards, so the temporary directory outlives
// everything that points into it.
struct Fakes {
  Fakes() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    // The window is added first and the door second.
    builder.add<rec::WindowTypeRecordLayout>(Window());
    auto door = rec::new_window_type_record();
    door.set_text("TypeName", "Vchodové dveře");
    door.set_text("TypeCode", "DoorExtV11");
    door.set_i16("UInputMode", 1);
    door.set_f32("Width", 1.1f), door.set_f32("Height", 2.2f), door.set_f32("Uw", 1.2f);
    builder.add<rec::WindowTypeRecordLayout>(door);
    // The task is written while Fakes is being constructed, so it is on disk before the page's own
    // constructor starts.
    builder.write();
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
};

// Fakes has to stay the first base: the page's constructor already receives pageServices and the
// builder's path. The page is also destroyed before the Fakes part, so its services last as long
// as it does.
struct CheckedPage : Fakes, frmFilebox23 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox23(rt, pageServices, Context(builder.base())) {}
  // Static, because it is called while the page base is not constructed yet.
  static WindowTypeContext Context(const std::filesystem::path& base) {
    WindowTypeContext c;
    c.taskBase = base;
    return c;
  }
};

}  // namespace

// Each entry holds a function that builds its form, so making this list creates no form and no
// temporary task.
std::vector<vbf::LayoutCheckEntry> WindowTypeLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox23",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             // This entry loads its form itself, once the whole object, fakes included, is
             // constructed.
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmVyberOkno2", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // Seven texts per type, in the column order of OfferedWindowType. Fewer would still
             // compile and leave the last columns empty, so a new column has to be filled in here
             // too.
             const std::vector<OfferedWindowType> offered{
                 {"Okno jižní 1230 x 1480, izolační trojsklo", "1,23 x 1,48 m", "0,60", "1,10", "0,040", "0,85",
                  "0,85"},
                 {"Vchodové dveře", "1,10 x 2,20 m", "není k dispozici", "není k dispozici", "není k dispozici",
                  "1,20", "1,20"}};
             return std::make_unique<frmVyberOkno2>(rt, offered);
           }},
          {"Kalorin2023", "frmVyberChange2",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // The dialog opens with the first of these names selected.
             return std::make_unique<frmVyberChange2>(
                 rt, std::vector<std::string>{"Vchodové dveře 1100 x 2200", "Garážová vrata"});
           }},
          {"Kalorin2023", "frmChange",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmChange>(rt, ',', WindowCatalogue{});
             dialog->cmbSeznam.addItem("V celém souboru dat");
             dialog->cmbSeznam.addItem("Na formuláři č. 0002");
             dialog->cmbSeznam.setListIndex(0);
             dialog->lblNazev.setCaption("  Vchodové dveře 1100 x 2200");
             // lblK goes with txtNumber[0] and lblI with txtNumber[1]; both pairs start with equal
             // texts.
             dialog->lblK.setCaption("1,2"), dialog->txtNumber[0].setText("1,2");
             dialog->lblI.setCaption("0,5"), dialog->txtNumber[1].setText("0,5");
             dialog->txtNazev.setText("Vchodové dveře 1100 x 2200");
             dialog->chkJmeno.setValue(1);
             return dialog;
           }},
          {"Kalorin2023", "frmChangeFrame", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmChangeFrame>(rt, ',', true, GValueHelp{});
             for (int k = 0; k < frmChangeFrame::kRows; ++k) {
               dialog->list(k).addItem("beze změny");
               // Rows 0 to 2 get a real value besides "beze změny" and are passed to OfferRow; the
               // later rows hold "beze změny" alone.
               if (k < 3) {
                 dialog->list(k).addItem("1,10");
                 dialog->OfferRow(k);
               }
               // The first item can only be selected once it has been added, hence at the end of
               // the row.
               dialog->list(k).setListIndex(0);
             }
             // Row 0 moves on to its second item, "1,10", so the form shows one row with a
             // requested change beside unchanged ones.
             dialog->list(0).setListIndex(1);
             dialog->Text1[0].setText("0,7");
             return dialog;
           }}};
}

}  // namespace pages
