// main_window_menus.cpp: the main window's menu tree and toolbar, their texts from the string table,
// and the File and Help menu, recent-file and toolbar commands. The catalogue commands are in
// catalogue_menu.cpp.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/program_folder.h"
#include "common/results_whole.h"
#include "common/string_table.h"
#include "common/task_files.h"
#include "main/shell/evaluation_module.h"
#include "main/shell/help_pages.h"
#include "main/shell/main_window.h"
#include "main/shell/web_pages.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace shell {
namespace {

using common::str;

// Text ids of the menu items by index; 0 = a separator.
constexpr std::pair<int, int> kFileTexts[] = {{0, 32}, {1, 33}, {2, 8004}, {3, 0}, {4, 15476},
                                              {5, 17518}, {7, 0}, {8, 34}, {9, 0}, {10, 35}};
// Each index must exist in the control array built by the window's constructor; 5 is absent from
// both. The indexes are also the case numbers of the command handlers, so renumbering an item
// means changing them together.
constexpr std::pair<int, int> kCatalogueTexts[] = {{0, 37}, {1, 38}, {2, 960}, {3, 0}, {4, 39}, {6, 15535},
                                                   {7, 15019}, {8, 0}, {9, 16692}, {10, 0}, {11, 6479},
                                                   {12, 0}, {13, 9358}};
constexpr std::pair<int, int> kHelpTexts[] = {{0, 41}, {1, 42}, {2, 0}, {3, 43}, {4, 0}, {5, 44}};

// The key does three jobs: it names the button, its entry in ImageList1 and its picture file, so
// "NEW" looks for NEW.bmp.
struct ToolButtonSpec {
  const char* key;
  int tooltip;
  bool separatorAfter;
};
// The order here is the order on the toolbar. Sixteen entries, four of them followed by a
// separator, make twenty toolbar elements.
constexpr ToolButtonSpec kButtons[] = {
    {"NEW", 45, false},     {"NEW2", 861, false},     {"OPEN", 46, true},      {"VOLBY2", 19386, true},
    {"KATMAT", 98, false},  {"KATKCE", 174, false},   {"KATMOST", 959, false}, {"KATTEP", 253, false},
    {"KATHOUR", 15535, false}, {"KATUZIV", 15019, false}, {"KATFV", 16692, true}, {"COMP", 8001, false},
    {"REQ", 8000, true},    {"HELP", 47, false},      {"WEB", 3021, false},    {"BLOG", 9711, false}};

// Catalogue buttons and the catalogue menu index they stand for.
constexpr std::pair<std::string_view, int> kCatalogueButtons[] = {{"KATMAT", 0}, {"KATKCE", 1}, {"KATMOST", 2},
                                                                  {"KATTEP", 4}, {"KATHOUR", 6}, {"KATUZIV", 7},
                                                                  {"KATFV", 9}};


template <std::size_t N>
void SetTexts(vbf::ControlArray<vbf::Menu>& items, const std::pair<int, int> (&texts)[N]) {
  // Separators are passed over, so they keep the "-" that DesignItems gave them.
  for (const auto& [index, id] : texts)
    if (id != 0) items[index].setCaption(str(id));
}

// Gives the items provisional captions until LoadResources sets the real ones, and one help
// context for the whole menu, which the F1 handler turns into a page.
template <std::size_t N>
void DesignItems(vbf::ControlArray<vbf::Menu>& items, const std::pair<int, int> (&texts)[N], int help_context) {
  for (const auto& [index, id] : texts) {
    // In the File menu, index 4 becomes "item4" and index 3, whose text id is 0, becomes "-".
    items[index].setCaption(id == 0 ? "-" : "item" + std::to_string(index));
    items[index].helpContextId = help_context;
  }
}

// Calling an empty std::function throws, so a command whose hook is not set does nothing instead.
// This overload serves the hooks that take the task extension, the next one those without
// arguments.
void Call(const std::function<void(std::string_view)>& hook) {
  if (hook) hook(kTaskExtension);
}
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

// Runs from the constructor, before the window loads, so the items, shortcuts and handlers exist
// when the load step fills in texts and recent files.
void MDIKalorin::buildMenus() {
  DesignItems(mnuSouborItem, kFileTexts, 2);
  DesignItems(mnuKatalItem, kCatalogueTexts, 150);
  DesignItems(mnuNapovedaItem, kHelpTexts, 3);
  mnuSouborItem[0].setShortcut("^N");
  mnuSouborItem[1].setShortcut("^O");
  mnuSouborItem[2].setShortcut("^Q");
  // Element 0 is the line above the recent files; elements 1 to 4 hold the paths.
  mnuRecentFile[0].setCaption("-");
  // The separator is hidden as well, so an empty list leaves no stray line in the File menu.
  for (int i : mnuRecentFile.indexes()) mnuRecentFile[i].setVisible(false);

  // The handlers keep a reference to the item, which is a member of this window and so lives as
  // long as the handler.
  mnuSouborItem.wire([this](vbf::Menu& m) { m.Click += [this, &m] { mnuSouborItem_Click(m.index()); }; });
  mnuKatalItem.wire([this](vbf::Menu& m) { m.Click += [this, &m] { mnuKatalItem_Click(m.index()); }; });
  mnuNapovedaItem.wire([this](vbf::Menu& m) { m.Click += [this, &m] { mnuNapovedaItem_Click(m.index()); }; });
  mnuRecentFile.wire([this](vbf::Menu& m) { m.Click += [this, &m] { mnuRecentFile_Click(m.index()); }; });
  mnuNapoveda.Click += [this] { mnuNapoveda_Click(); };
  // F1 on a highlighted item opens the help page of its menu.
  for (vbf::ControlArray<vbf::Menu>* items : {&mnuSouborItem, &mnuKatalItem, &mnuNapovedaItem})
    items->wire([this](vbf::Menu& m) {
      m.HelpRequest += [this, &m] {
        OpenHelpPage(runtime().host(), state_.programFolder, HelpTopicForContext(m.helpContextId));
      };
    });
}

void MDIKalorin::buildToolbar() {
  int separators = 0;
  for (const ToolButtonSpec& spec : kButtons) {
    // The last argument is the picture's key. It may be given now although ImageList1 is still
    // empty: LoadToolbarImages fills the list at load.
    Toolbar1.addButton(spec.key, {}, vbf::ButtonStyle::Default, spec.key);
    if (spec.separatorAfter)
      Toolbar1.addButton("SEP" + std::to_string(++separators), {}, vbf::ButtonStyle::Separator);
  }
  // LoadResources later sets only this button's tool tip and leaves the disabled state as it is.
  Toolbar1.button("COMP").enabled = false;
  // The toolbar points at the member list itself, so refilling that list needs no new assignment.
  Toolbar1.imageList = &ImageList1;
  Toolbar1.ButtonClick += [this](vbf::ToolButton& b) { Toolbar1_ButtonClick(b); };
}

// May be called again on a loaded window: captions and tool tips are overwritten and the picture
// list is emptied first. Shortcuts, visibility and handlers are not touched.
void MDIKalorin::LoadResources() {
  setCaption(str(30));
  mnuSoubor.setCaption(str(31));
  mnuKatalogy.setCaption(str(36));
  mnuNapoveda.setCaption(str(40));
  SetTexts(mnuSouborItem, kFileTexts);
  SetTexts(mnuKatalItem, kCatalogueTexts);
  SetTexts(mnuNapovedaItem, kHelpTexts);
  for (const ToolButtonSpec& spec : kButtons) Toolbar1.button(spec.key).toolTipText = str(spec.tooltip);
  LoadToolbarImages();
}

// One picture per button key; a button whose picture is missing shows its key instead.
void MDIKalorin::LoadToolbarImages() {
  const std::filesystem::path folder = common::ToolbarPictureFolder();
  // Without this a second call would add each key twice.
  ImageList1.clear();
  for (const ToolButtonSpec& spec : kButtons) {
    const std::filesystem::path file = folder / (std::string(spec.key) + ".bmp");
    std::error_code error;
    // The overload with an error code does not throw, so an unreachable folder just leaves the
    // list empty.
    if (std::filesystem::is_regular_file(file, error)) ImageList1.add(spec.key, file.string());
  }
}

// Indexes 3, 7 and 9 are separators and fall to the default. The toolbar's NEW, NEW2 and OPEN
// buttons come through here too.
void MDIKalorin::mnuSouborItem_Click(int index) {
  TaskCommandHooks& t = state_.tasks;
  switch (index) {
    case 0: Call(t.createNewTask); break;
    case 1: Call(t.openTaskWithDialog); break;
    case 2: Call(t.openTaskFromStartDialog); break;
    case 4: Call(t.importZorodor); break;
    case 5: Call(t.importPreviousVersionTask); break;
    case 8: Call(t.showDataDirectoryDialog); break;
    // The result is dropped because both outcomes are complete: a task window that refuses keeps
    // everything open, otherwise the Unload handler stores the geometry and ends the program.
    case 10: (void)unload(); break;
    default: break;
  }
}

// The requirements module is offered only while its program is there.
void MDIKalorin::mnuNapoveda_Click() {
  // Looked up each time the menu drops, so a program added while the window is open is noticed.
  // JoinPath takes the file name first, then the folder.
  mnuNapovedaItem[3].setEnabled(common::FileExists(common::JoinPath("Kalorin2023RQ", state_.binFolder)));
}

void MDIKalorin::mnuNapovedaItem_Click(int index) {
  vbf::Host& host = runtime().host();
  switch (index) {
    case 0: OpenHelpPage(host, state_.programFolder, HelpTopic::Contents); break;
    case 1: OpenHelpPage(host, state_.programFolder, HelpTopic::Index); break;
    case 3: (void)host.startProcess({common::JoinPath("Kalorin2023RQ", state_.binFolder)}); break;
    case 5: Call(state_.tasks.showAbout); break;
    default: break;
  }
}

void MDIKalorin::mnuRecentFile_Click(int index) {
  // Index 0 is the separator and opens nothing.
  if (index < 1 || !mnuRecentFile.exists(index) || !state_.tasks.openTaskByPath) return;
  // The caption is the path that gets opened, so it must stay complete: a shortened or decorated
  // caption would open the wrong file or none.
  state_.tasks.openTaskByPath(mnuRecentFile[index].caption());
}

void MDIKalorin::Toolbar1_ButtonClick(vbf::ToolButton& button) {
  // The table gives menu indexes, not positions: KATTEP is the fourth catalogue button but stands
  // for item 4, because item 3 is a separator.
  for (const auto& [key, index] : kCatalogueButtons) {
    if (button.key == key) {
      mnuKatalItem_Click(index);
      return;
    }
  }
  // A key that matches no branch, such as a separator's "SEP1", does nothing.
  const std::string& key = button.key;
  if (key == "NEW") mnuSouborItem_Click(0);
  else if (key == "NEW2") mnuSouborItem_Click(2);
  else if (key == "OPEN") mnuSouborItem_Click(1);
  else if (key == "VOLBY2") Call(state_.tasks.showOptions);
  else if (key == "COMP") EvaluateActiveTask();
  else if (key == "REQ") mnuNapovedaItem_Click(3);
  else if (key == "HELP") mnuNapovedaItem_Click(0);
  else if (key == "WEB") OpenWebPage("/cz/stavebni-fyzika/tepelna-technika/kalorin/", kWebSiteKey);
  else if (key == "BLOG") OpenWebPage("/stavebni-fyzika/kalorin/", kBlogSiteKey);
}

// The browser's start is not checked: a failure is passed over.
void MDIKalorin::OpenWebPage(std::string_view path, const SettingKey& site) {
  (void)runtime().host().shellOpen(ReadText(state_.store, site) + std::string(path));
}

// The evaluation module gets the task base as its one argument, when the task has its results.
void MDIKalorin::EvaluateActiveTask() {
  // An unset hook gives an empty base, which is passed on as it is: the decision whether there is
  // anything to evaluate lies with StartEvaluationModule.
  const std::string base = state_.tasks.activeTaskBase ? state_.tasks.activeTaskBase() : std::string();
  StartEvaluationModule(runtime().host(), state_, base);
}

}  // namespace shell
