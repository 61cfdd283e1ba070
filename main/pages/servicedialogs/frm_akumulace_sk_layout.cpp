// frm_akumulace_sk_layout.cpp: the designed geometry of frmAkumulaceSK (twips): the introduction, the
// kind, the three fields with their units and markers, the example arrangement below them.
#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

constexpr vbf::ControlPlacement kPlaces[] = {
    {"Label1", 0, 120, 120, 9360, 435},
    {"Label1", 1, 120, 720, 3300, 255},
    {"Shape5", -1, 60, 663, 9480, 339},
    {"cmbTyp", -1, 3480, 675, 6000, 315},
    {"Label1", 2, 120, 1170, 6600, 435},
    {"txtNumber", 0, 6840, 1170, 876, 315},
    {"cmdNumber", 0, 7581, 1170, 135, 315},
    {"cmdPomVyp", 0, 7800, 1170, 900, 315},
    {"Label1", 3, 120, 1680, 6600, 255},
    {"txtNumber", 1, 6840, 1635, 876, 315},
    {"cmdNumber", 1, 7581, 1635, 135, 315},
    {"Label1", 5, 7800, 1680, 600, 255},
    {"Label1", 4, 120, 2100, 6600, 255},
    {"txtNumber", 2, 6840, 2055, 876, 315},
    {"cmdNumber", 2, 7581, 2055, 135, 315},
    {"cmdPomVyp", 1, 7800, 2055, 900, 315},
    {"Label1", 6, 120, 2580, 3000, 255},
    {"picSchema", 0, 120, 2880, 6000, 3600},
    {"picSchema", 1, 120, 2880, 6000, 3600},
    {"cmdOK", -1, 8160, 6120, 1320, 375},
};

}  // namespace

const vbf::FormLayout kCollectorStorageLayout{"frmAkumulaceSK", 9720, 7020, kPlaces};

}  // namespace servicedialogs
