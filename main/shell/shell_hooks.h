// shell_hooks.h: what the main window's commands and the start-up hand over to the windows of other
// parts of the main program (task commands, dialogs, catalogue windows). The program's wiring
// assigns every hook and refuses to start while one is empty (main/app_wiring_slots.h), so a hook is
// never missing on the desktop; the shell still tests them before calling, for the tests and tools
// that wire only the part they exercise.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"

namespace shell {

// The task extension the commands of the main window pass on, without its dot.
inline constexpr std::string_view kTaskExtension = "kux";

struct TaskCommandHooks {
  std::function<void(std::string_view extension)> createNewTask;           // File 0, "NEW"
  std::function<void(std::string_view extension)> openTaskWithDialog;      // File 1, "OPEN"
  std::function<void(std::string_view extension)> openTaskFromStartDialog; // File 2, "NEW2", start-up
  std::function<void()> importZorodor;                                     // File 4
  std::function<void()> importPreviousVersionTask;                         // File 5
  std::function<void()> showDataDirectoryDialog;                           // File 8
  std::function<void(const std::string& path)> openTaskByPath;             // recent files
  std::function<void()> loadRecentFilesMenu;                               // main window's load
  std::function<void()> showOptions;                                       // "VOLBY2" (placed, modal)
  std::function<void()> showAbout;                                         // Help 5 (placed, modal)
  // The options dialog's chooser of the building-picture folder: shown from `start`, the chosen folder,
  // "" when cancelled.
  std::function<std::string(const std::string& start)> choosePictureDirectory;
  // The task base of the active task window ("" when none), for the evaluation command.
  std::function<std::string()> activeTaskBase;
};

// A window that belongs to another part of the program, reached through its default instance.
struct WindowHook {
  std::function<vbf::Form&()> get;   // loads the window when it is not loaded
  std::function<bool()> loaded;      // without loading
  std::function<bool()> unload;

  explicit operator bool() const { return static_cast<bool>(get); }

  template <class F>
  static WindowHook of(vbf::FormRef<F>& ref) {
    return {[&ref]() -> vbf::Form& { return ref.get(); }, [&ref] { return ref.loaded(); },
            [&ref] { return ref.unload(); }};
  }
};

// The catalogue windows and dialogs of the Catalogue menu, by their names in the program.
struct CatalogueWindows {
  WindowHook frmKatalog;     // materials
  WindowHook frmKatalogKci;  // constructions
  WindowHook frmKatMosty;    // thermal bridges
  WindowHook frmKatPodm;     // temperatures (localities and boundary conditions)
  WindowHook frmKatHodDat;   // hourly climate data
  WindowHook frmKatHodProf;  // usage profiles
  WindowHook frmKatFV;       // photovoltaic panels
  WindowHook frmSetKat;      // catalogue settings
  // Run at start before the catalogue windows load: the own catalogues made where the user can write.
  std::function<void()> prepareOwnCatalogues;
};

}  // namespace shell
