/*
 * Runs a modal window in which the user picks one composition from a list the caller already
 * holds. ChooseListed loads the form, fills the list and shows it; the button handlers hide the
 * window without unloading it, so the list index can still be read afterwards. That index is the
 * whole result: -1 stands for a cancelled choice, any other value is the position in the caller's
 * vector. A click in the list redraws the preview from the form's own copy of the records.
 */
#include "main/catalogues/compositionimport/frm_sel_hestu.h"

#include "main/catalogues/compositionimport/layer_preview.h"
#include "main/catalogues/compositionimport/form_layouts.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace compositionimport {

namespace {

// The member name doubles as the control name, which must match the name in the layout table; the
// 15 indices must cover kPreviewRows.
#define SEL_ROWS(name) name(*this, #name, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})

}  // namespace

frmSelHestu::frmSelHestu(vbf::Runtime& rt, std::vector<ImportedComposition> found, char decimal_separator)
    : vbf::Form(rt, "frmSelHestu"), Label1(*this, "Label1"), Label2(*this, "Label2", {0, 1, 2, 3, 4, 5}),
      Combo1(*this, "Combo1"), Shape5(*this, "Shape5"), SEL_ROWS(CV), SEL_ROWS(NV), SEL_ROWS(TV), SEL_ROWS(LV),
      cmdOK(*this, "cmdOK"), cmdNavrat(*this, "cmdNavrat"), found_(std::move(found)), separator_(decimal_separator) {
  vbf::applyLayout(*this, kFrmSelHestuLayout);
  Combo1.setStyle(vbf::ComboStyle::DropDownList);
  cmdOK.setDefault(true);
  cmdNavrat.setCancel(true);
  PaintLayerPreview({CV, NV, TV, LV});
  Load += [this] {
    Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    Combo1.setDropDownRows(30);
    setCaption(common::str(8893));
    SetChooserCaptions(Label2);
    cmdOK.setCaption(common::str(24));
    cmdNavrat.setCaption(common::str(25));
  };
  Combo1.Click += [this] { showPreview(); };
  cmdOK.Click += [this] { hide(); };
  cmdNavrat.Click += [this] {
    Combo1.setListIndex(-1);
    hide();
  };
}

#undef SEL_ROWS

// The preview is handed over for the first 100 constructions only: a later one is listed and can be
// chosen, but shows no layers.
void frmSelHestu::showPreview() {
  constexpr int kPreviewedConstructions = 100;
  const int index = Combo1.listIndex();
  if (index >= kPreviewedConstructions) {
    // Index 99 still goes to the preview; index 100 lands here, and the null clears the rows the
    // previous item left.
    ShowLayerPreview({CV, NV, TV, LV}, nullptr, separator_);
    return;
  }
  ShowLayerPreviewAt({CV, NV, TV, LV}, found_, index, separator_);
}

std::string SourceExplanation(SourceKind kind) {
  switch (kind) {
    case SourceKind::Hestu:
      return common::str(8894);
    case SourceKind::Kalorin:
      return common::str(16724);
    case SourceKind::Mobrinta:
      return common::str(16807);
  }
  return {};
}

std::optional<std::size_t> ChooseListed(vbf::Runtime& rt, char separator, const std::function<void(vbf::Form&)>& place,
                                        const std::vector<ImportedComposition>& found) {
  // An empty list opens no window, and found.front() below needs at least one record.
  if (found.empty()) return std::nullopt;
  frmSelHestu dialog(rt, found, separator);
  dialog.load();
  for (std::size_t r = 0; r < found.size(); ++r) dialog.Combo1.addItem(ListedName(found[r], r + 1));
  // Raises Click, which fills the preview before the window appears.
  dialog.Combo1.setListIndex(0);
  dialog.Label1.setCaption(SourceExplanation(found.front().kind));
  if (place) place(dialog);
  dialog.show(true);
  // The close box unloads the window: nothing chosen.
  std::optional<std::size_t> chosen;
  if (dialog.loaded() && dialog.Combo1.listIndex() >= 0) chosen = static_cast<std::size_t>(dialog.Combo1.listIndex());
  if (dialog.loaded()) dialog.unload();
  return chosen;
}

}  // namespace compositionimport
