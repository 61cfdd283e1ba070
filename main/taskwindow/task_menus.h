// task_menus.h: the menus of the task window (File, Calculation, Graphics, Windows, Catalogues, Help):
// what each item does, the enabling applied each time a menu opens, and the commands that other parts
// of the program carry out for the menus. A command whose part is not in the program yet tells the user
// so instead of doing nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/host/host.h"

namespace taskwindow {

class MDIchildHestu;

// A command of another part that works on the task of the (active) task window it is given.
using TaskMenuCommand = std::function<void(MDIchildHestu& window)>;

// The menu commands carried out elsewhere; the program fills them as the parts exist. An unset command
// answers with the not-yet-available message.
struct TaskMenuCommands {
  TaskMenuCommand saveTaskAs;                      // File "Uložit jako"
  TaskMenuCommand exportTaskToZip;                 // File "Exportovat do formátu ZIP"
  TaskMenuCommand writeReferenceBuildingProtocol;  // Calculation "Parametry referenční budovy ..."
  TaskMenuCommand compareVariants;                 // Calculation "Porovnání variant výpočtu" (frmCompare)
  TaskMenuCommand createCertificate;               // Calculation "Průkaz energetické náročnosti budovy ..."
  TaskMenuCommand createEnvelopeLabel;             // Calculation "Energetický štítek obálky budovy ..."
  TaskMenuCommand globalShadingChange;             // Data "Globální změny clonění výplní otvorů" (frmGlobZmena)
};

// Beep and a warning box: `text` titled `title`. What a menu item shows when what it leads to is not
// (yet) part of the program.
void ShowNotYetAvailable(vbf::Host& host, const std::string& text, const std::string& title);
// The same for a menu item by its caption: "Funkce „<caption>“ není bohužel zatím k dispozici."
void ShowCommandNotAvailable(vbf::Host& host, const std::string& caption);

// The handlers of the menu items by their index in the window's control arrays.
void TaskFileMenuClick(MDIchildHestu& window, int index);
void TaskCalculationMenuClick(MDIchildHestu& window, int index);
void TaskGraphicsMenuClick(MDIchildHestu& window, int index);
void TaskWindowsMenuClick(MDIchildHestu& window, int index);
void TaskCatalogueMenuClick(MDIchildHestu& window, int index);
void TaskHelpMenuClick(MDIchildHestu& window, int index);

// The enabling of the Calculation, Graphics and Help items when their menu opens.
void EnableCalculationMenu(MDIchildHestu& window);
void EnableGraphicsMenu(MDIchildHestu& window);
void EnableHelpMenu(MDIchildHestu& window);

}  // namespace taskwindow
