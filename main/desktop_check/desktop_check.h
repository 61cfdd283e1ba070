// desktop_check.h: the scripted check of the desktop program, for the end-to-end tests under a real X
// display with a window manager. It is a program of its own, kalorin2023_desktop_check (never shipped),
// that starts the main program exactly as Kalorin2023 does (program_start.h) and then acts as a user
// would, through the ui:: actions and the screen:
//
//   kalorin2023_desktop_check <report folder> [<task index file> [<scenario>]]
//
// With the report folder only: it saves the main window as main.png, opens the options dialog from the
// toolbar, saves it as options.png, clicks the check box "chkKontrola" and OK, opens the dialog again,
// saves options-reopened.png, reads the box and leaves with Storno, opens the material catalogue from
// the Catalogue menu, saves it as catalogue.png and leaves it with "Návrat bez výběru", then closes the
// main window. What it saw goes to check.txt in the folder as key=value lines ("result=ok" when every
// step ran); a step that fails or a check that hangs ends the program with a non-zero code.
//
// With a task index file the check drives the main flow instead
// (desktop_check_task_flow.cpp): the start dialog (a name typed, a new task created), the task
// opened as from the recent files, its window examined, its task page opened from
// the data command (the building renamed, the page closed and confirmed), the zone page and the
// unheated-space page opened from the tree (a garage entered there with its volume and ground
// reduction from their calculators), its calculation run with
// the options dialog confirmed, and the results panel read; each step leaves a screenshot. The zone
// page's source dialog, opened through the screen from its heating tab, is taken from the screen
// itself: what a user sees of a dialog nested in two modal windows.
//
// With a scenario as well, that scenario on the task instead of the main flow ("subzones", "systems",
// "air", "envelope", "lifecycle", "typepages", "units", "views", "modalpages", "fit", "responsive"). The
// lifecycle and fit scenarios open the task themselves (fit after leaving the start dialog with Storno).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vbf {
class Runtime;
}
namespace shell {
class MDIKalorin;
}
namespace taskwindow {
class MDIchildHestu;
}

namespace kalorin {

// The way of closing a window that the sweep's steps know besides a button's name: the close box of
// the window manager's frame.
inline constexpr const char* kByCloseBox = "closebox";

// What the check is to do, from its command line.
struct DesktopCheckPlan {
  std::filesystem::path folder;  // where check.txt and the screenshots go
  std::optional<std::filesystem::path> task;
  std::string scenario;  // "" = the main flow on the task
};

// The plan of the arguments after the program name; nullopt when they are not one.
[[nodiscard]] std::optional<DesktopCheckPlan> DesktopCheckPlanOf(const std::vector<std::string>& args);

// The check; it must live until the program ends (the check ends the program itself).
class DesktopCheck {
 public:
  DesktopCheck(vbf::Runtime& runtime, shell::MDIKalorin& main_window, DesktopCheckPlan plan);
  // Schedules the check on the Qt event loop and returns at once.
  void start();

