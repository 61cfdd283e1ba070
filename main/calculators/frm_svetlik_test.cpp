// frmSvetlik: the conversion by the area ratio, the reset on input, and "Storno" and the close box
// giving nothing.
#include "main/calculators/frm_svetlik.h"

#include <gtest/gtest.h>

#include "main/calculators/skylight_requirement.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

TEST(SkylightRequiredU, ByTheAreaRatio) {
  struct Case {
    float u, projection, transfer, expected;
  };
  const Case cases[] = {{1.4f, 1, 1.5f, 2.1f}, {1.4f, 2, 1, 0.7f}, {1.4f, 0, 1.5f, 1.4f}, {1.4f, 1, 0, 1.4f}};
  for (const Case& c : cases) EXPECT_NEAR(SkylightRequiredU(c.u, c.projection, c.transfer), c.expected, 1e-6);
}

class SvetlikTest : public testsupport::HeadlessTest {
 protected:
  std::unique_ptr<frmSvetlik> Dialog(std::optional<float> un20) {
    auto d = std::make_unique<frmSvetlik>(rt, ',');
    d->Preset(un20);
    d->show();
    return d;
  }
};

TEST_F(SvetlikTest, OkTakesTheShownValueAndStornoNothing) {
  auto d = Dialog(1.4f);
  EXPECT_EQ(d->border(), vbf::FormBorder::FixedDialog);
  EXPECT_FALSE(d->picSchema.canvas().displayList().ops.empty());  // the scheme of the two areas
  EXPECT_EQ(d->txtNumber[0].text(), "1,40");
  d->txtNumber[1].setText("1");
  d->txtNumber[2].setText("1,5");
  d->cmdVypocitat.Click();
  EXPECT_EQ(d->lblObjem.caption(), "2,10");
  d->cmdOK.Click();
  EXPECT_FLOAT_EQ(*d->result(), 2.1f);
  // A change after the calculation hands back 0.
  d->txtNumber[2].setText("2");
  EXPECT_EQ(d->result(), 0.0f);
  d->cmdZrusit.Click();
  EXPECT_FALSE(d->result());
}

TEST_F(SvetlikTest, AnOwnRequirementStartsEmptyAndTheCloseBoxCancels) {
  auto d = Dialog(std::nullopt);
  EXPECT_EQ(d->txtNumber[0].text(), "");
  ASSERT_TRUE(d->unload());
  EXPECT_FALSE(d->result());
}

}  // namespace
}  // namespace calculators
