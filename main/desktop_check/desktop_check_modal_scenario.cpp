// desktop_check_modal_scenario.cpp: modal windows opened and closed many times in a row (see
// desktop_check.h). Each round opens the zone page from the task window's tree and, over it, the
// heating source dialog from the page's heating tab, and closes both. A modal window counts as on the
// screen once the window system exposed it (the window manager mapped it); one that the program shows
// but the display never exposes within a few polls would leave the program blocked behind an invisible
// window: it is counted as a miss and mapped through xdotool, so the rounds go on. The report has the
// rounds done and the misses ("modal_misses").
#include "main/desktop_check/desktop_check.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QProcess>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kalorin {
namespace {

using namespace screen;

constexpr int kRounds = 20;
constexpr int kExposePolls = 6;  // polls a shown modal window may take to be exposed

bool Exposed(const QWidget* window) { return window->windowHandle() && window->windowHandle()->isExposed(); }

// The modal window of this name is shown by the program and either exposed by now or given up on
// after kExposePolls polls.
bool ShownOrGivenUp(const char* name, int& polls) {
  const QWidget* window = TopWindow(name);
  if (!window || QApplication::activeModalWidget() != window) return false;
  return Exposed(window) || ++polls > kExposePolls;
}

// Counts a window that never came on the screen and maps it, as a user would have to.
void CountMiss(const char* name, int& polls, int& misses) {
  polls = 0;
  QWidget* window = TopWindow(name);
  if (!window || Exposed(window)) return;
  ++misses;
  (void)QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowmap"), QString::number(window->winId())});
  Settle();
}

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::modalPagesScenario(const std::filesystem::path& task) {
  auto polls = std::make_shared<int>(0);
  auto misses = std::make_shared<int>(0);
  auto rounds = std::make_shared<int>(0);
  std::vector<Step> steps;
  for (int round = 0; round < kRounds; ++round) {
    // The zone page from the tree (returns when it closed).
    steps.push_back({[this, task] {
                       const auto* w = TaskWindow(runtime_, task.filename().string());
                       return taskWindowShown(task) && w->TreeView1.findNode("Objem1");  // its tree is filled
                     },
                     [this, task] { openZonePage(*TaskWindow(runtime_, task.filename().string())); }});
    // Over it the source dialog from the heating tab (returns when that closed), then the page closes.
    steps.push_back({[polls] { return ShownOrGivenUp("frmFilebox2", *polls); },
                     [this, polls, misses, rounds] {
                       CountMiss("frmFilebox2", *polls, *misses);
                       auto& page = *ShownForm<pages::zone::frmFilebox2>(runtime_);
                       ClickTab("frmFilebox2", page.SSTab3.tabCaption(2));
                       PressButton("frmFilebox2", "cmdPridatTZB");
                       if (auto* shown = ShownForm<pages::zone::frmFilebox2>(runtime_)) vbf::ui::closeBox(*shown);
                       ++*rounds;
                     }});
    steps.push_back({[polls] { return ShownOrGivenUp("frmZdrojVytap", *polls); },
                     [polls, misses] {
                       CountMiss("frmZdrojVytap", *polls, *misses);
                       PressButton("frmZdrojVytap", "cmdStorno");
                     }});
  }
  steps.push_back({[this, task] { return taskWindowShown(task); },
                   [this, misses, rounds] {
                     note("modal_rounds", std::to_string(*rounds));
                     note("modal_misses", std::to_string(*misses));
                     endScenario();
                   }});
  return steps;
}

}  // namespace kalorin
