#include "main/shell/startup.h"

#include <gtest/gtest.h>

#include "main/shell/import_catalogues_dialog.h"
#include "main/shell/shell_test_fixture.h"
#include "platform/forms/ui.h"

namespace shell {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;
namespace ui = vbf::ui;

struct FakeCatalogue : vbf::Form {
  explicit FakeCatalogue(vbf::Runtime& runtime) : Form(runtime, "frmKatalog") {}
};

class StartupTest : public ShellTest {
 protected:
  void ExpectCatalogueWarnings() {
    host.expectMsgBox(Title("Upozornění"), Contains("VIVUR32.MDB není ve zvoleném adresáři!\r\nKatalog nebude"),
                      vbf::Icon{vbf::MsgIcon::Exclamation}, MsgResult::OK);
    host.expectMsgBox(Title("Upozornění"), Contains("KatKci32.mdb není"), MsgResult::OK);
    host.expectMsgBox(Title("Upozornění"), Contains("tepelných vazeb CTB neexistuje!"), MsgResult::OK);
  }
};

TEST_F(StartupTest, FirstStartWithoutOlderVersionShowsSplashMainWindowWarningsAndTheStartDialog) {
  std::vector<std::string> shown_during_startup;
  std::string start_dialog;
  state.tasks.openTaskFromStartDialog = [&](std::string_view ext) { start_dialog = ext; };
  ExpectCatalogueWarnings();
  MDIKalorin& w = mainWindow();
  w.Load += [&] {
    for (vbf::Form* f : rt.forms()) shown_during_startup.push_back(f->name());
  };
  StartProgram(rt, state, w);
  EXPECT_EQ(shown_during_startup, (std::vector<std::string>{"frmUvod", "MDIKalorin"}));
  EXPECT_EQ(Stored("Settings", "FirstStart"), "1");
  EXPECT_EQ(Stored("Settings", "Control"), "-1");  // migrated defaults
  EXPECT_TRUE(w.shown());
  EXPECT_EQ(rt.forms().size(), 1u);  // the splash is gone
  EXPECT_EQ(host.beeps(), 3);
  EXPECT_EQ(state.NationalVariant, "CZ");
  EXPECT_TRUE(state.IsCzechVariant);
  EXPECT_EQ(rt.mousePointer(), 0);
  EXPECT_EQ(start_dialog, "kux");
}

TEST_F(StartupTest, PresentCataloguesLoadTheirWindowsHiddenAndFirstDialogOneEndsWithTheEmptyWindow) {
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstStart", "1"));
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstDialog", "1"));
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "frmKatalog_Left", "700"));
  Touch(program / "vivur32bp.mdb");
  Touch(program / "VIVUR32.MDB");
  Touch(program / "KatKci32BP.MDB");
  Touch(program / "KatKci32.mdb");
  std::filesystem::create_directories(program / "CTB");
  vbf::FormRef<FakeCatalogue> materials(rt);
  state.catalogues.frmKatalog = WindowHook::of(materials);
  bool start_dialog = false;
  state.tasks.openTaskFromStartDialog = [&](std::string_view) { start_dialog = true; };
  StartProgram(rt, state, mainWindow());
  ASSERT_TRUE(materials.loaded());
  EXPECT_FALSE(materials->shown());
  EXPECT_EQ(materials->left(), 700);
  EXPECT_EQ(host.beeps(), 0);
  EXPECT_FALSE(start_dialog);
  EXPECT_EQ(state.FirstDialogMode, 1);
}

TEST_F(StartupTest, FirstStartOffersTheOlderMaterialCatalogueAndCopiesItWhenConfirmed) {
  const auto older = dir.path() / "old";
  Touch(older / "vivur32.mdb");
  ASSERT_TRUE(state.store.save("Kalorin2017", "Catalogue Directory", "CatDirectory", older.string()));
  ASSERT_TRUE(state.store.save("Kalorin2013", "Catalogue Directory", "CatDirectory", "/elsewhere"));
  EXPECT_EQ(OlderMaterialCatalogueDirectory(state.store), older.string());
  std::string offered;
  host.onModal("frmImportCat", [&](vbf::Form& f) {
    auto& d = dynamic_cast<frmImportCat&>(f);
    offered = d.txtKatMat.text();
    EXPECT_EQ(d.chkKatMat.value(), 1);
    EXPECT_EQ(d.chkKatKci.value(), 0);
    ui::click(d.cmdOK);
  });
  ExpectCatalogueWarnings();
  StartProgram(rt, state, mainWindow());
  EXPECT_EQ(offered, (older / "vivur32.mdb").string());
  EXPECT_TRUE(std::filesystem::exists(program / "vivur32.mdb"));
}

TEST_F(StartupTest, ASecondStartNeverOffersTheOlderCatalogues) {
  Touch(dir.path() / "old" / "vivur32.mdb");
  ASSERT_TRUE(state.store.save("Kalorin2019", "Catalogue Directory", "CatDirectory", (dir.path() / "old").string()));
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstStart", "1"));
  ExpectCatalogueWarnings();
  StartProgram(rt, state, mainWindow());
  EXPECT_TRUE(host.modalForms().empty());
  EXPECT_EQ(Stored("Settings", "Control"), "<none>");  // no migration either
}

}  // namespace
}  // namespace shell
