// frmUtoR: R from U and the caller's surface resistances, following each keystroke; what each way of
// leaving hands back.
#include "main/calculators/frm_uto_r.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

class UtoRTest : public testsupport::HeadlessTest {
 protected:
  std::optional<std::string> run(float rsi, float rse, std::function<void(frmUtoR&)> user) {
    host.onModal("frmUtoR", [user](vbf::Form& f) { user(dynamic_cast<frmUtoR&>(f)); });
    return ResistanceFromU(rt, ',', rsi, rse);
  }
};

TEST_F(UtoRTest, ResistanceFromUAndWhatLeavingHandsBack) {
  struct Case {
    float rsi, rse;
    const char* u;
    std::optional<std::string> r;
  } cases[] = {
      {0.17f, 0.0f, "0,25", "3,83"}, {0.13f, 0.04f, "0,25", "3,83"}, {0.13f, 0.04f, "0,3", "3,16"},
      {0.13f, 0.04f, "10", "-0,07"}, {0.13f, 0.04f, "0", ""},        {0.13f, 0.04f, "", ""},
  };
  for (const Case& c : cases) {
    const auto r = run(c.rsi, c.rse, [&c](frmUtoR& d) {
      vbf::ui::type(d.txtU, c.u);
      vbf::ui::click(d.cmdOK);
    });
    EXPECT_EQ(r, c.r) << c.u;
  }
  // Each keystroke updates the result; Storno and the close box hand back nothing.
  EXPECT_EQ(run(0.13f, 0.04f,
                [](frmUtoR& d) {
                  vbf::ui::type(d.txtU, "0");
                  EXPECT_EQ(d.lblR.caption(), "");
                  vbf::ui::type(d.txtU, ",5");
                  EXPECT_EQ(d.lblR.caption(), "1,83");
                  vbf::ui::click(d.cmdZrusit);
                }),
            std::nullopt);
  EXPECT_EQ(run(0.13f, 0.04f, [](frmUtoR& d) { d.unload(); }), std::nullopt);
}

}  // namespace
}  // namespace calculators
