// usage_profile_tools.cpp: the page's tools menu (the profile catalogue, the options with the task's
// own options locked) and its refusal to clear the form of a profile that sub-zones use.
#include "common/number_text.h"
#include "main/calculators/frm_index.h"
#include "main/ui/number_pattern.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/shell/page_options.h"
#include "main/shell/window_placement.h"

namespace pages {

void frmFilebox32::wireTools() {
  vbf::Menu& auxiliary = skeleton().addToolsItem(1, text(681), "{F2}");
  auxiliary.setEnabled(false);  // offered while the room-index box has the focus
  auxiliary.Click += [this] {
    if (activeControl() == &Number(7)) CalculateRoomIndex();
  };
  skeleton().addToolsSeparators({2, 4});
  skeleton().addToolsItem(3, text(15019)).Click += [this] { OpenCatalogue(); };
  skeleton().addToolsItem(5, text(290)).Click += [this] { shell::ShowPageOptions(runtime(), services().shell); };
}

void frmFilebox32::CalculateRoomIndex() {
  const char sep = services().decimalSeparator();
  calculators::frmIndex calculator(runtime(), sep);
  shell::PlaceForm(calculator, services().shell.placement());
  calculator.show(true);
  if (const auto index = calculator.result())
    Number(7).setText(PatternText(common::TextToNumber(*index, sep), 2, 2, sep));
  if (calculator.loaded()) (void)calculator.unload();
}

bool frmFilebox32::RefuseClearForm() {
  if (chkUsed.value() != 1) return false;
  host().msgBox(text(18027) + " " + std::to_string(CurrentForm()) + " " + text(18028) + "\r\n" + text(18029),
                vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
  return true;
}

}  // namespace pages
