// The curtain-wall page headless.
#include <gtest/gtest.h>

#include "common/records/record_file.h"
#include "main/pages/curtainwalls/curtain_wall_page_fixture.h"
#include "testsupport/headless_host.h"

namespace pages::curtainwalls {
namespace {

class CurtainWallPageTest : public testsupport::HeadlessTest, protected CurtainWallTaskFixture {};

TEST_F(CurtainWallPageTest, Opens) {
  frmFilebox29 page(rt, pageServices, Context(wallFile()));
  page.show();
  EXPECT_EQ(page.txtString.text(), "Fasáda FS-50");
  page.unload();
}

}  // namespace
}  // namespace pages::curtainwalls
