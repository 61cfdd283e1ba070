// The real wiring of the main program walked as a user would: every item of every menu and toolbar of
// the main window, of a task window over the example task and of every data page the task window's tree
// opens is chosen once. Questions take their default answer and every window that opens is recorded and
// closed. A hook left unassigned shows itself here as the message of a catalogue or folder that is not
// there, although the program folder holds them all.
#include "main/app_wiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/program_folder.h"
#include "main/shell/startup.h"
#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/error.h"
#include "platform/forms/menu.h"
#include "platform/forms/ui.h"
#include "platform/host/scripted_host.h"
#include "testsupport/temp_dir.h"

namespace kalorin {
namespace {

namespace fs = std::filesystem;

// What a missing catalogue or folder says: with the program folder complete, only an unassigned hook.
constexpr const char* kMissingTexts[] = {"není ve zvoleném adresáři", "Adresář katalogu", "Katalog nelze zobrazit",
                                         "není v zadaném adresáři"};

// The buttons of a page that lead to further pages, pressed after its menus.
const std::map<std::string, std::vector<std::string>> kPageButtons{
    {"frmFilebox1", {"cmdZony", "cmdSpoje", "cmdGaraze", "cmdKce", "cmdOkna", "cmdLOP", "cmdZdroje", "cmdProvozy"}},
    {"frmFilebox2", {"cmdPridatPodzonu"}}};

bool IsClosingItem(const vbf::Menu& item) {
  return item.caption().starts_with("Konec") || item.caption().starts_with("Zavřít");
}

class WiringWalkTest : public ::testing::Test {
 protected:
  WiringWalkTest() {
    fs::copy(common::program_folder(), program, fs::copy_options::recursive);
    fs::create_directories(bin);
    fs::create_directories(tasks);
    fs::copy(fs::path(KALORIN_EXAMPLES_DIR) / "RodinnyDum", tasks, fs::copy_options::recursive);
    state.binFolder = bin.string();
    state.userFolder = user.string();
    // A second start with the start dialog switched off.
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "FirstStart", "1"));
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "FirstDialog", "1"));
    main.setUpdateCheck([](vbf::StatusBar&) {});
    for (int page = 1; page <= 40; ++page) {
      const std::string name = "frmFilebox" + std::to_string(page);
      host.onModal(name, [this](vbf::Form& form) { walkPage(form); });
    }
  }

  // Chooses every leaf item of the form's menus and every button and button menu of its toolbars;
  // items that close the form are left for last and not chosen.
  void walk(vbf::Form& form) {
    const std::vector<vbf::Control*> controls = form.controls();  // items may be loaded meanwhile
    std::set<const vbf::Menu*> parents;
    for (vbf::Control* c : controls)
      if (auto* m = dynamic_cast<vbf::Menu*>(c); m && m->parentMenu()) parents.insert(m->parentMenu());
    for (vbf::Control* c : controls) {
      if (!form.shown()) return;
      if (auto* item = dynamic_cast<vbf::Menu*>(c)) {
        if (parents.contains(item) || item->isSeparator() || IsClosingItem(*item)) continue;
        act(form.name() + "." + item->name() + "(" + item->caption() + ")", [item] { vbf::ui::menu(*item); });
      } else if (auto* bar = dynamic_cast<vbf::Toolbar*>(c)) {
        for (int i = 1; i <= bar->buttonCount(); ++i) {
          vbf::ToolButton& button = bar->button(i);
          const std::string key = button.key;
          act(form.name() + "." + bar->name() + "[" + key + "]", [bar, key] { vbf::ui::toolButton(*bar, key); });
          for (int k = 1; k <= button.menuCount(); ++k) {
            const std::string menu = button.menu(k).key;
            act(form.name() + "." + bar->name() + "[" + key + "/" + menu + "]",
                [bar, key, menu] { vbf::ui::toolMenu(*bar, key, menu); });
          }
        }
      }
    }
  }

  template <class Action>
  void act(const std::string& what, const Action& action) {
    const std::size_t messages = host.messages().size();
    try {
      action();
      host.idle();
    } catch (const vbf::UserActionError&) {
      return;  // not available in this state: a user cannot choose it either
    } catch (const std::exception& error) {
      ADD_FAILURE() << what << " fails: " << error.what();
      return;
    }
    ++chosen;
    for (std::size_t i = messages; i < host.messages().size(); ++i)
      for (const char* missing : kMissingTexts)
        if (host.messages()[i].text.find(missing) != std::string::npos)
          ADD_FAILURE() << what << " says: " << host.messages()[i].text;
  }

  // A data page: walked the first time it opens, then closed.
  void walkPage(vbf::Form& page) {
    if (walkedPages.insert(page.name()).second) {
      walk(page);
      if (const auto buttons = kPageButtons.find(page.name()); buttons != kPageButtons.end())
        for (const std::string& button : buttons->second)
          act(page.name() + "." + button, [&page, &button] { vbf::ui::click(page.ctl<vbf::CommandButton>(button)); });
    }
    if (page.loaded() && page.shown()) (void)page.unload();
    if (page.shown()) page.hide();
  }

  // Every page that a leaf of the task window's tree opens, once per kind of page. Each opening builds
  // the tree anew, so the leaves are taken first.
  void openTreePages(taskwindow::MDIchildHestu& window) {
    std::vector<std::string> leaves;
    for (int i = 1; i <= window.TreeView1.nodeCount(); ++i)
      if (const vbf::Node& node = window.TreeView1.node(i); node.children.empty()) leaves.push_back(node.key);
    std::set<std::string> opened;
    for (const std::string& key : leaves) {
      const auto target = taskwindow::TreeNodePage(key);
      if (!target) continue;
      const bool type = target->kind == taskwindow::DataPageKind::Type;
      const std::string page = std::to_string(static_cast<int>(target->kind)) + target->letter +
                               (type ? std::to_string(target->number) : std::string());
      if (!opened.insert(page).second) continue;
      act("tree " + key, [&] { (void)taskwindow::OpenDataPage(window, window.context().pages, *target); });
    }
  }

  testsupport::TempDir dir;
  fs::path program = dir.path() / "program";
  fs::path bin = dir.path() / "bin";
  fs::path user = dir.path() / "user";
  fs::path tasks = dir.path() / "ulohy";
  std::vector<std::string> unexpected;  // windows, dialogs and programs nobody scripted: recorded
  vbf::ScriptedHost host{[this](const std::string& what) { unexpected.push_back(what); }};
  vbf::Runtime rt{host};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), program.string()};
  shell::MDIKalorin main{rt, state};
  AppWiring wiring{rt, state, main};
  std::set<std::string> walkedPages;
  int chosen = 0;
};

