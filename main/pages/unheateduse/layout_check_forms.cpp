// layout_check_forms.cpp: the energy-use page over a garage ventilated by a type of the task, under
// the decimal comma.
#include "main/pages/unheateduse/layout_check_forms.h"

#include <ctime>

#include "common/carrier_factors.h"
#include "common/records/equipment_record.h"
#include "common/records/unheated_space_use_record.h"
#include "main/pages/unheateduse/frm_filebox13.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;

struct Fakes {
  Fakes() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    auto unit = rec::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
    unit.set_text("Name", "Odtahový ventilátor garáže");
    unit.set_i16("DeviceKind", 3);
    unit.set_f32("SpecificFanPower", 500);
    builder.add<rec::EquipmentRecordLayout>(unit);
    auto garage = rec::new_unheated_space_use_record();
    garage.set_text("SpaceName", "Garáž pro dva automobily");
    garage.set_f32("LightingPower", 120);
    garage.set_f32("DaylightHours", 250);
    garage.set_f32("FloorSurface", 36);
    garage.set_f32("VentilationTimeShare", 10);
    garage.set_text("DeviceTypeName", "Odtahový ventilátor garáže");
    garage.set_f32("NominalExhaustFlow", 300);
    garage.set_f32("AverageExhaustFlow", 200);
    builder.add<rec::UnheatedSpaceUseRecordLayout>(garage);
    builder.write();
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
};

struct CheckedPage : Fakes, frmFilebox13 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox13(rt, pageServices, UnheatedUseContext{builder.base(), {}}) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> UnheatedUseLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox13", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }}};
}

}  // namespace pages
