/*
 * Drives StartProgram from end to end against a test host and checks what the user is shown, what
 * lands on disk and what stays in the settings store. A test first lays out files and stored
 * settings, then queues the answers to message boxes and dialogs, and only then calls
 * StartProgram, because the modal steps run inside that call. The stored FirstStart value picks
 * the path: 0 or unset brings the migration, the offer of the older catalogue and the notice of
 * missing catalogues, while 1 skips all three. Two tests leave StartProgram out and exercise the
 * takeover and the offer dialog directly.
 */
#include "main/shell/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "main/shell/catalogue_takeover.h"
#include "main/shell/import_catalogues_dialog.h"
#include "main/shell/shell_test_fixture.h"
#include "platform/forms/ui.h"

namespace shell {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;
namespace ui = vbf::ui;

// Stands in for the material catalogue window. The form name matches the one LoadHidden passes on,
// so a stored frmKatalog_Left applies to it.
struct FakeCatalogue : vbf::Form {
  explicit FakeCatalogue(vbf::Runtime& runtime) : Form(runtime, "frmKatalog") {}
};

class StartupTest : public ShellTest {
 protected:
  // One notice names every missing catalogue.
  void ExpectCatalogueWarnings() {
    // Must be queued before StartProgram runs. The order follows the checks in
    // LoadCatalogueWindows: materials, constructions, thermal bridges. Three texts are joined by
    // two line breaks; the third break belongs to the last text itself.
    host.expectMsgBox(Title("Upozornění"),
                      vbf::Text("Katalog materiálů VIVUR32.MDB není ve zvoleném adresáři!\r\n"
                                "Katalog konstrukcí KatKci32.mdb není ve zvoleném adresáři!\r\n"
                                "Adresář katalogu tepelných vazeb CTB neexistuje!\r\nKatalog nebude možné zobrazit."),
                      vbf::Icon{vbf::MsgIcon::Exclamation}, MsgResult::OK);
  }
  // Every file below the folder, so a test can tell that nothing was written there.
  static std::vector<std::string> FilesBelow(const std::filesystem::path& folder) {
    // Folders count as entries too, so an empty result means that not even a subfolder was made.
    // The iterator throws when the folder itself does not exist.
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) files.push_back(e.path().string());
    return files;
  }
};

TEST_F(StartupTest, FirstStartWithoutOlderVersionShowsSplashMainWindowWarningsAndTheStartDialog) {
  std::vector<std::string> shown_during_startup;
  std::string start_dialog;
  state.tasks.openTaskFromStartDialog = [&](std::string_view ext) { start_dialog = ext; };
  ExpectCatalogueWarnings();
  MDIKalorin& w = mainWindow();
  // The splash stays above the main window as it comes up, and lets the catalogue steps come forward.
  const auto splash_on_top = [&] {
    // A splash that is not loaded also gives false, so the callers' starting values matter.
    for (vbf::Form* f : rt.forms())
      if (f->name() == "frmUvod") return f->topMost();
    return false;
  };
  // Both flags start at the opposite of the expected value, so a handler that is never called
  // fails the test.
  bool on_top_as_main_window_loads = false, on_top_at_catalogues = true;
  // The handler is attached before StartProgram because the window loads inside
  // main_window.show(), after the splash has been raised to the top.
  w.Load += [&] {
    for (vbf::Form* f : rt.forms()) shown_during_startup.push_back(f->name());
    on_top_as_main_window_loads = splash_on_top();
  };
  // This hook is the first thing called after the splash gives up its topmost place, ahead of the
  // catalogue checks.
  state.catalogues.prepareOwnCatalogues = [&] { on_top_at_catalogues = splash_on_top(); };
  StartProgram(rt, state, w);
  EXPECT_EQ(shown_during_startup, (std::vector<std::string>{"frmUvod", "MDIKalorin"}));
  EXPECT_TRUE(on_top_as_main_window_loads);
  EXPECT_FALSE(on_top_at_catalogues);
  EXPECT_EQ(Stored("Settings", "FirstStart"), "1");
  EXPECT_EQ(Stored("Settings", "Control"), "-1");  // migrated defaults
  EXPECT_TRUE(w.shown());
  // The one form left is the main window.
  EXPECT_EQ(rt.forms().size(), 1u);  // the splash is gone
  // One beep for the combined notice: the data directory could be made, so DataDirectoryWarning
  // adds no second message.
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_TRUE(FilesBelow(program).empty());
  EXPECT_TRUE(std::filesystem::is_directory(user / "DAT"));
  EXPECT_TRUE(std::filesystem::is_directory(user / "TemporaryFiles"));
  EXPECT_EQ(Stored("Data Directory", "Directory"), (user / "DAT").string());
  // The variant is read from the main window's caption: without "SK" in it the result is CZ.
  EXPECT_EQ(state.NationalVariant, "CZ");
  EXPECT_TRUE(state.IsCzechVariant);
  // The hourglass is set again after several steps, so the reset to 0 has to come after the last
  // of them.
  EXPECT_EQ(rt.mousePointer(), 0);
  EXPECT_EQ(start_dialog, "kux");
}

