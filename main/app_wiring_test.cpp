/*
 * Drives the fully wired program through its menus, dialogs and pages and checks what comes out in
 * windows, settings and files. The fixture builds an AppWiring over the shell test's state and
 * main window, and most tests then call StartProgram before they use a menu. Modal forms are
 * answered by handlers, and file dialogs and message boxes by expectations; all of these have to
 * be set before the action that opens them. host.idle() lets pending work finish before the
 * results are read.
 */
#include "main/app_wiring.h"

#include "common/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "main/shell/shell_test_fixture.h"
#include "main/dialogs/frm_dir_dat.h"
#include "main/dialogs/frm_jmeno_ulohy.h"
#include "main/shell/start_dialog.h"
#include "main/taskstore/working_copy.h"
#include "main/shell/startup.h"
#include "platform/forms/ui.h"
#include "common/records/zone_record.h"
#include "testsupport/task_builder.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/window_type_record.h"
#include "main/calculators/frm_index.h"
#include "main/calculators/thermalresistance/frm_odpor.h"
#include "main/calculators/thermalresistance/program_services.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "main/catalogues/constructions/construction_dialogs.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/ui/data_page.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/keys.h"

namespace kalorin {
namespace {

namespace fs = std::filesystem;

// The base class supplies the runtime, host, state, main window and temporary folders. Members are
// initialised before the constructor body runs, so the wiring is complete before the settings and
// catalogue files below are in place; they are needed from StartProgram or the opening of a page
// onward.
class AppWiringTest : public shell::ShellTest {
 protected:
  AppWiringTest() {
    // A second start with the catalogues in place and the start dialog switched off.
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "FirstStart", "1"));
    // Both values are stored before any test calls StartProgram, which would otherwise meet the
    // conditions of a first start.
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "FirstDialog", "1"));
    // The catalogue windows open their databases when the start-up loads them: the shipped ones.
    for (const char* file : {"vivur32bp.mdb", "vivur32.mdb", "KatKci32bp.mdb", "KatKci32.mdb"})
      fs::copy_file(common::program_folder() / file, program / file, fs::copy_options::overwrite_existing);
    fs::copy(common::program_folder() / "CTB", program / "CTB");  // the thermal-bridge catalogue, not empty
  }

  // Writes a task with a comment and one zone record and returns its path; the comment carries the
  // name, so a test can recognise the task in its window.
  fs::path WriteTask(const std::string& name) {
    testsupport::TaskBuilder builder(tasks, name);
    builder.comment("Rodinný dům " + name);
    builder.add<common::records::ZoneRecordLayout>();
    return builder.write();
  }

  // Nodes are counted from 1. Only a node without children matches, so a group that bears the same
  // text is passed over, and the first match ends the search. A missing node is recorded as a
  // failure, but the calling handler goes on.
  static void ClickNode(vbf::TreeView& tree, const std::string& text) {
    for (int i = 1; i <= tree.nodeCount(); ++i)
      if (tree.node(i).text == text && tree.node(i).childCount() == 0) return vbf::ui::clickNode(tree, tree.node(i));
    ADD_FAILURE() << "no node " << text;
  }
  // Opens a page through the program's table of pages, as the pages that lead to it do.
  void OpenPage(const fs::path& task, const char* page, const pages::PageHandOver& handOver = {}) {
    // The lookup gives a null pointer for an unknown name. The assertion then leaves only this
    // helper, not the test that called it.
    const pages::PageShow* show = wiring.pages().openers.Find(page);
    ASSERT_NE(show, nullptr) << page;
    std::string base = task.string();
    base.erase(base.size() - 3);  // the task path without its extension, ending with the dot
    (void)(*show)(base, handOver);
    // Runs what the page left pending, so the caller can check results right after this helper
    // returns.
    host.idle();
  }

  // Only a path at this point. Tests that need the folder to exist before a task is written create
  // it themselves.
  fs::path tasks = dir.path() / "ulohy";
  // Declared after the inherited state it works on, and so destroyed before it, as the hooks and
  // references require.
  AppWiring wiring{rt, state, mainWindow()};
};

