// Closing the zone page over a zone without its main data: the zone leaves the energy balance in the
// file and on the page, and the exclusion stays when the user then keeps the page open.
#include <gtest/gtest.h>

#include <vector>

#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

using testing::CompleteZone;
using testing::ZonePageTask;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;
namespace ui = vbf::ui;

ZoneRecord ZoneWithoutMainData(const std::string& name) {
  ZoneRecord r = CompleteZone(name);
  r.set_f32("Tim", 0);
  r.set_f32("V", 0);
  r.set_f32("EnVztPlocha", 0);
  return r;
}

class ZoneClosingPage : public testsupport::HeadlessTest {
 protected:
  ZonePageTask task;

  std::unique_ptr<frmFilebox2> Open(int zone) {
    task.state.options.CheckFormsOnClose = true;
    ZonePageContext context = task.context();
    context.createHourlyFile = [](int) { return true; };
    context.rebuildHourlyFile = [](const ZoneRecord&, int) {};
    context.rebuildHourlyShares = [](const ZoneRecord&, int, const std::function<void(double)>&) {};
    auto page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    host.idle();
    for (int n = 1; n < zone; ++n) ui::click(page->skeleton().ToolNext);
    return page;
  }
  int Included(int zone) { return task.Zones()[static_cast<std::size_t>(zone - 1)].u8("Zahrnout"); }
};

TEST_F(ZoneClosingPage, AZoneWithoutMainDataLeavesTheBalanceOnYes) {
  task.WriteZones({CompleteZone("Byt"), ZoneWithoutMainData("Sklep")});
  auto page = Open(2);
  host.expectMsgBox(Title("Upozornění"), Contains("Pro zónu č. 2 nebyly vyplněné základní parametry"), MsgResult::Yes);
  ASSERT_TRUE(page->unload());
  EXPECT_EQ(Included(1), 1);
  EXPECT_EQ(Included(2), 0);
}

TEST_F(ZoneClosingPage, TheExclusionStaysWhenNoZoneIsLeftAndThePageStaysOpen) {
  task.WriteZones({ZoneWithoutMainData("Sklep")});
  auto page = Open(1);
  host.expectMsgBox(Contains("Pro zónu č. 1 nebyly vyplněné"), MsgResult::Yes);
  host.expectMsgBox(Contains("není zahrnuta ani jedna zóna"), MsgResult::No);
  EXPECT_FALSE(page->unload());
  EXPECT_EQ(Included(1), 0);
  EXPECT_EQ(page->ctl<vbf::CheckBox>("chkZahrnout").value(), 0);  // the shown zone reflects it
  // Excluded zones are not asked about again; Yes to the last question closes the page.
  host.expectMsgBox(Contains("není zahrnuta ani jedna zóna"), MsgResult::Yes);
  EXPECT_TRUE(page->unload());
}

}  // namespace
}  // namespace pages::zone
