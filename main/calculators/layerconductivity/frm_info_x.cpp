#include "main/calculators/layerconductivity/frm_info_x.h"

#include <algorithm>

#include "common/string_table.h"
#include "main/calculators/layerconductivity/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"

namespace layerconductivity {

frmInfoX::frmInfoX(vbf::Runtime& rt) : vbf::Form(rt, "frmInfoX"), Text1(*this, "Text1"), cmdOK(*this, "cmdOK") {
  vbf::applyLayout(*this, kFrmInfoXLayout);
  Text1.setMultiLine(true);
  Text1.setLocked(true);  // the course can be selected and copied, not changed
  cmdOK.setDefault(true);
  cmdOK.setCancel(true);
  // The window opens with the focus on OK, so that Enter closes it: in the multi-line text Enter is
  // the text's own key.
  cmdOK.setTabIndex(0);
  Text1.setTabIndex(1);
  Load += [this] {
    setCaption(common::str(15126));
    cmdOK.setCaption(common::str(24));
  };
  cmdOK.Click += [this] { unload(); };
  // A window made larger shows more of a long course: the text grows with it, OK stays below it at
  // the right. Smaller than designed, the form scrolls as it stands.
  const vbf::Twips right = scaleWidth() - (cmdOK.left() + cmdOK.width());
  const vbf::Twips below = scaleHeight() - (cmdOK.top() + cmdOK.height());
  const vbf::Twips gap = cmdOK.top() - (Text1.top() + Text1.height());
  const vbf::Twips designed_width = scaleWidth(), designed_height = scaleHeight();
  Resize += [=, this] {
    const vbf::Twips width = std::max(scaleWidth(), designed_width);
    const vbf::Twips height = std::max(scaleHeight(), designed_height);
    cmdOK.move(width - right - cmdOK.width(), height - below - cmdOK.height(), cmdOK.width(), cmdOK.height());
    Text1.move(Text1.left(), Text1.top(), width - right - Text1.left(), cmdOK.top() - gap - Text1.top());
  };
}

void ShowCourse(vbf::Runtime& rt, const shell::ShellState& state, const std::string& text) {
  frmInfoX window(rt);
  window.load();
  shell::PlaceForm(window, state.placement());
  window.Text1.setText(text);
  window.show(true);
  if (window.loaded()) window.unload();
}

}  // namespace layerconductivity