 private:
  void run();
  // The main flow: steps that each wait until their window is there, message boxes answered on the way.
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  void runTaskFlow(const std::filesystem::path& task);
  // The scenarios (desktop_check_*_scenario.cpp): the task opened as from the recent files, then the
  // scenario's steps.
  void runScenario(const std::string& scenario, const std::filesystem::path& task);
  std::vector<Step> subZoneScenario(const std::filesystem::path& task);
  std::vector<Step> systemsScenario(const std::filesystem::path& task);
  std::vector<Step> airScenario(const std::filesystem::path& task);
  std::vector<Step> envelopeScenario(const std::filesystem::path& task);
  std::vector<Step> lifecycleScenario(const std::filesystem::path& task);
  std::vector<Step> typePagesScenario(const std::filesystem::path& task);
  std::vector<Step> zoneInterfacesScenario(const std::filesystem::path& task);
  std::vector<Step> unitsScenario(const std::filesystem::path& task);  // desktop_check_units_scenario.cpp
  std::vector<Step> viewsScenario(const std::filesystem::path& task);  // desktop_check_views_scenario.cpp
  std::vector<Step> modalPagesScenario(const std::filesystem::path& task);
  std::vector<Step> fitScenario(const std::filesystem::path& task);  // desktop_check_fit_scenario.cpp
  // desktop_check_responsive_scenario.cpp
  std::vector<Step> responsiveScenario(const std::filesystem::path& task);
  void dropEveryMenu(const char* window_name, const std::string& key);
  void shootDisplay(const std::string& file);
  // A window of the lifecycle sweep (desktop_check_lifecycle_scenario.cpp).
  struct SweptWindow {
    std::string form;          // the form's name, which its top-level window carries
    std::string position_key;  // where it stores its position; "" when it stores none
    std::function<void()> open;
    std::vector<std::string> ways;  // "closebox", or a button pressed on the screen
    std::string parent = {};        // the modal window it opens over; "" = the main window
  };
  void sweepWindow(std::vector<Step>& steps, const SweptWindow& window);
  // A window a scenario opens in one step and, after steps of its own, moves, resizes and closes by
  // its close box through the window manager: where it was left and whether its entry opened it.
  struct HeldWindow {
    std::string form;
    std::string parent;        // the modal window it opens over; "" = the main window
    std::string position_key;  // where it stores its position; "" when it stores none
    std::shared_ptr<std::string> left_top = std::make_shared<std::string>();
    std::shared_ptr<int> opened = std::make_shared<int>(0);
  };
  HeldWindow openHeld(std::vector<Step>& steps, HeldWindow window, const std::function<void()>& open);
  void closeHeldByBox(std::vector<Step>& steps, const HeldWindow& window);
  // The scenario's task window, for a step that cannot go on without it.
  [[nodiscard]] std::function<taskwindow::MDIchildHestu&()> taskWindowOf(const std::filesystem::path& task) const;
  // The opening of the type-pages and views scenarios: the task window (where `at_task_window` acts
  // first), the task page from its data button and over it the construction-type page.
  struct TypesOverTaskPage {
    HeldWindow task_page, types;
  };
  TypesOverTaskPage openTypesOverTaskPage(std::vector<Step>& steps, const std::filesystem::path& task,
                                          const std::function<void()>& at_task_window);
  Step openStep(const std::string& form, const std::string& parent, const std::function<void()>& open,
                std::shared_ptr<int> opened);
  Step moveAndCloseStep(const std::string& form, const std::string& way, std::shared_ptr<std::string> left_top,
                        std::shared_ptr<int> opened);
  Step closedStep(const std::string& form, const std::string& way, const std::string& parent,
                  const std::string& position_key, std::shared_ptr<std::string> left_top, std::shared_ptr<int> opened);
  void reached(const std::string& step);
  [[nodiscard]] bool hourlyFileEqualsRegeneration(const std::string& base, int zone) const;
  void calculateAndNote(taskwindow::MDIchildHestu& w, const std::string& key);
  // After the zone page closed: its hourly file compared with the regeneration, the task calculated
  // again ("after"), the scenario ended.
  void regenerateCalculateAndEnd(taskwindow::MDIchildHestu& w);
  [[nodiscard]] bool taskWindowShown(const std::filesystem::path& task) const;
  static void openZonePage(taskwindow::MDIchildHestu& w);
  Step calculationOptionsStep();
  void endScenario();
  void nextStep();
  void answerMessageBox();
  void examineTaskWindow();
  void readResults();
  void changeOption();
  void readOptionAgain();
  void browseMaterials();
  void shoot(const char* form_name, const std::string& file);
  void shootScreen(const char* form_name, const std::string& file);
  // The window shot once it has laid itself out and painted, then `button` pressed on the screen.
  void shootAndPress(const char* form_name, const std::string& file, const char* button);
  void guarded(const std::function<void()>& step);
  void note(std::string key, std::string value);
  void write() const;
  [[noreturn]] void finish(const std::string& result, int code);

  vbf::Runtime& runtime_;
  shell::MDIKalorin& main_;
  std::filesystem::path folder_;
  DesktopCheckPlan plan_;
  std::vector<std::pair<std::string, std::string>> lines_;
  std::vector<Step> steps_;
  std::size_t step_ = 0;
  int boxes_ = 0;
};

}  // namespace kalorin