// Checks both directions: the finished wiring has no gap, and a gap made on purpose is found and
// named.
TEST_F(AppWiringTest, TheWiringLeavesNoHookSlotEmpty) {
  const std::vector<WiringSlot> slots = wiring.wiringSlots();
  // Guards against a list that is empty or cut short, for which the loop below would pass without
  // checking much.
  EXPECT_GT(slots.size(), 30u);
  for (const WiringSlot& slot : slots) EXPECT_TRUE(slot.assigned) << slot.name;
  // A slot taken away is named by the check the wiring runs at start.
  state.catalogues.frmKatHodDat = {};
  // The rows are asked for anew, since the earlier list still holds the flags from before the slot
  // was cleared. Reaching the line after ValidateWiring is itself the failure.
  try {
    ValidateWiring(wiring.wiringSlots());
    ADD_FAILURE() << "an empty slot passed";
  } catch (const std::logic_error& error) {
    // The message has to carry the full name with its prefix, not only the fact that something is
    // missing.
    EXPECT_NE(std::string(error.what()).find("catalogues.frmKatHodDat"), std::string::npos) << error.what();
  }
}

TEST_F(AppWiringTest, TheCatalogueMenuShowsTheHourlyClimateCatalogue) {
  // This folder is not among those the fixture copies, and it has to be there before the program
  // starts and the catalogue lists its content.
  fs::copy(common::program_folder() / "RKR", program / "RKR");
  shell::StartProgram(rt, state, mainWindow());
  // The checks inside the handler run only if the form opens. Without this flag the test would
  // pass when the menu item does nothing.
  bool shown = false;
  // Set before the menu click, because the modal form is shown and answered while that click is
  // still being processed.
  host.onModal("frmKatHodDat", [&shown](vbf::Form& form) {
    shown = true;
    EXPECT_GT(form.ctl<vbf::TreeView>("TreeView1").nodeCount(), 0);
    (void)form.unload();
  });
  vbf::ui::menu(mainWindow().mnuKatalItem[6]);
  host.idle();
  EXPECT_TRUE(shown);
}

TEST_F(AppWiringTest, TheResistanceCalculatorTakesACompositionFromTheConstructionCatalogue) {
  shell::StartProgram(rt, state, mainWindow());
  // Built with the same ProgramResistanceServices that WiringSlots checks, so this shows that the
  // assigned chooseConstruction really leads to the catalogue.
  calculators::frmOdpor calculator(rt, state.decimalSeparator(), calculators::ProgramResistanceServices(rt, state));
  calculator.show();
  // Runs inside the click on cmdCatal below. An ASSERT in the lambda ends only the lambda, so the
  // checks after the click are still made.
  host.onModal("frmKatalogKci", [](vbf::Form& form) {
    auto& catalogue = dynamic_cast<constructions::frmKatalogKci&>(form);
    ClickNode(catalogue.TreeView2, "Pórobeton 375 mm");
    // A choice can be taken only after a construction is selected, so the button is checked
    // between the two clicks.
    ASSERT_TRUE(catalogue.cmdPouzit.enabled());
    vbf::ui::click(catalogue.cmdPouzit);
  });
  vbf::ui::click(calculator.cmdCatal);
  EXPECT_EQ(calculator.txtNazevKce.text(), "Pórobeton 375 mm");
  // Not only the name but also the layers have to arrive; the first layer stands for them.
  EXPECT_FALSE(calculator.txtJmeno[0].text().empty());
  EXPECT_TRUE(host.messages().empty());
}

// The catalogues the user writes into are copies in the user's folder: the program folder stays as
// shipped (it is read only once installed).
TEST_F(AppWiringTest, ThePanelCatalogueIsTheUsersCopy) {
  // The panel database is not part of the fixture's set. It has to lie in the program folder
  // before the start, which puts the user's copy in place.
  fs::copy_file(common::program_folder() / "fvpanels.mdb", program / "fvpanels.mdb", fs::copy_options::overwrite_existing);
  // With one folder for both roles the comparison below would hold even if nothing had been
  // copied.
  ASSERT_NE(fs::path(state.userFolder), program);
  shell::StartProgram(rt, state, mainWindow());
  EXPECT_EQ(fs::path(state.dirs.PvCatalogueDir), fs::path(state.userFolder));
  EXPECT_TRUE(fs::exists(fs::path(state.userFolder) / "fvpanels.mdb"));
}

