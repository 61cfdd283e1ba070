/*
 * Runs a modal window in which several compositions can be picked from one list, with a remembered
 * choice of where they are added. ChooseSeveral loads and fills the form, shows it and, if it is
 * still loaded afterwards, turns the list state into records through ChosenRecords before
 * unloading it. The list carries two separate states: the selected items, and the cursor index,
 * which drives the preview and, at -1, marks a cancelled choice.
 */
#include "main/catalogues/compositionimport/frm_sel_hestu3.h"

#include "common/string_table.h"
#include "main/catalogues/compositionimport/form_layouts.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "main/catalogues/compositionimport/layer_preview.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace compositionimport {

namespace {

#define SEL_ROWS(name) name(*this, #name, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
constexpr std::string_view kImportAfter = "ImportAfter";

}  // namespace

frmSelHestu3::frmSelHestu3(vbf::Runtime& rt, shell::SettingsStore& store, std::vector<ImportedComposition> found,
                           char decimal_separator)
    : vbf::Form(rt, "frmSelHestu3"), Label1(*this, "Label1"), Label2(*this, "Label2", {0, 1, 2, 3, 4, 5}),
      Combo1(*this, "Combo1"), SEL_ROWS(CV), SEL_ROWS(NV), SEL_ROWS(TV), SEL_ROWS(LV), chkAll(*this, "chkAll"),
      chkNaKonec(*this, "chkNaKonec"), cmdOK(*this, "cmdOK"), cmdNavrat(*this, "cmdNavrat"), store_(store),
      found_(std::move(found)), separator_(decimal_separator) {
  vbf::applyLayout(*this, kFrmSelHestu3Layout);
  Combo1.setMultiSelect(true);
  cmdOK.setDefault(true);
  cmdNavrat.setCancel(true);
  PaintLayerPreview({CV, NV, TV, LV});
  Load += [this] {
    setCaption(common::str(8893));
    SetChooserCaptions(Label2);
    chkAll.setCaption("načíst všechny skladby z vybrané úlohy");
    chkNaKonec.setCaption("importované skladby přidat na konec za poslední dosud zadanou konstrukci");
    cmdOK.setCaption(common::str(24));
    cmdNavrat.setCaption(common::str(25));
    // Any stored value other than "0", and a missing one, ticks the box.
    chkNaKonec.setValue(store_.get(shell::kAppKey, "Settings", kImportAfter, "1") == "0" ? 0 : 1);
  };
  Activate += [this] { showPreview(); };
  Combo1.Click += [this] { showPreview(); };
  chkAll.Click += [this] { chooseAll(); };
  cmdOK.Click += [this] {
    (void)store_.save(shell::kAppKey, "Settings", kImportAfter, chkNaKonec.value() == 1 ? "1" : "0");
    hide();
  };
  cmdNavrat.Click += [this] {
    Combo1.setListIndex(-1);
    hide();
  };
}

#undef SEL_ROWS

void frmSelHestu3::showPreview() { ShowLayerPreviewAt({CV, NV, TV, LV}, found_, Combo1.listIndex(), separator_); }

// Unticking releases every item, including those picked before the box was ticked; OK then falls
// back to the cursor, which stands on item 0.
void frmSelHestu3::chooseAll() {
  const bool all = chkAll.value() == 1;
  for (int i = 0; i < Combo1.listCount(); ++i) Combo1.setSelected(i, all);
  if (Combo1.listCount() > 0) {
    // With the cursor already on 0 the move below is no change, so the preview is drawn here
    // directly.
    if (Combo1.listIndex() == 0) showPreview();
    Combo1.setListIndex(0);
  }
  Combo1.setEnabled(!all);
}

std::vector<std::size_t> ChosenRecords(const vbf::ListBox& list) {
  std::vector<std::size_t> chosen;
  // Tested first because items can still be selected after Storno: with three items selected and
  // the index at -1 the result is empty.
  if (list.listIndex() < 0) return chosen;
  for (int i = 0; i < list.listCount(); ++i)
    if (list.selected(i)) chosen.push_back(static_cast<std::size_t>(i));
  // Nothing selected, cursor on item 2: the result is {2}.
  if (chosen.empty()) chosen.push_back(static_cast<std::size_t>(list.listIndex()));
  return chosen;
}

std::optional<SeveralChosen> ChooseSeveral(vbf::Runtime& rt, shell::SettingsStore& store, char separator,
                                           const std::function<void(vbf::Form&)>& place,
                                           const std::vector<ImportedComposition>& found) {
  if (found.empty()) return std::nullopt;
  frmSelHestu3 dialog(rt, store, found, separator);
  dialog.load();
  for (std::size_t r = 0; r < found.size(); ++r) dialog.Combo1.addItem(ListedName(found[r], r + 1));
  dialog.Combo1.setListIndex(0);
  dialog.Label1.setCaption(SourceExplanation(found.front().kind));
  if (place) place(dialog);
  dialog.show(true);
  // The close box unloads the window: nothing chosen.
  std::optional<SeveralChosen> chosen;
  if (dialog.loaded()) {
    SeveralChosen c{ChosenRecords(dialog.Combo1), dialog.chkNaKonec.value() == 1};
    // No records means Storno, so the append choice is dropped too.
    if (!c.records.empty()) chosen = std::move(c);
    dialog.unload();
  }
  return chosen;
}

}  // namespace compositionimport
