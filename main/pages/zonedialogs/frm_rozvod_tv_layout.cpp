// frm_rozvod_tv_layout.cpp: the designed geometry of frmRozvodTV (twips): the introduction, the four
// inputs and the loop switch, the two frames of partial lengths, the total and the commands.
#include <vector>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using vbf::ControlPlacement;

// Builds the table of control positions once and exposes it as the form's layout constant. An
// entry holds the control's name, its index (-1 for a control outside an array), left, top, width
// and height.
std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 8, 120, 120, 7920, 435});
  for (int i = 0; i < 4; ++i) {
    const vbf::Twips top = 660 + i * 360;
    p.push_back({"Label1", i, 120, top + 30, 4560, 255});
    p.push_back({"txtNumber", i, 4800, top, 1080, 285});
    // The storey count at index 2 has no unit label in the form, so none is placed.
    if (i != 2) p.push_back({"lblUnit", i, 6000, top + 30, 360, 255});
  }
  p.push_back({"chkCirk", -1, 120, 2130, 4560, 285});
  for (int f = 0; f < 2; ++f) p.push_back({"Frame1", f, 120, 2520 + f * 1080, 7920, 960});
  for (int i = 4; i < 8; ++i) {
    // Tops are relative to the frame: fields 4 and 6 take 270, fields 5 and 7 take 600.
    const vbf::Twips top = 270 + ((i - 4) % 2) * 330;
    p.push_back({"Label1", i, 120, top + 30, 6000, 255});
    p.push_back({"txtNumber", i, 6240, top, 1080, 285});
    p.push_back({"lblUnit", i, 7440, top + 30, 360, 255});
  }
  p.push_back({"Label1", 9, 120, 4740, 4560, 255});
  p.push_back({"Label3", -1, 6360, 4740, 1080, 255});
  p.push_back({"lblUnit", 8, 7560, 4740, 360, 255});
  p.push_back({"cmdVypocitat", -1, 120, 5160, 2640, 375});
  p.push_back({"cmdOK", -1, 5280, 5160, 1320, 375});
  p.push_back({"cmdZrusit", -1, 6720, 5160, 1320, 375});
  return p;
}

}  // namespace

// The span does not own its elements; the static vector inside the lambda keeps them alive for the
// whole run.
const vbf::FormLayout kDistributionLengthLayout{"frmRozvodTV", 8280, 6135, [] {
                                                  static const std::vector<ControlPlacement> places = Places();
                                                  return std::span<const ControlPlacement>(places);
                                                }()};

}  // namespace zonedialogs
