// frmUtoR: placed by the window-position setting; the result follows every keystroke of U; OK hands
// what it shows, Storno nothing.
#include "main/calculators/resistance/frm_uto_r.h"

#include <gtest/gtest.h>

#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace calculators {
namespace {

// Opens the dialog through AskResistanceFromU, with a scripted user acting while it is shown.
class UtoRTest : public testsupport::HeadlessTest {
 protected:
  // The handler is registered before the call because the dialog runs modally inside it. It also
  // checks that the window took the main window's position, 700 and 900.
  std::optional<std::string> ask(float rsi, float rse, const std::function<void(frmUtoR&)>& user) {
    host.onModal("frmUtoR", [&](vbf::Form& f) {
      EXPECT_EQ(f.left(), 700);
      EXPECT_EQ(f.top(), 900);
      user(dynamic_cast<frmUtoR&>(f));
    });
    return AskResistanceFromU(rt, ',', rsi, rse, atMainWindow);
  }
  void SetUp() override {
    mainWindow.setLeft(700);
    mainWindow.setTop(900);
  }

  // Declaration order matters: settings needs dir, and atMainWindow needs both settings and
  // mainWindow.
  testsupport::TempDir dir;
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  vbf::Form mainWindow{rt, "MDIKalorin"};
  const placement::Placement atMainWindow{settings, 1, &mainWindow};
};

TEST_F(UtoRTest, ResultFollowsTheTypedUAndIsHandedBack) {
  EXPECT_EQ(ask(0.13f, 0.04f,
                [](frmUtoR& d) {
                  EXPECT_EQ(d.lblRsi.caption(), "0,13");
                  // A lone 0 is no usable U, so the result stays empty until the text reads 0,3.
                  vbf::ui::type(d.txtU, "0");
                  EXPECT_EQ(d.lblR.caption(), "");
                  vbf::ui::type(d.txtU, ",3");
                  EXPECT_EQ(d.lblR.caption(), "3,16");
                  // 1/10 - 0.17 = -0.07: a negative resistance is shown, not suppressed.
                  d.txtU.setText("10");
                  EXPECT_EQ(d.lblR.caption(), "-0,07");
                  d.txtU.setText("0,25");
                  vbf::ui::click(d.cmdOK);
                }),
            std::optional<std::string>("3,83"));
  // OK without a U hands back an empty text, which differs from the missing value after Storno.
  EXPECT_EQ(ask(0.17f, 0, [](frmUtoR& d) { vbf::ui::click(d.cmdOK); }), std::optional<std::string>(""));
  EXPECT_FALSE(ask(0.17f, 0, [](frmUtoR& d) {
    d.txtU.setText("0,25");
    vbf::ui::click(d.cmdZrusit);
  }));
  // The close box counts as Storno.
  EXPECT_FALSE(ask(0.17f, 0, [](frmUtoR& d) { vbf::ui::closeBox(d); }));
}

}  // namespace
}  // namespace calculators
