#include "main/shell/help_text.h"

#include <gtest/gtest.h>

#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace shell {
namespace {

class HelpTextTest : public testsupport::HeadlessTest {};

TEST_F(HelpTextTest, ShowsTheCallersTextReadOnlyAndClosesWithOk) {
  frmHELP2 help(rt);
  help.load();
  help.txtHelp.setText("Řádek 1\r\nŘádek 2");
  host.onModal("frmHELP2", [](vbf::Form& f) {
    auto& w = dynamic_cast<frmHELP2&>(f);
    EXPECT_EQ(w.caption(), "Nápověda");
    EXPECT_EQ(w.cmdOK.caption(), "OK");
    vbf::ui::type(w.txtHelp, "abc \r");
    EXPECT_EQ(w.txtHelp.text(), "Řádek 1\r\nŘádek 2");
    vbf::ui::click(w.cmdOK);
  });
  help.show(true);
  EXPECT_FALSE(help.loaded());
}

}  // namespace
}  // namespace shell
