// frm_select_win_id_fb6_layout.cpp: the designed geometry of the opening choice of an unheated space's
// construction (twips), one table for both sides: the notes on top, the list of the openings included in
// the calculation, the list of those left out, OK and Storno.
#include "main/pages/openings/form_layouts.h"
#include "main/pages/openings/opening_choice_lists.h"

namespace pages::openings {

static const std::vector<vbf::ControlPlacement> kFb6Places = OpeningChoicePlaces(
    {{"Label1", 3, 120, 4860, 9360, 255, -1}, {"lstView1", -1, 120, 5130, 9360, 1500, -1},
     {"cmdOK", -1, 5400, 6780, 1920, 375, -1}, {"cmdZrusit", -1, 7560, 6780, 1920, 375, -1}});

const vbf::FormLayout kSelectWinIdFb6eLayout{"frmSelectWinID_FB6e", 9720, 7650, kFb6Places};
const vbf::FormLayout kSelectWinIdFb6iLayout{"frmSelectWinID_FB6i", 9720, 7650, kFb6Places};

}  // namespace pages::openings
