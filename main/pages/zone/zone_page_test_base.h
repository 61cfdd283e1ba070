// zone_page_test_base.h: the headless tests' zone page over a task of its own, shown without the
// closing checks of the zones and unloaded after each test.
#pragma once

#include <memory>
#include <utility>

#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "testsupport/headless_host.h"

namespace pages::zone::testing {

class ZonePageTestBase : public testsupport::HeadlessTest {
 protected:
  frmFilebox2& OpenPage() {
    ZonePageContext context = task.context();
    context.storeOnClose = false;  // the closing checks of the zones are not looked at here
    page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    host.idle();
    return *page;
  }
  void TearDown() override {
    if (page && page->loaded()) (void)page->unload();
    HeadlessTest::TearDown();
  }

  ZonePageTask task;
  std::unique_ptr<frmFilebox2> page;
};

}  // namespace pages::zone::testing
