// layout_check_forms.cpp: the equipment-type page over a task with one type of each kind, under the
// decimal comma; one picture per kind's frame.
#include "main/pages/equipmenttypes/layout_check_forms.h"

#include <ctime>

#include "common/carrier_factors.h"
#include "common/records/equipment_record.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;

// Sets up the task the page opens on, with one equipment record for each kind 0 to 4. Member order
// matters: dir comes first because builder and state take its path, and pageServices is built from
// state and globals.
struct Fakes {
  Fakes() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    const char* names[] = {"Kondenzační plynový kotel", "Kompresorový zdroj chladu", "Parní zvlhčovač",
                           "Větrací jednotka s rekuperací", "Elektrocentrála"};
    // Every record gets the same values whatever its kind, so only DeviceKind and the name differ.
    // Kind 0 is stored first and becomes form 1; kind 3 becomes form 4.
    for (int16_t kind = 0; kind < 5; ++kind) {
      auto r = rec::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
      r.set_text("Name", names[kind]);
      r.set_i16("DeviceKind", kind);
      r.set_i16("HeatSourceType", 1);
      r.set_i16("HeatSourceUse", 2);
      r.set_f32("HeatPumpScopHeating", 3.2f);
      r.set_f32("HeatPumpCopDhw", 2.4f);
      r.set_f32("SeasonalCoolingFactor", 3.7f);
      r.set_f32("HumidifierEfficiency", 95);
      r.set_i16("AirDeviceType", 3);
      r.set_i16("FanSystemClass", 6);
      r.set_f32("SpecificFanPower", 1000);
      r.set_f32("HeatRecoveryEfficiency", 80);
      r.set_f32("GeneratorEfficiency", 30);
      builder.add<rec::EquipmentRecordLayout>(r);
    }
    builder.write();
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
};

// Fakes must stay the first base: its constructor has written the task, and pageServices and
// builder exist, before frmFilebox31 is constructed with them. Destruction runs the other way, so
// the page goes first.
struct CheckedPage : Fakes, frmFilebox31 {
  CheckedPage(vbf::Runtime& rt, int form) : frmFilebox31(rt, pageServices, Context(builder.base(), form)) {}
  static EquipmentTypeContext Context(const std::filesystem::path& base, int form) {
    EquipmentTypeContext c;
    c.taskBase = base;
    c.startForm = form;
    return c;
  }
};

vbf::LayoutCheckEntry Entry(const char* picture, int form) {
  // The form number is captured by value because the factory runs after Entry has returned.
  return {"Kalorin2023", picture, [form](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            auto page = std::make_unique<CheckedPage>(rt, form);
            page->load();
            return page;
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> EquipmentTypeLayoutCheckForms() {
  // Form numbers count from 1, one above the DeviceKind shown: form 2 is the cold source, kind 1.
  return {Entry("frmFilebox31", 1), Entry("frmFilebox31-chlad", 2), Entry("frmFilebox31-vlhkost", 3),
          Entry("frmFilebox31-vzt", 4), Entry("frmFilebox31-generator", 5)};
}

}  // namespace pages
