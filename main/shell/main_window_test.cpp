/*
 * Drives the main window through a fake host: the tests show the window, send it menu, key and
 * toolbar input, and check captions, geometry, stored settings, message boxes and started
 * processes. Settings and hooks go into the shared state first where the load step has to see
 * them, since showing the window runs that step. Message boxes are announced with expectMsgBox
 * before the command that raises them. Catalogue windows are replaced by small forms behind hooks,
 * and closing the program shows up as a ProgramEnded exception. Two plain tests at the end check
 * the help pages and the decimal separator without a window.
 */
#include "main/shell/main_window.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <map>

#include "common/program_folder.h"
#include "common/results_whole.h"
#include "common/string_table.h"
#include "main/shell/help_pages.h"
#include "main/shell/shell_test_fixture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"

namespace shell {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;
namespace ui = vbf::ui;

using MainWindowTest = ShellTest;

// The numbers follow from a screen of 28800 by 16200 with no geometry stored: a sixth gives 4800
// and 2700, two thirds give 19200 and 10800.
TEST_F(MainWindowTest, FirstStartOpensAtASixthOfTheScreenWithTextsFromTheStringTable) {
  MDIKalorin& w = mainWindow();
  w.show();
  EXPECT_EQ(w.left(), 4800);
  EXPECT_EQ(w.top(), 2700);
  EXPECT_EQ(w.width(), 19200);
  EXPECT_EQ(w.height(), 10800);
  // The constructor's "Kalorin 2023" has been replaced by string 30 during the load.
  EXPECT_EQ(w.caption(), "Kalorin 2023 OXA");
  EXPECT_EQ(w.mnuSoubor.caption(), "Soubor");
  EXPECT_EQ(w.mnuSouborItem[2].caption(), "Rozšířené otevření úlohy");
  EXPECT_EQ(w.mnuSouborItem[2].shortcut(), "^Q");
  // A separator has text id 0, so loading the texts leaves its dash alone.
  EXPECT_EQ(w.mnuSouborItem[3].caption(), "-");
  EXPECT_EQ(w.mnuKatalItem[13].caption(), "Externí katalog tepelných mostů (Energy Consulting)");
  EXPECT_EQ(w.mnuNapovedaItem[5].caption(), "O aplikaci Kalorin 2023 OXA");
  EXPECT_EQ(w.mnuKatalItem[4].helpContextId, 150);
  EXPECT_EQ(w.Toolbar1.button("VOLBY2").toolTipText, "Možnosti a nastavení");
  EXPECT_EQ(w.Toolbar1.button("BLOG").toolTipText, "Blog k programu");
  EXPECT_EQ(w.Toolbar1.buttonCount(), 20);  // sixteen buttons, four separators
  EXPECT_FALSE(w.Toolbar1.button("COMP").enabled);
  // Panels count from 1 in the order they were added: three file dates, then three for the update
  // notice.
  EXPECT_EQ(w.Status.panel(1).key, "PNLDATA");
  EXPECT_EQ(w.Status.panel(6).key, "PNLUPG3");
  // The load step makes the program folder the current directory of the whole process, so relative
  // paths in later code start there.
  EXPECT_EQ(std::filesystem::current_path(), program);
  EXPECT_EQ(Stored("Data Directory", "Directory"), (user / "DAT").string());
  EXPECT_TRUE(state.options.CheckLimits);
  // The date keeps to the right end of the strip, which spans the frame; the toolbar ends before it.
  EXPECT_EQ(w.Picture1.width(), w.scaleWidth());
  // The 60 is the margin MDIForm_Resize leaves between the date and the strip's right end.
  EXPECT_EQ(w.lblTime.left() + w.lblTime.width() + 60, w.Picture1.width());
  EXPECT_LE(w.Toolbar1.left() + w.Toolbar1.width(), w.lblTime.left());
  // A narrower window keeps the date at its right end.
  w.move(w.left(), w.top(), 9000, w.height());
  EXPECT_EQ(w.Picture1.width(), w.scaleWidth());
  EXPECT_EQ(w.lblTime.left() + w.lblTime.width() + 60, w.Picture1.width());
}

TEST_F(MainWindowTest, EveryToolbarButtonFindsItsPictureInTheImageList) {
  MDIKalorin& w = mainWindow();
  w.show();
  ASSERT_EQ(w.Toolbar1.imageList, &w.ImageList1);
  // One picture for each entry of kButtons, so a new button needs its own .bmp file for this to
  // hold.
  EXPECT_EQ(w.ImageList1.count(), 16);
  for (int i = 1; i <= w.Toolbar1.buttonCount(); ++i) {
    const vbf::ToolButton& b = w.Toolbar1.button(i);
    // Separators are added without a picture key and would fail the lookup.
    if (b.style == vbf::ButtonStyle::Separator) continue;
    const vbf::ListImage* image = w.ImageList1.find(b.image);
    ASSERT_NE(image, nullptr) << b.key;
    EXPECT_TRUE(std::filesystem::is_regular_file(image->picture)) << image->picture;
  }
  w.LoadResources();  // a second load replaces the pictures rather than adding them twice
  EXPECT_EQ(w.ImageList1.count(), 16);
}

// Left 20000 lies beyond 19200 and becomes 9600, but a window 19200 wide does not fit from there,
// so KeepOnScreen moves it to 0. Top -5 becomes 0.
TEST_F(MainWindowTest, StoredGeometryIsClampedToTheScreen) {
  host.screenInfo().width = 19200;
  host.screenInfo().height = 12000;
  ASSERT_TRUE(state.store.save(kAppKey, "Window Position", "Left", "20000"));
  ASSERT_TRUE(state.store.save(kAppKey, "Window Position", "Top", "-5"));
  // Exactly the screen's width is accepted, as only a larger width is cut.
  ASSERT_TRUE(state.store.save(kAppKey, "Window Size", "Width", "19200"));
  // The height is treated differently: one equal to the screen's is already cut to nine tenths,
  // 12000 to 10800.
  ASSERT_TRUE(state.store.save(kAppKey, "Window Size", "Height", "12000"));
  // Only a stored 2 restores a maximised window; 1 opens it in the normal state.
  ASSERT_TRUE(state.store.save(kAppKey, "Window Size", "State", "1"));
  MDIKalorin& w = mainWindow();
  w.show();
  EXPECT_EQ(w.windowState(), 0);
  EXPECT_EQ(w.left(), 0);  // beyond the screen: half its width, then moved until the window fits
  EXPECT_EQ(w.top(), 0);
  EXPECT_EQ(w.width(), 19200);
  EXPECT_EQ(w.height(), 10800);
}

// A window closed on a larger screen (or at a smaller scale factor) comes back wholly on this one.
TEST_F(MainWindowTest, AWindowStoredPartlyOffTheScreenComesBackWhole) {
  // Each stored value is within the screen by itself, so the single limits change nothing. Only
  // the sums are too large, 15000 + 9000 = 24000 against 19200 and 9000 + 6000 = 15000 against
  // 12000, and KeepOnScreen moves the window to 10200 and 6000.
  host.screenInfo().width = 19200;
  host.screenInfo().height = 12000;
  ASSERT_TRUE(state.store.save(kAppKey, "Window Position", "Left", "15000"));
  ASSERT_TRUE(state.store.save(kAppKey, "Window Position", "Top", "9000"));
  ASSERT_TRUE(state.store.save(kAppKey, "Window Size", "Width", "9000"));
  ASSERT_TRUE(state.store.save(kAppKey, "Window Size", "Height", "6000"));
  MDIKalorin& w = mainWindow();
  w.show();
  EXPECT_EQ(w.left(), 19200 - 9000);
  EXPECT_EQ(w.top(), 12000 - 6000);
  EXPECT_EQ(w.width(), 9000);
  EXPECT_EQ(w.height(), 6000);
}

TEST_F(MainWindowTest, ClosingStoresTheNormalGeometryAndEndsTheProgram) {
  MDIKalorin& w = mainWindow();
  w.show();
  w.move(1000, 2000, 9000, 7000);
  // Item 10 unloads the window, and its Unload handler ends the run, which reaches the test as an
  // exception. The geometry can be checked afterwards because it is stored before the end is
  // called.
  EXPECT_THROW(ui::menu(w.mnuSouborItem[10]), vbf::ProgramEnded);
  EXPECT_EQ(Stored("Window Position", "Left"), "1000");
  EXPECT_EQ(Stored("Window Position", "Top"), "2000");
  EXPECT_EQ(Stored("Window Size", "Width"), "9000");
  EXPECT_EQ(Stored("Window Size", "Height"), "7000");
  EXPECT_EQ(Stored("Window Size", "State"), "0");
  EXPECT_EQ(host.exitCode(), 0);
}

TEST_F(MainWindowTest, ClosingMaximisedStoresOnlyTheStateAndTheNextStartIsMaximised) {
  ASSERT_TRUE(state.store.save(kAppKey, "Window Size", "State", "2"));
  MDIKalorin& w = mainWindow();
  w.show();
  EXPECT_EQ(w.windowState(), 2);
  EXPECT_THROW(w.unload(), vbf::ProgramEnded);
  EXPECT_EQ(Stored("Window Size", "State"), "2");
  EXPECT_EQ(Stored("Window Position", "Left"), "<none>");
}

TEST_F(MainWindowTest, ATaskWindowThatRefusesToCloseKeepsTheProgramRunning) {
  MDIKalorin& w = mainWindow();
  w.show();
  vbf::Form task(rt, "frmUloha");
  // As a child of the frame, the task window is asked before the frame itself may close.
  task.setMdiParent(w);
  task.QueryUnload += [](bool& cancel) { cancel = true; };
  task.show();
  host.idle();
  ui::menu(w.mnuSouborItem[10]);
  EXPECT_TRUE(w.loaded());
  EXPECT_FALSE(host.exitCode().has_value());
  // The refusal comes before the Unload handler, so no geometry has been written.
  EXPECT_EQ(Stored("Window Size", "State"), "<none>");
}

// A stand-in catalogue window: the controls the Catalogue menu reads and sets.
class FakeCatalogue : public vbf::Form {
 public:
  // The opened flag goes into chkShow, where the Catalogue menu reads whether the window could
  // open its database. The other controls start in the state of the use mode, so that a test can
  // see the menu command change them.
  FakeCatalogue(vbf::Runtime& rt, const std::string& name, bool opened) : vbf::Form(rt, name) {
    chkShow.setValue(opened ? 1 : 0);
    cmdPouzit.setEnabled(true);
    optPouzit.setValue(true);
    txtFB.setText("FB22");
  }
  // The controls are initialised where they are declared, so they already exist when the
  // constructor's body sets them.
  vbf::CheckBox chkShow{*this, "chkShow"};
  vbf::CommandButton cmdPouzit{*this, "cmdPouzit"};
  vbf::OptionButton optPouzit{*this, "optPouzit"};
  vbf::TextBox txtFB{*this, "txtFB"};
};

class CatalogueMenuTest : public ShellTest {
 protected:
  // The hook of a catalogue window loaded on first use, as the program's default instances are.
  WindowHook Hook(const std::string& name, bool opened) {
    // The functions below keep a reference to this map element. That holds because a std::map does
    // not move its elements when others are added.
    auto& slot = windows[name];
    // The three functions in order: get the window, loading it if needed; tell whether it is
    // loaded; unload it.
    return {[this, &slot, name, opened]() -> vbf::Form& {
              if (!slot) slot = std::make_unique<FakeCatalogue>(rt, name, opened);
              return *slot;
            },
            [&slot] { return static_cast<bool>(slot); },
            [&slot] {
              // Destroys the window but keeps the map entry, so the next get builds a fresh one
              // with the original opened flag.
              slot.reset();
              return true;
            }};
  }
  // The trailing slash is needed because the tests append file names directly to the result.
  std::string Folder(const char* name) {
    std::filesystem::create_directories(dir.path() / name);
    return (dir.path() / name).string() + "/";
  }
  std::map<std::string, std::unique_ptr<FakeCatalogue>> windows;
};

// Goes through three refusals first, then three openings. The window hooks are set after the main
// window is shown, which works because the menu commands look them up when they run.
TEST_F(CatalogueMenuTest, ACatalogueIsShownOnlyWhenPresentAndOpenableAndNeverInItsUseMode) {
  MDIKalorin& w = mainWindow();
  w.show();
  Directories& d = state.dirs;
  d.MaterialCatalogueDir = Folder("mat");
  d.UserMaterialCatalogueDir = Folder("usermat");
  d.ConstructionCatalogueDir = Folder("kci");
  d.UserConstructionCatalogueDir = Folder("userkci");
  d.BoundaryCatalogueDir = Folder("podm");
  // Named but not created, unlike the folders above, so the hourly climate command below finds no
  // data.
  d.HourlyClimateDir = (dir.path() / "RKR").string();
  Touch(d.MaterialCatalogueDir + "VIVUR32BP.MDB");
  Touch(d.ConstructionCatalogueDir + "KatKci32bp.mdb");
  Touch(d.UserConstructionCatalogueDir + "KatKci32.mdb");
  Touch(d.BoundaryCatalogueDir + "OPODM32.MDB");
  state.catalogues.frmKatalog = Hook("frmKatalog", true);
  state.catalogues.frmKatalogKci = Hook("frmKatalogKci", false);
  state.catalogues.frmKatPodm = Hook("frmKatPodm", true);
  state.catalogues.frmKatHodDat = Hook("frmKatHodDat", true);

  // Only the standard material database: a warning, nothing shown.
  host.expectMsgBox(vbf::Text{common::str(26) + "\r\n" + common::str(97)}, vbf::Icon{vbf::MsgIcon::Exclamation},
                    Title("Upozornění"));
  ui::menu(w.mnuKatalItem[0]);
  // The construction databases are there but the window could not open them.
  host.expectMsgBox(vbf::Text{"Databázi KatKci32.mdb není možné otevřít!"}, vbf::Icon{vbf::MsgIcon::Critical});
  ui::menu(w.mnuKatalItem[1]);
  EXPECT_TRUE(windows["frmKatalogKci"]);  // loaded hidden for the check
  host.expectMsgBox(vbf::Text{common::str(15561) + "\r\n" + common::str(97)});
  ui::menu(w.mnuKatalItem[6]);
  // One beep for each of the three refusals.
  EXPECT_EQ(host.beeps(), 3);

  // Both material databases: the window is shown for browsing, with the hourglass on the main window.
  Touch(d.UserMaterialCatalogueDir + "VIVUR32.MDB");
  // Checks inside a modal callback prove nothing if the window never opens, so the flag records
  // that it did.
  bool shown = false;
  host.onModal("frmKatalog", [&](vbf::Form& f) {
    auto& c = dynamic_cast<FakeCatalogue&>(f);
    shown = true;
    EXPECT_TRUE(c.cmdPouzit.visible());
    // Opened from the menu, the material catalogue keeps its use button in sight but disabled; the
    // construction catalogue further down hides it.
    EXPECT_FALSE(c.cmdPouzit.enabled());
    EXPECT_FALSE(c.optPouzit.value());
    EXPECT_EQ(w.mousePointer(), 11);
    // Hiding the form ends the modal call, and the menu command can go on to restore the pointer.
    c.hide();
  });
  ui::menu(w.mnuKatalItem[0]);
  EXPECT_TRUE(shown);
  EXPECT_EQ(w.mousePointer(), 0);
  EXPECT_TRUE(windows["frmKatalog"]);  // stays loaded
  // The refused attempt left this window loaded, so the flag is changed on that same instance; the
  // hook would apply its own value only to a new one.
  windows["frmKatalogKci"]->chkShow.setValue(1);
  host.onModal("frmKatalogKci", [](vbf::Form& f) {
    auto& c = dynamic_cast<FakeCatalogue&>(f);
    EXPECT_FALSE(c.cmdPouzit.visible());
    EXPECT_EQ(c.txtFB.text(), "");
    c.hide();
  });
  ui::menu(w.mnuKatalItem[1]);
  host.onModal("frmKatPodm", [](vbf::Form& f) { f.hide(); });
  ui::menu(w.mnuKatalItem[4]);
  // The boundary catalogue is treated differently from the two before it, which stay loaded after
  // use.
  EXPECT_FALSE(windows["frmKatPodm"]);  // unloaded after it closed
  // Still three: the successful openings did not beep.
  EXPECT_EQ(host.beeps(), 3);
}

TEST_F(CatalogueMenuTest, ACatalogueUnloadedAfterUseIsUnloadedAfterAFailedOpeningToo) {
  MDIKalorin& w = mainWindow();
  w.show();
  state.dirs.BoundaryCatalogueDir = Folder("podm");
  Touch(state.dirs.BoundaryCatalogueDir + "OPODM32.MDB");
  int loads = 0;
  const WindowHook failing = Hook("frmKatPodm", false);
  // Wraps the ordinary hook to count the loads: the slot is looked at before get fills it, so a
  // window that is already loaded is not counted.
  state.catalogues.frmKatPodm = {[&]() -> vbf::Form& {
                                   if (!windows["frmKatPodm"]) ++loads;
                                   return failing.get();
                                 },
                                 [&] { return static_cast<bool>(windows["frmKatPodm"]); },
                                 [&] { return failing.unload(); }};
  // A window left loaded after the first refusal would keep the count at 1 in the second round.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    host.expectMsgBox(vbf::Text{"Databázi OPODM32.MDB není možné otevřít!"}, vbf::Icon{vbf::MsgIcon::Critical});
    ui::menu(w.mnuKatalItem[4]);
    EXPECT_FALSE(windows["frmKatPodm"]) << attempt;
    EXPECT_EQ(loads, attempt);  // each command loads the window afresh and so tries the database again
  }
}

