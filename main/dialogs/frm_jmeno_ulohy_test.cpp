// Tests of the new-task dialog frmJmenoUlohy: what each ending hands over, the name keys, the zone
// count, the folder of its own, and the refusals of an open task and an existing lock.
#include "main/dialogs/frm_jmeno_ulohy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "main/dialogs/dialogs_test_fixture.h"
#include "main/dialogs/frm_import_kalorin.h"
#include "main/dialogs/frm_import_zorodor.h"
#include "platform/forms/focus.h"
#include "platform/forms/list_controls.h"

namespace dialogs::testing {
namespace {

using vbf::CheckBox;
using vbf::CommandButton;
using vbf::Form;
using vbf::MsgResult;
using vbf::TextBox;
namespace fs = std::filesystem;
namespace ui = vbf::ui;

class NewTaskDialogTest : public DialogTest {
 protected:
  void SetUp() override { data = folder("data"); }

  // Shows the dialog over the data folder with the session prefilled as a refused OK may leave it.
  void run(const std::function<void(frmJmenoUlohy&)>& user) {
    session.TaskName = "stale";
    session.TaskDirectory = "stale";
    session.ZoneCount = 7;
    host.onModal("frmJmenoUlohy", [&](Form& d) { user(dynamic_cast<frmJmenoUlohy&>(d)); });
    NewTaskDialog(rt, state, windows)(session, data);
  }
  static void name(frmJmenoUlohy& d, const std::string& text, bool own_folder = false) {
    ui::type(d.txtJmeno, text);
    if ((d.chkZalozitAdresar.value() == 1) != own_folder) ui::click(d.chkZalozitAdresar);
  }
  void openTaskWindow(const std::string& path) { windows.windows[1].fields.caption = path; }
  void expectOpenTaskRefused() {
    host.expectMsgBox(vbf::Title("Nepřípustné jméno"),
                      vbf::Contains("Úloha se zadaným jménem je již otevřená, nelze ji současně nově vytvořit.\r\n"
                                    "Zvolte prosím jiné jméno nové úlohy."),
                      vbf::Icon{vbf::MsgIcon::Critical}, MsgResult::OK);
  }

