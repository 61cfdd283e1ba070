// The room-height question: its opening value and the one-decimal rewrite on leaving the field.
#include <gtest/gtest.h>

#include "main/pages/servicedialogs/frm_vyska_mistnosti.h"
#include "testsupport/headless_host.h"

namespace servicedialogs {
namespace {

class RoomHeightTest : public testsupport::HeadlessTest {};

TEST_F(RoomHeightTest, OpensAtThreeMetresAndKeepsOneDecimal) {
  frmVyskaMIstnosti d(rt, ',');
  d.load();
  EXPECT_FLOAT_EQ(d.height(), 3.0f);
  const struct {
    const char* typed;
    const char* shown;
    float metres;
  } cases[] = {{"2,76", "2,8", 2.8f}, {"", "0,0", 0.0f}, {"3", "3,0", 3.0f}};
  for (const auto& c : cases) {
    d.txtNumber.setText(c.typed);
    d.txtNumber.LostFocus();
    EXPECT_EQ(d.txtNumber.text(), c.shown) << c.typed;
    EXPECT_FLOAT_EQ(d.height(), c.metres) << c.typed;
  }
}

}  // namespace
}  // namespace servicedialogs
