// The progress window of the outputs added after a calculation: the charts' step comes last under
// its own texts and counts on the bar, the window staying above the others; a run of the average transmittance alone makes no charts.
#include <gtest/gtest.h>

#include "common/string_table.h"
#include "main/dialogs/frm_info_chart.h"
#include "main/taskwindow/supplementary_protocols.h"
#include "main/taskwindow/task_window_test_fixture.h"

namespace taskwindow {
namespace {

class SupplementaryProtocolsTest : public TaskWindowTest {
 protected:
  dialogs::frmInfoChart* Progress() {
    for (vbf::Form* f : rt.forms())
      if (auto* p = dynamic_cast<dialogs::frmInfoChart*>(f); p && p->loaded()) return p;
    return nullptr;
  }
};

TEST_F(SupplementaryProtocolsTest, TheChartsStepShowsItsTextsOnTheLastStepOfTheBar) {
  struct Case {
    bool solar, transmittanceOnly, embedded;
    double max;
  };
  // The solar protocols skipped with the charts still take their two steps.
  const Case cases[] = {{false, false, true, 2}, {true, true, false, 4}};
  for (const Case& c : cases) {
    std::vector<std::string> seen;
    bool embedded = false;
    SupplementaryProtocols which{false, c.solar, true, c.transmittanceOnly, [&] {
                                   embedded = true;
                                   const dialogs::frmInfoChart* p = Progress();
                                   ASSERT_NE(p, nullptr);
                                   seen = {p->Label1.caption(), p->Label2.caption()};
                                   EXPECT_TRUE(p->topMost());
                                   EXPECT_EQ(p->ProgressBar1.max(), c.max);
                                   EXPECT_EQ(p->ProgressBar1.value(), c.max - 1);
                                 }};
    WriteSupplementaryProtocols(context, (tasks / "Dum.").string(), which);
    EXPECT_EQ(embedded, c.embedded) << c.solar << c.transmittanceOnly;
    if (c.embedded) {
      EXPECT_EQ(seen, (std::vector<std::string>{common::str(19961), common::str(16090)}));
    }
    EXPECT_EQ(Progress(), nullptr) << "the window closes after the last step";
  }
}

}  // namespace
}  // namespace taskwindow