  std::string data;
  taskstore::TaskSession session;
};

TEST_F(NewTaskDialogTest, OkHandsOverTheTrimmedNameTheFolderShownAndOneZone) {
  run([](frmJmenoUlohy& d) {
    EXPECT_EQ(d.chkZalozitAdresar.value(), 1);  // first use: ticked
    name(d, "  Rodinny dum  ");
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(session.TaskName, "Rodinny dum");
  EXPECT_EQ(session.TaskDirectory, data);
  EXPECT_EQ(session.ZoneCount, 1);  // a new task starts with one zone
  EXPECT_EQ(setting("Settings", "CreateFolder"), "0");
  EXPECT_FALSE(fs::exists(fs::path(data) / "Rodinny dum"));
}

TEST_F(NewTaskDialogTest, EveryOtherEndingClearsNameAndFolderWithItsCode) {
  struct Case {
    const char* button;  // nullptr: the close box
    int zone_count;
  };
  for (const Case c : {Case{"cmdZrusit", 0}, Case{nullptr, 0}, Case{"cmdZorodor", kImportZorodorZoneCount},
                       Case{"cmdKalorin", kImportPreviousVersionZoneCount}}) {
    SCOPED_TRACE(c.button ? c.button : "close box");
    run([&](frmJmenoUlohy& d) {
      name(d, "Dum");
      ui::click(d.chkZalozitAdresar);
      if (c.button) ui::click(d.ctl<CommandButton>(c.button));
      else ui::closeBox(d);
    });
    EXPECT_EQ(session.TaskName, "");
    EXPECT_EQ(session.TaskDirectory, "");
    EXPECT_EQ(session.ZoneCount, c.zone_count);
  }
  EXPECT_EQ(setting("Settings", "CreateFolder"), "<none>");  // only an accepted OK stores it
}

TEST_F(NewTaskDialogTest, TheNameBoxRefusesSeparatorKeysWithABeep) {
  run([](frmJmenoUlohy& d) {
    name(d, "a,b.c\\d/e:f?g");
    EXPECT_EQ(d.txtJmeno.text(), "abcdef?g");
    ui::click(d.cmdZrusit);
  });
  EXPECT_EQ(host.beeps(), 5);
}

// 222 bytes leave room for the task's longest file name in a folder entry; a name of 223 bytes is
// refused in either folder mode before anything is made, and the dialog stays open for a shorter one.
TEST_F(NewTaskDialogTest, ANameWhoseTaskFilesWouldNotFitIsRefusedBeforeAnythingIsMade) {
  const std::string fits(222, 'x');
  for (bool own_folder : {false, true}) {
    SCOPED_TRACE(own_folder);
    const auto before = tree();
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Jméno úlohy je příliš dlouhé"),
                      vbf::Icon{vbf::MsgIcon::Exclamation});
    run([&](frmJmenoUlohy& d) {
      if ((d.chkZalozitAdresar.value() == 1) != own_folder) ui::click(d.chkZalozitAdresar);
      d.txtJmeno.setText(fits + "x");
      ui::click(d.cmdOK);
      EXPECT_TRUE(d.shown());
      EXPECT_EQ(tree(), before);
      d.txtJmeno.setText(fits);
      ui::click(d.cmdOK);
    });
    EXPECT_EQ(session.TaskName, fits);
    if (own_folder) fs::remove(fs::path(data) / fits);
  }
}

TEST_F(NewTaskDialogTest, OkChecksTheTrimmedNameAndTouchesNothingOutsideTheDataFolder) {
  struct Case {
    const char* text;
    bool pasted;          // set as a paste does (no key filter)
    const char* handed;   // the accepted name; nullptr: refused
  };
  const Case cases[] = {
      {" x ", false, "x"},     {"Dům 2", true, "Dům 2"}, {"a/b", true, nullptr}, {"..", true, nullptr},
      {"../x", true, nullptr}, {"", false, nullptr},      {"   ", true, nullptr}, {"c:d", true, nullptr},
  };
  touch((tmp.path() / "outside.kux").string());
  for (const Case& c : cases) {
    for (bool own_folder : {false, true}) {
      SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" own folder " << own_folder);
      // A blank name closes the dialog with nothing to create unless the folder option would work on
      // the data folder itself.
      const bool blank = std::string_view(c.text).find_first_not_of(' ') == std::string_view::npos;
      const bool refused = !c.handed && !(blank && !own_folder);
      const auto before = tree();
      if (refused) {
        host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Název souboru je neplatný."),
                          vbf::Icon{vbf::MsgIcon::Exclamation});
      }
      run([&](frmJmenoUlohy& d) {
        if (c.pasted) d.txtJmeno.setText(c.text);
        else name(d, c.text);
        if ((d.chkZalozitAdresar.value() == 1) != own_folder) ui::click(d.chkZalozitAdresar);
        ui::click(d.cmdOK);
        if (refused) {
          EXPECT_TRUE(d.shown());
          ui::closeBox(d);
        }
      });
      EXPECT_EQ(session.TaskName, c.handed ? c.handed : "");
      EXPECT_EQ(session.ZoneCount, refused ? 0 : 1);
      if (blank && !own_folder) EXPECT_EQ(session.TaskDirectory, data);
      auto expected = before;
      if (c.handed && own_folder) expected.insert((fs::path(data) / c.handed).string());
      EXPECT_EQ(tree(), expected);
      if (c.handed && own_folder) fs::remove(fs::path(data) / c.handed);
    }
  }
}

TEST_F(NewTaskDialogTest, OwnFolderIsCreatedAndHandedOverAndTheChoiceStored) {
  run([](frmJmenoUlohy& d) {
    name(d, "Dum", true);
    ui::click(d.cmdOK);
  });
  const std::string own = (fs::path(data) / "Dum").string();
  EXPECT_TRUE(fs::is_directory(own));
  EXPECT_EQ(session.TaskName, "Dum");
  EXPECT_EQ(session.TaskDirectory, own);
  EXPECT_EQ(session.ZoneCount, 1);
  EXPECT_EQ(setting("Settings", "CreateFolder"), "1");
}

TEST_F(NewTaskDialogTest, AnExistingOwnFolderIsEmptiedOfTheTaskOnlyAfterYes) {
  const std::string own = folder("data/Dum");
  touch(own + "/Dum.kux");
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("DUM"), vbf::Contains("přepsat"), MsgResult::No);
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("DUM"), MsgResult::Yes);
  run([](frmJmenoUlohy& d) {
    name(d, "Dum", true);
    ui::click(d.cmdOK);
    EXPECT_TRUE(d.shown());
    ui::click(d.cmdOK);
  });
  EXPECT_FALSE(fs::exists(own + "/Dum.kux"));
  EXPECT_TRUE(fs::is_directory(own));
  EXPECT_EQ(session.TaskDirectory, own);
}

TEST_F(NewTaskDialogTest, AnOwnFolderHoldingAnotherProgramsTaskOfTheNameIsRefusedAndKept) {
  const std::string own = folder("data/Dum");
  touch(own + "/Dum.hst");
  touch(own + "/Dum.kux");
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Text("Ve zvoleném adresáři již existuje stejnojmenná úloha zpracovaná v jiném programu.\r\n"
                              "Nazvěte prosím úlohu jinak."),
                    vbf::Icon{vbf::MsgIcon::Critical}, MsgResult::OK);
  run([](frmJmenoUlohy& d) {
    name(d, "Dum", true);
    ui::click(d.cmdOK);
    EXPECT_TRUE(d.shown());  // no overwrite question: the user names the task otherwise
    ui::click(d.cmdZrusit);
  });
  EXPECT_TRUE(fs::exists(own + "/Dum.hst"));
  EXPECT_TRUE(fs::exists(own + "/Dum.kux"));
  EXPECT_EQ(session.TaskName, "");
}