// Follows the chain from the page to the catalogue and back: the page asks for a composition, the
// wiring passes the shown type to constructions_.choose(), and the catalogue's import button fills
// its fields from that type.
TEST_F(AppWiringTest, TheConstructionCatalogueStoresThePagesTypeAsAnOwnRow) {
  testsupport::TaskBuilder builder(tasks, "Dum");
  auto wall = common::records::new_composition_record();
  wall.set_text("Nazev", "Obvodová stěna");
  wall.set_text("KodTypu", "WallExtH11");
  wall.set_f32("Rsi", 0.13f);
  wall.set_f32("Rse", 0.04f);
  // The last argument is the index of the layer: this and the three values below describe layer 0,
  // the only one filled in.
  wall.set_i16("Pouzit", 1, 0);
  wall.set_text("NazevVrstvy", "Pórobeton 400", 0);
  wall.set_f32("D", 0.3f, 0);
  wall.set_f32("La", 0.1f, 0);
  builder.add<common::records::CompositionRecordLayout>(wall);
  const fs::path task = builder.write();
  shell::StartProgram(rt, state, mainWindow());
  // Filled by the catalogue handler and checked after the page has closed; it stays empty if the
  // catalogue never opens, and the final check then fails.
  std::string takenLayer;
  // The handlers are set in advance and run nested: the page's handler triggers the catalogue,
  // whose own handler runs before the page's call returns.
  host.onModal("frmKatalogKci", [&takenLayer](vbf::Form& form) {
    auto& catalogue = dynamic_cast<constructions::frmKatalogKci&>(form);
    vbf::ui::chooseTab(catalogue.SSTab2, 0);
    ASSERT_TRUE(catalogue.cmdPridat.visible());
    vbf::ui::click(catalogue.cmdPridat);
    ASSERT_TRUE(catalogue.cmdImport.visible());
    vbf::ui::click(catalogue.cmdImport);
    // Read while the imported row is still on display, before the next clicks leave the editing
    // and then the catalogue.
    takenLayer = catalogue.txtJmeno[0].text();
    vbf::ui::click(catalogue.cmdNeulozit);
    vbf::ui::click(catalogue.cmdNavrat);
  });
  host.onModal("frmVyberKci", [](vbf::Form& form) {
    auto& category = dynamic_cast<constructions::frmVyberKci&>(form);
    category.Combo1.setText("Stěny");
    vbf::ui::click(category.cmdOK);
  });
  // Stands for the user on the page: it asks for the catalogue and then closes the page, so that
  // OpenPage can return.
  host.onModal("frmFilebox22", [](vbf::Form& form) {
    dynamic_cast<pages::frmFilebox22&>(form).TakeCompositionFromCatalogue(false);
    (void)form.unload();
  });
  OpenPage(task, "frmFilebox22");
  EXPECT_EQ(takenLayer, "Pórobeton 400");
}

// A page opened with a type name in its hand-over must show the record of that name. Each kind of
// type gets two records, so that the expected form 2 cannot be confused with the form shown
// without a match.
TEST_F(AppWiringTest, ATypePageNamedByAnEnvelopePageOpensOnThatType) {
  namespace rec = common::records;
  testsupport::TaskBuilder builder(tasks, "Dum");
  for (const char* name : {"S01", "S02"}) {
    auto r = rec::new_composition_record();
    r.set_text("Nazev", name);
    builder.add<rec::CompositionRecordLayout>(r);
  }
  for (const char* name : {"O01", "O02"}) {
    auto r = rec::new_window_type_record();
    r.set_text("TypeName", name);
    builder.add<rec::WindowTypeRecordLayout>(r);
  }
  for (const char* name : {"L01", "L02"}) {
    auto r = rec::new_curtain_wall_type_record();
    r.set_text("TypeName", name);
    builder.add<rec::CurtainWallTypeRecordLayout>(r);
  }
  const fs::path task = builder.write();
  state.options.CheckFormsOnClose = false;  // the types are incomplete: closed without the checks
  struct Case {
    const char* page;
    const char* name;
    int form;
  };
  // The second case shows that blanks around the name and its letter case do not matter: " o02 "
  // finds O02, the second record. L09 does not exist, and the page then stays on form 1.
  for (const Case& c : {Case{"frmFilebox22", "S02", 2}, Case{"frmFilebox23", " o02 ", 2},
                        Case{"frmFilebox28", "L02", 2}, Case{"frmFilebox28", "L09", 1}}) {
    // Zero is no valid form number, so a page that did not open cannot pass for either expected
    // value.
    int shownForm = 0;
    // Set anew in each round, as it captures this round's shownForm. The page opens and closes
    // inside OpenPage, before that variable goes out of scope.
    host.onModal(c.page, [&shownForm](vbf::Form& form) {
      shownForm = dynamic_cast<pages::DataPage&>(form).CurrentForm();
      (void)form.unload();
    });
    pages::PageHandOver handOver;
    handOver.typeName = c.name;
    OpenPage(task, c.page, handOver);
    EXPECT_EQ(shownForm, c.form) << c.page << " " << c.name;
  }
}