TEST_F(StartupTest, PresentCataloguesLoadTheirWindowsHiddenAndFirstDialogOneEndsWithTheEmptyWindow) {
  // With the first start already done, neither the migration nor the offer dialog gets in the way
  // of the catalogue windows.
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstStart", "1"));
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstDialog", "1"));
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "frmKatalog_Left", "700"));
  Touch(program / "vivur32bp.mdb");
  Touch(user / "VIVUR32.MDB");  // the user's own catalogues live in the user's folder
  Touch(program / "KatKci32BP.MDB");
  Touch(user / "KatKci32.mdb");
  std::filesystem::create_directories(program / "CTB");
  vbf::FormRef<FakeCatalogue> materials(rt);
  // The test sets only this hook. LoadHidden returns at once for an empty one, so a catalogue can
  // be present without a window to load.
  state.catalogues.frmKatalog = WindowHook::of(materials);
  bool start_dialog = false;
  state.tasks.openTaskFromStartDialog = [&](std::string_view) { start_dialog = true; };
  StartProgram(rt, state, mainWindow());
  ASSERT_TRUE(materials.loaded());
  EXPECT_FALSE(materials->shown());
  // 700 is the frmKatalog_Left stored above, applied although the window stays hidden.
  EXPECT_EQ(materials->left(), 700);
  EXPECT_EQ(host.beeps(), 0);
  EXPECT_FALSE(start_dialog);
  // StartProgram opens the start dialog only for mode 0, so the stored 1 ends with the empty main
  // window.
  EXPECT_EQ(state.FirstDialogMode, 1);
}

// The own catalogue as bytes, "" when missing.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(StartupTest, FirstStartTakesOverOnlyACatalogueOfThisFormatIntoTheOwnCatalogueFolder) {
  // One older file and its expected outcome: a null message means the file replaces the own
  // catalogue, otherwise it is refused with a warning containing that text.
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;  // writes the older vivur32.mdb
    const char* message;                                     // nullptr: taken over
  };
  const auto copyOf = [](const char* fixture) {
    return [fixture](const std::filesystem::path& to) { std::filesystem::copy_file(fixture, to); };
  };
  const Case cases[] = {
      {"catalogue", copyOf(KALORIN_TEST_OLDER_CATALOGUE), nullptr},
      {"access", [](const std::filesystem::path& to) {
         // The length is given because the text holds zero bytes: 4 leading bytes, 15 characters
         // and a closing zero make 20. Without it the string would end at the first zero and be
         // empty.
         std::ofstream(to, std::ios::binary) << std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20)
                                             << std::string(2000, 'x');
       }, "formát starší verze"},
      {"no katalog table", copyOf(KALORIN_TEST_OTHER_DATABASE), "není katalogem materiálů"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto older = dir.path() / c.name;
    const auto own = dir.path() / (std::string("own-") + c.name);
    std::filesystem::create_directories(older);
    std::filesystem::create_directories(own);
    c.make(older / "vivur32.mdb");
    Touch(own / "VIVUR32.MDB");  // the own catalogue as it stands, spelled in capitals
    const std::string before = Bytes(own / "VIVUR32.MDB");
    // The cases share one store and each run of StartProgram leaves FirstStart at "1", so without
    // this reset the second case would get no offer.
    ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstStart", "0"));
    // The older versions are searched from the newest down; 2019 and 2018 name no directory here,
    // so the search goes on to 2017.
    ASSERT_TRUE(state.store.save("Kalorin2017", "Catalogue Directory", "CatDirectory", older.string()));
    ASSERT_TRUE(state.store.save(kAppKey, "Catalogue Directory", "UserCatDirectory", own.string()));
    std::string offered;
    // Runs inside the modal show of OfferOlderCatalogues, so the path is captured here and
    // compared after StartProgram returns.
    host.onModal("frmImportCat", [&](vbf::Form& f) {
      auto& d = dynamic_cast<frmImportCat&>(f);
      offered = d.txtKatMat.text();
      EXPECT_EQ(d.chkKatMat.value(), 1);
      EXPECT_FALSE(d.chkKatKci.visible());
      ui::click(d.cmdOK);
    });
    // The refusal comes before the catalogue notice, since the first-start work is finished before
    // the catalogue windows are loaded.
    if (c.message) host.expectMsgBox(Title("Upozornění"), Contains(c.message), Contains("zůstal beze změny"));
    ExpectCatalogueWarnings();
    StartProgram(rt, state, mainWindow());
    EXPECT_EQ(offered, (older / "vivur32.mdb").string());
    // A refused file leaves the old bytes; an accepted one must match the older file byte for
    // byte, under the capital spelling already there.
    EXPECT_EQ(Bytes(own / "VIVUR32.MDB"), c.message ? before : Bytes(older / "vivur32.mdb"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(own), {}), 1);  // no second spelling, no leftover
    EXPECT_FALSE(std::filesystem::exists(program / "vivur32.mdb"));
  }
}