TEST_F(MainWindowTest, MenuAndToolbarCommandsGoToTheirHooksWithTheTaskExtension) {
  std::vector<std::string> calls;
  state.tasks.createNewTask = [&](std::string_view ext) { calls.push_back("new " + std::string(ext)); };
  state.tasks.openTaskWithDialog = [&](std::string_view ext) { calls.push_back("open " + std::string(ext)); };
  state.tasks.openTaskFromStartDialog = [&](std::string_view ext) { calls.push_back("start " + std::string(ext)); };
  state.tasks.showOptions = [&] { calls.push_back("options"); };
  state.tasks.openTaskByPath = [&](const std::string& path) { calls.push_back("path " + path); };
  MDIKalorin& w = mainWindow();
  w.show();
  // The modifier 2 is Ctrl, so this is the ^Q shortcut of File item 2, which calls the start
  // dialog's hook.
  ui::key(w, 'Q', 2);
  ui::menu(w.mnuSouborItem[0]);
  ui::toolButton(w.Toolbar1, "OPEN");
  ui::toolButton(w.Toolbar1, "VOLBY2");
  // The caption is set by hand to what the recent-files list would hold, because the click handler
  // passes it on as the path.
  w.mnuRecentFile[1].setCaption("/data/Dum.kux");
  w.mnuRecentFile[1].setVisible(true);
  ui::menu(w.mnuRecentFile[1]);
  EXPECT_EQ(calls, (std::vector<std::string>{"start kux", "new kux", "open kux", "options", "path /data/Dum.kux"}));
}

