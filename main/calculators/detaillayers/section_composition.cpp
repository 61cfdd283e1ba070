/*
 * Runs one edit of a section's layers as a round trip: rows go into a fresh frmSkladba as text,
 * the dialog is shown modally, and the text is parsed back into rows if it was confirmed. The
 * dialog reports its outcome through the caption of lblK, where "-100" stands for cancelled.
 * Numbers pass through the displayed format both ways, so an accepted edit keeps just the
 * precision shown.
 */
#include "main/calculators/detaillayers/section_composition.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace detaillayers {

// One complete row is enough: 0.45 thick with conductivity 0 does not count, nor does a filled row
// whose inUse is not 1.
bool HasUsableLayer(const SectionComposition& rows) {
  for (const DetailLayerRow& r : rows)
    if (r.inUse == 1 && r.thickness > 0 && r.lambda > 0) return true;
  return false;
}

bool EditSectionComposition(vbf::Runtime& rt, shell::ShellState& state, int section, SectionComposition& rows,
                            const PageLayerSource& page) {
  const char sep = state.decimalSeparator();
  // The page may have no source or may return no layers; in both cases the dialog opens with the
  // rows as passed in.
  if (section == 1 && !HasUsableLayer(rows) && page) {
    if (const std::optional<PageLayers> shown = page()) {
      for (int i = 0; i < kLayerRows; ++i) {
        const PageLayerText& p = (*shown)[i];
        rows[i] = {static_cast<int16_t>(p.inUse), p.name, common::TextToNumber(p.thickness, sep),
                   common::TextToNumber(p.lambda, sep)};
      }
    }
  }
  frmSkladba dialog(rt, state, page);
  // Loaded before the fields are filled, so that whatever the form does on loading cannot
  // overwrite these values.
  dialog.load();
  const std::string number = std::to_string(section);
  dialog.setCaption(common::str(3201) + number);
  dialog.Label1[0].setCaption(common::str(3202) + number + ".");
  for (int i = 0; i < kLayerRows; ++i) {
    dialog.chkVrstva[i].setValue(rows[i].inUse == 1 ? 1 : 0);
    dialog.txtJmeno[i].setText(std::string(platform::text::trim_blanks(rows[i].name)));
    dialog.txtD[i].setText(dialog.thicknessText(rows[i].thickness));
    dialog.txtLa[i].setText(dialog.lambdaText(rows[i].lambda));
  }
  shell::RestoreFormPosition(dialog, "frmSkladba", state.placement());
  dialog.show(true);
  // loaded() is tested first because a dialog that was unloaded while shown counts as not taken,
  // and its controls are then not read.
  const bool taken = dialog.loaded() && dialog.lblK.caption() != "-100";
  if (taken) {
    for (int i = 0; i < kLayerRows; ++i) {
      // The typed text is the source here: 0.123456 was shown as "0,12346" and comes back as
      // 0.12346.
      rows[i] = {static_cast<int16_t>(dialog.chkVrstva[i].value()),
                 std::string(platform::text::trim_blanks(dialog.txtJmeno[i].text())),
                 common::TextToNumber(dialog.txtD[i].text(), sep), common::TextToNumber(dialog.txtLa[i].text(), sep)};
    }
  }
  // Unloading waits until the controls have been read.
  if (dialog.loaded()) (void)dialog.unload();
  return taken;
}

}  // namespace detaillayers
