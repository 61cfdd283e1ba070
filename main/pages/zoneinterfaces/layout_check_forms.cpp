// layout_check_forms.cpp: the zone-interface page over a task of two zones with a composition, a window
// type and a curtain-wall type, and an interface with a ceiling between the zones, under the decimal
// comma.
#include "main/pages/zoneinterfaces/layout_check_forms.h"

#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"
#include "main/pages/zoneinterfaces/frm_filebox11.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;

// Writes a complete task to a temporary directory before a page is built on it. Members are
// initialised in declaration order and the constructor body runs after them: dir must stay first,
// as builder and state take their paths from it, and pageServices must follow state and globals.
// Destruction runs in reverse, so the directory goes last.
struct Fakes {
  Fakes() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    for (const char* name : {"Obytná část", "Dílna"}) {
      auto& z = builder.add<rec::ZoneRecordLayout>(rec::new_zone_record());
      z.set_text("Nazev", name);
      z.set_f32("Tim", 20);
    }
    auto& ceiling = builder.add<rec::CompositionRecordLayout>();
    ceiling.set_text("Nazev", "Strop nad dílnou");
    // Marks U as entered directly, so LoadInterfaceTypeChoices keeps this composition although it
    // is given no layers.
    ceiling.set_i16("ZadaniU", 1);
    ceiling.set_f32("Uprimo", 0.45f);
    // With a tag CurrentVersion does not accept, the code set below would be replaced by
    // "IndivInput".
    ceiling.set_text("Verze", "v2022");
    ceiling.set_text("KodTypu", "CeilIntU11");
    auto& door = builder.add<rec::WindowTypeRecordLayout>();
    door.set_text("TypeName", "Dveře do dílny");
    door.set_f32("Uw", 1.7f);
    door.set_text("VersionTag", "v2022");
    door.set_text("TypeCode", "DoorExtV11");
    auto link = rec::new_zone_link_record();
    link.set_i16("ConstructionIncluded", 1, 0);
    // Must equal the composition's list text, which has no prefix, for FindTypeChoice to match the
    // row to it.
    link.set_text("ConstructionName", "Strop nad dílnou", 0);
    link.set_f32("ConstructionA", 24.5f, 0);
    link.set_f32("ConstructionU", 0.45f, 0);
    link.set_text("RequirementCode", "CeilIntU11", 0);
    link.set_f32("UN20", 0.4f, 0);
    link.set_text("ConstructionComment", "strop nad dílnou", 0);
    builder.add<rec::ZoneLinkRecordLayout>(link);
    builder.write();
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
};

// Fakes has to be the first base: bases are constructed in this order, and frmFilebox11 receives
// pageServices and builder.base() from it.
struct CheckedPage : Fakes, frmFilebox11 {
  CheckedPage(vbf::Runtime& rt, int tab) : frmFilebox11(rt, pageServices, ZoneInterfaceContext{builder.base(), 2}) {
    tab_ = tab;
  }
  int tab_ = 0;
};

vbf::LayoutCheckEntry Entry(const char* picture, int tab) {
  // The tab is captured by value because the function runs after Entry has returned. Each call
  // builds its own page with its own temporary task, so the entries share no files.
  return {"Kalorin2023", picture, [tab](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            auto page = std::make_unique<CheckedPage>(rt, tab);
            page->load();
            page->SSTab1.setTab(tab);
            return page;
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> ZoneInterfaceLayoutCheckForms() {
  return {Entry("frmFilebox11", 0), Entry("frmFilebox11-vazby", 1), Entry("frmFilebox11-poznamky", 2)};
}

}  // namespace pages