TEST_F(MainWindowTest, EvaluationNeedsTheResultsOfTheActiveTask) {
  // The base ends with the dot, so adding "exm" or "err" gives Dum.exm and Dum.err.
  const std::string base = (dir.path() / "Dum.").string();
  state.tasks.activeTaskBase = [&] { return base; };
  host.onProcess("*Kalorin2023CP*", [](const std::vector<std::string>&) { return true; });
  MDIKalorin& w = mainWindow();
  w.show();
  // The button starts disabled, so the test enables it before clicking.
  w.Toolbar1.button("COMP").enabled = true;
  host.expectMsgBox(Title("Upozornění"), vbf::Text("Nejsou k dispozici potřebné údaje!\r\nProveďte prosím znovu výpočet této úlohy."),
                    MsgResult::OK);
  ui::toolButton(w.Toolbar1, "COMP");
  EXPECT_EQ(host.beeps(), 1);
  // Without the results file the module is not started at all.
  EXPECT_TRUE(host.processes().empty());

  Touch(base + "exm");
  ui::toolButton(w.Toolbar1, "COMP");
  ASSERT_EQ(host.processes().size(), 1u);
  // The base is passed whole, dot included, as the only argument after the program's path.
  EXPECT_EQ(host.processes()[0].argv, (std::vector<std::string>{(bin / "Kalorin2023CP").string(), base}));

  // A run that failed left its marker: its results are not evaluated.
  Touch(base + "err");
  host.expectMsgBox(Title("Upozornění"), vbf::Text(common::FailedRunMessage("Vyhodnocení nelze provést.")),
                    MsgResult::OK);
  ui::toolButton(w.Toolbar1, "COMP");
  // Dum.exm is still there, but Dum.err beside it is enough to refuse, so the count stays at one.
  EXPECT_EQ(host.processes().size(), 1u);
  EXPECT_EQ(host.beeps(), 2);
}