TEST_F(StartupTest, AFailedCopyLeavesTheOwnCatalogueAsItWas) {
  const auto blocked = dir.path() / "file-not-folder";
  // A plain file where the target's parent folder should be makes the copy fail even though the
  // source is a valid catalogue.
  Touch(blocked);
  EXPECT_EQ(TakeOverCatalogue(KALORIN_TEST_OLDER_CATALOGUE, blocked / "vivur32.mdb"), CatalogueTakeover::CopyFailed);
  // A missing source is reported as no catalogue rather than as a failed copy, and no target file
  // appears.
  EXPECT_EQ(TakeOverCatalogue(dir.path() / "missing.mdb", dir.path() / "vivur32.mdb"),
            CatalogueTakeover::NotACatalogue);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vivur32.mdb"));
}

TEST_F(StartupTest, StornoOrAnUntickedBoxTakesNothingOver) {
  const auto older = dir.path() / "old";
  std::filesystem::create_directories(older);
  std::filesystem::copy_file(KALORIN_TEST_OLDER_CATALOGUE, older / "vivur32.mdb");
  ASSERT_TRUE(state.store.save("Kalorin2019", "Catalogue Directory", "CatDirectory", older.string()));
  // The own folder is the test folder itself, so a takeover would show up as vivur32.mdb directly
  // in it.
  ASSERT_TRUE(state.store.save(kAppKey, "Catalogue Directory", "UserCatDirectory", dir.path().string()));
  host.onModal("frmImportCat", [&](vbf::Form& f) {
    auto& d = dynamic_cast<frmImportCat&>(f);
    // The box starts ticked, so the first click unticks it and the second ticks it again.
    ui::click(d.chkKatMat);
    EXPECT_FALSE(d.Label6.enabled());
    EXPECT_FALSE(d.cmdProchazet[0].enabled());
    ui::click(d.chkKatMat);
    EXPECT_TRUE(d.cmdProchazet[0].enabled());
    EXPECT_EQ(d.txtKatMat.text(), (older / "vivur32.mdb").string());  // the path stays
    // Browsing lists only the catalogue's file name from the current path; a cancelled choice keeps
    // the path, a chosen file replaces it, and Storno afterwards still takes nothing.
    ui::click(d.cmdProchazet[0]);
    EXPECT_EQ(d.txtKatMat.text(), (older / "vivur32.mdb").string());
    ASSERT_EQ(host.fileDialogs().size(), 1u);
    EXPECT_EQ(host.fileDialogs()[0].filter, "katalog materiálů|vivur32.mdb");
    EXPECT_EQ(host.fileDialogs()[0].title, "Cesta ke katalogu");
    EXPECT_EQ(host.fileDialogs()[0].initDir, (older / "vivur32.mdb").string());
    ui::click(d.cmdProchazet[0]);
    EXPECT_EQ(d.txtKatMat.text(), (dir.path() / "jinam" / "vivur32.mdb").string());
    ui::click(d.cmdZrusit);
  });
  // The two answers are used in order: the first browse click is cancelled, the second returns the
  // new path.
  host.expectFileDialog(std::nullopt);
  host.expectFileDialog((dir.path() / "jinam" / "vivur32.mdb").string());
  ExpectCatalogueWarnings();
  StartProgram(rt, state, mainWindow());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vivur32.mdb"));
  // Declining still counts as the first start, so the offer does not come back next time.
  EXPECT_EQ(Stored("Settings", "FirstStart"), "1");
}

