// frm_select_win_id_layout.cpp: the designed geometry of the opening selection (twips): the notes on
// top, the list of the openings included in the calculation with the add and delete buttons, the list
// of those left out with its delete button, and OK and Storno.
#include "main/pages/openings/form_layouts.h"
#include "main/pages/openings/opening_choice_lists.h"

namespace pages::openings {

static const std::vector<vbf::ControlPlacement> kSelectWinIdPlaces = OpeningChoicePlaces(
    {{"cmdPridat", -1, 120, 4800, 3600, 375, -1},  {"cmdDelete", -1, 6840, 4800, 2640, 375, -1},
     {"Label1", 3, 120, 5310, 9360, 255, -1},      {"lstView1", -1, 120, 5580, 9360, 1500, -1},
     {"cmdDelete1", -1, 6840, 7140, 2640, 375, -1}, {"cmdOK", -1, 5400, 7680, 1920, 375, -1},
     {"cmdZrusit", -1, 7560, 7680, 1920, 375, -1}});

const vbf::FormLayout kSelectWinIdLayout{"frmSelectWinID", 9720, 8550, kSelectWinIdPlaces};

}  // namespace pages::openings
