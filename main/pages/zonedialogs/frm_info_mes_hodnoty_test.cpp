// The monthly averages window: empty without values, month m of tab t in txtTe(12 t + m - 1), and
// closed by its one button with its place remembered.
#include <gtest/gtest.h>

#include "main/pages/zonedialogs/frm_info_mes_hodnoty.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace zonedialogs {
namespace {

class MonthlyAveragesTest : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  platform::settings::SettingsStore store{dir.path() / "settings"};
};

TEST_F(MonthlyAveragesTest, ShowsWhatTheOpenerWritesAndRemembersItsPlace) {
  frmInfoMesHodnoty window(rt, &store);
  window.load();
  for (int i = 0; i < 36; ++i) EXPECT_EQ(window.txtTe[i].text(), "") << i;
  EXPECT_EQ(window.caption(), "Průměrné měsíční hodnoty");
  EXPECT_EQ(window.lblMesic[12 + 6].caption(), "Červenec:");
  EXPECT_EQ(window.cmdZrusit.caption(), "Zavřít");
  EXPECT_TRUE(window.txtTe[5].locked());
  window.show();
  window.txtTe[5].setText("20,5");
  EXPECT_FALSE(window.txtTe[5].setFocus());
  EXPECT_TRUE(window.cmdZrusit.setFocus());
  EXPECT_EQ(window.txtTe[5].text(), "20,5");
  EXPECT_TRUE(window.cmdZrusit.isDefault());
  EXPECT_TRUE(window.cmdZrusit.isCancel());
  window.setLeft(1200);
  window.cmdZrusit.Click();
  EXPECT_FALSE(window.loaded());
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "frmInfoMesHodnoty_Left", ""), "1200");
}

}  // namespace
}  // namespace zonedialogs
