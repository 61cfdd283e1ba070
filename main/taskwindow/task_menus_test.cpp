// Tests of the task window's menus: the enabling when a menu opens, and that each item reaches what it
// stands for, for a task with and without results.
#include "main/taskwindow/task_menus.h"

#include <gtest/gtest.h>

#include "main/shell/options_dialog.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"

namespace taskwindow {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;
using Argv = std::vector<std::string>;

// Every process launch of these tests ends in `started` instead of running anything, so a test
// compares whole argument lists, and an empty `started` proves that an item refused before
// launching.
class TaskMenusTest : public TaskWindowTest {
 protected:
  TaskMenusTest() {
    state.binFolder = (dir.path() / "bin").string();
    std::filesystem::create_directories(dir.path() / "bin");
    // The "*" handler takes whatever command line comes; returning true reports the launch as
    // successful, so the menu code follows its normal path.
    host.onProcess("*", [this](const Argv& argv) {
      started.push_back(argv);
      return true;
    });
  }
  // Puts a one-byte file into the bin folder, enough for the menus to find the module there, and
  // returns its path, which the tests expect as the first argument of the launch. A test that
  // leaves this call out runs without the module.
  std::string Module(const char* name) {
    const std::string path = (dir.path() / "bin" / name).string();
    Write(path, "x");
    return path;
  }
  // The result keeps its trailing dot, so an extension is appended directly: Base("Dum") + "EXM"
  // names Dum.EXM in the tasks folder.
  std::string Base(const std::string& name) { return (tasks / (name + ".")).string(); }