TEST_F(NewTaskDialogTest, EmptyNameWithOwnFolderTouchesNothingInTheDataFolder) {
  touch(data + "/keep.kux");
  host.expectMsgBox(vbf::Text("Název souboru je neplatný."));
  run([](frmJmenoUlohy& d) {
    if (d.chkZalozitAdresar.value() != 1) ui::click(d.chkZalozitAdresar);
    ui::click(d.cmdOK);
    ui::click(d.cmdZrusit);
  });
  EXPECT_EQ(session.TaskName, "");
  EXPECT_TRUE(fs::exists(data + "/keep.kux"));
}

TEST_F(NewTaskDialogTest, ANameWhoseTaskWindowIsOpenIsRefusedAndTheDialogStaysOpen) {
  for (bool own_folder : {false, true}) {
    SCOPED_TRACE(own_folder ? "own folder" : "data folder");
    const fs::path dir = own_folder ? fs::path(data) / "Dum" : fs::path(data);
    openTaskWindow((dir / "Dum.kux").string());
    expectOpenTaskRefused();
    run([&](frmJmenoUlohy& d) {
      name(d, "Dum", own_folder);
      ui::click(d.cmdOK);
      EXPECT_TRUE(d.shown());
      ui::closeBox(d);
    });
    EXPECT_EQ(session.TaskName, "");  // what the refused OK had set is cleared again
    EXPECT_EQ(session.TaskDirectory, "");
    EXPECT_EQ(session.ZoneCount, 0);
    EXPECT_FALSE(fs::exists(fs::path(data) / "Dum"));
  }
}

TEST_F(NewTaskDialogTest, AnExistingLockOffersTheLockDialog) {
  const std::string lock = data + "/Dum.opn";
  touch(lock);
  int asked = 0;
  host.onModal("frmDeleteOPN", [&](Form& d) {
    ui::choose(d.ctl<vbf::ComboBox>("cmbVolba"), asked++ == 0 ? 0 : 1);
    ui::click(d.ctl<CommandButton>("cmdOK"));
  });
  run([](frmJmenoUlohy& d) {
    name(d, "Dum");
    ui::click(d.cmdOK);  // leave the task: stays open, lock kept
    EXPECT_TRUE(d.shown());
    EXPECT_TRUE(fs::exists(d.lblDirDat.caption() + "/Dum.opn"));
    ui::click(d.cmdOK);  // go on: the lock is deleted
  });
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(host.beeps(), 2);
  EXPECT_FALSE(fs::exists(lock));
  EXPECT_EQ(session.TaskName, "Dum");
}

TEST_F(NewTaskDialogTest, ChangeDirectoryShowsTheChooserFromTheFolderShown) {
  const std::string other = folder("data/other");
  host.onModal("frmDirDat2", [&](Form& c) {
    openSubfolder(c.ctl<vbf::DirList>("DirAdresar"), "other");
    ui::click(c.ctl<CommandButton>("cmdOK"));
  });
  run([&](frmJmenoUlohy& d) {
    EXPECT_EQ(d.lblDirDat.caption(), data);
    ui::chooseTab(d.SSTab1, 1);
    ui::click(d.cmdChange);
    EXPECT_EQ(d.lblDirDat.caption(), other);
    ui::chooseTab(d.SSTab1, 0);
    name(d, "Dum");
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(session.TaskDirectory, other);
}

// The three dialogs that ask for a new task's name open with the focus in the name box: the first
// focus a shown window gives (as the window system's activation does) lands there, so typing the
// name and Enter create the task.
TEST_F(NewTaskDialogTest, TheNameCanBeTypedAsSoonAsADialogOpens) {
  std::string name;  // a name of its own for each dialog, as each makes the task's folder
  const auto typeNameAndEnter = [&name](Form& d) {
    ASSERT_TRUE(vbf::tabToNext(d));
    EXPECT_EQ(d.activeControl(), &d.ctl<TextBox>("txtJmeno"));
    ui::sendKeys(d, name + "~");
  };
  name = "Dum";
  run([&](frmJmenoUlohy& d) { typeNameAndEnter(d); });
  EXPECT_EQ(session.TaskName, "Dum");
  for (const std::string form : {"frmImportKalorin", "frmImportZorodor"}) {
    SCOPED_TRACE(form);
    session = {};
    name = form;
    host.onModal(form, [&](Form& d) {
      // the previous version's import needs the old task it takes the data from
      if (form == "frmImportKalorin") {
        const std::string old_task = (tmp.path() / "stara.wvx").string();
        touch(old_task);
        d.ctl<TextBox>("txtCesta").setText(old_task);
      }
      typeNameAndEnter(d);
    });
    if (form == "frmImportKalorin") ShowImportPreviousVersionDialog(rt, state, windows, session, data);
    else ShowImportZorodorDialog(rt, state, windows, session, data, "", false);
    EXPECT_EQ(session.TaskName, form);
  }
}

}  // namespace
}  // namespace dialogs::testing
