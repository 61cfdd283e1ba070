// help_window_probe.h: for tests that press F1: the field help window, each time it opens, notes the
// title of the topic it shows and is left with its back button.
#pragma once

#include <string>
#include <vector>

#include "main/dialogs/frm_help.h"
#include "platform/host/scripted_host.h"

namespace dialogs {

// `shown` must outlive the host's handling of the help window (a test's local, as the host is).
inline void NoteHelpTitles(vbf::ScriptedHost& host, std::vector<std::string>& shown) {
  host.onModal("frmHELP", [&shown](vbf::Form& f) {
    auto& help = dynamic_cast<frmHELP&>(f);
    shown.push_back(help.Label2.caption());
    help.cmdNavrat.Click();
  });
}

}  // namespace dialogs