// Follows one task through its life: opened by the file dialog, closed, and opened again from the
// recent files. The .opn file next to the task is the lock, present exactly while the window is
// open.
TEST_F(AppWiringTest, TheFileMenuOpensATaskIntoItsWindowAndClosingItRemovesTheLock) {
  const fs::path task = WriteTask("Dum");
  shell::StartProgram(rt, state, mainWindow());
  ASSERT_TRUE(mainWindow().shown());

  // The answer is laid ready first, since the menu item asks for the file at once.
  host.expectFileDialog(task.string());
  vbf::ui::menu(mainWindow().mnuSouborItem[1]);
  host.idle();

  // Slots count from 1, and the first task opened gets the first one.
  taskwindow::MDIchildHestu* window = wiring.windows().window(1);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->shown());
  EXPECT_EQ(window->caption(), task.string());
  EXPECT_EQ(window->txtKomentar.text(), "Rodinný dům Dum");
  EXPECT_TRUE(fs::exists(tasks / "Dum.opn"));
  // The hook and the window must agree on the task base, because menu commands find the active
  // task through the hook.
  EXPECT_EQ(state.tasks.activeTaskBase(), window->taskBase());
  EXPECT_EQ(mainWindow().mnuRecentFile[1].caption(), task.string());

  // unload() returns true when the closing is not refused; the lock and the active task are worth
  // checking only then.
  ASSERT_TRUE(window->unload());
  host.idle();
  EXPECT_FALSE(fs::exists(tasks / "Dum.opn"));
  // With no task window left the hook answers with an empty text.
  EXPECT_EQ(state.tasks.activeTaskBase(), "");

  // The recent-files entry opens it again, into the freed slot.
  vbf::ui::menu(mainWindow().mnuRecentFile[1]);
  host.idle();
  // The window is asked for again because the pointer from above belonged to the window that was
  // closed.
  ASSERT_NE(wiring.windows().window(1), nullptr);
  EXPECT_TRUE(wiring.windows().window(1)->shown());
  EXPECT_TRUE(fs::exists(tasks / "Dum.opn"));
}

