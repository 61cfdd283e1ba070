// bridge_catalogue_test_support.h: what a page test does in the thermal-bridge catalogue window, as
// the user does it there. Header only, used by *_test.cpp files.
#pragma once

#include <string_view>

#include "main/catalogues/bridges/frm_kat_mosty.h"
#include "platform/forms/ui.h"
#include "platform/host/scripted_host.h"

namespace bridges::testing {

// A linear junction of the bundled catalogue and the psi the catalogue gives for it.
inline constexpr std::string_view kCornerJunction = "Vnější roh – zdivo 300 mm + ETICS 100 mm";

// At its next modal opening the catalogue window shows its standard tab, picks the detail `name`
// in its tree and is left with `button` (cmdPouzit takes it, cmdNavrat returns without it).
inline void PickOnNextOpening(vbf::ScriptedHost& host, std::string_view name,
                              vbf::CommandButton frmKatMosty::*button) {
  host.onModal("frmKatMosty", [name, button](vbf::Form& f) {
    auto& w = dynamic_cast<frmKatMosty&>(f);
    w.SSTab2.setTab(1);
    for (int i = 1; i <= w.TreeView1[1].nodeCount(); ++i)
      if (w.TreeView1[1].node(i).text == name) vbf::ui::clickNode(w.TreeView1[1], w.TreeView1[1].node(i));
    vbf::ui::click(w.*button);
  });
}

}  // namespace bridges::testing
