// layout_check_forms.cpp: frmSelHestu over two constructions, the first previewed.
#include "main/catalogues/compositionimport/layout_check_forms.h"

#include "main/catalogues/compositionimport/frm_sel_hestu.h"

namespace compositionimport {

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  static const std::vector<ImportedConstruction> constructions{
      {"Obvodová stěna",
       {{1, "Omítka vápenocementová", 0.015f, 0.88f}, {1, "Cihla plná", 0.45f, 0.8f}, {1, "EPS 70F", 0.16f, 0.039f}}},
      {"", {}}};
  return {{"Kalorin2023", "frmSelHestu", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto chooser = std::make_unique<frmSelHestu>(rt, constructions, ',');
             chooser->Label1.setCaption(
                 "V níže umístěném seznamu jsou uvedeny konstrukce zadané do programu Kalorin v rámci zvolené úlohy.");
             chooser->Combo1.setListIndex(0);
             return chooser;
           }}};
}

}  // namespace compositionimport