// The work directory switched on in the start dialog holds the working copy of the task opened next
// from that same dialog; closing copies it back and removes it.
TEST_F(AppWiringTest, TheWorkDirectorySwitchedOnInTheStartDialogTakesTheTaskOpenedFromIt) {
  const fs::path task = WriteTask("Dum");
  const fs::path work = dir.path() / "prace";
  fs::create_directories(work);
  // Stored before the start, since the directories are read from the settings when the main window
  // loads.
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Data Directory", "Directory", tasks.string()));
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Work Directory", "Directory", work.string()));
  shell::StartProgram(rt, state, mainWindow());
  // Runs inside the handler below, when the start dialog's directory button opens this form. It
  // switches the work directory on, which reaches the task store only through the refresh in
  // startDialogDirectories(); without that refresh the task would open with the switch still off.
  host.onModal("frmDirDat", [](vbf::Form& form) {
    auto& d = static_cast<dialogs::frmDirDat&>(form);
    vbf::ui::chooseTab(d.SSTab1, 1);
    vbf::ui::click(d.chkPracAdr);
    vbf::ui::click(d.cmdOK);
  });
  host.onModal("frmFirst", [](vbf::Form& form) {
    auto& d = static_cast<shell::frmFirst&>(form);
    vbf::ui::click(d.cmdDirDat);
    vbf::ui::chooseTab(d.SSTab1, 1);
    // The list must hold just the one task written above, so the first item is certain to be the
    // right one.
    ASSERT_EQ(d.lstView2.itemCount(), 1);
    vbf::ui::clickItem(d.lstView2, d.lstView2.item(1));
    vbf::ui::click(d.cmdOpen);
  });
  vbf::ui::menu(mainWindow().mnuSouborItem[2]);
  host.idle();

  taskwindow::MDIchildHestu* window = wiring.windows().window(1);
  ASSERT_NE(window, nullptr);
  // The same function names the folder for the store, so the test does not repeat its naming rule.
  const fs::path folder = taskstore::WorkFolderPath(work.string(), "Dum", 1);
  EXPECT_TRUE(fs::exists(folder / "Dum.kux"));
  ASSERT_TRUE(window->unload());
  host.idle();
  // Closing clears the working folder but must leave the task in its own directory.
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::exists(task));
}

TEST_F(AppWiringTest, ACancelledFileDialogOpensNothing) {
  shell::StartProgram(rt, state, mainWindow());
  // An empty optional stands for a dialog left without a choice.
  host.expectFileDialog(std::nullopt);
  vbf::ui::menu(mainWindow().mnuSouborItem[1]);
  host.idle();
  EXPECT_EQ(wiring.windows().window(1), nullptr);
  // Besides the missing window, no slot may have been taken, or the next task would not start at
  // 1.
  EXPECT_EQ(wiring.slots().upper_bound(), 0);
}

TEST_F(AppWiringTest, TheNewTaskCommandCreatesTheTaskNamedInItsDialog) {
  fs::create_directories(tasks);
  // Names the folder in which the new task is expected, again before the program starts.
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Data Directory", "Directory", tasks.string()));
  shell::StartProgram(rt, state, mainWindow());
  host.onModal("frmJmenoUlohy", [](vbf::Form& form) {
    auto& dialog = static_cast<dialogs::frmJmenoUlohy&>(form);
    // With the box cleared the task gets no folder of its own, so the file is expected directly in
    // tasks.
    dialog.chkZalozitAdresar.setValue(0);
    vbf::ui::type(dialog.txtJmeno, "Novy");
    vbf::ui::click(dialog.cmdOK);
  });
  vbf::ui::menu(mainWindow().mnuSouborItem[0]);
  host.idle();

  EXPECT_TRUE(fs::exists(tasks / "Novy.kux"));
  ASSERT_NE(wiring.windows().window(1), nullptr);
  EXPECT_TRUE(wiring.windows().window(1)->shown());
  // A new task is opened as well as created, so it has its lock like one opened from a file.
  EXPECT_TRUE(fs::exists(tasks / "Novy.opn"));
}

TEST_F(AppWiringTest, TheZorodorButtonOfTheNewTaskDialogSaysTheImportIsNotAvailable) {
  // The folder has to exist, as is_empty() below throws for a path that does not.
  fs::create_directories(tasks);
  ASSERT_TRUE(state.store.save(shell::kAppKey, "Data Directory", "Directory", tasks.string()));
  shell::StartProgram(rt, state, mainWindow());
  host.onModal("frmJmenoUlohy", [](vbf::Form& form) {
    vbf::ui::click(static_cast<dialogs::frmJmenoUlohy&>(form).cmdZorodor);
  });
  // Expects the notice both by a part of its text and by its icon; the button must end in this
  // message and not do nothing.
  host.expectMsgBox(vbf::Contains("Zorodor TV není"), vbf::Icon{vbf::MsgIcon::Information});
  vbf::ui::menu(mainWindow().mnuSouborItem[0]);
  host.idle();
  // Neither a task file nor a lock may be left behind by the refused import.
  EXPECT_TRUE(fs::is_empty(tasks));
  EXPECT_EQ(wiring.windows().window(1), nullptr);
}

