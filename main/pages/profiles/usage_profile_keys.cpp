// usage_profile_keys.cpp: the focus and key conventions of the page's choice lists and check boxes.
// While one has the focus, cut, copy and paste are off; Enter moves on from the lists of a method or a
// ventilation type, from the lighting and forced-ventilation input types, the hot-water basis and the
// two factor check boxes; the balanced-ventilation box moves on only while the inflow box is shown.
#include "main/ui/field_keys.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "platform/forms/focus.h"

namespace pages {

void frmFilebox32::wireChoiceKeys() {
  for (vbf::Control* c : {static_cast<vbf::Control*>(&cmbTypVetrani), static_cast<vbf::Control*>(&cmbMetodaPrirozVetr),
                          static_cast<vbf::Control*>(&cmbMetodaNucVetr), static_cast<vbf::Control*>(&cmbMetodaZiskyOsoby),
                          static_cast<vbf::Control*>(&cmbMetodaVlhkost), static_cast<vbf::Control*>(&cmbVychTV),
                          static_cast<vbf::Control*>(&chkAbsence), static_cast<vbf::Control*>(&chkPlosVyuziti)})
    ChoiceFieldKeys(*this, *c);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&cmbRocniSpotrebaTV), static_cast<vbf::Control*>(&cmbOsvetl),
                          static_cast<vbf::Control*>(&chkPrisavani), static_cast<vbf::Control*>(&chkRovnotlak)})
    ChoiceFieldKeys(*this, *c, false);
  chkRovnotlak.KeyDown += [this](int& code, int) {
    if (code != 13 || !chkPrisavani.visible()) return;
    vbf::focusNextControl(*this);
    code = 0;
  };
}

}  // namespace pages
