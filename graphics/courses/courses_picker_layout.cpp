// courses_picker_layout.cpp: the picker's table: the introduction, five row frames (check box, level,
// axis and colour swatch with its button on the first line, the value kind on the second and the
// quantity, as wide as its longest text, on the third; each list on its backing shape), the span
// frame and OK and Storno.
#include <array>

#include "graphics/courses/form_layouts.h"

namespace graphics {
namespace {

using vbf::ControlPlacement;

constexpr int kRowControls = 17;

constexpr std::array<ControlPlacement, kRowControls> Row(int i) {
  const vbf::Twips top = 960 + i * 1560;
  return {ControlPlacement{"Frame1", i, 120, top, 13185, 1500},
          ControlPlacement{"chkVelicina", i, 150, 270, 1900, 255},
          ControlPlacement{"lbl1", i, 2150, 300, 780, 255},
          ControlPlacement{"cmbUroven", i, 2950, 240, 3400, 315},
          ControlPlacement{"Shape5", i, 2935, 225, 3430, 339},
          ControlPlacement{"lbl3", i, 6500, 300, 530, 255},
          ControlPlacement{"cmbOsa", i, 7050, 240, 1300, 315},
          ControlPlacement{"Shape3", i, 7035, 225, 1330, 339},
          ControlPlacement{"lbl4", i, 8500, 300, 680, 255},
          ControlPlacement{"shpBarva", i, 9200, 240, 400, 315},
          ControlPlacement{"cmdZmenit", i, 9700, 210, 1100, 375},
          ControlPlacement{"lbl5", i, 2150, 720, 780, 255},
          ControlPlacement{"cmbHodnoty", i, 2950, 660, 4500, 315},
          ControlPlacement{"Shape6", i, 2935, 645, 4530, 339},
          ControlPlacement{"lbl2", i, 2150, 1110, 780, 255},
          ControlPlacement{"cmbVelicina", i, 2950, 1050, 10100, 315},
          ControlPlacement{"Shape2", i, 2935, 1035, 10130, 339}};
}

constexpr std::array kFixed{
    ControlPlacement{"Label1", -1, 120, 120, 13185, 780},
    ControlPlacement{"Frame2", -1, 120, 8760, 13185, 900},
    ControlPlacement{"Label2", 0, 150, 420, 2300, 255},
    ControlPlacement{"cmbStart", -1, 2500, 360, 1500, 315},
    ControlPlacement{"Shape4", 0, 2485, 345, 1530, 339},
    ControlPlacement{"Label2", 1, 4300, 420, 2200, 255},
    ControlPlacement{"cmbEnd", -1, 6550, 360, 1500, 315},
    ControlPlacement{"Shape4", 1, 6535, 345, 1530, 339},
    ControlPlacement{"cmdOK", -1, 10560, 9780, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 11940, 9780, 1215, 375},
};

constexpr auto kAll = [] {
  std::array<ControlPlacement, 5 * kRowControls + kFixed.size()> all{};
  std::size_t n = 0;
  for (const ControlPlacement& p : kFixed) all[n++] = p;
  for (int i = 0; i < 5; ++i) {
    const auto row = Row(i);
    for (int k = 0; k < kRowControls; ++k) all[n++] = row[static_cast<std::size_t>(k)];
  }
  return all;
}();

}  // namespace

// A fixed dialog: neither resized, minimised nor maximised.
const vbf::FormLayout kCoursesPickerLayout{"frmHodGrafy", 13545, 10800, kAll, "MS Sans Serif", 8.25,
                                           vbf::FormBorder::FixedDialog};

}  // namespace graphics