TEST_F(AppWiringTest, F2OnTheZoneAndSubZonePagesRunsTheAuxiliaryCalculations) {
  // Works on a copy, so the example itself stays as it is.
  fs::copy(fs::path(KALORIN_EXAMPLES_DIR) / "RodinnyDum", tasks, fs::copy_options::recursive);
  shell::StartProgram(rt, state, mainWindow());
  // zoneOptionsShortcut starts with a text that is not expected, since the expected value is empty
  // and would otherwise match even if the handler never ran.
  std::string zoneShortcut, zoneOptionsShortcut = "<none>", roomIndex;
  std::vector<std::string> calculators;
  host.onModal("frmIndex", [&calculators](vbf::Form& form) {
    // Each calculator records its name when it opens, so the list at the end proves both which
    // ones ran and in what order.
    calculators.push_back(form.name());
    auto& calculator = dynamic_cast<calculators::frmIndex&>(form);
    vbf::ui::type(calculator.txtNumber[1], "6");
    vbf::ui::type(calculator.txtNumber[2], "4");
    vbf::ui::type(calculator.txtNumber[3], "2");
    vbf::ui::click(calculator.cmdVypocitat);
    vbf::ui::click(calculator.cmdOK);
  });
  // These two only have to open, so they are recorded and closed without input.
  for (const char* other : {"frmPn", "frmVolby"})
    host.onModal(other, [&calculators](vbf::Form& form) {
      calculators.push_back(form.name());
      (void)form.unload();
    });
  host.onModal("frmFilebox33", [&roomIndex](vbf::Form& form) {
    auto& page = dynamic_cast<pages::frmFilebox33&>(form);
    EXPECT_FALSE(page.mnuPomuckyItem[1].enabled());  // only while a field with a calculation has the focus
    vbf::ui::chooseTab(page.SSTab8, 2);              // the lighting inputs
    // The click gives the field the focus, and F2 then starts the calculation that belongs to the
    // focused field.
    vbf::ui::click(page.txtNumber[14]);
    vbf::ui::key(page, vbf::key::F2);
    // The calculator is modal and has already closed when key() returns, so its result is in the
    // field by now.
    roomIndex = page.txtNumber[14].text();
    page.cmbPrikon.setListIndex(1);  // the installed power is known: its field is shown
    vbf::ui::click(page.txtNumber[11]);
    vbf::ui::key(page, vbf::key::F2);
    vbf::ui::menu(page.mnuPomuckyItem[3]);
    form.hide();
  });
  // The outer page: it reads the shortcuts and then adds a sub-zone, which opens the sub-zone page
  // and its handler inside this click.
  host.onModal("frmFilebox2", [&zoneShortcut, &zoneOptionsShortcut](vbf::Form& form) {
    auto& page = dynamic_cast<pages::zone::frmFilebox2&>(form);
    zoneShortcut = page.skeleton().mnuPomuckyItem[3].shortcut();
    zoneOptionsShortcut = page.skeleton().mnuPomuckyItem[5].shortcut();
    vbf::ui::click(page.ctl<vbf::CommandButton>("cmdPridatPodzonu"));
    form.hide();
  });
  // The question about the newly created sub-zone is answered with No, so the unexpected box does
  // not stop the run.
  host.expectMsgBox(vbf::Contains("Chcete nově vytvořenou podzónu přidat"), vbf::MsgResult::No);
  OpenPage(tasks / "RodinnyDum.kux", "frmFilebox2");
  EXPECT_EQ(zoneShortcut, "{F2}");
  EXPECT_EQ(zoneOptionsShortcut, "");  // F1 stays the field help's
  // F2 in field 14 opens frmIndex, F2 in field 11 opens frmPn, and the menu item opens frmVolby.
  EXPECT_EQ(calculators, (std::vector<std::string>{"frmIndex", "frmPn", "frmVolby"}));
  // The inputs 6, 4 and 2 give 6 * 4 / (2 * (6 + 4)) = 24 / 20 = 1.2, written into the field with
  // two decimals.
  EXPECT_EQ(roomIndex, "1.20");
}

}  // namespace
}  // namespace kalorin