// The offer's answer is the tick and the path: unticking greys the browse row and keeps the path,
// browsing lists only the catalogue's own file name, and Storno hands over no path even when ticked.
TEST_F(StartupTest, TheCatalogueOfferHandsOverTheTickAndThePath) {
  frmImportCat dialog(rt);
  dialog.load();
  // The blanks test the trimming: the field keeps them, while the file dialog below opens with the
  // path without them.
  dialog.txtKatMat.setText(" /old/vivur32.mdb ");
  dialog.show();
  // The path cannot be typed even while the box is ticked; it changes through browsing.
  EXPECT_FALSE(dialog.txtKatMat.enabled());
  ui::click(dialog.chkKatMat);
  EXPECT_EQ(dialog.chkKatMat.value(), 0);
  EXPECT_FALSE(dialog.Label6.enabled());
  EXPECT_FALSE(dialog.cmdProchazet[0].enabled());
  ui::click(dialog.chkKatMat);
  EXPECT_TRUE(dialog.Label6.enabled());
  EXPECT_TRUE(dialog.cmdProchazet[0].enabled());
  EXPECT_EQ(dialog.txtKatMat.text(), " /old/vivur32.mdb ");

  host.expectFileDialog(std::nullopt);  // cancelled: the path stays
  ui::click(dialog.cmdProchazet[0]);
  EXPECT_EQ(dialog.txtKatMat.text(), " /old/vivur32.mdb ");
  host.expectFileDialog("/other/vivur32.mdb");
  ui::click(dialog.cmdProchazet[0]);
  EXPECT_EQ(dialog.txtKatMat.text(), "/other/vivur32.mdb");
  ASSERT_EQ(host.fileDialogs().size(), 2u);
  EXPECT_EQ(host.fileDialogs()[0].filter, "katalog materiálů|vivur32.mdb");
  EXPECT_EQ(host.fileDialogs()[0].initDir, "/old/vivur32.mdb");
  EXPECT_EQ(host.fileDialogs()[0].title, "Cesta ke katalogu");

  ui::click(dialog.cmdZrusit);
  EXPECT_FALSE(dialog.visible());
  // Storno leaves the tick and clears the path. OfferOlderCatalogues treats an empty path as
  // nothing to take.
  EXPECT_EQ(dialog.chkKatMat.value(), 1);
  EXPECT_EQ(dialog.txtKatMat.text(), "");
}

TEST_F(StartupTest, ASecondStartNeverOffersTheOlderCatalogues) {
  Touch(dir.path() / "old" / "vivur32.mdb");
  ASSERT_TRUE(state.store.save("Kalorin2019", "Catalogue Directory", "CatDirectory", (dir.path() / "old").string()));
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstStart", "1"));
  StartProgram(rt, state, mainWindow());  // the missing catalogues were told at the first start
  EXPECT_EQ(host.beeps(), 0);
  EXPECT_TRUE(host.modalForms().empty());
  EXPECT_EQ(Stored("Settings", "Control"), "<none>");  // no migration either
}

// A data directory that cannot be made or written to is told in one message, and nothing is
// written into the program folder instead.
TEST_F(StartupTest, ADataDirectoryThatCannotBeMadeGivesOneMessage) {
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstStart", "1"));
  // With a file in place of the folder, user/DAT cannot be created below it.
  Touch(user);  // a plain file where the user's data folder belongs
  host.expectMsgBox(Title("Upozornění"), Contains("/user/DAT nelze zapisovat."), MsgResult::OK);
  StartProgram(rt, state, mainWindow());
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_FALSE(state.dirs.DataDirectoryWritable);
  EXPECT_TRUE(FilesBelow(program).empty());
}

TEST_F(StartupTest, AReadOnlyDataDirectoryGivesOneMessage) {
  // Permission bits do not stop root, so the warning would not appear.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const auto read_only = dir.path() / "jen_pro_cteni";
  std::filesystem::create_directories(read_only);
  // Read and execute let the folder be listed and entered, but no file can be created in it.
  std::filesystem::permissions(read_only, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ASSERT_TRUE(state.store.save(kAppKey, "Settings", "FirstStart", "1"));
  ASSERT_TRUE(state.store.save(kAppKey, "Data Directory", "Directory", read_only.string()));
  host.expectMsgBox(Title("Upozornění"), Contains("jen_pro_cteni nelze zapisovat."), MsgResult::OK);
  StartProgram(rt, state, mainWindow());
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_EQ(state.dirs.DataDirectory, read_only.string());  // the user's choice stays
  std::filesystem::permissions(read_only, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace shell
