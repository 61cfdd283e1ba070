// frm_mes_cirk_layout.cpp: the designed geometry of frmMesCirk (twips): the introduction and the method
// across; the pool's panel of three frames (walls and bottom, operation with the cover switch, fresh
// water with its method) and the note, or in its place the frame of twelve months; the commands.
#include <vector>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 0, 120, 120, 9480, 435});
  p.push_back({"lblTyp", -1, 120, 690, 1560, 255});
  p.push_back({"cmbTyp", -1, 1680, 660, 5400, 315});
  p.push_back({"Shape5", 0, 1650, 630, 5460, 339});
  p.push_back({"SSPanel1", -1, 120, 1080, 9480, 6780});
  p.push_back({"Frame1", -1, 120, 1080, 9480, 6780});
  for (int m = 0; m < 12; ++m) {
    const vbf::Twips left = m < 6 ? 240 : 4800, top = 360 + (m % 6) * 360;
    p.push_back({"Label3", m, left, top + 30, 1320, 255});
    p.push_back({"txtTe", m, left + 1440, top, 1440, 285});
    p.push_back({"lblMJ", m, left + 3000, top + 30, 360, 255});
  }
  p.push_back({"Frame2", 0, 120, 120, 9240, 1740});
  p.push_back({"Frame2", 1, 120, 1920, 9240, 2220});
  p.push_back({"Frame2", 2, 120, 4200, 9240, 1740});
  // Field i in frame kFrameOf[i], column and row inside it.
  struct Slot {
    int field, column, row;
  };
  constexpr Slot kSlots[] = {{0, 0, 0},  {1, 1, 0},  {2, 1, 1},  {3, 0, 1},  {4, 1, 2},  {5, 0, 2},
                             {6, 0, 0},  {7, 1, 0},  {8, 0, 1},  {9, 1, 1},  {15, 0, 2}, {16, 1, 2},
                             {10, 0, 3}, {11, 0, 1}, {12, 0, 2}, {13, 1, 2}, {14, 1, 1}};
  for (const Slot& s : kSlots) {
    const vbf::Twips left = 120 + s.column * 4560, top = 270 + s.row * 480;
    p.push_back({"Label2", s.field, left, top, 3180, 435});
    p.push_back({"txtNumber", s.field, left + 3240, top + 60, 720, 285});
    p.push_back({"lblUnit", s.field, left + 4020, top + 60, 480, 390});
  }
  p.push_back({"chkZakryt", -1, 4680, 1770, 4440, 285});
  p.push_back({"lblObjemZpusob", -1, 120, 270, 3840, 435});
  p.push_back({"cmbObjem", -1, 4020, 300, 5160, 315});
  p.push_back({"Shape5", 1, 3990, 270, 5220, 339});
  p.push_back({"Label1", 1, 120, 6000, 9240, 660});
  p.push_back({"cmdNula", -1, 120, 8040, 2160, 375});
  p.push_back({"cmdOK", -1, 8280, 8040, 1320, 375});
  return p;
}

}  // namespace

const vbf::FormLayout kOtherHotWaterLayout{"frmMesCirk", 9840, 9015, [] {
                                             static const std::vector<ControlPlacement> places = Places();
                                             return std::span<const ControlPlacement>(places);
                                           }()};

}  // namespace zonedialogs