TEST_F(MainWindowTest, HelpOpensTheHtmlPagesAndTheRequirementsItemFollowsItsProgram) {
  // The handler's result says whether the start succeeded, so the second one below plays a page
  // that no program can show.
  host.onProcess("*index.html", [](const std::vector<std::string>&) { return true; });
  host.onProcess("*rejstrik.html", [](const std::vector<std::string>&) { return false; });  // no viewer
  host.onProcess("*Kalorin2023RQ", [](const std::vector<std::string>&) { return true; });
  MDIKalorin& w = mainWindow();
  w.show();
  // Dropping the menu runs mnuNapoveda_Click, which looks for the program again; the item would
  // not change without it.
  ui::dropMenu(w.mnuNapoveda);
  EXPECT_FALSE(w.mnuNapovedaItem[3].enabled());
  Touch(bin / "Kalorin2023RQ");
  ui::dropMenu(w.mnuNapoveda);
  EXPECT_TRUE(w.mnuNapovedaItem[3].enabled());

  // Pages that are not there, or that no program shows, are told the user, never passed over.
  host.expectMsgBox(vbf::Text("Soubor nápověd help/index.html není v adresáři programu!\r\nNápovědu nelze zobrazit."),
                    vbf::Icon(vbf::MsgIcon::Exclamation), MsgResult::OK);
  ui::menu(w.mnuNapovedaItem[0]);
  EXPECT_TRUE(host.processes().empty());
  Touch(program / "help" / "index.html");
  Touch(program / "help" / "rejstrik.html");
  ui::menu(w.mnuNapovedaItem[0]);
  host.expectMsgBox(Contains("Nápovědu nelze zobrazit."), MsgResult::OK);
  ui::menu(w.mnuNapovedaItem[1]);
  ui::toolButton(w.Toolbar1, "REQ");
  // The index page counts although its start failed, as the fake host records attempts too.
  ASSERT_EQ(host.processes().size(), 3u);
  EXPECT_EQ(host.processes()[0].argv[0], (program / "help" / "index.html").string());
  EXPECT_EQ(host.processes()[1].argv[0], (program / "help" / "rejstrik.html").string());
  EXPECT_EQ(host.processes()[2].argv[0], (bin / "Kalorin2023RQ").string());
}

