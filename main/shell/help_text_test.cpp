/*
 * Opens the help window on a headless host and checks that typing, deleting, cutting and pasting
 * leave its text alone and that OK unloads it.
 */
#include "main/shell/help_text.h"

#include <gtest/gtest.h>

#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace shell {
namespace {

class HelpTextTest : public testsupport::HeadlessTest {};

TEST_F(HelpTextTest, ShowsTheCallersTextReadOnlyAndClosesWithOk) {
  frmHELP2 help(rt);
  help.load();
  help.txtHelp.setText("Řádek 1\r\nŘádek 2");
  // Registered before the window is shown: the modal show below runs it and returns only once the
  // window has closed.
  host.onModal("frmHELP2", [](vbf::Form& f) {
    auto& w = dynamic_cast<frmHELP2&>(f);
    EXPECT_EQ(w.caption(), "Nápověda");
    EXPECT_EQ(w.cmdOK.caption(), "OK");
    vbf::ui::type(w.txtHelp, "abc \r\b");
    EXPECT_EQ(w.txtHelp.text(), "Řádek 1\r\nŘádek 2");
    // Nor do the keys that edit without typing a character: Delete, cutting and pasting.
    (void)w.txtHelp.setFocus();
    // A selection of five characters gives Delete and the cuts something to remove.
    w.txtHelp.setSelStart(0);
    w.txtHelp.setSelLength(5);
    vbf::ui::key(w, vbf::key::Delete);
    vbf::ui::sendKeys(w, "^x");
    vbf::ui::sendKeys(w, "+{DEL}");
    vbf::ui::sendKeys(w, "^v");
    vbf::ui::sendKeys(w, "+{INSERT}");
    EXPECT_EQ(w.txtHelp.text(), "Řádek 1\r\nŘádek 2");
    vbf::ui::click(w.cmdOK);
  });
  help.show(true);
  EXPECT_FALSE(help.loaded());
}

}  // namespace
}  // namespace shell
