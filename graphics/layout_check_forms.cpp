// layout_check_forms.cpp: the graphics window on small results with a whole-building hourly file in
// a temporary folder, showing the annual balance; settings beside them.
#include "graphics/layout_check_forms.h"

#include "graphics/courses/courses_picker.h"
#include "graphics/dialogs/choice_dialogs.h"
#include "graphics/results/results_fixture.h"
#include "graphics/window/graphics_window.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace graphics {
namespace {

// The constructor body runs after both members are built, so the folder exists when the files are
// written into it. The folder must stay declared ahead of the settings store, whose initializer
// asks it for a path.
struct GraphicsFakes {
  GraphicsFakes() {
    fixture::WriteResults(dir.path() / "dum.exm", fixture::Results{});
    // The rule ignores the block, so both halves of the file are alike: hour 13 in column 2 gives
    // 13 * 10 * 2 = 260, and hour 24 gives 0.
    fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                     [](int, int h, int c) { return (h % 24) * 10.0 * c; });
  }
  testsupport::TempDir dir;
  platform::settings::SettingsStore store{dir.path() / "config"};
};

struct PickerFakes : GraphicsFakes {
  PickerFakes() {
    // Only the path and the zones are filled in here; the other fields keep their defaults, as no
    // XML is read for this window.
    results.resultsPath = (dir.path() / "dum.exm").string();
    results.zones = {{"Obytná zóna", "01.csv"}, {"Garáž", "02.csv"}};
  }
  CalculationResults results;
};

// The fakes come first in the base list: bases are built in that order, so the results and the
// store exist before the form's constructor receives them, and they are destroyed after the form.
struct CheckedPicker : PickerFakes, frmHodGrafy {
  explicit CheckedPicker(vbf::Runtime& rt) : frmHodGrafy(rt, results, store) {}
};

struct CheckedGraphics : GraphicsFakes, frmGrafika {
  explicit CheckedGraphics(vbf::Runtime& rt)
      : frmGrafika(rt, GraphicsContext{store, dir.path().string(), {(dir.path() / "dum.exm").string(), "/b"}}) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023GR", "frmGrafika",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedGraphics>(rt); }},
          {"Kalorin2023GR", "frmHodGrafy",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedPicker>(rt); }},
          testsupport::LayoutEntry<frmVyber>("Kalorin2023GR", "frmVyber"),
          testsupport::LayoutEntry<frmZona>("Kalorin2023GR", "frmZona"),
          testsupport::LayoutEntry<frmVyberBod>("Kalorin2023GR", "frmVyberBod"),
          testsupport::LayoutEntry<frmTeplota>("Kalorin2023GR", "frmTeplota")};
}

}  // namespace graphics