// F1 on a highlighted item gives the help of its menu, a disabled item's too.
TEST_F(MainWindowTest, F1OnAMenuItemOpensThePageOfItsMenu) {
  host.onProcess("*.html", [](const std::vector<std::string>&) { return true; });
  for (const char* page : {"soubor.html", "katalogy.html", "napoveda.html"}) Touch(program / "help" / page);
  MDIKalorin& w = mainWindow();
  w.show();
  // Choosing this item would end the program, which makes it a good proof that asking for help
  // does not also choose it.
  ui::menuHelp(w.mnuSouborItem[10]);
  ui::menuHelp(w.mnuKatalItem[13]);
  // The drop refreshes the item's state, and with no requirements program in place it becomes
  // disabled.
  ui::dropMenu(w.mnuNapoveda);
  ASSERT_FALSE(w.mnuNapovedaItem[3].enabled());
  ui::menuHelp(w.mnuNapovedaItem[3]);
  ASSERT_EQ(host.processes().size(), 3u);
  EXPECT_EQ(host.processes()[0].argv[0], (program / "help" / "soubor.html").string());
  EXPECT_EQ(host.processes()[1].argv[0], (program / "help" / "katalogy.html").string());
  EXPECT_EQ(host.processes()[2].argv[0], (program / "help" / "napoveda.html").string());
  EXPECT_EQ(w.windowState(), 0);  // nothing was chosen: the program runs on
  EXPECT_TRUE(w.loaded());
}

