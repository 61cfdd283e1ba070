// layout_check_forms.cpp: the design outdoor temperature dialog under the decimal comma and the
// rename of a used construction type.
#include "main/calculators/layout_check_forms.h"

#include "main/calculators/frm_change_name.h"
#include "main/calculators/frm_csn_te.h"
#include "main/calculators/frm_delta_tai.h"
#include "main/calculators/frm_index.h"
#include "main/calculators/frm_pn.h"
#include "main/calculators/frm_plocha.h"
#include "main/calculators/frm_prestup.h"
#include "main/calculators/frm_svetlik.h"
#include "main/calculators/frm_urq_urc.h"

namespace calculators {

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmCSNTe",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<frmCSNTe>(rt, ','); }},
          {"Kalorin2023", "frmDeltaTai",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<frmDeltaTai>(rt, ',', true); }},
          {"Kalorin2023", "frmChangeName", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // The request is a local copy, so the name set here replaces whatever the factory
             // call filled in, and it has to be in place before the dialog is constructed from it.
             // Its length and Czech letters give the check a realistic text to lay out.
             auto request = ConstructionTypeRenameRequest();
             request.currentName = "Obvodová stěna s kontaktním zateplením";
             return std::make_unique<frmChangeName>(rt, request);
           }},
          {"Kalorin2023", "frmPrestup", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmPrestup>(rt, ',');
             // Presetting comes after construction, when the controls exist, and before the form
             // is handed over, so the check sees the dialog already filled.
             dialog->Preset(1, 0.0f);
             return dialog;
           }},
          {"Kalorin2023", "frmPlocha", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmPlocha>(rt, ',');
             // The field and the result are sample texts set separately: 37,25 is not computed
             // from 12,50 here. The result is written last, so it stands whatever a change of the
             // number does to it. Both use the comma given to the constructor.
             dialog->txtNumber[0].setText("12,50");
             dialog->lblPlocha.setCaption("37,25");
             return dialog;
           }},
          {"Kalorin2023", "frmIndex",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<frmIndex>(rt, ','); }},
          {"Kalorin2023", "frmPn",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto form = std::make_unique<frmPn>(rt, ',');
             // The typed number and the list choice are both made on the built form, so the check
             // meets filled controls instead of empty ones.
             form->txtNumber[0].setText("36");
             form->Combo2.setListIndex(15);
             return form;
           }},
          {"Kalorin2023", "frmSvetlik", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmSvetlik>(rt, ',');
             dialog->Preset(1.4f);
             return dialog;
           }},
          {"Kalorin2023", "frmUrq_Urc_22",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmUrq_Urc_22>(rt, ',');
             dialog->cmbTyp.setEnabled(true);  // the kind left to the user: the list marked
             dialog->Shape5.setVisible(true);
             return dialog;
           }},
          {"Kalorin2023", "frmUrq_Urc", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmUrq_Urc>(rt, ',');
             dialog->cmbTyp.setListIndex(3);
             dialog->txtFii.setText("80");
             // The calculation runs last because the list choice and the 80 have to be in the form
             // before it. Calling it directly stands in for the user's command and leaves the
             // dialog in its calculated state.
             dialog->CalculateRequiredU();
             return dialog;
           }}};
}

}  // namespace calculators