TEST_F(WiringWalkTest, EveryMenuAndToolbarItemReachesWhatItNames) {
  shell::StartProgram(rt, state, main);
  host.idle();
  ASSERT_TRUE(main.shown());
  walk(main);

  state.tasks.openTaskByPath((tasks / "RodinnyDum.kux").string());
  host.idle();
  taskwindow::MDIchildHestu* window = wiring.windows().window(1);
  ASSERT_NE(window, nullptr);
  walk(*window);
  openTreePages(*window);

  EXPECT_GT(chosen, 100);
  // The catalogues of the Catalogue menu opened their windows.
  const std::vector<std::string>& modals = host.modalForms();
  for (const char* catalogue : {"frmKatalog", "frmKatalogKci", "frmKatMosty", "frmKatPodm", "frmKatHodDat",
                                "frmKatHodProf", "frmKatFV", "frmSetKat"})
    EXPECT_NE(std::find(modals.begin(), modals.end(), catalogue), modals.end()) << catalogue;
  // The tree led to the pages of the task, its types and its zone's envelope.
  for (const char* page : {"frmFilebox1", "frmFilebox2", "frmFilebox22", "frmFilebox23"})
    EXPECT_TRUE(walkedPages.contains(page)) << page;

}

}  // namespace
}  // namespace kalorin
