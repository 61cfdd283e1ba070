// The window-type page's favourites menu: a favourite defined on another page is offered, gives Uw and
// (for a type not in use) the name, and the menu follows a definition made here.
#include <gtest/gtest.h>

#include "common/records/record_file.h"
#include "main/pages/favourites/favourites_store.h"
#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;

class WindowTypeFavouritesTest : public testsupport::HeadlessTest {
 protected:
  WindowTypeFavouritesTest() { state.DecimalPointIsDot = false; }
  frmFilebox23& Open() {
    auto r = rec::new_window_type_record();
    r.set_text("TypeName", "Okno jih");
    builder.add<rec::WindowTypeRecordLayout>(r);
    builder.write();
    WindowTypeContext c;
    c.taskBase = builder.base();
    c.suffixes = &suffixes;
    page = std::make_unique<frmFilebox23>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  NameSuffixSource suffixes{3};
  std::unique_ptr<frmFilebox23> page;
};

TEST_F(WindowTypeFavouritesTest, AFavouriteFromAnotherPageGivesUwAndTheName) {
  favourites::FavouritesStore store(state.store, ',');
  ASSERT_TRUE(store.add(favourites::kConstructions, "Stěna z konstrukční stránky", {1.2f, 0}));
  auto& p = Open();
  p.cmbZadaniU.setListIndex(2);  // U entered directly: the button is enabled
  EXPECT_TRUE(p.cmbFav.enabled());
  vbf::ToolButton& fav = p.cmbFav.button("FAV");
  ASSERT_EQ(fav.menuCount(), 5);  // one favourite, the separator, define, remove, catalogue
  EXPECT_EQ(fav.menu(1).text, "Stěna z konstrukční stránky... (U=1,20 W/m2K)");
  vbf::ui::toolMenu(p.cmbFav, "FAV", "FavComp1");
  EXPECT_EQ(p.txtNumber[20].text(), "1,20");
  EXPECT_EQ(p.txtString.text(), "Stěna z konstrukční stránky");
  // A definition here lands in slot 1 and the menu is rebuilt.
  p.txtString.setText("Okno sever");
  host.onModal("frmDefFav", [](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmDefFav&>(f);
    vbf::ui::click(d.cmdAkt);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::toolMenu(p.cmbFav, "FAV", "DEFINE");
  EXPECT_EQ(fav.menuCount(), 6);
  EXPECT_EQ(fav.menu(1).text, "Okno sever... (U=1,20 W/m2K)");
  p.cmbZadaniU.setListIndex(0);
  EXPECT_FALSE(p.cmbFav.enabled());
}

}  // namespace
}  // namespace pages
