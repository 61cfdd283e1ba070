// Tests of the Zorodor TV import: the entry that says the import is not available, and the four
// dialogs through their opening protocols (hand-over, settings, file choice, paging of the notes).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/dialogs/dialogs_test_fixture.h"
#include "main/dialogs/frm_import_zorodor.h"
#include "main/dialogs/frm_info_zorodor.h"
#include "main/dialogs/frm_reimport_zorodor.h"
#include "main/dialogs/import_hook.h"

namespace dialogs::testing {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;
using vbf::Form;

constexpr int kEnter = 13, kEscape = 27;

// The dialogs are modal, so a test queues its script and the expected message boxes first and
// calls the opener afterwards; the outcome is then read from the session, the settings or the
// returned value.
class ZorodorTest : public DialogTest {
 protected:
  void SetUp() override { data = folder("data"); }
  // Runs one import dialog from start to end: `user` plays the person while the dialog is open,
  // and the call returns once it has closed. The cast to a reference throws if another type of
  // form opens under that name.
  void runImport(const std::function<void(frmImportZorodor&)>& user, const std::string& xml = "", bool use = false) {
    host.onModal("frmImportZorodor", [&](Form& d) { user(dynamic_cast<frmImportZorodor&>(d)); });
    ShowImportZorodorDialog(rt, state, windows, session, data, xml, use);
  }
  std::string data;
  taskstore::TaskSession session;
};

TEST_F(ZorodorTest, TheImportEntrySaysAtOnceThatItIsNotAvailable) {
  touch(data + "/Dum.kux");
  // The snapshot taken before the call shows that the entry neither creates nor removes anything
  // beside the existing task.
  const auto before = tree();
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text(std::string(kZorodorImportUnavailable)),
                    vbf::Icon{vbf::MsgIcon::Information});
  // The hook is a callable built from the runtime, and the second pair of parentheses runs it.
  ImportHook(rt)();
  EXPECT_TRUE(host.modalForms().empty());
  EXPECT_EQ(tree(), before);
}

TEST_F(ZorodorTest, ImportDialogHandsOverTheTaskAndTheFileAndStoresTheXmlFolder) {
  const std::string xml = folder("xml");
  const std::string source = xml + "/dum.xml";
  // The two answers are used up in this order, one for each click on cmdProchazet below.
  host.expectFileDialog(source);
  host.expectFileDialog(folder("other") + "/jiny.xml");
  runImport([&](frmImportZorodor& d) {
    EXPECT_FALSE(d.chkXML.enabled());
    // The blanks around the name must be gone from both TaskName and TaskDirectory at the end.
    ui::type(d.txtJmeno, " Dům ");
    ui::click(d.cmdProchazet);
    EXPECT_EQ(d.txtCesta.text(), source);
    EXPECT_EQ(d.lblXML.caption(), xml + "/");  // the first file's folder is proposed
    EXPECT_TRUE(d.chkXML.enabled());
    ui::chooseTab(d.SSTab1, 1);
    ui::click(d.chkXML);
    ui::chooseTab(d.SSTab1, 0);
    ui::click(d.cmdProchazet);  // a later choice keeps the folder
    // The second choice starts in the folder of the first file. The file itself comes from
    // elsewhere, so the source path and the proposed folder part ways: the session gets the second
    // file, the settings keep the first folder.
    EXPECT_EQ(d.CMDialog1.initDir, xml + "/");
    EXPECT_EQ(d.lblXML.caption(), xml + "/");
    EXPECT_EQ(d.CMDialog1.filter, "přenosový soubor (*.xml)|*.xml");
    ui::click(d.cmdOK);
  });
  // A ZoneCount of 1 marks an accepted dialog; a cancelled one leaves 0, as the next test checks.
  EXPECT_EQ(session.ZoneCount, 1);
  EXPECT_EQ(session.TaskName, "Dům");
  EXPECT_EQ(session.TaskDirectory, (fs::path(data) / "Dům").string());
  EXPECT_EQ(session.ZorodorSourcePath, folder("other") + "/jiny.xml");
  EXPECT_EQ(setting("Settings", "XMLDirectory"), xml + "/");
  // The ticked box is stored as the text "-1" and an unticked one as "0", so a reader must not
  // compare with "1".
  EXPECT_EQ(setting("Settings", "UseXMLDirectory"), "-1");
}

TEST_F(ZorodorTest, ImportDialogKeepsTheXmlFolderUnlessTickedAndCancelsWithoutHandingOver) {
  // An earlier folder is stored first, so that the check below can tell "left alone" from
  // "overwritten by the folder handed to the opener".
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "XMLDirectory", "/dřívější"));
  runImport([](frmImportZorodor& d) {
    ui::type(d.txtJmeno, "Dum");
    ui::click(d.cmdOK);
  }, folder("xml"));
  EXPECT_EQ(setting("Settings", "XMLDirectory"), "/dřívější");
  EXPECT_EQ(setting("Settings", "UseXMLDirectory"), "0");
  EXPECT_EQ(session.ZorodorSourcePath, "");  // no file chosen: passes OK

  struct Ending {
    const char* name;
    std::function<void(frmImportZorodor&)> end;
  };
  for (const Ending& e : {Ending{"Storno", [](frmImportZorodor& d) { ui::click(d.cmdZrusit); }},
                          Ending{"close box", [](frmImportZorodor& d) { ui::closeBox(d); }}}) {
    SCOPED_TRACE(e.name);
    const auto before = tree();
    host.expectMsgBox(vbf::Text("Název souboru je neplatný."));
    // A leftover value other than 0 proves that the opener resets the count itself and does not
    // rely on a fresh session.
    session.ZoneCount = 5;
    runImport([&](frmImportZorodor& d) {
      // The invalid name brings the message and keeps the dialog open, so each ending acts on a
      // dialog whose OK has already been refused once.
      d.txtJmeno.setText("../ven");
      ui::click(d.cmdOK);
      EXPECT_TRUE(d.shown());
      e.end(d);
    });
    EXPECT_EQ(session.ZoneCount, 0);  // the opener's 0: not accepted
    // The two texts are checked for Storno only; for the close box the test fixes just ZoneCount
    // and the files, so ZoneCount is the value that tells acceptance in both cases.
    if (std::string(e.name) == "Storno") {
      EXPECT_EQ(session.TaskName, "");
      EXPECT_EQ(session.ZorodorSourcePath, "");
    }
    EXPECT_EQ(tree(), before);
  }
}

