// frm_filebox4_redux_layout.cpp: the designed geometry of the new-opening page (twips): the type,
// comment and id line above the opening's three tabs, which stand as on the windows page.
#include <vector>

#include "main/pages/openings/form_layouts.h"
#include "main/pages/windows/form_layouts.h"

namespace pages::openings {
namespace {

using vbf::ControlPlacement;

constexpr vbf::Twips kInfiltrationNote = 720;

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p{
      {"Label2", 0, 120, 210, 1200, 255},        {"txtString", -1, 1380, 180, 6060, 315},
      {"Toolbar1", -1, 7500, 150, 540, 375},     {"chkZahrnout", -1, 8160, 210, 3600, 255},
      {"lblEmisivita", -1, 11880, 210, 600, 255}, {"lblUwStand", -1, 12540, 210, 600, 255},
      {"lblID", -1, 13200, 210, 2280, 255},      {"cmbTyp_KOD", -1, 11880, 540, 1200, 315},
      {"Label2", 67, 120, 570, 1200, 255},       {"txtKomentar", -1, 1380, 540, 14100, 315},
      {"SSTab1", -1, 120, 960, 15360, 6720}};
  windows::AppendOpeningTabPlaces(p);
  // The infiltration frame of this page also says what the joint values do: the frame, the tabs and
  // the page grow by the note's height.
  vbf::Twips noteTop = 0, noteWidth = 0;
  for (ControlPlacement& c : p) {
    if (c.control == "Frame6") noteTop = c.height - 60, noteWidth = c.width - 240;
    if (c.control == "SSTab1" || c.control == "Frame6") c.height += kInfiltrationNote;
  }
  p.push_back({"Label4", -1, 120, noteTop, noteWidth, kInfiltrationNote - 60});
  return p;
}

const std::vector<ControlPlacement>& PlacesOnce() {
  static const std::vector<ControlPlacement> places = Places();
  return places;
}

}  // namespace

const vbf::FormLayout kNewOpeningLayout{"frmFilebox4_redux", 15720, 8700 + kInfiltrationNote, PlacesOnce()};

}  // namespace pages::openings