  std::vector<Argv> started;
};

// The evaluation module is put in place first, so that item 7 is disabled by the minimised state
// alone and not by a missing module.
TEST_F(TaskMenusTest, MinimisedWindowOffersNoCalculationOrGraphics) {
  Module("Kalorin2023CP");
  MDIchildHestu& w = OpenTask("Dum");
  const int calculation[] = {0, 5, 7, 8, 12, 15, 16, 21};
  // State 1 is the minimised window and 0 the normal one. The minimised pass comes first, so the
  // second pass also shows that items disabled earlier are enabled again.
  for (int state_of_window : {1, 0}) {
    w.setWindowState(state_of_window);
    const bool usable = state_of_window != 1;
    // The enabling is applied when a menu opens, so the menu has to be dropped again after each
    // change of the window state before its items are read.
    vbf::ui::dropMenu(w.mnuVypocet);
    for (int i : calculation) EXPECT_EQ(w.mnuVypocetItem[i].enabled(), usable) << i;
    vbf::ui::dropMenu(w.mnuGrafika);
    for (int i : w.mnuGrafikaItem.indexes()) EXPECT_EQ(w.mnuGrafikaItem[i].enabled(), usable) << i;
  }
}

TEST_F(TaskMenusTest, EvaluationItemNeedsItsModuleAndTheCsnSetting) {
  MDIchildHestu& w = OpenTask("Dum");
  vbf::ui::dropMenu(w.mnuVypocet);
  EXPECT_FALSE(w.mnuVypocetItem[7].enabled());  // no module, setting missing
  Module("Kalorin2023CP");
  const struct {
    const char* csn;
    // The values alternate between enabling and disabling, so each pass must change the item's
    // state. " true " and "TRUE" both count as yes: blanks around the value and its case do not
    // matter.
    bool enabled;
  } cases[] = {{" true ", true}, {"NE", false}, {"TRUE", true}, {"0", false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(state.store.save(shell::kAppKey, "Settings", "CSN", c.csn));
    vbf::ui::dropMenu(w.mnuVypocet);
    EXPECT_EQ(w.mnuVypocetItem[7].enabled(), c.enabled) << c.csn;
  }
}

TEST_F(TaskMenusTest, RequirementsTableIsOfferedWhileItsModuleIsThere) {
  MDIchildHestu& w = OpenTask("Dum");
  vbf::ui::dropMenu(w.mnuHelp);
  EXPECT_FALSE(w.mnuHelpItem[3].enabled());
  // The file appears while the window is open, and the next opening of the menu already offers the
  // item. The module is launched with its path as the only argument.
  const std::string module = Module("Kalorin2023RQ");
  vbf::ui::dropMenu(w.mnuHelp);
  ASSERT_TRUE(w.mnuHelpItem[3].enabled());
  vbf::ui::menu(w.mnuHelpItem[3]);
  EXPECT_EQ(started, (std::vector<Argv>{{module}}));
}

TEST_F(TaskMenusTest, GraphicsAndEvaluationWithoutAndWithResults) {
  const std::string graphics = Module("Kalorin2023GR");
  const std::string evaluation = Module("Kalorin2023CP");
  MDIchildHestu& w = OpenTask("Dum");
  // No EXM file exists yet: the chart item and the evaluation item each answer with their own
  // warning, and neither gets as far as a launch.
  host.expectMsgBox(Title("Upozornění"), Contains("Výst.data neexistují."), MsgResult::OK);
  vbf::ui::menu(w.mnuGrafikaItem[3]);
  host.expectMsgBox(Title("Upozornění"), Contains("Nejsou k dispozici potřebné údaje!"), MsgResult::OK);
  vbf::ui::menu(w.mnuVypocetItem[7]);
  EXPECT_TRUE(started.empty());

  Write(Base("Dum") + "EXM", "<Building/>");
  // Indexes 1, 5 and 9 are left out because they are separators without a chart letter. Each
  // remaining item must pass its own letter, for example item 6 gives "/b".
  const std::pair<int, const char*> charts[] = {{0, "/r"}, {2, "/d"}, {3, "/m"}, {4, "/p"}, {6, "/b"},
                                                {7, "/e"}, {8, "/g"}, {10, "/k"}, {11, "/s"}};
  for (const auto& [index, letter] : charts) {
    started.clear();
    vbf::ui::menu(w.mnuGrafikaItem[index]);
    EXPECT_EQ(started, (std::vector<Argv>{{graphics, Base("Dum") + "EXM", letter}})) << index;
  }
  started.clear();
  vbf::ui::click(w.imgGrafika);  // the task window's graphics button: the monthly chart
  EXPECT_EQ(started, (std::vector<Argv>{{graphics, Base("Dum") + "EXM", "/m"}}));
  started.clear();
  // The evaluation module is given the task base with its trailing dot, while the graphics module
  // above is given the full name of the EXM file.
  vbf::ui::menu(w.mnuVypocetItem[7]);
  EXPECT_EQ(started, (std::vector<Argv>{{evaluation, Base("Dum")}}));
  EXPECT_NE(main.Status.panel("PNLGRAF").text, "");  // the output status follows the item
}

TEST_F(TaskMenusTest, ProtocolItemRefusesAFailedRunWithoutRefreshingTheStatus) {
  MDIchildHestu& w = OpenTask("Dum");
  host.expectMsgBox(Title("Upozornění"), Contains("Protokol o výpočtu pro danou úlohu neexistuje!"), MsgResult::OK);
  vbf::ui::menu(w.mnuVypocetItem[5]);
  Write(Base("Dum") + "err", "x");
  // The panel is emptied before the second click, so any text found in it afterwards could only
  // come from a refresh. The err file makes OpenTaskProtocols return false, and the handler leaves
  // before ShowOutputStatus.
  main.Status.panel("PNLDATA").text.clear();
  host.expectMsgBox(Title("Upozornění"), Contains("Protokol o výpočtu nelze zobrazit."), MsgResult::OK);
  vbf::ui::menu(w.mnuVypocetItem[5]);
  EXPECT_EQ(main.Status.panel("PNLDATA").text, "");
}

TEST_F(TaskMenusTest, CommandsOfOtherPartsRunOnTheWindowOrSayTheyAreNotAvailable) {
  MDIchildHestu& w = OpenTask("Dum");
  struct Item {
    vbf::Menu& menu;
    // A pointer to member lets one table drive both halves of the test: first with the commands
    // unset, then with each one filled through the same pointer.
    TaskMenuCommand TaskMenuCommands::*command;
  };
  const Item items[] = {{w.mnuSouborItem[10], &TaskMenuCommands::saveTaskAs},
                        {w.mnuSouborItem[11], &TaskMenuCommands::exportTaskToZip},
                        {w.mnuVypocetItem[8], &TaskMenuCommands::writeReferenceBuildingProtocol},
                        {w.mnuVypocetItem[12], &TaskMenuCommands::compareVariants},
                        {w.mnuVypocetItem[15], &TaskMenuCommands::createCertificate},
                        {w.mnuVypocetItem[16], &TaskMenuCommands::createEnvelopeLabel}};
  for (const Item& item : items) {
    // The beep count is taken anew for each item, so exactly one beep must belong to each message.
    const int beeps = host.beeps();
    host.expectMsgBox(Title("Upozornění"), Contains("„" + item.menu.caption() + "“ není bohužel zatím k dispozici."),
                      MsgResult::OK);
    vbf::ui::menu(item.menu);
    EXPECT_EQ(host.beeps(), beeps + 1);
  }
  std::vector<std::string> calls;
  for (const Item& item : items) {
    // The commands are filled after the window was opened and still take effect, because the
    // handlers look them up in the context at each click. The captured `item` is an element of
    // `items`, which outlives the clicks below.
    context.commands.*(item.command) = [&calls, &w, &item](MDIchildHestu& window) {
      EXPECT_EQ(&window, &w);
      calls.push_back(item.menu.caption());
    };
  }
  for (const Item& item : items) vbf::ui::menu(item.menu);
  ASSERT_EQ(calls.size(), std::size(items));
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], items[i].menu.caption());
}