TEST_F(ZorodorTest, RepeatedImportFileAndWarning) {
  // With the implicit directory switched on, the file choice has to start in DataDirectory.
  state.options.UseImplicitDirectory = true;
  state.dirs.DataDirectory = data;
  host.expectFileDialog(data + "/nova.xml");
  host.onModal("frmReImportZorodor", [&](Form& f) {
    auto& d = dynamic_cast<frmReImportZorodor&>(f);
    ui::click(d.cmdProchazet);
    EXPECT_EQ(d.CMDialog1.initDir, data);
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(ChooseZorodorFileAgain(rt, state), data + "/nova.xml");
  // These three endings all return an empty string, so the caller cannot tell OK without a file
  // from a cancelled dialog.
  for (const auto& end : std::vector<std::function<void(Form&)>>{
           [](Form& d) { ui::click(d.ctl<vbf::CommandButton>("cmdOK")); },  // OK without a file
           [](Form& d) { ui::click(d.ctl<vbf::CommandButton>("cmdZrusit")); }, [](Form& d) { ui::closeBox(d); }}) {
    // The script is queued anew in each round, before the opening it serves.
    host.onModal("frmReImportZorodor", end);
    EXPECT_EQ(ChooseZorodorFileAgain(rt, state), "");
  }

  struct Answer {
    std::function<void(Form&)> user;
    bool yes;
  };
  // Enter alone means yes; Escape and the close box both count as no, so the import is not
  // repeated by dismissing the question.
  for (const Answer& a : {Answer{[](Form& d) { ui::key(d, kEnter); }, true},
                          Answer{[](Form& d) { ui::key(d, kEscape); }, false},
                          Answer{[](Form& d) { ui::closeBox(d); }, false}}) {
    host.onModal("frmInfoZorodor2", [&](Form& d) {
      EXPECT_EQ(d.ctl<vbf::Label>("Label1", 12).caption(),
                "Chcete pokračovat a skutečně opakovat import dat z programu Zorodor TV?");
      a.user(d);
    });
    EXPECT_EQ(ConfirmRepeatedZorodorImport(rt, state), a.yes);
  }
}

// Page 0 comes first and flags[i] switches on page i + 1. OK is enabled on the last flagged page,
// where ">>" goes off, and is disabled again on the way back.
TEST_F(ZorodorTest, NotesArePagedThroughTheFlaggedPagesOnly) {
  // After each step: the page on view and the enabled state of "<<", ">>" and OK.
  struct Step {
    const char* button;  // "<<" or ">>"
    int page;
    bool prev, next, ok;
  };
  struct Case {
    std::array<bool, 4> flags;
    std::vector<Step> steps;
  };
  // In the second case, flags 1 and 3 give the path 0, 1, 3, 1, 0, with page 2 skipped in both
  // directions. With no flag set, page 0 stays on view: ">>" enables "<<", and OK comes on only
  // after "<<".
  const Case cases[] = {
      {{false, false, false, true}, {{">>", 4, true, false, true}, {"<<", 0, false, true, false}}},
      {{true, false, true, false},
       {{">>", 1, true, true, false}, {">>", 3, true, false, true}, {"<<", 1, true, true, false},
        {"<<", 0, false, true, false}}},
      {{false, false, false, false}, {{">>", 0, true, true, false}, {"<<", 0, false, false, true}}},
      {{false, true, false, false}, {{">>", 2, true, false, true}, {"<<", 0, false, true, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.flags[0] << c.flags[1] << c.flags[2] << c.flags[3]);
    host.onModal("frmInfoZorodor", [&](Form& f) {
      auto& d = dynamic_cast<frmInfoZorodor&>(f);
      EXPECT_EQ(d.caption(), "Import dat");
      EXPECT_EQ(d.pageOnView(), 0);
      EXPECT_FALSE(d.cmdPrev.enabled());
      EXPECT_TRUE(d.cmdNext.enabled());
      EXPECT_FALSE(d.cmdOK.enabled());
      int n = 0;
      for (const Step& s : c.steps) {
        SCOPED_TRACE(n++);
        ui::click(std::string(s.button) == ">>" ? d.cmdNext : d.cmdPrev);
        EXPECT_EQ(d.pageOnView(), s.page);
        EXPECT_EQ(d.cmdPrev.enabled(), s.prev);
        EXPECT_EQ(d.cmdNext.enabled(), s.next);
        EXPECT_EQ(d.cmdOK.enabled(), s.ok);
      }
      // A case that ends with OK disabled has to leave by the close box. Only the case without
      // flags ends with OK enabled and goes on to the Escape check.
      if (!d.cmdOK.enabled()) {
        ui::closeBox(d);
        return;
      }
      ui::key(d, kEscape);  // OK is the cancel button once enabled
      EXPECT_FALSE(d.loaded());
    });
    ShowZorodorImportNotes(rt, state, c.flags);
  }
}

}  // namespace
}  // namespace dialogs::testing