// Looks into the real program folder, not a temporary one, so it fails when a page is missing from
// the delivered help. A new topic has to be added to the list by hand.
TEST(HelpPages, EveryTopicHasItsPageInTheShippedHelp) {
  const std::string shipped = common::program_folder().string();
  for (HelpTopic topic : {HelpTopic::Contents, HelpTopic::Index, HelpTopic::FileMenu, HelpTopic::CatalogueMenu,
                          HelpTopic::HelpMenu})
    EXPECT_TRUE(std::filesystem::exists(HelpPagePath(shipped, topic))) << HelpPagePath(shipped, topic);
  // 150 is the context buildMenus gives the Catalogue menu's items.
  EXPECT_EQ(HelpTopicForContext(150), HelpTopic::CatalogueMenu);
}

TEST(DecimalSeparator, APointLocaleIsDotACommaLocaleIsNotAndAnUnknownOneCountsAsC) {
  EXPECT_TRUE(LocaleDecimalPointIsDot("C"));
  // newlocale returns null for this name, and the function then answers true.
  EXPECT_TRUE(LocaleDecimalPointIsDot("xx_NOWHERE.bogus"));
  // The comma can be checked only where the Czech locale is installed; elsewhere this part is
  // passed over. The handle serves only as a probe and is freed at once.
  if (locale_t czech = newlocale(LC_NUMERIC_MASK, "cs_CZ.UTF-8", static_cast<locale_t>(nullptr))) {
    freelocale(czech);
    EXPECT_FALSE(LocaleDecimalPointIsDot("cs_CZ.UTF-8"));  // a decimal comma
  }
}

}  // namespace
}  // namespace shell