TEST_F(TaskMenusTest, FileItemsReachTheTaskCommands) {
  MDIchildHestu& w = OpenTask("Dum");
  std::vector<std::string> calls;
  state.tasks.createNewTask = [&](std::string_view ext) { calls.push_back("new " + std::string(ext)); };
  state.tasks.openTaskWithDialog = [&](std::string_view ext) { calls.push_back("open " + std::string(ext)); };
  state.tasks.openTaskFromStartDialog = [&](std::string_view ext) { calls.push_back("start " + std::string(ext)); };
  state.tasks.importZorodor = [&] { calls.push_back("import"); };
  for (int i : {0, 1, 2, 4}) vbf::ui::menu(w.mnuSouborItem[i]);
  // The three task commands receive the task extension, here "kux"; the import hook takes no
  // argument.
  EXPECT_EQ(calls, (std::vector<std::string>{"new kux", "open kux", "start kux", "import"}));
  // The test sets no importPreviousVersionTask hook, so item 5 has to answer with the message that
  // names its caption.
  host.expectMsgBox(Title("Upozornění"), Contains("Kalorin 2020/21"), MsgResult::OK);
  vbf::ui::menu(w.mnuSouborItem[5]);
  // Closing comes last because it unloads the window whose menus the lines above use.
  vbf::ui::menu(w.mnuSouborItem[8]);
  EXPECT_FALSE(w.loaded());
}

TEST_F(TaskMenusTest, WindowsCataloguesHelpAndOptions) {
  MDIchildHestu& w = OpenTask("Dum");
  // The third item shows that the index is mapped and not passed through: index 2 must arrive as
  // arrangement 3.
  for (const auto& [index, arrangement] : {std::pair{0, 0}, {1, 1}, {2, 3}}) {
    vbf::ui::menu(w.mnuOknaItem[index]);
    EXPECT_EQ(main.lastArrangement(), arrangement);
  }
  host.expectMsgBox(Title("Katalog hodinových profilů"),
                    vbf::Text("Katalog hodinových profilů užívání není bohužel zatím k dispozici."), MsgResult::OK);
  // Item 7 is answered by the task window itself and never reaches the main window's catalogue
  // command.
  vbf::ui::menu(w.mnuKatalItem[7]);
  // The other catalogues take the main window's checks: here no database is in place.
  host.expectMsgBox(Title("Upozornění"), Contains("VIVUR32.MDB není ve zvoleném adresáři!"), MsgResult::OK);
  vbf::ui::menu(w.mnuKatalItem[0]);

  Write(dir.path() / "program" / "help" / "rejstrik.html", "x");  // the help index as shipped
  vbf::ui::menu(w.mnuHelpItem[1]);
  // Nothing was launched earlier in this test, so the single entry must be the help page.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NE(started[0][0].find("help"), std::string::npos);
  int about = 0;
  state.tasks.showAbout = [&] { ++about; };
  vbf::ui::menu(w.mnuHelpItem[5]);
  EXPECT_EQ(about, 1);

  // The handler has to be registered before the click on item 21, since the dialog is modal and
  // the click returns only after it has closed. The tab is checked while the dialog is open, and
  // the cancel button then ends it.
  host.onModal("frmVolby", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<shell::frmVolby&>(d);
    EXPECT_EQ(dialog.SSTab1.tab(), 1);
    vbf::ui::click(dialog.cmdZrusit);
  });
  vbf::ui::menu(w.mnuVypocetItem[21]);
  int options = 0;  // the input-data menu's options: the program's options command
  state.tasks.showOptions = [&] { ++options; };
  vbf::ui::menu(w.mnuDataItem[3]);
  EXPECT_EQ(options, 1);
}

TEST_F(TaskMenusTest, CalculationItemLaunchesTheCalculation) {
  MDIchildHestu& w = OpenTask("Dum");
  Write(tasks / "Dum.DT1", std::string(100, 'x'));  // no task record: the launch refuses it
  main.Status.panel("PNLDATA").text.clear();
  // The boxes follow the path of one click: the launch checks the file, then refuses the
  // calculation, and the tree rebuilt afterwards checks the same file again.
  host.expectMsgBox(Title("Upozornění"), Contains("(DT1) nemají formát verze 2023"), MsgResult::OK);
  host.expectMsgBox(Title("Upozornění"), Contains("Výpočet nelze provést."), MsgResult::OK);
  // The tree rebuilt after the refused run checks the task file as well.
  host.expectMsgBox(Title("Upozornění"), Contains("(DT1) nemají formát verze 2023"), MsgResult::OK);
  vbf::ui::menu(w.mnuVypocetItem[0]);
  EXPECT_NE(main.Status.panel("PNLDATA").text, "");  // the output status follows all the same
}

}  // namespace
}  // namespace taskwindow

namespace taskwindow {
namespace {

// The task window's recent entries open their task through the same command as the main window's,
// which refuses a task that is open already.
TEST_F(TaskMenusTest, RecentEntryOpensItsTaskByPath) {
  std::vector<std::string> opened;
  state.tasks.openTaskByPath = [&opened](const std::string& path) { opened.push_back(path); };
  MDIchildHestu& w = OpenTask("Dum");
  // The window's own caption serves as the task path of entry 2, so the opened path can be
  // compared with it directly.
  registry.ShowRecentFileEntry(w.slotNumber(), 2, w.caption());
  vbf::ui::menu(w.mnuRecentFile[2]);
  EXPECT_EQ(opened, std::vector<std::string>{w.caption()});
}

}  // namespace
}  // namespace taskwindow
