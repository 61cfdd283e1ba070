// frm_rozvody_layout.cpp: the designed geometry of frmRozvody (twips): the introduction, the three
// frames of inputs (each field with its unit and, for the pipe and the insulation, its hint below), the
// result and the commands.
#include <vector>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 8, 120, 120, 7680, 255});
  p.push_back({"Frame1", 0, 120, 480, 7680, 2460});
  p.push_back({"Frame1", 1, 120, 3060, 7680, 1740});
  p.push_back({"Frame1", 2, 120, 4920, 7680, 1260});
  // Rows inside each frame: field i at row r.
  struct Row {
    int field, row;
  };
  constexpr Row kRows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 0}, {6, 1}, {7, 2}};
  for (const Row& r : kRows) {
    const bool hinted = r.field < 5;
    const vbf::Twips top = 270 + r.row * (hinted ? 720 : 330);
    p.push_back({"Label1", r.field, 120, top + 30, 4200, 255});
    p.push_back({"txtNumber", r.field, 4440, top, 1080, 285});
    p.push_back({"lblUnit", r.field, 5640, top + 30, 960, 255});
    if (hinted) p.push_back({"lblHint", r.field, 360, top + 300, 7200, 390});
  }
  p.push_back({"Label1", 9, 120, 6360, 4200, 255});
  p.push_back({"lblMa", -1, 4560, 6360, 1080, 255});
  p.push_back({"lblUnit", 8, 5760, 6360, 960, 255});
  p.push_back({"cmdVypocitat", -1, 120, 6780, 2640, 375});
  p.push_back({"cmdOK", -1, 5040, 6780, 1320, 375});
  p.push_back({"cmdZrusit", -1, 6480, 6780, 1320, 375});
  return p;
}

}  // namespace

const vbf::FormLayout kPipeLossLayout{"frmRozvody", 8040, 7755, [] {
                                        static const std::vector<ControlPlacement> places = Places();
                                        return std::span<const ControlPlacement>(places);
                                      }()};

}  // namespace zonedialogs
