#include "main/catalogues/compositionimport/frm_sel_hestu.h"

#include "common/number_mask.h"
#include "common/string_table.h"
#include "main/catalogues/compositionimport/form_layouts.h"
#include "platform/forms/form_layout.h"

namespace compositionimport {
frmSelHestu::frmSelHestu(vbf::Runtime& rt, const std::vector<ImportedConstruction>& constructions, char separator)
    : vbf::Form(rt, "frmSelHestu"),
      Label1(*this, "Label1"),
      lblList(*this, "lblList"),
      lblPreview(*this, "lblPreview"),
      Combo1(*this, "Combo1"),
      lblCol(*this, "lblCol", {0, 1, 2, 3}),
      lblNum(*this, "lblNum", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
      lblName(*this, "lblName", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
      lblD(*this, "lblD", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
      lblLa(*this, "lblLa", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
      cmdOK(*this, "cmdOK"),
      cmdNavrat(*this, "cmdNavrat"),
      constructions_(constructions),
      separator_(separator) {
  using common::str;
  Combo1.setStyle(vbf::ComboStyle::DropDownList);
  vbf::applyLayout(*this, kChooserLayout);
  setCaption(str(8893));
  lblList.setCaption(str(8892));
  lblPreview.setCaption(str(15507));
  lblCol[0].setCaption(str(15508));
  lblCol[1].setCaption(str(15509));
  lblCol[2].setCaption("D [m]");
  lblCol[3].setCaption("Lambda");
  cmdOK.setCaption(str(24));
  cmdNavrat.setCaption(str(25));
  cmdNavrat.setCancel(true);
  for (int i = 0; i < static_cast<int>(constructions.size()); ++i)
    Combo1.addItem(ListItem(constructions[static_cast<std::size_t>(i)], i + 1));
  Combo1.Click += [this] { showPreview(); };
  cmdOK.Click += [this] { hide(); };
  cmdNavrat.Click += [this] {
    Combo1.setListIndex(-1);
    hide();
  };
  QueryUnload += [this](bool&) {
    if (visible()) Combo1.setListIndex(-1);
  };
}

void frmSelHestu::showPreview() {
  for (int i = 0; i < kPreviewRows; ++i)
    for (vbf::Label* l : {&lblNum[i], &lblName[i], &lblD[i], &lblLa[i]}) l->setCaption("");
  const int record = Combo1.listIndex();
  if (record < 0 || record >= kPreviewRecords || record >= static_cast<int>(constructions_.size())) return;
  const auto layers = constructions_[static_cast<std::size_t>(record)].previewLayers();
  for (int k = 0; k < kPreviewRows && k < static_cast<int>(layers.size()); ++k) {
    lblNum[k].setCaption(std::to_string(k + 1));
    lblName[k].setCaption(layers[static_cast<std::size_t>(k)]->name);
    lblD[k].setCaption(common::FormatNumberMask(layers[static_cast<std::size_t>(k)]->d, "###0.0000", separator_));
    lblLa[k].setCaption(common::FormatNumberMask(layers[static_cast<std::size_t>(k)]->lambda, "##0.000", separator_));
  }
}

}  // namespace compositionimport
