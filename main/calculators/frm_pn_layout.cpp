// frm_pn_layout.cpp: the designed geometry of frmPn (twips): the introduction; the room; each value
// with its list (framed) below it; the room index beside the specific power; the result row in its
// frame; OK and Storno.
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

constexpr vbf::Twips kCaption = 120, kField = 6840, kUnit = 8160, kList = 2400;
// A value's row: its caption and its field.
constexpr std::array<ControlPlacement, 2> Value(int label, int field, vbf::Twips top, vbf::Twips captionHeight = 255) {
  return {ControlPlacement{"Label3", label, kCaption, top + 30, kField - kCaption - 120, captionHeight},
          ControlPlacement{"txtNumber", field, kField, top, 1200, 315}};
}
constexpr ControlPlacement Unit(int unit, vbf::Twips top) { return {"Label2", unit, kUnit, top + 30, 1320, 255}; }
// A list below its value: its caption, the list and its frame.
constexpr std::array<ControlPlacement, 3> List(int label, const char* list, int frame, vbf::Twips top) {
  return {ControlPlacement{"Label3", label, 480, top + 30, kList - 600, 255},
          ControlPlacement{list, -1, kList, top, 7080, 315},
          ControlPlacement{"Shape5", frame, kList - 15, top - 15, 7110, 345}};
}

constexpr auto Places() {
  std::array<ControlPlacement, 46> all{};
  std::size_t n = 0;
  const auto add = [&](const auto& row) {
    for (const auto& p : row) all[n++] = p;
  };
  all[n++] = ControlPlacement{"Label3", 0, 120, 120, 9360, 660};
  add(Value(1, 0, 840));
  all[n++] = Unit(0, 840);
  add(Value(4, 1, 1230));
  all[n++] = Unit(2, 1230);
  add(Value(10, 2, 1620));
  all[n++] = Unit(3, 1620);
  add(Value(11, 3, 2010, 435));
  all[n++] = Unit(4, 2010);
  add(Value(2, 4, 2580));
  all[n++] = Unit(1, 2580);
  add(Value(5, 5, 2970));
  add(List(3, "Combo1", 0, 3360));
  add(Value(6, 6, 3840));
  add(List(7, "Combo2", 1, 4230));
  // The room index (shown only) beside the specific power.
  all[n++] = ControlPlacement{"Label3", 14, 120, 4740, 1500, 255};
  all[n++] = ControlPlacement{"txtNumber", 9, 1680, 4710, 900, 315};
  all[n++] = ControlPlacement{"Label3", 8, 2760, 4740, 3960, 255};
  all[n++] = ControlPlacement{"txtNumber", 7, kField, 4710, 1200, 315};
  all[n++] = Unit(5, 4710);
  add(List(9, "Combo3", 2, 5100));
  add(Value(13, 8, 5580));
  add(List(12, "Combo4", 3, 5970));
  all[n++] = ControlPlacement{"Frame1", -1, 120, 6480, 9360, 600};
  all[n++] = ControlPlacement{"Label1", 0, 120, 240, 4200, 255};
  all[n++] = ControlPlacement{"lblMa", -1, 4440, 240, 1200, 255};
  all[n++] = ControlPlacement{"Label2", 6, 5700, 240, 360, 255};
  all[n++] = ControlPlacement{"cmdVypocitat", -1, 6720, 165, 2520, 375};
  all[n++] = ControlPlacement{"cmdOK", -1, 4560, 7200, 2400, 375};
  all[n++] = ControlPlacement{"cmdZrusit", -1, 7080, 7200, 2400, 375};
  return n == all.size() ? all : throw "every control needs its place";
}

constexpr auto kPlaces = Places();

}  // namespace

const vbf::FormLayout kLightingPowerLayout{"frmPn", 9720, 8100, kPlaces, "MS Sans Serif", 8.25,
                                           vbf::FormBorder::FixedDialog};

}  // namespace calculators
