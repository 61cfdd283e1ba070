// frm_urq_urc_layout.cpp: the designed geometry of frmUrq_Urc (twips): the construction row, the
// heavy/light choice or the glazed share (same place), the boundary conditions, the prevailing
// temperature, the results and the buttons.
#include <array>
#include <string_view>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"lblTyp", -1, 120, 120, 3000, 255},
    ControlPlacement{"cmbTyp", -1, 120, 390, 9600, 315},
    ControlPlacement{"Shape5", -1, 90, 360, 9660, 339},  // the thin frame around the list
    ControlPlacement{"Frame3D4", -1, 120, 840, 9600, 1020},
    ControlPlacement{"optE3", 0, 240, 270, 9240, 255},
    ControlPlacement{"optE3", 1, 240, 570, 9240, 375},
    ControlPlacement{"Frame2", -1, 120, 840, 9600, 1020},
    ControlPlacement{"lblFw", -1, 240, 300, 7440, 495},
    ControlPlacement{"txtFw", -1, 7800, 330, 900, 315},
    ControlPlacement{"lblFwUnit", -1, 8760, 360, 300, 255},
    ControlPlacement{"Frame3", -1, 120, 1980, 9600, 2160},
    ControlPlacement{"Label2", 0, 240, 330, 4200, 255},
    ControlPlacement{"txtTi", -1, 4560, 300, 900, 315},
    ControlPlacement{"Label2", 1, 240, 690, 4200, 255},
    ControlPlacement{"txtFii", -1, 4560, 660, 900, 315},
    ControlPlacement{"Label2", 2, 240, 1050, 4200, 255},
    ControlPlacement{"txtDeltaTai", -1, 4560, 1020, 900, 315},
    ControlPlacement{"cmdDeltaTai", -1, 6000, 1020, 375, 315},
    ControlPlacement{"Label2", 3, 240, 1410, 4200, 255},
    ControlPlacement{"txtTe", -1, 4560, 1380, 900, 315},
    ControlPlacement{"Label2", 4, 240, 1770, 4200, 255},
    ControlPlacement{"txtT_ext", -1, 4560, 1740, 900, 315},
    ControlPlacement{"lblUnit", 0, 5700, 2310, 300, 255},
    ControlPlacement{"lblUnit", 1, 5700, 2670, 300, 255},
    ControlPlacement{"lblUnit", 2, 5700, 3030, 300, 255},
    ControlPlacement{"lblUnit", 3, 5700, 3390, 300, 255},
    ControlPlacement{"lblUnit", 4, 5700, 3750, 300, 255},
    ControlPlacement{"lblTiM", -1, 120, 4290, 4320, 255},
    ControlPlacement{"txtTiM", -1, 4680, 4260, 900, 315},
    ControlPlacement{"lblUnit", 5, 5700, 4290, 300, 255},
    ControlPlacement{"lblTiMNote", -1, 120, 4680, 9600, 690},
    ControlPlacement{"Frame4", -1, 120, 5460, 9600, 1380},
    ControlPlacement{"lblResult", 0, 240, 330, 6000, 255},
    ControlPlacement{"lblUN20", -1, 6360, 330, 640, 255},
    ControlPlacement{"lblResultUnit", 0, 7060, 330, 1200, 255},
    ControlPlacement{"lblResult", 1, 240, 660, 6000, 255},
    ControlPlacement{"lblUpoz", -1, 6360, 660, 640, 255},
    ControlPlacement{"lblResultUnit", 1, 7060, 660, 1200, 255},
    ControlPlacement{"lblResult", 2, 240, 990, 6000, 255},
    ControlPlacement{"lblUdop", -1, 6360, 990, 640, 255},
    ControlPlacement{"lblResultUnit", 2, 7060, 990, 1200, 255},
    ControlPlacement{"cmdVypocitat", -1, 120, 6960, 3600, 375},
    ControlPlacement{"cmdOK", -1, 6600, 6960, 1500, 375},
    ControlPlacement{"cmdZrusit", -1, 8220, 6960, 1500, 375},
};

// The 2022 edition: the same window under an introduction of two lines; the frame around the list
// shows there only when the caller leaves the kind to the user.
constexpr vbf::Twips kIntroHeight = 600;

constexpr bool InFrame(std::string_view control) {
  for (std::string_view child : {"optE3", "lblFw", "txtFw", "lblFwUnit", "Label2", "txtTi", "txtFii", "txtDeltaTai",
                                 "cmdDeltaTai", "txtTe", "txtT_ext", "lblResult", "lblUN20", "lblUpoz", "lblUdop", "lblResultUnit"})
    if (control == child) return true;
  return false;
}

// The prevailing temperature of the building stands in its own frame "Typ budovy:" (the frame lies
// behind the label, the box, the unit and the note, which keep their places in the window); what
// follows it moves down by the frame's caption and margins.
constexpr vbf::Twips kBuildingFrameTop = 4200;
constexpr vbf::Twips kBuildingFrameHeight = 1560;
constexpr vbf::Twips kBuildingFrameShift = 390;

constexpr bool InBuildingFrame(const ControlPlacement& p) {
  return p.control == "lblTiM" || p.control == "txtTiM" || p.control == "lblTiMNote" ||
         (p.control == "lblUnit" && p.index == 5);
}

constexpr auto Places2022() {
  std::array<ControlPlacement, kPlaces.size() + 2> all{};
  std::size_t n = 0;
  all[n++] = ControlPlacement{"lblIntro", -1, 120, 120, 9600, 495};
  all[n++] = ControlPlacement{"Frame1", -1, 120, kBuildingFrameTop + kIntroHeight, 9600, kBuildingFrameHeight};
  for (ControlPlacement p : kPlaces) {
    if (InBuildingFrame(p)) {
      p.top += 240;
      if (p.control == "lblTiM" || p.control == "lblTiMNote") p.left = 360;  // as the labels of the frames above
      if (p.control == "lblTiMNote") p.width = 9240;
    } else if (!InFrame(p.control) && p.top > kBuildingFrameTop) {
      p.top += kBuildingFrameShift;
    }
    if (!InFrame(p.control)) p.top += kIntroHeight;
    all[n++] = p;
  }
  return all;
}

constexpr auto kPlaces2022 = Places2022();

}  // namespace

const vbf::FormLayout kRequiredULayout{"frmUrq_Urc", 9960, 7860, kPlaces};
const vbf::FormLayout kRequiredU2022Layout{"frmUrq_Urc_22", 9960, 7860 + kIntroHeight + kBuildingFrameShift,
                                           kPlaces2022};

}  // namespace calculators
